// tivar-hilfe: the help viewer of Tivar.
//   tivar-hilfe -mapid <topic> <help file>
#include "hilfe_fenster.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString StandardDatei()
{
    const QDir ordner(QCoreApplication::applicationDirPath());
    const QString daneben = ordner.filePath(QStringLiteral("tivar_hilfe.html"));
    const QString installiert = QDir::cleanPath(ordner.filePath(QStringLiteral("../share/tivar/tivar_hilfe.html")));
    return QFileInfo::exists(daneben) || !QFileInfo::exists(installiert) ? daneben : installiert;
}
}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("velmarik"));
    QCoreApplication::setApplicationName(QStringLiteral("tivar-hilfe"));

    HilfeAufruf aufruf = LeseHilfeAufruf(app.arguments().mid(1));
    if (aufruf.datei.isEmpty()) aufruf.datei = StandardDatei();

    HilfeFenster fenster;
    fenster.Oeffne(aufruf.datei, aufruf.thema);
    fenster.show();
    return app.exec();
}
