#include "datum.h"
#include "fehler.h"
#include "jahr.h"
#include "modell_kompakt.h"
#include "ortstag.h"
#include "rechne_tivar.h"

#include <QtTest>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

class TstRechneTivar : public QObject {
    Q_OBJECT
private slots:
    void berechne_data();
    void berechne();
    void einWeg_data();
    void einWeg();
    void ergebnisNamen();
    void tageszaehlung_data();
    void tageszaehlung();
    void verschiebung_data();
    void verschiebung();
    void ortNachBerechnung();
    void fehlerImLauf_data();
    void fehlerImLauf();
    void zeitText_data();
    void zeitText();
    void zeitTextUngueltig_data();
    void zeitTextUngueltig();
};

namespace {

using Getter = std::string (TRechner::*)() const;
// In the order the main window reads them.
const Getter kGetter[ErgebnisAnzahl] = {
    &TRechner::GetAufgang,        &TRechner::GetUntergang, &TRechner::GetTageslaenge,
    &TRechner::GetDaemmerungBeginn, &TRechner::GetDaemmerungEnde, &TRechner::GetMorgen,
    &TRechner::GetAbend,          &TRechner::GetAstroBeginn, &TRechner::GetAstroEnde,
};

QVector<double> werte(const TRechner& r)
{
    QVector<double> v;
    for (int i = 0; i < ErgebnisAnzahl; ++i) v << r.Wert(ErgebnisNr(i));
    return v;
}

// NaN compares unequal to itself; the results are compared bit for bit.
bool gleich(const QVector<double>& a, const QVector<double>& b)
{
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), sizeof(double) * a.size()) == 0;
}

QVector<double> rechne(double breite, double laenge, double datum, int zone)
{
    TRechner r;
    r.SetBreite(breite);
    r.SetLaenge(laenge);
    if (r.Berechne(datum, zone) != 0) return {};
    return werte(r);
}

// The nine values of the one road's day on a clock fixed at this offset.
QVector<double> aufDemWeg(double breite, double laenge, double datum, int versatzMinuten)
{
    Tagesergebnis tag;
    if (!BerechneTagAm(Ort{Rechenort(breite, laenge), Uhr::Fest(versatzMinuten)}, datum, Modell::kompakt, Umfang::Alle,
                       tag))
        return {};
    QVector<double> v;
    for (int i = 0; i < ErgebnisAnzahl; ++i) v << tag.Wert(ErgebnisNr(i));
    return v;
}

}  // namespace

void TstRechneTivar::berechne_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<int>("zone");
    QTest::addColumn<double>("datum");
    QTest::addColumn<QString>("texte");  // nine clock texts, "-" for a result that does not exist
    QTest::addColumn<int>("boxen");

    QTest::newRow("Bern Sommer") << 46.95 << 7.45 << 2 << EncodeDate(2000, 6, 21)
                                 << "5:34 21:27 15:52 4:54 22:07 0:40 0:40 2:38 24:23" << 0;
    QTest::newRow("Bern Neujahr") << 46.95 << 7.45 << 1 << EncodeDate(2000, 1, 1)
                                  << "8:15 16:49 8:34 7:39 17:25 0:35 0:35 6:24 18:40" << 0;
    QTest::newRow("Tag vor Bezug, 10 Uhr") << 46.95 << 7.45 << 1 << EncodeDate(1999, 12, 31) + 10.0 / 24
                                           << "8:15 16:49 8:34 7:39 17:25 0:35 0:35 6:24 18:40" << 0;
    QTest::newRow("Sydney") << -34.0 << 151.0 << 10 << EncodeDate(2000, 6, 21)
                            << "7:00 16:53 9:52 6:32 17:21 0:27 0:27 5:30 18:22" << 0;
    QTest::newRow("Hamburg Sommer") << 53.6 << 10.0 << 2 << EncodeDate(2000, 6, 21)
                                    << "4:49 21:52 17:02 3:55 22:45 0:53 0:53 - -" << 1;
    QTest::newRow("70 Nord Sommer") << 70.0 << 20.0 << 2 << EncodeDate(2000, 6, 21) << "- - - - - - - - -" << 3;
    QTest::newRow("70 Nord Winter") << 70.0 << 20.0 << 1 << EncodeDate(2000, 12, 21)
                                    << "- - - 9:33 13:40 - - 6:24 16:49" << 1;
}

