/*
 * Collects stream output in an 8192-byte array and hands it to the C FILE only in leere, through
 * fwrite and then fflush. The errno of the first failed write stays in fehler_, and from then on
 * nothing more is written.
 */
#include "ausgabe.h"

#include <cerrno>

Ausgabe::Ausgabe(std::FILE* ziel) : ziel_(ziel) { setp(puffer_, puffer_ + sizeof puffer_); }

Ausgabe::~Ausgabe() { leere(); }

bool Ausgabe::leere()
{
    const auto anzahl = static_cast<size_t>(pptr() - pbase());
    setp(puffer_, puffer_ + sizeof puffer_);
    if (fehler_ != 0) return false;
    errno = 0;
    if ((anzahl > 0 && std::fwrite(puffer_, 1, anzahl, ziel_) != anzahl) || std::fflush(ziel_) != 0) {
        // EIO stands in when the C library fails without setting errno, so a failure never reads
        // as 0.
        fehler_ = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

int Ausgabe::overflow(int zeichen)
{
    if (!leere()) return traits_type::eof();
    if (traits_type::eq_int_type(zeichen, traits_type::eof())) return traits_type::not_eof(zeichen);
    *pptr() = traits_type::to_char_type(zeichen);
    pbump(1);
    return zeichen;
}

int Ausgabe::sync() { return leere() ? 0 : -1; }

bool Ausgabe::Beende() { return leere(); }
