// The main window with places that carry a time zone region: the zone field,
// the slider and the line beside them follow the region's offset on the date
// shown, the calculation and the year view use it, and a stored zone or
// region that cannot be used as it stands is named in the status bar.
#include "datum.h"
#include "fensterprobe.h"
#include "hauptfenster.h"
#include "im_dialog.h"
#include "jahr_dlg.h"
#include "kennung.h"
#include "meldung.h"
#include "modell.h"
#include "ort_datei.h"
#include "ort_tabelle.h"
#include "rechne_tivar.h"
#include "start.h"
#include "steuerelemente.h"
#include "tivar_main.h"
#include "zahlformat.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include <functional>

namespace {

const QList<Standort> kOrte = {
    {"Bern", "46.95", "7.45", "1", "Europe/Zurich"},
    {"Kolkata", "22.57", "88.36", "5", "Asia/Kolkata"},
    {"Kiritimati", "1.87", "-157.4", "14", "Pacific/Kiritimati"},
    {"Lord Howe", "-31.55", "159.08", "10", "Australia/Lord_Howe"},
    {"St. John's", "47.56", "-52.71", "-4", "America/St_Johns"},
    {"Thun", "46.76", "7.63", "1"},
    {"Halbe Zone", "22.57", "88.36", "5,5"},
    {"Vierzehn", "1.87", "-157.4", "14"},
    {"Zwanzig", "0", "0", "20"},
    {"Mars", "18.65", "-133.8", "-9", "Mars/Olympus_Mons"},
    {"Apia", "-13.83", "-171.76", "-11", "Pacific/Apia"},
};

QString OrdnerPfad() { return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation); }

// The nine results of a calculator with this offset, as the window shows them.
QStringList Erwartet(const Standort& ort, QDate tag, int versatzMinuten, bool regionsUhr)
{
    TRechner r;
    r.SetBreite(ort.nord.toDouble());
    r.SetLaenge(ort.ost.toDouble());
    // A region's clock shows the times of its own date, even where it runs a
    // day ahead of the sun; a plain zone keeps the model's day.
    // The solar day of the clock's date: the one whose noon (without the
    // equation of time) falls within the clock's day.
    const double datum = EncodeDate(tag.year(), tag.month(), tag.day());
    const double tage = regionsUhr ? std::floor((12.0 - ort.ost.toDouble() / 15.0 + versatzMinuten / 60.0) / 24.0) : 0.0;
    Tagesergebnis modelltag;
    BerechneTag(Modell::kompakt, Rechenort(ort.nord.toDouble(), ort.ost.toDouble()), datum - tage,
                versatzMinuten - static_cast<int>(tage) * 1440, Umfang::Alle, modelltag);
    r.Uebernimm(modelltag);
    return {QString::fromStdString(r.GetAufgang()), QString::fromStdString(r.GetUntergang()),
            QString::fromStdString(r.GetTageslaenge())};
}

}  // namespace

class TstTivarMainZeitzone : public Programmprobe {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void region_data();
    void region();
    void datumWechselt();
    void reglerVonHand();
    void reglerAmEnde();
    void ortOhneRegion();
    void gespeicherteWerte_data();
    void gespeicherteWerte();
    void jahresverlauf();
    void tagOhneUhrzeit();

private:
    // Types the place's name into the place box, as a user chooses it.
    void waehle(const QString& name);
    QStringList ergebnisse() const;

};

