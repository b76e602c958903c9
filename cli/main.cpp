// tivar-cli: the solar calculator for scripts.
#include "aufruf.h"
#include "ausgabe.h"
#include "auskunft.h"
#include "bericht.h"
#include "datum.h"
#include "jetzt.h"
#include "ortstag.h"
#include "ortsuche.h"
#include "region.h"
#include "stadtoptionen.h"
#include "standbericht.h"
#include "systemfehler.h"

#include <cmath>
#include <csignal>
#include <ctime>
#include <new>
#include <iostream>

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
    const Umfang umfang = BenoetigterUmfang(auftrag.format, auftrag.erweitert);
    Berichtschreiber schreiber(std::cout, auftrag.format, auftrag.bis > auftrag.von, auftrag.erweitert, &ort.uhr,
                               auftrag.stadt, &ort.lage);
    for (double datum = auftrag.von; datum <= auftrag.bis; datum += 1.0) {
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
        for (double datum = auftrag.von; datum <= auftrag.bis; datum += 1.0) {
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

}  // namespace

int Lauf(int argc, char* argv[])
{
    try {
        const std::vector<std::string> argumente(argv + 1, argv + argc);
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
        std::cerr << "tivar-cli: " << e.Message() << "\n";
        return 2;
    } catch (const Exception& e) {  // Ortslistenfehler among them: the call was right
        std::cerr << "tivar-cli: " << e.Message() << "\n";
        return 1;
    } catch (const std::bad_alloc&) {
        std::cerr << "tivar-cli: Für diese Rechnung reicht der Arbeitsspeicher nicht.\n";
        return 1;
    }
}

// What is written to standard output goes through Ausgabe, so that a write
// that fails is told in German with exit code 3.
int main(int argc, char* argv[])
{
#ifdef SIGPIPE
    // A reader that went away ends the writing with an error, not the program.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    std::ios::sync_with_stdio(false);
    Ausgabe ausgabe(stdout);
    std::streambuf* vorher = std::cout.rdbuf(&ausgabe);
    int code = Lauf(argc, argv);
    std::cout.flush();
    if (!ausgabe.Beende()) {
        std::cerr << "tivar-cli: Die Ausgabe kann nicht geschrieben werden: " << SystemFehlerText(ausgabe.Fehler())
                  << ".\n";
        code = 3;
    }
    std::cout.rdbuf(vorher);
    return code;
}
