/*
 * Tests OrtTabelle, a five-column table model of places, through its own accessors and through
 * Qt's model interface. The tests cover how row counts are clamped and regrown, cell access
 * outside the table, filling the first empty cell of a column, taking in a place as a whole row,
 * replacing all places without a model reset, removing rows, and moving rows by drag and drop.
 * Each slot builds its own table, so no state passes between tests.
 */
#include "fehler.h"
#include "ort_tabelle.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Column 0 of every row, for compact comparisons.
QStringList namen(const OrtTabelle& t) { return t.Namen(); }

// The row count is set first because SetzeZelle, which takes column then row, throws EListError
// for a row past the end. Columns 2 and 4 stay empty, and the "-nord" suffix in column 1 lets
// ziehen check that a row's cells moved together.
void fuelle(OrtTabelle& t, const QStringList& namen)
{
    t.SetRowCount(static_cast<int>(namen.size()));
    for (int i = 0; i < namen.size(); ++i) {
        t.SetzeZelle(0, i, namen[i]);
        t.SetzeZelle(1, i, namen[i] + QStringLiteral("-nord"));
        t.SetzeZelle(3, i, QString::number(i));
    }
}

}  // namespace

class TstOrtTabelle : public QObject {
    Q_OBJECT
private slots:
    void neueTabelle();
    void zeilenzahl_data();
    void zeilenzahl();
    void verborgeneZeilenKommenLeerZurueck();
    void zellenAusserhalb();
    void spalteAnfuegen();
    void spalteAnfuegenVolleSpalte();
    void spalteAnfuegenNachAenderung_data();
    void spalteAnfuegenNachAenderung();
    void nimmOrtAuf();
    void setzeOrte();
    void entferneZeile();
    void ziehen_data();
    void ziehen();
    void ziehenNichtsBewegt();
};

void TstOrtTabelle::neueTabelle()
{
    OrtTabelle t;
    QCOMPARE(t.rowCount(), 1);
    QCOMPARE(t.columnCount(), 5);
    // A fresh table has exactly one row, and it holds a default place.
    QCOMPARE(t.Ort(0), Standort{});
    const QStringList titel{"Ort", "Nord", "Ost", "Zone", "Region"};
    for (int c = 0; c < 5; ++c) QCOMPARE(t.headerData(c, Qt::Horizontal).toString(), titel[c]);
    QVERIFY(t.flags(t.index(0, 2)) & Qt::ItemIsEditable);
}

void TstOrtTabelle::zeilenzahl_data()
{
    QTest::addColumn<int>("gesetzt");
    QTest::addColumn<int>("erwartet");
    QTest::newRow("null gibt eins") << 0 << 1;
    QTest::newRow("negativ gibt eins") << -5 << 1;
    QTest::newRow("eins") << 1 << 1;
    QTest::newRow("sieben") << 7 << 7;
}

void TstOrtTabelle::zeilenzahl()
{
    QFETCH(int, gesetzt);
    QFETCH(int, erwartet);
    OrtTabelle t;
    t.SetRowCount(3);
    // Because the table starts at three rows, the rows for 0 and -5 check that a shrink stops at
    // one row rather than at zero.
    t.SetRowCount(gesetzt);
    QCOMPARE(t.rowCount(), erwartet);
    QCOMPARE(t.rowCount(), erwartet);
}

void TstOrtTabelle::verborgeneZeilenKommenLeerZurueck()
{
    OrtTabelle t;
    fuelle(t, {"A", "B", "C"});
    t.SetRowCount(1);
    t.SetRowCount(3);
    // Rows dropped by shrinking come back empty, not with their old texts.
    QCOMPARE(namen(t), QStringList({"A", "", ""}));
    QCOMPARE(t.Ort(2), Standort{});
    // The position command relies on this: the row it adds takes the texts.
    t.SpalteAnfuegen(0, QStringLiteral("D"));
    // Column 0's first empty cell is row 1, the first regrown row, so D lands there.
    QCOMPARE(t.Zelle(0, 1), QStringLiteral("D"));
}