void TstTivarMainZeitzone::initTestCase()
{
    Kennung::Setze();
    SetzeBenutzerFormat(FormatSettings{','});
    QVERIFY(OrdnerPfad().startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
}

void TstTivarMainZeitzone::init()
{
    beginne(kOrte);
    QVERIFY(starte());
    QTRY_COMPARE(ui(frm_main_tivar).cmb_ort->count(), kOrte.size());
}

void TstTivarMainZeitzone::cleanup() { ende(); }

void TstTivarMainZeitzone::waehle(const QString& name)
{
    QLineEdit* feld = ui(frm_main_tivar).cmb_ort->lineEdit();
    feld->setFocus(Qt::TabFocusReason);
    feld->selectAll();
    QTest::keyClicks(feld, name);
    QCOMPARE(ui(frm_main_tivar).cmb_ort->currentText(), name);
}

QStringList TstTivarMainZeitzone::ergebnisse() const
{
    const Tfrm_main_tivar* w = frm_main_tivar;
    return {ui(w).edt_aufgang->text(), ui(w).edt_untergang->text(), ui(w).edt_tag->text()};
}

// A place with a region: the zone field shows the offset of the date shown,
// half and quarter hours and +14 included; the slider stands at the nearest
// hour it has; the line beside them names the region; the calculation takes
// that offset.
void TstTivarMainZeitzone::region_data()
{
    QTest::addColumn<int>("ort");
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("regler");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<int>("minuten");

    QTest::newRow("Bern Winter") << 0 << QDate(2024, 3, 30) << "1" << 1 << "Europe/Zurich · Normalzeit · UTC+1" << 60;
    QTest::newRow("Bern Sommer") << 0 << QDate(2024, 3, 31) << "2" << 2 << "Europe/Zurich · Sommerzeit · UTC+2" << 120;
    QTest::newRow("Kolkata") << 1 << QDate(2024, 6, 21) << "5:30" << 5 << "Asia/Kolkata · UTC+5:30" << 330;
    QTest::newRow("Kiritimati") << 2 << QDate(2024, 6, 21) << "14" << 12 << "Pacific/Kiritimati · UTC+14" << 840;
    QTest::newRow("Lord Howe Januar") << 3 << QDate(2024, 1, 15) << "11" << 11
                                      << "Australia/Lord_Howe · Sommerzeit · UTC+11" << 660;
    QTest::newRow("Lord Howe Juli") << 3 << QDate(2024, 7, 15) << "10:30" << 10
                                    << "Australia/Lord_Howe · Normalzeit · UTC+10:30" << 630;
    QTest::newRow("St. John's") << 4 << QDate(2024, 1, 15) << "-3:30" << -3
                                << "America/St_Johns · Normalzeit · UTC-3:30" << -210;
}

void TstTivarMainZeitzone::region()
{
    QFETCH(int, ort);
    QFETCH(QDate, tag);
    QFETCH(QString, zone);
    QFETCH(int, regler);
    QFETCH(QString, zeile);
    QFETCH(int, minuten);
    Tfrm_main_tivar* w = frm_main_tivar;
    w->SetzeDatum(tag);
    waehle(kOrte[ort].name);

    QCOMPARE(ui(w).edt_zone->text(), zone);
    QCOMPARE(ui(w).trb_zone->value(), regler);
    QCOMPARE(ui(w).lbl_region->text(), zeile);
    QVERIFY(ui(w).lbl_region->isVisible());
    QCOMPARE(ui(w).lbl_zonenhinweis->text(), QString());
    QTest::mouseClick(ui(w).btn_berechne, Qt::LeftButton);
    QCOMPARE(ergebnisse(), Erwartet(kOrte[ort], tag, minuten, true));
    QVERIFY(rec->meldungen.isEmpty());
}

// The offset follows the date typed: in Bern the sunrise of 31 March 2024
// comes about an hour later than the day before.
void TstTivarMainZeitzone::datumWechselt()
{
    Tfrm_main_tivar* w = frm_main_tivar;
    w->SetzeDatum(QDate(2024, 3, 30));
    waehle(QStringLiteral("Bern"));
    QTest::mouseClick(ui(w).btn_berechne, Qt::LeftButton);
    const QStringList vorher = ergebnisse();
    QCOMPARE(ui(w).edt_zone->text(), QStringLiteral("1"));

    ui(w).dtp_tivar->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(ui(w).dtp_tivar, QStringLiteral("31.3.2024"));
    QTest::keyClick(ui(w).dtp_tivar, Qt::Key_Tab);
    QCOMPARE(ui(w).dtp_tivar->date(), QDate(2024, 3, 31));
    QCOMPARE(ui(w).edt_zone->text(), QStringLiteral("2"));
    QCOMPARE(ui(w).trb_zone->value(), 2);
    QCOMPARE(ui(w).lbl_region->text(), QStringLiteral("Europe/Zurich · Sommerzeit · UTC+2"));
    QTest::mouseClick(ui(w).btn_berechne, Qt::LeftButton);
    const QStringList nachher = ergebnisse();
    const auto minuten = [](const QString& zeit) { return zeit.section(':', 0, 0).toInt() * 60 + zeit.section(':', 1).toInt(); };
    const int sprung = minuten(nachher[0]) - minuten(vorher[0]);
    QVERIFY2(sprung >= 55 && sprung <= 60, qPrintable(vorher[0] + " " + nachher[0]));
    QCOMPARE(nachher, Erwartet(kOrte[0], QDate(2024, 3, 31), 120, true));
}

// Moving the slider sets a whole-hour zone of the user's own: the region
// gives way until a place is chosen again.
void TstTivarMainZeitzone::reglerVonHand()
{
    Tfrm_main_tivar* w = frm_main_tivar;
    w->SetzeDatum(QDate(2024, 6, 21));
    waehle(QStringLiteral("Kolkata"));
    QCOMPARE(ui(w).edt_zone->text(), QStringLiteral("5:30"));

    ui(w).trb_zone->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui(w).trb_zone, Qt::Key_Right);
    QCOMPARE(ui(w).trb_zone->value(), 6);
    QCOMPARE(ui(w).edt_zone->text(), QStringLiteral("6"));
    QCOMPARE(ui(w).lbl_region->text(), QString());
    QTest::mouseClick(ui(w).btn_berechne, Qt::LeftButton);
    QCOMPARE(ergebnisse(), Erwartet(kOrte[1], QDate(2024, 6, 21), 360, false));
    // A new date does not bring the region back.
    w->SetzeDatum(QDate(2024, 12, 21));
    QCOMPARE(ui(w).edt_zone->text(), QStringLiteral("6"));

    waehle(QStringLiteral("Kolkata"));
    QCOMPARE(ui(w).edt_zone->text(), QStringLiteral("5:30"));
}

