#include "stadtsuche.h"

#include "region.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <charconv>

QString Stadt::Anzeige() const
{
    QStringList teile{name};
    if (!gebiet.isEmpty()) teile << gebiet;
    if (!land.isEmpty()) teile << land;
    return teile.join(QStringLiteral(", "));
}

namespace {

// "Zürich" as "Zurich", "São" as "Sao", "Gießen" as "Giessen".
QString OhneZeichen(const QString& text)
{
    QString ohne;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c == QChar(0x00DF)) ohne += QStringLiteral("ss");
        else ohne += c;
    }
    return ohne.normalized(QString::NormalizationForm_C);
}

// "Zuerich" as "Zurich", "KOELN" as "KOLN": how umlauts are written without them.
QString OhneUmlautE(QString text)
{
    static const QRegularExpression kUmlautE(QStringLiteral("([aouAOU])[eE]"));
    return text.replace(kUmlautE, QStringLiteral("\\1"));
}

// The form two names are compared in: without regard to case, accents,
// ae/oe/ue and the kind of apostrophe.
QString Vergleichsform(const QString& name)
{
    QString form = OhneUmlautE(OhneZeichen(name)).toCaseFolded();
    return form.replace(QChar(0x2019), QLatin1Char('\''));
}

// Whether the name is the text or begins with it as a whole word or words
// ("santiago de chile" for "santiago", not "bernardo" for "bern"); both in
// their Vergleichsform.
bool BeginntMitWort(const QString& name, const QString& text)
{
    if (!name.startsWith(text)) return false;
    return name.size() == text.size() || !name.at(text.size()).isLetterOrNumber();
}

// The ways to try a text in, as typed first.
QStringList Schreibweisen(const QString& text)
{
    const QString ohneZeichen = OhneZeichen(text);
    QStringList weisen{text, ohneZeichen, OhneUmlautE(ohneZeichen)};
    weisen.removeDuplicates();
    return weisen;
}

}  // namespace

// The shortest text that reads back as the same number, never an exponent
// for a coordinate.
QString Gradtext(double grad)
{
    char puffer[32];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, grad, std::chars_format::fixed);
    return QString::fromLatin1(puffer, ergebnis.ptr - puffer);
}

QString Suchtext(const QString& eingabe)
{
    const QString text = eingabe.normalized(QString::NormalizationForm_C).simplified();
    return QStringView(text).toUcs4().size() < kMindestZeichen ? QString() : text;
}

Staedte SucheStaedte(const QString& eingabe, const Stadtquelle& quelle)
{
    const QString text = Suchtext(eingabe);
    if (text.isEmpty()) return {};
    Staedte treffer;
    for (const QString& weise : Schreibweisen(text)) {
        treffer = quelle(weise);
        if (!treffer.isEmpty()) break;
    }
    // "Bern" means Bern before the larger São Bernardo do Campo, "Santiago"
    // the larger Santiago de Chile before Santiago on the Philippines.
    const QString gesucht = Vergleichsform(text);
    const auto heisst = [&](const Stadt& s) { return BeginntMitWort(Vergleichsform(s.name), gesucht); };
    std::stable_sort(treffer.begin(), treffer.end(), [&](const Stadt& a, const Stadt& b) {
        const bool wortA = heisst(a), wortB = heisst(b);
        if (wortA != wortB) return wortA;
        return a.einwohner > b.einwohner;
    });
    return treffer;
}

std::optional<Stadt> BesteStadt(const QString& name, const Stadtquelle& quelle)
{
    const Staedte treffer = SucheStaedte(name, quelle);
    if (treffer.isEmpty()) return std::nullopt;
    return treffer.front();
}

QString StadtAblehnung(const Stadt& stadt)
{
    return RegionBekannt(stadt.region) ? QString() : UnbekannteRegionText(stadt.region, stadt.name);
}

Standort StadtAlsOrt(const Stadt& stadt)
{
    Standort ort;
    ort.name = stadt.name;
    ort.nord = Gradtext(stadt.breite);
    ort.ost = Gradtext(stadt.laenge);
    ort.region = stadt.region;
    const QTimeZone zone(stadt.region.toUtf8());
    if (RegionBekannt(stadt.region) && zone.isValid()) {
        const int minuten = zone.standardTimeOffset(QDateTime::currentDateTimeUtc()) / 60;
        ort.zone = QString::number(NaechsteStunde(minuten));
    }
    return ort;
}
