#include "ausgabedatei.h"

#include "fehler.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QSaveFile>

QString SpeicherDialog(QWidget* parent, const QString& titel, const QString& vorschlag, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, titel, vorschlag, filter);
}

void SchreibeDatei(const QString& pfad, const std::function<bool(QSaveFile&)>& inhalt)
{
    QSaveFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly) && inhalt(datei) && datei.commit()) return;
    // A picture the image writer refused leaves no file error behind.
    const QString grund = datei.error() == QFileDevice::NoError
                              ? QCoreApplication::translate("Ausgabedatei", "'%1' kann nicht geschrieben werden").arg(pfad)
                              : datei.errorString();
    throw Exception(grund.toStdString());
}

void SchreibeText(const QString& pfad, const std::string& text)
{
    SchreibeDatei(pfad, [&](QSaveFile& datei) {
        return datei.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    });
}
