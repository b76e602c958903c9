// The precise model through the model function, as the front ends see it:
// full days at an equinox and at solstices, missing times and their
// classification, the clock offset, durations that match the clock times
// shown, the nine alone, and dates it refuses.
#include "datum.h"
#include "modell.h"
#include "sonnenstand.h"
#include "zeittext.h"

#include <QtTest>

#include <cmath>
#include <cstring>

class TstModellGenau : public QObject {
    Q_OBJECT
private slots:
    void tag_data();
    void tag();
    void fehlend_data();
    void fehlend();
    void versatz();
    void dauernPassenZurUhr();
    void nurNeun();
    void tageszeit();
    void ungueltig_data();
    void ungueltig();
    void pol_data();
    void pol();
    void polTrifftHoehe();
};

namespace {

Tagesergebnis Genau(double breite, double laenge, double datum, int versatzMinuten, Umfang umfang = Umfang::Alle)
{
    Tagesergebnis tag;
    if (!BerechneTag(Modell::genau, Rechenort(breite, laenge), datum, versatzMinuten, umfang, tag))
        qWarning("BerechneTag: false");
    return tag;
}

// All texts of a day, "-" where a time is missing.
QString Texte(const Tagesergebnis& tag)
{
    Tagestexte texte;
    SchreibeTexte(tag, texte);
    QStringList liste;
    for (int i = 0; i < tag.Anzahl(); ++i) {
        const Uhrtext& t = texte.texte[static_cast<size_t>(i)];
        liste << (t.Vorhanden() ? QString::fromLatin1(t.Text().data(), static_cast<int>(t.Text().size())) : QStringLiteral("-"));
    }
    return liste.join(' ');
}

// Minutes of a clock text: "-2:33" is two hours back, then 33 minutes on.
int Minuten(const QString& text)
{
    const QStringList teile = text.split(':');
    return teile[0].toInt() * 60 + teile[1].toInt();
}

}  // namespace

// The altitudes of the precise model, degrees, in the order of Hoehe.
constexpr double kHoehen[HoeheAnzahlErweitert] = {-0.833, -6.0, -18.0, -12.0, 6.0, -4.0, -8.0};

// Every result of a day in the order of Ergebnis: the nine of the main window,
// noon, nautical twilight, golden hour morning and evening, blue hour morning
// and evening. Expected: astronomy-engine 2.1.19, rounded to the minute, as
// in tests/data/sonne_referenz.csv; none lies within 2 s of a half minute.
void TstModellGenau::tag_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<double>("datum");
    QTest::addColumn<int>("versatz");
    QTest::addColumn<QString>("texte");

    QTest::newRow("Bern Tagundnachtgleiche") << 46.95 << 7.45 << EncodeDate(2025, 3, 20) << 60
        << "6:33 18:43 12:10 6:03 19:13 0:30 0:30 4:50 20:26 12:38 5:27 19:49 "
           "6:14 7:13 18:03 19:02 5:51 6:14 19:02 19:25";
    QTest::newRow("Bern Sommer") << 46.95 << 7.45 << EncodeDate(2025, 6, 22) << 120
        << "5:36 21:29 15:53 4:56 22:09 0:40 0:40 2:39 24:25 13:32 4:01 23:03 "
           "5:12 6:23 20:41 21:53 4:39 5:12 21:53 22:26";
    QTest::newRow("Kapstadt Sonnenwende") << -33.9 << 18.4 << EncodeDate(2025, 6, 21) << 120
        << "7:51 17:45 9:54 7:24 18:13 0:27 0:28 6:22 19:15 12:48 6:52 18:44 "
           "7:34 8:30 17:07 18:02 7:13 7:34 18:02 18:23";
}

void TstModellGenau::tag()
{
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(double, datum);
    QFETCH(int, versatz);
    QFETCH(QString, texte);
    const Tagesergebnis tag = Genau(breite, laenge, datum, versatz);
    QCOMPARE(tag.modell, Modell::genau);
    QCOMPARE(tag.datum, datum);
    QCOMPARE(Texte(tag), texte);
    for (int h = 0; h < HoeheAnzahlErweitert; ++h) QCOMPARE(tag.GetLage(HoeheNr(h)), Lage::normal);
}

// Missing times are NaN, have no text and a reason; the altitudes tell why.
// At 70° in the local summer the sun stays above 3.4°, in the winter below
// -3.4°. Expected times as in tag_data.
void TstModellGenau::fehlend_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("datum");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("lagen");  // in the order of Hoehe

    const QString mitternachtssonne =
        "immer_darueber immer_darueber immer_darueber immer_darueber normal immer_darueber immer_darueber";
    QTest::newRow("70 Nord Juni") << 70.0 << EncodeDate(2025, 6, 21)
        << "- - - - - - - - - 11:42 - - - 1:45 21:38 - - - - -" << mitternachtssonne;
    QTest::newRow("70 Nord Dezember") << 70.0 << EncodeDate(2025, 12, 21)
        << "- - - 9:35 13:42 - - 6:26 16:51 11:38 7:46 15:31 10:41 - - 12:35 8:52 10:41 12:35 14:25"
        << "immer_darunter normal normal normal immer_darunter normal normal";
    QTest::newRow("70 Sued Dezember") << -70.0 << EncodeDate(2025, 12, 21)
        << "- - - - - - - - - 11:38 - - - 1:42 21:35 - - - - -" << mitternachtssonne;
}

