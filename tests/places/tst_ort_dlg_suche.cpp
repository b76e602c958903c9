// The places editor's "Suchen…": each city chosen or handed on to be added
// becomes a new row at the end of the table, shown and selected; a name the
// table has is not added again; "Abbrechen" takes the rows out again.
#include "element.h"
#include "meldung.h"
#include "ort_dlg.h"
#include "ort_editor.h"
#include "ort_tabelle.h"
#include "ortsuche_dlg.h"
#include "quelle_probe.h"
#include "suche_bedienen.h"

#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace {

QList<Standort> VieleOrte()
{
    QList<Standort> orte;
    for (int i = 0; i < 60; ++i)
        orte << Standort{QStringLiteral("Ort %1").arg(i), QStringLiteral("%1").arg(i % 90), QStringLiteral("7"),
                         QStringLiteral("1")};
    orte[5].name = QStringLiteral("Luzern");
    return orte;
}

Stadt Genf()
{
    Stadt s = Probestadt(QStringLiteral("Genf"), 200000);
    s.breite = 46.20222;
    s.laenge = 6.14569;
    return s;
}

}  // namespace

class TstOrtDlgSuche : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void knopf();
    void waehlenFuegtZeileAn_data();
    void waehlenFuegtZeileAn();
    void schonInDerTabelle_data();
    void schonInDerTabelle();

private:
    // Presses "Suchen…" by its key and runs `bedienen` in the search;
    // true when the search was opened.
    bool suche(const std::function<void(Tdlg_ortsuche*)>& bedienen);

    // The editor, shown, with VieleOrte and the cities of `probe`.
    std::unique_ptr<OrtTabelle> tabelle;
    std::unique_ptr<Tdlg_ort> d;
    QuelleProbe probe;
    std::unique_ptr<Meldungen::Recorder> rec;
};

void TstOrtDlgSuche::init()
{
    rec = std::make_unique<Meldungen::Recorder>();
    probe.antworten[QStringLiteral("Genf")] = {Genf()};
    probe.antworten[QStringLiteral("Luz")] = {Probestadt(QStringLiteral("LUZERN"), 80000)};
    tabelle = std::make_unique<OrtTabelle>();
    tabelle->SetzeOrte(VieleOrte());
    d = std::make_unique<Tdlg_ort>(*tabelle);
    d->SetzeStadtquelle(probe.Quelle());
    d->show();
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
}

void TstOrtDlgSuche::cleanup()
{
    d.reset();
    tabelle.reset();
}

bool TstOrtDlgSuche::suche(const std::function<void(Tdlg_ortsuche*)>& bedienen)
{
    return InDerSuche(teile(*d).stg_ort, Qt::Key_S, Qt::AltModifier, bedienen);
}

void TstOrtDlgSuche::knopf()
{
    auto* suchen = Element<QToolButton>(d.get(), "btn_suchen");
    QCOMPARE(suchen->text(), QStringLiteral("&Suchen…"));
    QCOMPARE(suchen->toolTip(), QStringLiteral("Suchen"));
    QVERIFY(!suchen->icon().isNull());
}

// Enter ("Wählen") adds the city and closes the search, "Zur Ortsliste
// hinzufügen" (Alt+H) adds it and leaves the search open: either way the
// new last row holds the city as a place, is current and can be seen, and
// "Abbrechen" of the editor takes it out again.
void TstOrtDlgSuche::waehlenFuegtZeileAn_data()
{
    QTest::addColumn<bool>("hinzufuegen");
    QTest::newRow("Wählen") << false;
    QTest::newRow("Zur Ortsliste hinzufügen") << true;
}

void TstOrtDlgSuche::waehlenFuegtZeileAn()
{
    QFETCH(bool, hinzufuegen);
    QVERIFY(suche([&](Tdlg_ortsuche* s) {
        QVERIFY(Tippe(*s, QStringLiteral("Genf")));
        QTest::keyClick(Suchfeld(*s), Qt::Key_Down);
        if (hinzufuegen) {
            QTest::keyClick(Suchfeld(*s), Qt::Key_H, Qt::AltModifier);
            QTRY_COMPARE(tabelle->rowCount(), 61);
            QCOMPARE(Element<QLabel>(s, "lbl_zustand")->text(), QStringLiteral("'Genf' steht jetzt in der Ortsliste."));
            QVERIFY(s->isVisible());
        } else {
            QTest::keyClick(Suchfeld(*s), Qt::Key_Return);
            QVERIFY(!s->isVisible());
        }
    }));
    QCOMPARE(tabelle->rowCount(), 61);
    QCOMPARE(tabelle->Ort(60), (Standort{"Genf", "46.20222", "6.14569", "1", "Europe/Zurich"}));
    QCOMPARE(tabelle->Ort(59), VieleOrte().at(59));
    QTableView* raster = teile(*d).stg_ort;
    QCOMPARE(raster->currentIndex().row(), 60);
    QVERIFY(raster->selectionModel()->isSelected(raster->currentIndex()));
    QVERIFY(raster->viewport()->rect().contains(raster->visualRect(raster->currentIndex())));
    QCOMPARE(d->focusWidget(), static_cast<QWidget*>(raster));
    QVERIFY(rec->meldungen.isEmpty());

    d->reject();
    QCOMPARE(tabelle->Orte(), VieleOrte());
}

// A name the table has, also in another case, is not added: a box says so
// over the search and the editor shows its row.
void TstOrtDlgSuche::schonInDerTabelle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<int>("hinzufuegen");  // presses of Alt+H

    QTest::newRow("LUZERN, als Luzern da") << "Luz" << "LUZERN" << 5 << 1;
    QTest::newRow("Genf zweimal") << "Genf" << "Genf" << 60 << 2;
}

void TstOrtDlgSuche::schonInDerTabelle()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(int, zeile);
    QFETCH(int, hinzufuegen);
    QVERIFY(suche([&](Tdlg_ortsuche* s) {
        QVERIFY(Tippe(*s, text));
        QTest::keyClick(Suchfeld(*s), Qt::Key_Down);
        // A mnemonic presses its button a moment later; the next press waits for it.
        for (int i = 1; i < hinzufuegen; ++i) {
            QTest::keyClick(Suchfeld(*s), Qt::Key_H, Qt::AltModifier);
            QTRY_COMPARE(tabelle->rowCount(), 60 + i);
        }
        QTest::keyClick(Suchfeld(*s), Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(rec->meldungen.size(), 1);
    }));
    QCOMPARE(rec->meldungen[0].text, QStringLiteral("Der Ort '%1' steht schon in der Ortsliste; er wurde nicht noch "
                                                    "einmal aufgenommen.")
                                         .arg(name));
    QCOMPARE(tabelle->rowCount(), 60 + hinzufuegen - 1);
    QCOMPARE(teile(*d).stg_ort->currentIndex().row(), zeile);
}

QTEST_MAIN(TstOrtDlgSuche)
#include "tst_ort_dlg_suche.moc"
