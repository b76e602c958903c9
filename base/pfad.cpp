/*
 * Tells what stands at a path without opening it. UntersuchePfad looks at the path itself with
 * symlink_status and, for a link, at the link's text and at what it leads to with status;
 * nimmFehler turns each failure into a kind. PfadProblem turns the resulting Pfadbefund into a
 * German phrase, with nomen naming the kinds that are no regular file.
 */
#include "pfad.h"

#include "systemfehler.h"
#include "text.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

Pfadart artVon(fs::file_type typ)
{
    // Character and block devices both become Geraet; a link and any unlisted type become
    // Sonstiges.
    switch (typ) {
    case fs::file_type::regular: return Pfadart::Datei;
    case fs::file_type::directory: return Pfadart::Ordner;
    case fs::file_type::fifo: return Pfadart::Pipe;
    case fs::file_type::character:
    case fs::file_type::block: return Pfadart::Geraet;
    case fs::file_type::socket: return Pfadart::Socket;
    case fs::file_type::not_found: return Pfadart::Nichts;
    default: return Pfadart::Sonstiges;
    }
}

// The first folder on the way to the path whose entries cannot be looked
// at: the one before the first part the system refuses to tell about.
std::string unzugaenglicherOrdner(const fs::path& pfad)
{
    // The path is walked part by part. For "/a/b/c" with "/a/b" refused, "/" and "/a" pass, and
    // "/a" is returned. The result is empty when no part is refused or when the very first part
    // is, and PfadProblem then gives its general sentence.
    fs::path bisher;
    for (const fs::path& teil : pfad) {
        const fs::path naechster = bisher / teil;
        std::error_code fehler;
        (void)fs::symlink_status(naechster, fehler);
        if (fehler == std::errc::permission_denied) return bisher.string();
        bisher = naechster;
    }
    return {};
}

void nimmFehler(Pfadbefund& befund, const std::error_code& fehler, const fs::path& pfad)
{
    // Behind a link, a missing target or a non-folder on the way to it both mean the link leads
    // nowhere. The refused folder is sought only for a path that is no link.
    if (fehler == std::errc::no_such_file_or_directory) {
        befund.art = befund.verweis ? Pfadart::VerweisInsLeere : Pfadart::Nichts;
    } else if (fehler == std::errc::not_a_directory) {
        befund.art = befund.verweis ? Pfadart::VerweisInsLeere : Pfadart::KeinOrdner;
    } else if (fehler == std::errc::permission_denied) {
        befund.art = Pfadart::Unzugaenglich;
        if (!befund.verweis) befund.ordner = unzugaenglicherOrdner(pfad);
    } else if (fehler == std::errc::too_many_symbolic_link_levels) {
        befund.art = Pfadart::Verweisschleife;
    } else {
        // The number is kept so that SystemFehlerText can word it.
        befund.art = Pfadart::Fehler;
        befund.fehlernummer = fehler.value();
    }
}

// What a path that is no regular file is, after "das ist": "ein Ordner".
const char* nomen(Pfadart art)
{
    switch (art) {
    case Pfadart::Ordner: return BasisText(QT_TRANSLATE_NOOP("Basis", "ein Ordner"));
    case Pfadart::Pipe: return BasisText(QT_TRANSLATE_NOOP("Basis", "eine benannte Pipe"));
    case Pfadart::Geraet: return BasisText(QT_TRANSLATE_NOOP("Basis", "ein Gerät"));
    case Pfadart::Socket: return BasisText(QT_TRANSLATE_NOOP("Basis", "ein Socket"));
    default: return BasisText(QT_TRANSLATE_NOOP("Basis", "etwas anderes"));
    }
}

}  // namespace

Pfadbefund UntersuchePfad(const std::string& text)
{
    Pfadbefund befund;
    const fs::path pfad(text);
    std::error_code fehler;
    // A missing path comes out as Nichts whether the system reports it as an error or as
    // file_type::not_found.
    const fs::file_status eigen = fs::symlink_status(pfad, fehler);
    if (fehler) {
        nimmFehler(befund, fehler, pfad);
        return befund;
    }
    // For a link this sets Sonstiges only until the target's kind replaces it below.
    befund.art = artVon(eigen.type());
    if (eigen.type() != fs::file_type::symlink) return befund;

    befund.verweis = true;
    befund.ziel = fs::read_symlink(pfad, fehler).string();
    // status follows the whole chain of links, so a circle shows up here as
    // too_many_symbolic_link_levels and becomes Verweisschleife.
    const fs::file_status ziel = fs::status(pfad, fehler);
    if (fehler)
        nimmFehler(befund, fehler, pfad);
    else
        befund.art = artVon(ziel.type());
    return befund;
}

std::string PfadProblem(const Pfadbefund& b)
{
    switch (b.art) {
    case Pfadart::Nichts:
    case Pfadart::Datei: return {};
    case Pfadart::VerweisInsLeere: return Satz(BasisText(QT_TRANSLATE_NOOP("Basis", "das ist ein Verweis auf '%1', das es nicht gibt")), {b.ziel});
    case Pfadart::Verweisschleife: return BasisText(QT_TRANSLATE_NOOP("Basis", "das ist ein Verweis, der im Kreis auf sich selbst zurückführt"));
    case Pfadart::Unzugaenglich:
        // EACCES is worded here because Unzugaenglich is set only from permission_denied.
        return b.ordner.empty()
                   ? Satz(BasisText(QT_TRANSLATE_NOOP("Basis", "ein Ordner auf dem Weg dorthin kann nicht durchsucht werden: %1")), {SystemFehlerText(EACCES)})
                   : Satz(BasisText(QT_TRANSLATE_NOOP("Basis", "der Ordner '%1' kann nicht durchsucht werden: %2")), {b.ordner, SystemFehlerText(EACCES)});
    case Pfadart::KeinOrdner: return BasisText(QT_TRANSLATE_NOOP("Basis", "ein Teil des Pfades davor ist kein Ordner"));
    case Pfadart::Fehler: return SystemFehlerText(b.fehlernummer);
    default: break;
    }
    // Only Ordner, Pipe, Geraet, Socket and Sonstiges reach this point. A link is named by its
    // text and by what it leads to.
    if (b.verweis)
        return Satz(BasisText(QT_TRANSLATE_NOOP("Basis", "das ist ein Verweis auf '%1', und dort ist %2, keine gewöhnliche Datei")), {b.ziel, nomen(b.art)});
    if (b.art == Pfadart::Ordner) return BasisText(QT_TRANSLATE_NOOP("Basis", "das ist ein Ordner, keine Datei"));
    return Satz(BasisText(QT_TRANSLATE_NOOP("Basis", "das ist keine gewöhnliche Datei, sondern %1")), {nomen(b.art)});
}
