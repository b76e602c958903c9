#include "ort_vorpruefung.h"

#include <QStringConverter>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <string_view>

namespace {

// The markup of XML is ASCII, so the pass works on code units: bytes of
// UTF-8 (whose other bytes are all above 127) or of an 8-bit encoding, or
// the UTF-16 units of a decoded text.
template <typename Einheit>
class Durchgang {
public:
    Durchgang(const Einheit* text, qsizetype laenge, int attributeMax)
        : t_(text), n_(laenge), max_(attributeMax)
    {
    }

    Vorpruefung Lauf()
    {
        while (i_ < n_) {
            if (z(i_) == u'\n') ++zeile_;
            if (z(i_) != u'<') {
                ++i_;
                continue;
            }
            if (beginnt("<!--")) {
                ueberspringe(4, "-->");
            } else if (beginnt("<![CDATA[")) {
                ueberspringe(9, "]]>");
            } else if (beginnt("<?")) {
                ueberspringe(2, "?>");
            } else if (beginnt("<!DOCTYPE")) {
                ergebnis_.zeile = zeile_;
                ergebnis_.dokumenttyp = true;
                return ergebnis_;
            } else if (!tag()) {
                return ergebnis_;
            }
        }
        return ergebnis_;
    }

private:
    char16_t z(qsizetype i) const { return static_cast<char16_t>(static_cast<std::make_unsigned_t<Einheit>>(t_[i])); }

    bool beginnt(std::string_view muster) const
    {
        if (n_ - i_ < static_cast<qsizetype>(muster.size())) return false;
        for (size_t k = 0; k < muster.size(); ++k)
            if (z(i_ + static_cast<qsizetype>(k)) != static_cast<char16_t>(muster[k])) return false;
        return true;
    }

    void ueberspringe(qsizetype anfang, std::string_view ende)
    {
        i_ += anfang;
        while (i_ < n_ && !beginnt(ende)) {
            if (z(i_) == u'\n') ++zeile_;
            ++i_;
        }
        i_ += static_cast<qsizetype>(ende.size());
    }

    // A tag from its '<' to the '>' outside a quoted value; every '='
    // outside quotes is one attribute. False when it has too many.
    bool tag()
    {
        const int zeile = zeile_;
        int attribute = 0;
        char16_t anfuehrung = 0;
        for (++i_; i_ < n_; ++i_) {
            const char16_t c = z(i_);
            if (c == u'\n') ++zeile_;
            if (anfuehrung) {
                if (c == anfuehrung) anfuehrung = 0;
            } else if (c == u'"' || c == u'\'') {
                anfuehrung = c;
            } else if (c == u'=' && ++attribute > max_) {
                ergebnis_.zeile = zeile;
                ergebnis_.attribute = attribute;
                return false;
            } else if (c == u'>') {
                ++i_;
                return true;
            }
        }
        return true;
    }

    const Einheit* t_;
    qsizetype n_;
    int max_;
    qsizetype i_ = 0;
    int zeile_ = 1;
    Vorpruefung ergebnis_;
};

template <typename Einheit>
Vorpruefung pruefe(const Einheit* text, qsizetype laenge, int attributeMax)
{
    return Durchgang<Einheit>(text, laenge, attributeMax).Lauf();
}

// The encoding the parser will read the text in, when it is not UTF-8:
// UTF-16 and UTF-32 by a byte order mark or the zero bytes around the
// first '<', another one by the XML declaration.
std::optional<QStringDecoder> fremdeKodierung(const QByteArray& inhalt)
{
    if (const auto art = QStringConverter::encodingForData(inhalt, u'<'); art && *art != QStringConverter::Utf8)
        return QStringDecoder(*art);
    if (!inhalt.startsWith("<?xml")) return std::nullopt;
    QXmlStreamReader kopf(inhalt);
    if (kopf.readNext() != QXmlStreamReader::StartDocument) return std::nullopt;
    const QString name = kopf.documentEncoding().toString();
    if (name.isEmpty() || name.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0) return std::nullopt;
    QStringDecoder dekoder(name.toLatin1().constData());
    if (!dekoder.isValid()) return std::nullopt;  // the parser refuses it itself
    return dekoder;
}

}  // namespace

Vorpruefung PruefeVorab(const QByteArray& inhalt, int attributeMax)
{
    if (auto dekoder = fremdeKodierung(inhalt)) {
        const QString text = dekoder->decode(inhalt);
        return pruefe(reinterpret_cast<const char16_t*>(text.utf16()), text.size(), attributeMax);
    }
    return pruefe(inhalt.constData(), inhalt.size(), attributeMax);
}