// A key that moves the slider nowhere, at the end of its range, leaves the
// region; one that moves it ends the region.
void TstTivarMainZeitzone::reglerAmEnde()
{
    Tfrm_main_tivar* w = frm_main_tivar;
    w->SetzeDatum(QDate(2024, 6, 21));
    waehle(QStringLiteral("Kiritimati"));
    QCOMPARE(ui(w).trb_zone->value(), 12);
    ui(w).trb_zone->setFocus(Qt::TabFocusReason);
    for (const Qt::Key taste : {Qt::Key_Right, Qt::Key_End, Qt::Key_PageUp}) {
        QTest::keyClick(ui(w).trb_zone, taste);
        QCOMPARE(ui(w).edt_zone->text(), QStringLiteral("14"));
        QCOMPARE(ui(w).lbl_region->text(), QStringLiteral("Pacific/Kiritimati · UTC+14"));
    }
    QTest::keyClick(ui(w).trb_zone, Qt::Key_Left);
    QCOMPARE(ui(w).trb_zone->value(), 11);
    QCOMPARE(ui(w).edt_zone->text(), QStringLiteral("11"));
    QCOMPARE(ui(w).lbl_region->text(), QString());
}

// A place without a region after one with: the zone of old, nothing beside it.
void TstTivarMainZeitzone::ortOhneRegion()
{
    Tfrm_main_tivar* w = frm_main_tivar;
    w->SetzeDatum(QDate(2024, 7, 1));
    waehle(QStringLiteral("Bern"));
    QCOMPARE(ui(w).edt_zone->text(), QStringLiteral("2"));
    waehle(QStringLiteral("Thun"));
    QCOMPARE(ui(w).edt_zone->text(), QStringLiteral("1"));
    QCOMPARE(ui(w).trb_zone->value(), 1);
    QCOMPARE(ui(w).lbl_region->text(), QString());
    // The status bar says the clock is a fixed one.
    QCOMPARE(ui(w).lbl_zonenhinweis->text(), QStringLiteral("Uhr: UTC+1 das ganze Jahr, ohne Sommerzeit"));
    QTest::mouseClick(ui(w).btn_berechne, Qt::LeftButton);
    QCOMPARE(ergebnisse(), Erwartet(kOrte[5], QDate(2024, 7, 1), 60, false));
    // The date does not move a whole-hour zone.
    w->SetzeDatum(QDate(2024, 1, 1));
    QCOMPARE(ui(w).edt_zone->text(), QStringLiteral("1"));
}