void TstModellGenau::fehlend()
{
    QFETCH(double, breite);
    QFETCH(double, datum);
    QFETCH(QString, texte);
    QFETCH(QString, lagen);
    const Tagesergebnis tag = Genau(breite, 20.0, datum, 60);
    QCOMPARE(Texte(tag), texte);
    QStringList worte;
    for (int h = 0; h < HoeheAnzahlErweitert; ++h) worte << LageWort(tag.GetLage(HoeheNr(h)));
    QCOMPARE(worte.join(' '), lagen);
    for (int i = 0; i < ErgebnisAnzahlErweitert; ++i) {
        const Ergebnis e = ErgebnisNr(i);
        QCOMPARE(std::strlen(ErgebnisGrund(tag, e)) > 0, std::isnan(tag.Wert(e)));
    }
}

// The offset moves every clock time by exactly its minutes, before or after
// midnight, and leaves the durations alone.
void TstModellGenau::versatz()
{
    const double datum = EncodeDate(2025, 9, 1);
    const QStringList utc = Texte(Genau(-12.0, 77.0, datum, 0)).split(' ');
    for (const int versatz : {330, -720, 765}) {
        const QStringList ort = Texte(Genau(-12.0, 77.0, datum, versatz)).split(' ');
        for (int i = 0; i < ErgebnisAnzahlErweitert; ++i) {
            const Ergebnis e = ErgebnisNr(i);
            const bool dauer = e == Ergebnis::Tageslaenge || e == Ergebnis::Morgen || e == Ergebnis::Abend;
            QCOMPARE(Minuten(ort[i]) - Minuten(utc[i]), dauer ? 0 : versatz);
        }
    }
}

// Day length and the lengths of morning and evening twilight are the
// differences of the clock times shown, on every day of a year, at latitudes
// where some of the times fall before midnight (negative) or after it.
void TstModellGenau::dauernPassenZurUhr()
{
    for (const double breite : {-55.0, 0.5, 38.2, 64.0})
        for (int t = 0; t < 365; t += 3) {
            const QStringList z = Texte(Genau(breite, 100.0, EncodeDate(2026, 1, 1) + t, -300)).split(' ');
            const auto m = [&](Ergebnis e) { return Minuten(z[static_cast<int>(e)]); };
            const auto da = [&](Ergebnis e) { return z[static_cast<int>(e)] != "-"; };
            if (da(Ergebnis::Tageslaenge)) QCOMPARE(m(Ergebnis::Tageslaenge), m(Ergebnis::Untergang) - m(Ergebnis::Aufgang));
            if (da(Ergebnis::Morgen)) QCOMPARE(m(Ergebnis::Morgen), m(Ergebnis::Aufgang) - m(Ergebnis::DaemmerungBeginn));
            if (da(Ergebnis::Abend)) QCOMPARE(m(Ergebnis::Abend), m(Ergebnis::DaemmerungEnde) - m(Ergebnis::Untergang));
        }
}

// Asked for the nine alone, the model gives the same nine and nothing else.
void TstModellGenau::nurNeun()
{
    const Tagesergebnis alle = Genau(66.0, 24.9, EncodeDate(2025, 6, 9), 180);
    const Tagesergebnis neun = Genau(66.0, 24.9, EncodeDate(2025, 6, 9), 180, Umfang::Daemmerung);
    QCOMPARE(neun.umfang, Umfang::Daemmerung);
    QCOMPARE(Texte(neun), Texte(alle).section(' ', 0, ErgebnisAnzahl - 1));
    for (int h = 0; h < HoeheAnzahl; ++h) QCOMPARE(neun.GetLage(HoeheNr(h)), alle.GetLage(HoeheNr(h)));
    for (int i = ErgebnisAnzahl; i < ErgebnisAnzahlErweitert; ++i) QVERIFY(std::isnan(neun.werte[static_cast<size_t>(i)]));
    for (int h = HoeheAnzahl; h < HoeheAnzahlErweitert; ++h) QCOMPARE(neun.GetLage(HoeheNr(h)), Lage::normal);
}

// The date is the calendar day the value falls on, whatever its time of day.
void TstModellGenau::tageszeit()
{
    for (const double datum : {EncodeDate(2025, 4, 2), EncodeDate(1890, 4, 2)}) {
        const Tagesergebnis mitternacht = Genau(51.5, -0.1, datum, 60);
        const Tagesergebnis abends = Genau(51.5, -0.1, datum + 0.9, 60);
        QCOMPARE(Texte(abends), Texte(mitternacht));
    }
}

// Without a place or a date the model computes nothing and leaves the day as it was.
void TstModellGenau::ungueltig_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("datum");
    QTest::newRow("Breite NaN") << std::nan("") << EncodeDate(2025, 1, 1);
    QTest::newRow("Datum NaN") << 47.0 << std::nan("");
    QTest::newRow("Datum unendlich") << 47.0 << HUGE_VAL;
    QTest::newRow("Datum jenseits aller Theorie") << 47.0 << 1e12;
}