void TstRechneTivar::berechne()
{
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(int, zone);
    QFETCH(double, datum);
    QFETCH(QString, texte);
    QFETCH(int, boxen);

    TRechner r;
    QStringList gezeigt;
    r.SetDomainFehler([&](const std::string& t) { gezeigt << QString::fromStdString(t); });
    r.SetBreite(breite);
    r.SetLaenge(laenge);
    QCOMPARE(r.Berechne(datum, zone), 0);

    QStringList ist;
    for (int i = 0; i < ErgebnisAnzahl; ++i) {
        const double v = r.Wert(ErgebnisNr(i));
        ist << (std::isnan(v) ? QStringLiteral("-") : QString::fromStdString(TRechner::ZeitText(v)));
    }
    QCOMPARE(ist.join(' '), texte);
    QCOMPARE(gezeigt.size(), boxen);
    for (const auto& t : gezeigt) QCOMPARE(t, QStringLiteral("acos: DOMAIN error"));

    // Each getter reads its own result; a missing one fails with EInvalidOp.
    QStringList ueberGetter;
    for (const Getter g : kGetter) {
        try {
            ueberGetter << QString::fromStdString((r.*g)());
        } catch (const EInvalidOp& e) {
            QCOMPARE(QString::fromStdString(e.Message()), QStringLiteral("Ungültige Gleitkommaoperation"));
            ueberGetter << QStringLiteral("-");
        }
    }
    QCOMPARE(ueberGetter.join(' '), texte);
}

void TstRechneTivar::einWeg_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<int>("zone");

    QTest::newRow("Bern") << 46.95 << 7.45 << 1;
    // Polar day and night: getters that fail, one domain report per altitude.
    QTest::newRow("Tromsø") << 69.65 << 18.96 << 1;
    QTest::newRow("Sydney") << -33.87 << 151.21 << 10;
    // A zone far from the sun's own time: unwrapped times beyond 24:00.
    QTest::newRow("Kiritimati") << 1.87 << -157.4 << 14;
}

// Berechne is the one road's day on a fixed whole-hour clock by the compact
// model: every day of a year, its nine values, their getters' texts (or the
// getter's failure) and the domain reports agree with the road's day.
void TstRechneTivar::einWeg()
{
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(int, zone);
    const Ort ort{Rechenort(breite, laenge), Uhr::Fest(zone * 60)};
    const double erster = EncodeDate(2024, 1, 1);
    TRechner r;
    int berichte = 0;
    r.SetDomainFehler([&](const std::string&) { ++berichte; });
    r.SetBreite(breite);
    r.SetLaenge(laenge);
    int fehlende = 0;
    for (int i = 0; i < TageImJahr(2024); ++i) {
        const double datum = erster + i;
        Tagesergebnis weg;
        QVERIFY(BerechneTagAm(ort, datum, Modell::kompakt, Umfang::Alle, weg));
        berichte = 0;
        QCOMPARE(r.Berechne(datum, zone), 0);
        QVERIFY(std::memcmp(r.Ergebnisse().werte.data(), weg.werte.data(), sizeof weg.werte) == 0);
        int verfehlt = 0;
        for (const Hoehe h : {Hoehe::Sonne, Hoehe::Buergerlich, Hoehe::Astronomisch}) {
            QCOMPARE(r.GetLage(h), weg.GetLage(h));
            verfehlt += weg.GetLage(h) != Lage::normal;
        }
        QCOMPARE(berichte, verfehlt);
        for (int k = 0; k < ErgebnisAnzahl; ++k) {
            const Ergebnis e = ErgebnisNr(k);
            const double wert = weg.Wert(e);
            QVERIFY(std::memcmp(&wert, &werte(r)[k], sizeof wert) == 0);
            Uhrtext erwartet;
            const bool vorhanden = SchreibeZeitText(wert, erwartet);
            fehlende += !vorhanden;
            try {
                const std::string text = (r.*kGetter[k])();
                QVERIFY2(vorhanden, qPrintable(QString::number(datum)));
                QCOMPARE(QString::fromStdString(text), QString::fromLatin1(erwartet.Text().data(),
                                                                           static_cast<int>(erwartet.Text().size())));
            } catch (const EInvalidOp&) {
                QVERIFY2(!vorhanden, qPrintable(QString::number(datum)));
            }
        }
    }
    // Tromsø's year has days without sunrise and without night; the others have none.
    QCOMPARE(fehlende > 0, breite > 66.0);
}

