// The pictures come from their SVG files: every command and every tool of
// the places editor has its own, they are drawn anew for a larger size or a
// high-resolution screen, and the desktop's icon theme replaces those the
// freedesktop naming knows. The window shows the program's desktop icon.
#include "bilder.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QColor kThemaFarbe(255, 0, 255);

// The share of pixels that are not fully transparent.
double Gedeckt(const QImage& bild)
{
    int gedeckt = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) gedeckt += qAlpha(bild.pixel(x, y)) > 0;
    return double(gedeckt) / (bild.width() * bild.height());
}

// An icon theme that holds one icon, a plain magenta square.
void LegeThemaAn(const QString& ordner, const QString& name, const QString& icon)
{
    QVERIFY(QDir().mkpath(ordner + "/probe/16x16/actions"));
    QFile index(ordner + "/probe/index.theme");
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Probe\nDirectories=16x16/actions\n\n"
                "[16x16/actions]\nSize=16\nContext=Actions\nType=Fixed\n");
    index.close();
    QImage bild(16, 16, QImage::Format_ARGB32);
    bild.fill(kThemaFarbe);
    QVERIFY(bild.save(ordner + "/probe/16x16/actions/" + icon + ".png"));
    QIcon::setThemeSearchPaths({ordner});
    QIcon::setThemeName(name);
}

}  // namespace

class TstBilder : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QIcon::setThemeName(QString()); }
    void befehlsbilderAusSvg();
    void thema_data();
    void thema();
    void editorbilder_data();
    void editorbilder();
    void programmsymbol();
    void fensterbilder();
};

// A missing or misnamed file gives an empty or a transparent picture; a
// picture from fixed pixmaps would not grow with the screen's pixel ratio.
void TstBilder::befehlsbilderAusSvg()
{
    QList<QImage> bilder;
    for (int nr = 0; nr < BildAnzahl; ++nr) {
        const QIcon icon = Befehlsbild(nr);
        QVERIFY2(!icon.isNull(), qPrintable(QString::number(nr)));
        const QPixmap scharf = icon.pixmap(QSize(32, 32), 2.0);
        QCOMPARE(scharf.size(), QSize(64, 64));
        QVERIFY2(Gedeckt(scharf.toImage()) > 0.1, qPrintable(QString::number(nr)));
        bilder << icon.pixmap(32).toImage();
    }
    for (int a = 0; a < bilder.size(); ++a)
        for (int b = a + 1; b < bilder.size(); ++b) QVERIFY2(bilder[a] != bilder[b], qPrintable(QString("%1 %2").arg(a).arg(b)));
    QVERIFY(Befehlsbild(BildAnzahl).isNull());
    QCOMPARE(Programmsymbol().pixmap(QSize(64, 64), 1.0).size(), QSize(64, 64));
}

void TstBilder::thema_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("themenicon");  // the one icon the theme holds
    QTest::addColumn<bool>("vomThema");

    QTest::newRow("info: help-about") << 5 << "help-about" << true;
    QTest::newRow("help: help-contents") << 3 << "help-contents" << true;
    QTest::newRow("quit: application-exit") << 2 << "application-exit" << true;
    QTest::newRow("quit, theme without it") << 2 << "help-about" << false;
    QTest::newRow("calculate has no themed name") << 1 << "help-about" << false;
    QTest::newRow("search: edit-find") << int(Bild::Suche) << "edit-find" << true;
}

void TstBilder::thema()
{
    QFETCH(int, nr);
    QFETCH(QString, themenicon);
    QFETCH(bool, vomThema);
    const QColor ohneThema = Befehlsbild(nr).pixmap(16).toImage().pixelColor(8, 8);
    QVERIFY(ohneThema != kThemaFarbe);

    QTemporaryDir ordner;
    LegeThemaAn(ordner.path(), QStringLiteral("probe"), themenicon);
    const QIcon icon = Befehlsbild(nr);
    QVERIFY(!icon.isNull());
    const QColor mitte = icon.pixmap(16).toImage().pixelColor(8, 8);
    QCOMPARE(mitte == kThemaFarbe, vomThema);
    if (!vomThema) QCOMPARE(mitte, ohneThema);
}

void TstBilder::editorbilder_data()
{
    QTest::addColumn<int>("bild");  // EditorBild
    QTest::addColumn<QString>("themenicon");

    QTest::newRow("plus: list-add") << int(EditorBild::Plus) << "list-add";
    QTest::newRow("minus: list-remove") << int(EditorBild::Minus) << "list-remove";
    QTest::newRow("down: go-down") << int(EditorBild::Runter) << "go-down";
    QTest::newRow("up: go-up") << int(EditorBild::Hoch) << "go-up";
    QTest::newRow("search: edit-find") << int(EditorBild::Suchen) << "edit-find";
}

// The places editor's tools: their own SVG pictures, each a different one,
// unless the desktop's theme has the tool's name.
void TstBilder::editorbilder()
{
    QFETCH(int, bild);
    QFETCH(QString, themenicon);
    const QIcon eigen = Editorbild(EditorBild(bild));
    QVERIFY(!eigen.isNull());
    const QPixmap scharf = eigen.pixmap(QSize(16, 16), 2.0);
    QCOMPARE(scharf.size(), QSize(32, 32));
    QVERIFY(Gedeckt(scharf.toImage()) > 0.1);
    for (int andere = 0; andere <= int(EditorBild::Suchen); ++andere)
        if (andere != bild) QVERIFY(eigen.pixmap(16).toImage() != Editorbild(EditorBild(andere)).pixmap(16).toImage());

    QTemporaryDir ohne;
    LegeThemaAn(ohne.path(), QStringLiteral("probe"), QStringLiteral("help-about"));
    QCOMPARE(Editorbild(EditorBild(bild)).pixmap(16).toImage(), eigen.pixmap(16).toImage());
    QTemporaryDir mit;
    LegeThemaAn(mit.path(), QStringLiteral("probe"), themenicon);
    QCOMPARE(Editorbild(EditorBild(bild)).pixmap(16).toImage().pixelColor(8, 8), kThemaFarbe);
}

// The window's icon is the picture the desktop shows for the program.
void TstBilder::programmsymbol()
{
    const QIcon desktop(QStringLiteral(TIVAR_DESKTOP_SYMBOL));
    QVERIFY(!desktop.isNull());
    for (int groesse : {16, 48}) {
        const QImage fenster = Programmsymbol().pixmap(groesse).toImage();
        QCOMPARE(fenster.size(), QSize(groesse, groesse));
        QVERIFY(Gedeckt(fenster) > 0.5);
        QCOMPARE(fenster, desktop.pixmap(groesse).toImage());
    }
}

// The splash and the info picture are drawn at the size asked for, opaque.
void TstBilder::fensterbilder()
{
    for (const QPixmap& bild : {Startbild(QSize(465, 357)), Infobild(QSize(153, 113))}) {
        QVERIFY(!bild.isNull());
        QCOMPARE(bild.deviceIndependentSize().toSize(), bild.size() / bild.devicePixelRatio());
        QCOMPARE(Gedeckt(bild.toImage()), 1.0);
    }
    QCOMPARE(Startbild(QSize(465, 357)).deviceIndependentSize().toSize(), QSize(465, 357));
    QCOMPARE(Infobild(QSize(153, 113)).deviceIndependentSize().toSize(), QSize(153, 113));
}

QTEST_MAIN(TstBilder)
#include "tst_bilder.moc"
