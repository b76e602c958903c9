#include "suchlauf.h"

#include <QtConcurrent/QtConcurrentRun>

#include <exception>

Suchlauf::Suchlauf(Stadtquelle quelle, QObject* parent) : QObject(parent), quelle_(std::move(quelle))
{
    // The locale is the process's; it is set here, in the caller's thread,
    // never from a worker while others read it.
    StadtnamenSprache();
    connect(&waechter_, &QFutureWatcherBase::finished, this, &Suchlauf::Fertig);
}

// A query still running finishes in the pool; nobody waits for its answer.
Suchlauf::~Suchlauf() = default;

void Suchlauf::Suche(const QString& eingabe)
{
    const QString suchtext = Suchtext(eingabe);
    if (suchtext == gesucht_ && (beantwortet_ || laeuft_)) return;
    gesucht_ = suchtext;
    beantwortet_ = false;
    if (suchtext.isEmpty()) {
        beantwortet_ = true;
        emit Gefunden(suchtext, {});
        return;
    }
    if (!laeuft_) Starte(suchtext);
}

void Suchlauf::Starte(const QString& suchtext)
{
    laeuft_ = true;
    // The worker gets copies only: the dialog may be gone when it ends.
    waechter_.setFuture(QtConcurrent::run([quelle = quelle_, suchtext] {
        Antwort antwort{suchtext, {}, {}};
        try {
            antwort.treffer = SucheStaedte(suchtext, quelle);
        } catch (const std::exception& e) {
            antwort.fehler = QString::fromUtf8(e.what());
        }
        return antwort;
    }));
}

void Suchlauf::Fertig()
{
    laeuft_ = false;
    const Antwort antwort = waechter_.result();
    if (antwort.suchtext != gesucht_) {
        // The user typed on meanwhile: the latest text is searched now.
        if (!beantwortet_ && !gesucht_.isEmpty()) Starte(gesucht_);
        return;
    }
    beantwortet_ = true;
    if (antwort.fehler.isEmpty()) emit Gefunden(antwort.suchtext, antwort.treffer);
    else emit Fehlgeschlagen(antwort.suchtext, antwort.fehler);
}