void TstModellGenau::ungueltig()
{
    QFETCH(double, breite);
    QFETCH(double, datum);
    Tagesergebnis tag = Genau(47.0, 7.0, EncodeDate(2025, 1, 1), 60);
    const Tagesergebnis vorher = tag;
    QVERIFY(!BerechneTag(Modell::genau, Rechenort(breite, 7.0), datum, 60, Umfang::Alle, tag));
    QCOMPARE(Texte(tag), Texte(vorher));
    QCOMPARE(tag.modell, vorher.modell);
}

// Near the poles the search once stopped at its limits: sunset at the
// south pole on 22 March 2025 came out as 24:02 (UTC+10), golden hour's
// evening start at 89.99° N as noon + 12 h. The sun sets there at 11:30:44
// UT by ERFA (the IAU's routines; sonne_pole_erfa.csv), 21:31 on the
// clock; 89.99° N sinks through 6° at 2:21:37 UT (astronomy-engine:
// 2:21:52). Each pole has one longitude, which only names the meridian whose
// noon counts; the other crossings of those days do not exist and say why.
void TstModellGenau::pol_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<double>("datum");
    QTest::addColumn<int>("versatz");
    QTest::addColumn<Ergebnis>("ergebnis");
    QTest::addColumn<double>("referenz");  // clock minutes, unrounded
    QTest::newRow("Suedpol Sonnenuntergang") << -90.0 << 151.214 << EncodeDate(2025, 3, 22) << 600 << Ergebnis::Untergang
                                             << 21 * 60 + 30.738;
    QTest::newRow("89.99 Nord goldene Stunde") << 89.99 << 0.0 << EncodeDate(2025, 9, 7) << 0 << Ergebnis::GoldAbendBeginn
                                               << 2 * 60 + 21.614;
}

void TstModellGenau::pol()
{
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(double, datum);
    QFETCH(int, versatz);
    QFETCH(Ergebnis, ergebnis);
    QFETCH(double, referenz);
    const Tagesergebnis tag = Genau(breite, laenge, datum, versatz);
    const QStringList texte = Texte(tag).split(' ');
    const QString text = texte[static_cast<int>(ergebnis)];
    QVERIFY2(std::abs(Minuten(text) - std::lround(referenz)) <= 1, qPrintable(text));
    if (std::fabs(referenz - std::floor(referenz) - 0.5) > 0.2) QCOMPARE(Minuten(text), static_cast<int>(std::lround(referenz)));
    const Hoehe h = ErgebnisHoehe(tag, ergebnis);
    QCOMPARE(tag.GetLage(h), Lage::immer_darueber);  // crossed once only
    for (int i = 0; i < ErgebnisAnzahlErweitert; ++i) {
        const Ergebnis e = ErgebnisNr(i);
        if (std::isnan(tag.Wert(e))) QVERIFY(std::strlen(ErgebnisGrund(tag, e)) > 0);
    }
}

// Wherever the model gives a time within 0.5 degrees of a pole, the sun
// stands at that event's altitude then, to what rounding to the minute
// allows: no time is a search limit. Over the seasons in which the sun
// passes the altitudes, at both poles, 0.01, 0.1 and 0.5 degrees from them.
void TstModellGenau::polTrifftHoehe()
{
    int ereignisse = 0;
    for (const double breite : {90.0, 89.99, 89.9, 89.5, -89.5, -89.9, -90.0})
        for (const double laenge : {0.0, 151.214, -100.5})
            for (const double beginn : {EncodeDate(2025, 1, 20), EncodeDate(2025, 3, 1), EncodeDate(2025, 7, 20), EncodeDate(2025, 9, 1)})
                for (double datum = beginn; datum < beginn + 82; ++datum) {
                    const Rechenort ort(breite, laenge);
                    const Tagesergebnis tag = Genau(breite, laenge, datum, 0);
                    for (int i = 0; i < ErgebnisAnzahlErweitert; ++i) {
                        const Ergebnis e = ErgebnisNr(i);
                        if (e == Ergebnis::Mittag || e == Ergebnis::Tageslaenge || e == Ergebnis::Morgen ||
                            e == Ergebnis::Abend || std::isnan(tag.Wert(e)))
                            continue;
                        const double hoehe = SonnenstandAm(ort, datum + tag.Wert(e) / 24.0).hoeheGeometrisch;
                        const double soll = kHoehen[static_cast<int>(ErgebnisHoehe(tag, e))];
                        QVERIFY2(std::fabs(hoehe - soll) < 0.01,
                                 qPrintable(QStringLiteral("%1 %2 %3 %4: %5°").arg(breite).arg(laenge)
                                                .arg(QString::fromStdString(IsoDatum(datum)), ErgebnisName(e)).arg(hoehe)));
                        ++ereignisse;
                    }
                }
    QVERIFY(ereignisse > 500);
}

QTEST_APPLESS_MAIN(TstModellGenau)
#include "tst_modell_genau.moc"