// A stored zone beyond the slider is used and shown in the zone field; one
// that cannot be used as it stands, and a region the system does not know,
// are named in the status bar with what is used instead.
void TstTivarMainZeitzone::gespeicherteWerte_data()
{
    QTest::addColumn<int>("ort");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("regler");
    QTest::addColumn<QString>("hinweis");

    // Each on a fixed clock, which the status bar names last.
    QTest::newRow("Zone 14") << 7 << "14" << 12 << "Uhr: UTC+14 das ganze Jahr, ohne Sommerzeit";
    QTest::newRow("Zone 5,5") << 6 << "0" << 0
                              << "Zone 0 verwendet: Die Zone '5,5' des Ortes 'Halbe Zone' ist keine ganze Zahl. "
                                 "Uhr: UTC+0 das ganze Jahr, ohne Sommerzeit";
    QTest::newRow("Zone 20") << 8 << "14" << 12
                             << "Zone 14 verwendet: Die Zone 20 des Ortes 'Zwanzig' liegt nicht zwischen -12 und 14. "
                                "Uhr: UTC+14 das ganze Jahr, ohne Sommerzeit";
    QTest::newRow("unbekannte Region") << 9 << "-9" << -9
                                       << "Zone -9 verwendet: Die Zeitzone 'Mars/Olympus_Mons' des Ortes 'Mars' kennt "
                                          "dieses System nicht. Uhr: UTC-9 das ganze Jahr, ohne Sommerzeit";
}

void TstTivarMainZeitzone::gespeicherteWerte()
{
    QFETCH(int, ort);
    QFETCH(QString, zone);
    QFETCH(int, regler);
    QFETCH(QString, hinweis);
    Tfrm_main_tivar* w = frm_main_tivar;
    w->SetzeDatum(QDate(2024, 6, 21));
    waehle(kOrte[ort].name);
    QCOMPARE(ui(w).edt_zone->text(), zone);
    QCOMPARE(ui(w).trb_zone->value(), regler);
    QCOMPARE(ui(w).lbl_zonenhinweis->text(), hinweis);
    // Shown whenever no hint of a control covers the status bar.
    ui(w).stb_tivar->clearMessage();
    if (!hinweis.isEmpty()) QVERIFY(ui(w).lbl_zonenhinweis->isVisible());
    QCOMPARE(ui(w).lbl_zonenhinweis->toolTip(), hinweis);
    QCOMPARE(ui(w).lbl_region->text(), QString());
    QTest::mouseClick(ui(w).btn_berechne, Qt::LeftButton);
    QCOMPARE(ergebnisse(), Erwartet(kOrte[ort], QDate(2024, 6, 21), zone.toInt() * 60, false));
    QVERIFY(rec->meldungen.isEmpty());
    // Another place, or the user's own zone, ends the notice.
    waehle(QStringLiteral("Thun"));
    QCOMPARE(ui(w).lbl_zonenhinweis->text(), QStringLiteral("Uhr: UTC+1 das ganze Jahr, ohne Sommerzeit"));
    waehle(kOrte[ort].name);
    ZieheRegler(ui(w).trb_zone, 3);
    QCOMPARE(ui(w).lbl_zonenhinweis->text(), QStringLiteral("Uhr: UTC+3 das ganze Jahr, ohne Sommerzeit"));
}

