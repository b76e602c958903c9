#include "ort_mischen.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// Above this many cell comparisons the middle of two lists is not matched
// place by place; it then counts as changed as a whole, which loses nothing.
constexpr qsizetype kVergleicheMax = 4'000'000;

// For each place of a, its partner in b (or -1): a longest common
// subsequence, after the common beginning and end are taken off.
std::vector<qsizetype> Paare(const QList<Standort>& a, const QList<Standort>& b)
{
    std::vector<qsizetype> paar(static_cast<size_t>(a.size()), -1);
    qsizetype anfang = 0;
    while (anfang < a.size() && anfang < b.size() && a[anfang] == b[anfang]) {
        paar[static_cast<size_t>(anfang)] = anfang;
        ++anfang;
    }
    qsizetype endeA = a.size(), endeB = b.size();
    while (endeA > anfang && endeB > anfang && a[endeA - 1] == b[endeB - 1]) {
        paar[static_cast<size_t>(endeA - 1)] = endeB - 1;
        --endeA;
        --endeB;
    }
    const qsizetype n = endeA - anfang, m = endeB - anfang;
    if (n == 0 || m == 0 || n * m > kVergleicheMax) return paar;

    // laenge[i][j]: common length of a[anfang + i ..] and b[anfang + j ..].
    std::vector<int> laenge(static_cast<size_t>((n + 1) * (m + 1)), 0);
    const auto L = [&](qsizetype i, qsizetype j) -> int& { return laenge[static_cast<size_t>(i * (m + 1) + j)]; };
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            L(i, j) = a[anfang + i] == b[anfang + j] ? L(i + 1, j + 1) + 1 : std::max(L(i + 1, j), L(i, j + 1));
    for (qsizetype i = 0, j = 0; i < n && j < m;) {
        if (a[anfang + i] == b[anfang + j]) {
            paar[static_cast<size_t>(anfang + i)] = anfang + j;
            ++i;
            ++j;
        } else if (L(i + 1, j) >= L(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    return paar;
}

// One text for the four fields and the region, for looking places up in a set.
QString schluessel(const Standort& o)
{
    return o.name + QChar(0x1f) + o.nord + QChar(0x1f) + o.ost + QChar(0x1f) + o.zone + QChar(0x1f) + o.region;
}

QList<Standort> Stueck(const QList<Standort>& l, qsizetype von, qsizetype bis) { return l.mid(von, bis - von); }

}  // namespace

Mischung MischeOrte(const QList<Standort>& basis, const QList<Standort>& unsere, const QList<Standort>& deren)
{
    const std::vector<qsizetype> zuUns = Paare(basis, unsere);
    const std::vector<qsizetype> zuIhnen = Paare(basis, deren);
    Mischung m;
    qsizetype b = 0, u = 0, d = 0;
    // Places of the basis that kept their place on both sides divide the
    // lists into stretches; the end of the lists closes the last one.
    for (qsizetype i = 0; i <= basis.size(); ++i) {
        const bool ende = i == basis.size();
        if (!ende && (zuUns[static_cast<size_t>(i)] < 0 || zuIhnen[static_cast<size_t>(i)] < 0)) continue;
        const qsizetype bisU = ende ? unsere.size() : zuUns[static_cast<size_t>(i)];
        const qsizetype bisD = ende ? deren.size() : zuIhnen[static_cast<size_t>(i)];
        const QList<Standort> alt = Stueck(basis, b, i), wir = Stueck(unsere, u, bisU), sie = Stueck(deren, d, bisD);
        if (wir == alt || wir == sie) {
            m.orte += sie;
        } else if (sie == alt) {
            m.orte += wir;
        } else {
            ++m.ueberschneidungen;
            m.orte += sie;
            QSet<QString> inDerDatei;
            for (const Standort& o : sie) inDerDatei.insert(schluessel(o));
            for (const Standort& o : wir)
                if (!inDerDatei.contains(schluessel(o))) m.orte.append(o);
        }
        if (!ende) m.orte.append(basis[i]);
        b = i + 1;
        u = bisU + 1;
        d = bisD + 1;
    }
    return m;
}
