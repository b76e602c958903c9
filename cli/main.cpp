// tivar-cli: the solar calculator for scripts.
#include "aufruf.h"
#include "ausgabe.h"
#include "auskunft.h"
#include "bericht.h"
#include "datum.h"
#include "einstellungen.h"
#include "jetzt.h"
#include "kennung.h"
#include "meldung.h"
#include "modell.h"
#include "ortstag.h"
#include "ortsuche.h"
#include "region.h"
#include "sprache.h"
#include "stadtoptionen.h"
#include "standbericht.h"
#include "systemfehler.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <ctime>
#include <iostream>
#include <new>

namespace {

double Heute()
{
    const std::time_t jetzt = std::time(nullptr);
    const std::tm* lokal = std::localtime(&jetzt);
    return EncodeDate(lokal->tm_year + 1900, lokal->tm_mon + 1, lokal->tm_mday);
}

int Rechne(const Auftrag& auftrag)
{
    const Ort ort{Rechenort(auftrag.breite, auftrag.laenge), auftrag.uhr};
    // On standard error, so that the columns a script reads stay as they are.
    if (const char* hinweis = ModellHinweis(auftrag.modell, auftrag.breite)) Melde(hinweis);
    const Umfang umfang = BenoetigterUmfang(auftrag.format, auftrag.erweitert);
    Berichtschreiber schreiber(std::cout, auftrag.format, auftrag.bis > auftrag.von, auftrag.erweitert, &ort.uhr,
                               auftrag.stadt, &ort.lage);
    // A reader that went away (tivar-cli ... | head -1) ends the run.
    for (double datum = auftrag.von; datum <= auftrag.bis && std::cout; datum += 1.0) {
        // A day the model cannot compute is written without times.
        Tagesergebnis tag;
        tag.datum = datum;
        BerechneTagAm(ort, datum, auftrag.modell, umfang, tag);
        schreiber.Tag(tag);
    }
    schreiber.Ende();
    return std::cout ? 0 : 1;
}

// The positions of one date from the moment on: that moment alone, or with
// a step every so many minutes up to the end of the clock's day.
std::vector<Kurvenpunkt> Punkte(const Ort& ort, double datum, Moment ab, int schritt)
{
    std::vector<Kurvenpunkt> punkte;
    if (schritt > 0)
        Tageskurve(ort, datum, schritt, ab, punkte);
    else
        punkte.push_back({ab, UhrzeitAm(ort.uhr, datum, ab), ort.uhr.Bei(ab), SonnenstandAm(ort.lage, ab)});
    return punkte;
}

int RechneStaende(const Auftrag& auftrag)
{
    const Ort ort{Rechenort(auftrag.breite, auftrag.laenge), auftrag.uhr};
    Standschreiber schreiber(std::cout, auftrag.format, auftrag.bis > auftrag.von, &ort.uhr, auftrag.stadt);
    if (auftrag.positionJetzt) {
        const Moment jetzt = JetztUt();
        const double heute = std::floor(jetzt + ort.uhr.Bei(jetzt).minuten / 1440.0);
        schreiber.Tag(heute, Punkte(ort, heute, jetzt, auftrag.schritt));
    } else {
        for (double datum = auftrag.von; datum <= auftrag.bis && std::cout; datum += 1.0) {
            const std::optional<Moment> moment = MomentDerUhrzeit(ort.uhr, datum, *auftrag.position);
            if (moment)
                schreiber.Tag(datum, Punkte(ort, datum, *moment, auftrag.schritt));
            else  // the clock jumps over that reading on this date
                schreiber.Tag(datum, {Kurvenpunkt{std::nan(""), *auftrag.position, Versatz{}, Sonnenstand{}}});
        }
    }
    schreiber.Ende();
    return std::cout ? 0 : 1;
}

// The language of the run's texts: that of --language, else the one chosen in
// the program's settings, else German; the system's language does not
// choose it. A --language there are no texts for is refused with the rest of
// the call, in the language of the settings.
void LadeSprache(const std::vector<std::string>& argumente)
{
    const std::optional<std::string> gewaehlt = SpracheImAufruf(argumente);
    QString code = gewaehlt ? QString::fromStdString(*gewaehlt) : QString();
    if (!Sprache::Bekannt(code)) {
        Kennung::Setze();
        code = Sprache::Gewaehlt(Einstellungen());
    }
    // The texts are written in German: it needs no translation loaded, nor
    // Qt's own texts, which tivar-cli never shows.
    if (code != QLatin1String(Sprache::kDeutsch)) Sprache::Lade(code);
}

}  // namespace

int Lauf(const std::vector<std::string>& argumente)
{
    try {
        LadeSprache(argumente);
        const Auftrag auftrag = LeseAufruf(argumente, Heute(), SucheGespeichertenOrt, SucheStadt);
        if (auftrag.hilfe) {
            std::cout << Gebrauch();
            return 0;
        }
        if (auftrag.version) {
            std::cout << VersionZeile("tivar-cli") << "\n";
            return 0;
        }
        if (auftrag.ortsnamen) {
            for (const std::string& name : GespeicherteOrtNamen()) std::cout << name << "\n";
            return std::cout.flush() ? 0 : 1;
        }
        if (!auftrag.suchtext.empty()) return ZeigeStaedte(auftrag.suchtext, auftrag.format);
        if (auftrag.zonennamen) {
            for (const QString& name : BekannteRegionen()) std::cout << name.toStdString() << "\n";
            return std::cout.flush() ? 0 : 1;
        }
        return auftrag.position || auftrag.positionJetzt ? RechneStaende(auftrag) : Rechne(auftrag);
    } catch (const Aufruffehler& e) {
        Melde(e.Message());
        return 2;
    } catch (const Exception& e) {  // Ortslistenfehler among them: the call was right
        Melde(e.Message());
        return 1;
    } catch (const std::bad_alloc&) {
        Melde(AufrufText(QT_TRANSLATE_NOOP("Aufruf", "Für diese Rechnung reicht der Arbeitsspeicher nicht.")));
        return 1;
    }
}

// What is written to standard output goes through Ausgabe, so that a write
// that fails is told with exit code 3.
int main(int argc, char* argv[])
{
#ifdef SIGPIPE
    // A reader that went away ends the writing with EPIPE, not the program
    // with a signal, so that the end is the program's own.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // The messages of the places list and of the time zones are translated
    // by Qt, which needs an application object for it. It gets the program's
    // name alone, so that Qt takes none of the user's arguments for its own.
    char name[] = "tivar-cli";
    char* nurName[] = {argc > 0 ? argv[0] : name, nullptr};
    int eins = 1;
    QCoreApplication anwendung(eins, nurName);

    std::ios::sync_with_stdio(false);
    Ausgabe ausgabe(stdout);
    std::streambuf* vorher = std::cout.rdbuf(&ausgabe);
    const std::vector<std::string> argumente(argv + std::min(argc, 1), argv + argc);
    int code = Lauf(argumente);
    std::cout.flush();
    if (!ausgabe.Beende()) {
        if (ausgabe.Fehler() == EPIPE) {
            // The reader took what it wanted and closed the pipe, as head
            // does: that is no fault, and nothing is said, as with other tools.
            code = 0;
        } else {
            Melde(AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Die Ausgabe kann nicht geschrieben werden: %1."),
                             {SystemFehlerText(ausgabe.Fehler())}));
            code = 3;
        }
    }
    std::cout.rdbuf(vorher);
    return code;
}