void TstRechneTivar::ergebnisNamen()
{
    QStringList namen;
    for (int i = 0; i < ErgebnisAnzahl; ++i) namen << QString::fromUtf8(ErgebnisName(ErgebnisNr(i)));
    QCOMPARE(namen, QStringList({"Sonnenaufgang", "Sonnenuntergang", "Tageslänge", "Dämmerungsbeginn",
                                 "Dämmerungsende", "Morgen", "Abend", "Astronomischer Aufgang",
                                 "Astronomischer Untergang"}));
}

// The day count is cut toward zero: before 1 January 2000 a time of day moves
// the date one day nearer to it, afterwards the time of day is dropped.
void TstRechneTivar::tageszaehlung_data()
{
    QTest::addColumn<double>("datum");
    QTest::addColumn<double>("gleichWie");
    QTest::addColumn<double>("andersAls");

    const double d0 = EncodeDate(2000, 1, 1);
    QTest::newRow("31.12.1999 10 Uhr") << EncodeDate(1999, 12, 31) + 10.0 / 24 << d0 << EncodeDate(1999, 12, 31);
    QTest::newRow("30.12.1999 10 Uhr") << EncodeDate(1999, 12, 30) + 10.0 / 24 << EncodeDate(1999, 12, 31)
                                       << EncodeDate(1999, 12, 30);
    QTest::newRow("21.06.2000 18 Uhr") << EncodeDate(2000, 6, 21) + 0.75 << EncodeDate(2000, 6, 21)
                                       << EncodeDate(2000, 6, 22);
    QTest::newRow("1.1.2000 23:59") << d0 + 0.9999 << d0 << d0 + 1;
}

void TstRechneTivar::tageszaehlung()
{
    QFETCH(double, datum);
    QFETCH(double, gleichWie);
    QFETCH(double, andersAls);
    const auto ist = rechne(46.95, 7.45, datum, 1);
    QVERIFY(!ist.isEmpty());
    QVERIFY(gleich(ist, rechne(46.95, 7.45, gleichWie, 1)));
    QVERIFY(!gleich(ist, rechne(46.95, 7.45, andersAls, 1)));
}

void TstRechneTivar::verschiebung_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<double>("datum");

    QTest::newRow("Bern Sommer") << 46.95 << 7.45 << EncodeDate(2000, 6, 21);
    QTest::newRow("Sydney") << -34.0 << 151.0 << EncodeDate(2000, 6, 21);
    QTest::newRow("Quito Herbst") << -0.2 << -78.5 << EncodeDate(2024, 10, 3);
}

// One hour more zone raises the six clock times by an hour, 15 degrees more
// longitude lowers them by one, 45 minutes more offset raise them by 45
// minutes; the three durations stay.
void TstRechneTivar::verschiebung()
{
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(double, datum);
    const auto basis = rechne(breite, laenge, datum, 1);
    const auto zonePlus = rechne(breite, laenge, datum, 2);
    const auto ostwaerts = rechne(breite, laenge + 15.0, datum, 1);
    QCOMPARE(basis.size(), ErgebnisAnzahl);
    // An offset in minutes, as a region's clock has it: the whole hour of the
    // zone, the quarter hours of Nepal on top.
    const auto dreiviertel = aufDemWeg(breite, laenge, datum, 60 + 45);

    const bool dauer[ErgebnisAnzahl] = {false, false, true, false, false, true, true, false, false};
    for (int i = 0; i < ErgebnisAnzahl; ++i) {
        const double schritt = dauer[i] ? 0.0 : 1.0;
        QVERIFY2(std::fabs(zonePlus[i] - basis[i] - schritt) < 1e-9, ErgebnisName(ErgebnisNr(i)));
        QVERIFY2(std::fabs(basis[i] - ostwaerts[i] - schritt) < 1e-9, ErgebnisName(ErgebnisNr(i)));
        QVERIFY2(std::fabs(dreiviertel[i] - basis[i] - 0.75 * schritt) < 1e-9, ErgebnisName(ErgebnisNr(i)));
    }
}

