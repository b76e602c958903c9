// The picture of the city search for the documentation:
//   ortsuche_screenshot <datei.png> [text]
// the dialog with "Zür" (or the text) typed, the list showing its answer and
// the first city under the cursor, in the program's style.
#include "ortsuche_dlg.h"

#include "zahlformat.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "Aufruf: ortsuche_screenshot <datei.png> [text]\n");
        return 2;
    }
    // The picture shows the program as a German user sees it.
    SetzeBenutzerFormat(FormatSettings{','});
    QFile stil(QStringLiteral(TIVAR_STIL));
    if (stil.open(QIODevice::ReadOnly)) app.setStyleSheet(QString::fromUtf8(stil.readAll()));

    Tdlg_ortsuche dlg;
    dlg.resize(640, 260);
    dlg.show();
    auto* feld = dlg.findChild<QLineEdit*>(QStringLiteral("edt_suche"));
    const QString text = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("Zür");
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, feld, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    if (!QTest::qWaitFor([&] { return !dlg.SucheLaeuft(); }, 20000)) return 1;
    QTest::keyClick(feld, Qt::Key_Down);
    QTest::qWait(100);  // one round of painting before the grab
    return dlg.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