void TstOrtTabelle::zellenAusserhalb()
{
    OrtTabelle t;
    try {
        // Column 1 with row -1 must throw, and the message carries the bad index.
        t.Zelle(1, -1);
        QFAIL("row -1 was accepted");
    } catch (const EListError& e) {
        QCOMPARE(QString::fromStdString(e.Message()), QStringLiteral("Listenindex außerhalb des gültigen Bereichs (-1)"));
    }
    // There are five columns, so index 5 is one past the end. A fresh table has only row 0, so row
    // 1 is out of range.
    QVERIFY_THROWS_EXCEPTION(EListError, t.SetzeZelle(5, 0, QStringLiteral("x")));
    QVERIFY_THROWS_EXCEPTION(EListError, t.SetzeZelle(0, 1, QStringLiteral("x")));
    // Through setData the same range error shows up as a false return, not as an exception.
    QVERIFY(!t.setData(t.index(3, 0), QStringLiteral("x")));
}

void TstOrtTabelle::spalteAnfuegen()
{
    OrtTabelle t;
    t.SetRowCount(3);
    t.SetzeZelle(0, 0, QStringLiteral("schon da"));
    QSignalSpy geaendert(&t, &QAbstractItemModel::dataChanged);

    t.SpalteAnfuegen(0, QStringLiteral("A"));   // the first empty cell, never a filled one
    t.SpalteAnfuegen(0, QString());              // empty text counts as filled afterwards
    t.SpalteAnfuegen(0, QStringLiteral("zu viel"));  // no empty cell left: dropped
    t.SpalteAnfuegen(3, QStringLiteral("1"));

    // The empty text was stored as " ", which made row 2 count as filled. That is why "zu viel"
    // found no empty cell.
    QCOMPARE(namen(t), QStringList({"schon da", "A", " "}));
    QCOMPARE(t.Zelle(3, 0), QStringLiteral("1"));
    QCOMPARE(t.Zelle(3, 1), QString());
    QCOMPARE(t.rowCount(), 3);
    // Three signals: two for the column 0 texts that landed and one for column 3. The dropped text
    // emits none.
    QCOMPARE(geaendert.count(), 3);
}

void TstOrtTabelle::spalteAnfuegenVolleSpalte()
{
    OrtTabelle t;
    fuelle(t, {"A", "B"});
    const QList<Standort> vorher = t.Orte();
    // On a full column both texts are dropped, and no row is added to hold them.
    t.SpalteAnfuegen(0, QString());
    t.SpalteAnfuegen(1, QStringLiteral("x"));
    QCOMPARE(t.Orte(), vorher);
    QCOMPARE(t.rowCount(), 2);
    QVERIFY_THROWS_EXCEPTION(EListError, t.SpalteAnfuegen(5, QStringLiteral("x")));
}

// The first empty cell is found again after whatever emptied a cell above
// the ones filled so far.
void TstOrtTabelle::spalteAnfuegenNachAenderung_data()
{
    QTest::addColumn<QString>("aenderung");
    QTest::addColumn<QStringList>("erwartet");  // column 0 after the change and two more texts
    QTest::newRow("Zelle geleert") << "leeren" << QStringList{"A", "X", "C", "Y"};
    QTest::newRow("Zeilen getauscht") << "tauschen" << QStringList{"X", "A", "C", "Y"};
    QTest::newRow("Zeile gezogen") << "ziehen" << QStringList{"A", "C", "X", "Y"};
    QTest::newRow("Zeile entfernt") << "entfernen" << QStringList{"A", "C", "X", "Y"};
    QTest::newRow("weniger, dann mehr Zeilen") << "zeilenzahl" << QStringList{"A", "X", "Y", ""};
}