// The results describe the day and place of the last Berechne; a later
// change of place waits for the next one.
void TstRechneTivar::ortNachBerechnung()
{
    const double datum = EncodeDate(2000, 6, 21);
    TRechner r;
    r.SetBreite(46.95);
    r.SetLaenge(7.45);
    QCOMPARE(r.Berechne(datum, 2), 0);
    const auto bern = werte(r);
    QCOMPARE(r.Berechne(datum, 2), 0);
    QVERIFY(gleich(werte(r), bern));

    r.SetBreite(-34.0);
    r.SetLaenge(151.0);
    QVERIFY(gleich(werte(r), bern));
    QCOMPARE(QString::fromStdString(r.GetAufgang()), QStringLiteral("5:34"));
    QCOMPARE(r.Berechne(datum, 10), 0);
    QCOMPARE(QString::fromStdString(r.GetAufgang()), QStringLiteral("7:00"));
}

// A date whose day count has no 32-bit value raises an error inside Berechne:
// it answers -1 and the results of the previous call stay. So does a zone
// whose offset has no count of minutes in 32 bits.
void TstRechneTivar::fehlerImLauf_data()
{
    QTest::addColumn<double>("datum");
    QTest::addColumn<int>("zone");
    QTest::newRow("weit in der Zukunft") << 1e12 << 2;
    QTest::newRow("weit in der Vergangenheit") << -1e12 << 2;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 2;
    QTest::newRow("unendlich") << std::numeric_limits<double>::infinity() << 2;
    QTest::newRow("Zone ohne Minutenzahl") << EncodeDate(2000, 6, 22) << INT_MAX / 60 + 1;
}

void TstRechneTivar::fehlerImLauf()
{
    QFETCH(double, datum);
    QFETCH(int, zone);
    TRechner r;
    r.SetBreite(46.95);
    r.SetLaenge(7.45);
    QCOMPARE(r.Berechne(EncodeDate(2000, 6, 21), 2), 0);
    const auto vorher = werte(r);
    QCOMPARE(r.Berechne(datum, zone), -1);
    QVERIFY(gleich(werte(r), vorher));
}

void TstRechneTivar::zeitText_data()
{
    QTest::addColumn<double>("stunden");
    QTest::addColumn<QString>("text");

    QTest::newRow("halb sechs") << 5.5 << "5:30";
    QTest::newRow("volle Stunde") << 7.0 << "7:00";
    QTest::newRow("null") << 0.0 << "0:00";
    QTest::newRow("Dreiviertel") << 9.75 << "9:45";
    QTest::newRow("Achtelstunde") << 0.125 << "0:07";
    QTest::newRow("34,5 Minuten") << 5.0 + 34.5 / 60 << "5:34";
    QTest::newRow("1,99 nie 2:00") << 1.99 << "1:59";
    QTest::newRow("knapp unter voll") << 3.0 - 1e-12 << "2:59";
    QTest::newRow("über 24") << 24.5 << "24:30";
    QTest::newRow("negativ Viertel") << -0.25 << "-1:45";
    QTest::newRow("negativ voll") << -2.0 << "-2:00";
    QTest::newRow("negative Null") << -0.0 << "0:00";
    // x - H rounds to a whole hour here; the minutes are still cut, not carried.
    QTest::newRow("knapp unter null") << -1e-20 << "-1:59";
    QTest::newRow("größte Stunde") << 2147483647.5 << "2147483647:30";
    QTest::newRow("kleinste Stunde") << -2147483648.0 << "-2147483648:00";
}

void TstRechneTivar::zeitText()
{
    QFETCH(double, stunden);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(TRechner::ZeitText(stunden)), text);
}

void TstRechneTivar::zeitTextUngueltig_data()
{
    QTest::addColumn<double>("stunden");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("unendlich") << std::numeric_limits<double>::infinity();
    QTest::newRow("minus unendlich") << -std::numeric_limits<double>::infinity();
    QTest::newRow("über 32 Bit") << 2147483648.0;
    QTest::newRow("unter 32 Bit") << -2147483648.5;
}

void TstRechneTivar::zeitTextUngueltig()
{
    QFETCH(double, stunden);
    try {
        const std::string text = TRechner::ZeitText(stunden);
        QFAIL(qPrintable("Text erzeugt: " + QString::fromStdString(text)));
    } catch (const EInvalidOp& e) {
        QCOMPARE(QString::fromStdString(e.Message()), QStringLiteral("Ungültige Gleitkommaoperation"));
    }
}

QTEST_APPLESS_MAIN(TstRechneTivar)
#include "tst_rechne_tivar.moc"
