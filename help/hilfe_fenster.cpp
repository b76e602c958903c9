/*
 * Reads the help viewer's command line into a topic number and a file, and shows that file in a
 * text browser scrolled to the topic's anchor. LeseHilfeAufruf gives the HilfeAufruf that
 * HilfeFenster::Oeffne then takes.
 */
#include "hilfe_fenster.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HilfeAufruf LeseHilfeAufruf(const QStringList& argumente)
{
    HilfeAufruf aufruf;
    for (int i = 0; i < argumente.size(); ++i) {
        // A "-mapid" at the end with no number after it is passed over. A value that is no number
        // gives 0, the start of the file. Only the first argument without a leading dash is taken
        // as the file.
        if (argumente[i] == QLatin1String("-mapid") && i + 1 < argumente.size())
            aufruf.thema = argumente[++i].toInt();
        else if (aufruf.datei.isEmpty() && !argumente[i].startsWith(QLatin1Char('-')))
            aufruf.datei = argumente[i];
    }
    return aufruf;
}

// Topic 104, for example, gives the anchor "thema104".
QString ThemaAnker(int thema) { return QStringLiteral("thema%1").arg(thema); }

HilfeFenster::HilfeFenster(QWidget* parent) : QWidget(parent), browser_(new QTextBrowser(this))
{
    setWindowTitle(tr("Tivar – Hilfe"));
    browser_->setObjectName(QStringLiteral("browser"));
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(720, 560);
}

void HilfeFenster::Oeffne(const QString& datei, int thema)
{
    if (!QFileInfo(datei).isFile()) {
        // The name is HTML-escaped, so a path with "<" or "&" shows as typed.
        browser_->setHtml(tr("<p>Die Hilfedatei <b>%1</b> wurde nicht gefunden.</p>")
                              .arg(datei.toHtmlEscaped()));
        return;
    }
    QUrl ziel = QUrl::fromLocalFile(QFileInfo(datei).absoluteFilePath());
    // A number the file does not know shows the start of the file.
    if (thema != 0) ziel.setFragment(ThemaAnker(thema));
    browser_->setSource(ziel);
}