void TstOrtTabelle::spalteAnfuegenNachAenderung()
{
    QFETCH(QString, aenderung);
    QFETCH(QStringList, erwartet);
    OrtTabelle t;
    t.SetRowCount(4);
    for (const char* name : {"A", "B", "C"}) t.SpalteAnfuegen(0, QString::fromLatin1(name));
    // Unlike SpalteAnfuegen, SetzeZelle with an empty text leaves row 3 truly empty.
    t.SetzeZelle(0, 3, QString());
    if (aenderung == "leeren") t.SetzeZelle(0, 1, QString());
    if (aenderung == "tauschen") {
        t.SetzeZelle(0, 1, QString());
        t.TauscheZeilen(0, 1);
    }
    if (aenderung == "ziehen") {
        t.SetzeZelle(0, 1, QString());
        // Row 1 is moved before row 3, giving A C "" "", so X and Y fill rows 2 and 3. After
        // "tauschen" the table reads "" A C "", so X fills row 0 and Y fills row 3.
        t.moveRows(QModelIndex(), 1, 1, QModelIndex(), 3);
    }
    if (aenderung == "entfernen") {
        t.EntferneZeile(1);
        // Removing row 1 leaves A C "", and regrowing adds an empty fourth row.
        t.SetRowCount(4);
    }
    if (aenderung == "zeilenzahl") {
        t.SetRowCount(1);
        // Only A survives the shrink, so X and Y fill rows 1 and 2, and row 3 stays empty.
        t.SetRowCount(4);
    }
    t.SpalteAnfuegen(0, QStringLiteral("X"));
    t.SpalteAnfuegen(0, QStringLiteral("Y"));
    QCOMPARE(namen(t), erwartet);
}

// The one way a place from outside the editor enters the table: a row of
// its own, an empty text as " ", never a cell of another row.
void TstOrtTabelle::nimmOrtAuf()
{
    OrtTabelle t;
    t.SetzeOrte({{"A", "1", "2", ""}, {"B", "", "5", "6"}});
    t.SetRowCount(4);
    QSignalSpy geaendert(&t, &QAbstractItemModel::dataChanged);
    t.NimmOrtAuf(2, {"C", "7", "", "9"});
    // With the limit of 2, D's east and zone stay empty, and its empty east is not turned into "
    // ". Its region is still taken.
    t.NimmOrtAuf(3, {"D", "10", "11", "12", "Europe/Zurich"}, 2);  // read only up to north
    // A place without a region keeps an empty one: it has none.
    QCOMPARE(t.Orte(), (QList<Standort>{{"A", "1", "2", ""},
                                        {"B", "", "5", "6"},
                                        {"C", "7", " ", "9", ""},
                                        {"D", "10", "", "", "Europe/Zurich"}}));
    // One dataChanged is emitted for each place taken in.
    QCOMPARE(geaendert.count(), 2);
    // NimmOrtAuf never adds a row, so row 4 of a four-row table throws.
    QVERIFY_THROWS_EXCEPTION(EListError, t.NimmOrtAuf(4, {"E", "", "", ""}));
}

void TstOrtTabelle::setzeOrte()
{
    OrtTabelle t;
    fuelle(t, {"A", "B", "C", "D"});
    QSignalSpy zurueckgesetzt(&t, &QAbstractItemModel::modelReset);
    const QList<Standort> zwei{{"X", "1", "2", "3"}, {"Y", "", "", ""}};
    t.SetzeOrte(zwei);
    QCOMPARE(t.Orte(), zwei);
    t.SetzeOrte({});
    // Setting no places still leaves the one empty row.
    QCOMPARE(t.rowCount(), 1);
    QCOMPARE(t.Ort(0), Standort{});
    // A reset would take the view's column widths with it.
    QCOMPARE(zurueckgesetzt.count(), 0);
}

void TstOrtTabelle::entferneZeile()
{
    OrtTabelle t;
    fuelle(t, {"A", "B", "C"});
    t.EntferneZeile(1);
    QCOMPARE(namen(t), QStringList({"A", "C"}));
    // C moved up to row 1, and its zone "2" moved with it.
    QCOMPARE(t.Zelle(3, 1), QStringLiteral("2"));
    t.EntferneZeile(1);
    t.EntferneZeile(0);  // the only row stays
    QCOMPARE(namen(t), QStringList({"A"}));
    // Removing the last remaining row keeps both the row and its texts.
    QCOMPARE(t.Zelle(1, 0), QStringLiteral("A-nord"));
}