// The year view of a place with a region: its title names the region, the
// times jump where summer time begins and ends, and the CSV export carries
// each day's offset.
void TstTivarMainZeitzone::jahresverlauf()
{
    Tfrm_main_tivar* w = frm_main_tivar;
    w->SetzeDatum(QDate(2024, 5, 1));
    waehle(QStringLiteral("Bern"));
    QTemporaryDir ablage;
    const QString csv = ablage.filePath(QStringLiteral("bern.csv"));
    QVERIFY(ImModalenDialog<Tdlg_jahr>(this, [w] { ui(w).act_jahr->trigger(); }, [&](Tdlg_jahr* dlg) {
        const QString titel = dlg->Diagramm()->title();
        QVERIFY2(titel.contains(QStringLiteral(" · Europe/Zurich · ")) && !titel.contains(QStringLiteral("Zone")),
                 qPrintable(titel));
        const auto& jahr = dlg->Jahresverlauf();
        QCOMPARE(jahr.size(), size_t(366));
        const auto tag = [](int monat, int t) { return static_cast<size_t>(EncodeDate(2024, monat, t) - EncodeDate(2024, 1, 1)); };
        const double fruehling = jahr[tag(3, 31)].Wert(Ergebnis::Aufgang) - jahr[tag(3, 30)].Wert(Ergebnis::Aufgang);
        const double herbst = jahr[tag(10, 27)].Wert(Ergebnis::Aufgang) - jahr[tag(10, 26)].Wert(Ergebnis::Aufgang);
        QVERIFY2(fruehling > 0.9 && fruehling < 1.0, qPrintable(QString::number(fruehling)));
        QVERIFY2(herbst < -0.9 && herbst > -1.0, qPrintable(QString::number(herbst)));
        QVERIFY(dlg->SpeichereCsv(csv));
        dlg->accept();
    }));

    QFile datei(csv);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(datei.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(zeilen.size(), 367);
    QVERIFY(zeilen[0].endsWith(QStringLiteral(",utc_offset")));
    QVERIFY(zeilen[1].startsWith(QStringLiteral("2024-01-01,")) && zeilen[1].endsWith(QStringLiteral(",+01:00")));
    QVERIFY(zeilen[90].startsWith(QStringLiteral("2024-03-30,")) && zeilen[90].endsWith(QStringLiteral(",+01:00")));
    QVERIFY(zeilen[91].startsWith(QStringLiteral("2024-03-31,")) && zeilen[91].endsWith(QStringLiteral(",+02:00")));
    QVERIFY(zeilen[301].startsWith(QStringLiteral("2024-10-27,")) && zeilen[301].endsWith(QStringLiteral(",+01:00")));
    QVERIFY(rec->meldungen.isEmpty());
}

// Apia's clock jumped over 30 December 2011: the window shows no times for
// it, and the status bar says why; the day after has its times again.
void TstTivarMainZeitzone::tagOhneUhrzeit()
{
    Tfrm_main_tivar* w = frm_main_tivar;
    w->SetzeDatum(QDate(2011, 12, 31));
    waehle(QStringLiteral("Apia"));
    QTest::mouseClick(ui(w).btn_berechne, Qt::LeftButton);
    const QStringList danach = ergebnisse();
    QVERIFY(!danach[0].isEmpty() && danach[0] != QLatin1String("--:--"));

    w->SetzeDatum(QDate(2011, 12, 30));
    QTest::mouseClick(ui(w).btn_berechne, Qt::LeftButton);
    QCOMPARE(ergebnisse(), QStringList({QString(), QString(), QString()}));
    QVERIFY(!w->GezeigterTag());
    QVERIFY2(ui(w).lbl_lage->text().contains(
                 QStringLiteral("Den 2011-12-30 gibt es auf der Uhr von Pacific/Apia nicht")),
             qPrintable(ui(w).lbl_lage->text()));

    w->SetzeDatum(QDate(2011, 12, 31));
    QTest::mouseClick(ui(w).btn_berechne, Qt::LeftButton);
    QCOMPARE(ergebnisse(), danach);
    QVERIFY(!ui(w).lbl_lage->text().contains(QStringLiteral("gibt es")));
    QVERIFY(rec->meldungen.isEmpty());
}

QTEST_MAIN(TstTivarMainZeitzone)
#include "tst_tivar_main_zeitzone.moc"