void TstOrtTabelle::ziehen_data()
{
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");      // last row of the dragged cells
    QTest::addColumn<int>("aufZeile");  // dropped on this row, or -1
    QTest::addColumn<int>("vorZeile");  // dropped between rows, before this one (-1: below the last)
    QTest::addColumn<QStringList>("ergebnis");

    QTest::newRow("auf die letzte Zeile") << 0 << 0 << 3 << -1 << QStringList{"B", "C", "D", "A"};
    QTest::newRow("auf die erste Zeile") << 2 << 2 << 0 << -1 << QStringList{"C", "A", "B", "D"};
    QTest::newRow("zwischen zwei Zeilen") << 0 << 0 << -1 << 2 << QStringList{"B", "A", "C", "D"};
    QTest::newRow("unter die letzte") << 1 << 1 << -1 << -1 << QStringList{"A", "C", "D", "B"};
    QTest::newRow("zwei Zeilen") << 0 << 1 << 3 << -1 << QStringList{"C", "D", "A", "B"};
}

void TstOrtTabelle::ziehen()
{
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(int, aufZeile);
    QFETCH(int, vorZeile);
    QFETCH(QStringList, ergebnis);

    OrtTabelle t;
    fuelle(t, {"A", "B", "C", "D"});
    // The two indices lie in columns 1 and 2, yet the drop moves whole rows von through bis.
    const QModelIndexList gezogen{t.index(von, 1), t.index(bis, 2)};
    std::unique_ptr<QMimeData> mime(t.mimeData(gezogen));
    QVERIFY(t.canDropMimeData(mime.get(), Qt::MoveAction, vorZeile, 0, QModelIndex()));
    const QModelIndex ziel = aufZeile >= 0 ? t.index(aufZeile, 0) : QModelIndex();
    // A drop onto a row passes -1 for row and column, with that row as the parent. A drop between
    // rows passes the row with an invalid parent. For example, A dropped on D ends up after D (B C
    // D A), while C dropped on A ends up before A (C A B D).
    t.dropMimeData(mime.get(), Qt::MoveAction, aufZeile >= 0 ? -1 : vorZeile, aufZeile >= 0 ? -1 : 0, ziel);

    QCOMPARE(namen(t), ergebnis);
    // Each row's texts travel together.
    for (int i = 0; i < t.rowCount(); ++i) QCOMPARE(t.Zelle(1, i), t.Zelle(0, i) + QStringLiteral("-nord"));
}

void TstOrtTabelle::ziehenNichtsBewegt()
{
    OrtTabelle t;
    fuelle(t, {"A", "B", "C"});
    std::unique_ptr<QMimeData> mime(t.mimeData({t.index(1, 0)}));
    // Dropping row 1 onto itself, or just before row 2, must leave the order unchanged.
    t.dropMimeData(mime.get(), Qt::MoveAction, -1, -1, t.index(1, 0));
    t.dropMimeData(mime.get(), Qt::MoveAction, 2, 0, QModelIndex());  // right below itself
    QCOMPARE(namen(t), QStringList({"A", "B", "C"}));

    QMimeData fremd;
    fremd.setText(QStringLiteral("A"));
    // Plain text from outside is refused, and the row data is refused for a copy.
    QVERIFY(!t.canDropMimeData(&fremd, Qt::MoveAction, 0, 0, QModelIndex()));
    QVERIFY(!t.canDropMimeData(mime.get(), Qt::CopyAction, 0, 0, QModelIndex()));
    QCOMPARE(t.rowCount(), 3);
}

QTEST_GUILESS_MAIN(TstOrtTabelle)
#include "tst_ort_tabelle.moc"
