#include "ort_xml.h"

#include "fehler.h"
#include "ort_vorpruefung.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

// The context of the places file's messages for translation.
struct Ortsliste {
    Q_DECLARE_TR_FUNCTIONS(Ortsliste)
};

[[noreturn]] void wirf(const QString& text) { throw Exception(text.toStdString()); }

// The parser's own texts are English; each becomes a German phrase. A text
// that is not in the list (a translated one, say) is shown as it is.
QString deutscherXmlFehler(const QXmlStreamReader& x)
{
    struct Text {
        const char* anfang;
        const char* deutsch;
    };
    static const Text kTexte[] = {
        {"Premature end of document", QT_TRANSLATE_NOOP("Ortsliste", "die Datei endet, bevor das XML vollständig ist")},
        {"Start tag expected", QT_TRANSLATE_NOOP("Ortsliste", "hier muss ein Element beginnen")},
        {"Extra content at end of document",
         QT_TRANSLATE_NOOP("Ortsliste", "nach dem Dokumentelement folgt weiterer Inhalt")},
        {"Opening and ending tag mismatch",
         QT_TRANSLATE_NOOP("Ortsliste", "Anfangs- und End-Tag passen nicht zusammen")},
        {"Invalid XML character", QT_TRANSLATE_NOOP("Ortsliste", "ein Zeichen, das in XML nicht vorkommen darf")},
        {"Invalid XML name", QT_TRANSLATE_NOOP("Ortsliste", "ein ungültiger Name")},
        {"Entity '", QT_TRANSLATE_NOOP("Ortsliste", "eine unbekannte Entität")},
        {"Invalid character reference", QT_TRANSLATE_NOOP("Ortsliste", "ein ungültiger Zeichenverweis")},
        {"Attribute '", QT_TRANSLATE_NOOP("Ortsliste", "ein Attribut steht doppelt")},
        {"Expected character data", QT_TRANSLATE_NOOP("Ortsliste", "hier wird Text erwartet")},
        {"Expected ", QT_TRANSLATE_NOOP("Ortsliste", "ein unerwartetes Zeichen")},
        {"Unexpected '", QT_TRANSLATE_NOOP("Ortsliste", "ein unerwartetes Zeichen")},
        {"Unexpected character", QT_TRANSLATE_NOOP("Ortsliste", "ein unerwartetes Zeichen")},
        {"Invalid entity value", QT_TRANSLATE_NOOP("Ortsliste", "ein ungültiger Entitätswert")},
        {"Invalid XML version string", QT_TRANSLATE_NOOP("Ortsliste", "eine ungültige XML-Version")},
        {"Unsupported XML version", QT_TRANSLATE_NOOP("Ortsliste", "eine nicht unterstützte XML-Version")},
        {"Encoding ", QT_TRANSLATE_NOOP("Ortsliste", "eine nicht unterstützte Zeichenkodierung")},
        {"Encountered incorrectly encoded content",
         QT_TRANSLATE_NOOP("Ortsliste", "Text, der nicht zur angegebenen Zeichenkodierung passt")},
        {"Sequence ']]>' not allowed",
         QT_TRANSLATE_NOOP("Ortsliste", "die Zeichenfolge ']]>' ist im Text nicht erlaubt")},
        {"XML declaration not at start", QT_TRANSLATE_NOOP("Ortsliste", "die XML-Deklaration steht nicht am Anfang")},
        {"Invalid processing instruction name",
         QT_TRANSLATE_NOOP("Ortsliste", "eine ungültige Verarbeitungsanweisung")},
        {"The standalone pseudo attribute", QT_TRANSLATE_NOOP("Ortsliste", "eine ungültige XML-Deklaration")},
        {"Invalid attribute in XML declaration", QT_TRANSLATE_NOOP("Ortsliste", "eine ungültige XML-Deklaration")},
        {"Standalone accepts only yes or no", QT_TRANSLATE_NOOP("Ortsliste", "eine ungültige XML-Deklaration")},
        {"Namespace prefix '", QT_TRANSLATE_NOOP("Ortsliste", "ein nicht erklärtes Namensraum-Präfix")},
        {"Illegal namespace declaration", QT_TRANSLATE_NOOP("Ortsliste", "eine ungültige Namensraum-Erklärung")},
        {"Reference to ", QT_TRANSLATE_NOOP("Ortsliste", "ein Verweis auf eine Entität, der hier nicht erlaubt ist")},
        {"Self-referencing entity", QT_TRANSLATE_NOOP("Ortsliste", "eine Entität, die sich selbst enthält")},
        {"Entity expands to more characters", QT_TRANSLATE_NOOP("Ortsliste", "eine Entität, die zu groß wird")},
        {"Invalid document", QT_TRANSLATE_NOOP("Ortsliste", "ein ungültiges Dokument")},
    };
    const QString text = x.errorString();
    if (x.error() == QXmlStreamReader::PrematureEndOfDocumentError) return Ortsliste::tr(kTexte[0].deutsch);
    for (const Text& t : kTexte)
        if (text.startsWith(QLatin1String(t.anfang))) return Ortsliste::tr(t.deutsch);
    // "%1 is an invalid encoding name." and the like carry the name first.
    if (text.contains(QLatin1String("is an invalid encoding name")))
        return Ortsliste::tr("eine ungültige Zeichenkodierung");
    if (text.contains(QLatin1String("is an invalid processing instruction name")))
        return Ortsliste::tr("eine ungültige Verarbeitungsanweisung");
    return text;
}

// A control character or half a surrogate pair would give a file that no
// parser reads back; the reader does not take such a text into a place and
// the writers refuse it.
bool xmlZeichenOk(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool steuerzeichen = c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
        const bool keinZeichen = c == 0xFFFE || c == 0xFFFF;
        const bool halbesPaar = QChar::isHighSurrogate(c) ? !(i + 1 < text.size() && text[i + 1].isLowSurrogate())
                                                           : QChar::isLowSurrogate(c) && !(i > 0 && text[i - 1].isHighSurrogate());
        if (steuerzeichen || keinZeichen || halbesPaar) return false;
    }
    return true;
}

void pruefeXmlZeichen(const QString& text)
{
    if (!xmlZeichenOk(text))
        wirf(Ortsliste::tr("Der Text '%1' enthält ein Zeichen, das in der Ortsliste nicht gespeichert werden kann")
                 .arg(text));
}

// What a field is called in a message: "der Name", "die Angabe 'Nord'".
QString feldName(int feld)
{
    switch (feld) {
        case 0:
            return Ortsliste::tr("der Name");
        case 1:
            return Ortsliste::tr("die Angabe 'Nord'");
        case 2:
            return Ortsliste::tr("die Angabe 'ost'");
        case 3:
            return Ortsliste::tr("die Angabe 'zone'");
        default:
            return Ortsliste::tr("die Zeitzone");
    }
}

// Why a field's text cannot be a place's; empty when it can.
QString textFehler(const QString& text, const QString& feld)
{
    if (text.size() > kOrtTextLaengeMax)
        return Ortsliste::tr("ist %1 mit %2 Zeichen zu lang (höchstens %3)")
            .arg(feld)
            .arg(text.size())
            .arg(kOrtTextLaengeMax);
    if (!xmlZeichenOk(text)) return Ortsliste::tr("enthält %1 ein Zeichen, das in XML nicht vorkommen darf").arg(feld);
    return {};
}

// Reads the next token, refusing at once what makes the text no places file.
// Keeps the element depth: the depth of an element while its start tag or
// end tag is the current token, the depth of its parent for anything else.
class Leser {
public:
    Leser(const QByteArray& inhalt, const QString& quelle) : x(inhalt), quelle_(quelle)
    {
        // The places file uses no namespaces; names are taken as they stand.
        x.setNamespaceProcessing(false);
    }

    QXmlStreamReader::TokenType Weiter()
    {
        if (x.tokenType() == QXmlStreamReader::EndElement) --tiefe_;
        const auto art = x.readNext();
        switch (art) {
        case QXmlStreamReader::DTD:
            KeinDokumenttyp(quelle_);
        case QXmlStreamReader::StartElement:
            if (++tiefe_ > kOrtDateiTiefeMax)
                wirf(Ortsliste::tr("Die Datei '%1' ist tiefer verschachtelt, als eine Ortsliste sein kann "
                                   "(mehr als %2 Ebenen)")
                         .arg(quelle_)
                         .arg(kOrtDateiTiefeMax));
            break;
        case QXmlStreamReader::Invalid:
            wirf(Ortsliste::tr("Die Datei '%1' ist kein gültiges XML (Zeile %2, Spalte %3: %4)")
                     .arg(quelle_)
                     .arg(x.lineNumber())
                     .arg(x.columnNumber())
                     .arg(deutscherXmlFehler(x)));
        default:
            break;
        }
        return art;
    }

    // Refused as a whole: entities could make a place read otherwise than
    // the file seems to say, and the program never writes one.
    [[noreturn]] static void KeinDokumenttyp(const QString& quelle)
    {
        wirf(Ortsliste::tr("Die Datei '%1' enthält eine Dokumenttypdeklaration (DOCTYPE); "
                           "das ist in der Ortsliste nicht erlaubt")
                 .arg(quelle));
    }

    int Tiefe() const { return tiefe_; }
    // Whitespace between elements is no node, as in every DOM of the file.
    bool IstZwischenraum() const { return x.isWhitespace() && !x.isCDATA(); }
    bool IstOrte() const { return x.qualifiedName() == QLatin1String("Orte"); }
    [[noreturn]] void KeinOrte() const {
        wirf(Ortsliste::tr("Die Datei '%1' enthält kein Element 'Orte'").arg(quelle_));
    }

    QXmlStreamReader x;

private:
    QString quelle_;
    int tiefe_ = 0;
};

// What the reading needs of one child node of Orte until it is complete.
struct RohOrt {
    bool element = false;
    bool hatName = false;
    QString name;
    QString region;
    int kinder = 0;                // child nodes, every kind counts
    QString feld[3];               // the text of the first three
    QString elementName[3];        // the name of each that is an element
    bool keinText[3] = {};         // that element holds more than text
    int imFeld = -1;               // the field element being read
};

class OrtLeser {
public:
    OrtLeser(OrtLesung& l, const QString& quelle) : l_(l), quelle_(quelle) {}

    // Takes the current token: ebene 2 is a child of Orte (a place), 3 a
    // child of a place (a field), 4 what a field element holds.
    void Knoten(const Leser& le)
    {
        const auto art = le.x.tokenType();
        const bool ende = art == QXmlStreamReader::EndElement;
        const bool knoten = art == QXmlStreamReader::StartElement || art == QXmlStreamReader::Comment ||
                            art == QXmlStreamReader::ProcessingInstruction ||
                            (art == QXmlStreamReader::Characters && !le.IstZwischenraum());
        const int ebene = art == QXmlStreamReader::StartElement || ende ? le.Tiefe() : le.Tiefe() + 1;
        if (ebene == 2) {
            if (ende && l_.fehler.isEmpty()) fertig();
            if (knoten) ort(le);
            return;
        }
        if (!l_.fehler.isEmpty() || !ort_.element) return;
        if (ebene == 3) {
            if (ende) ort_.imFeld = -1;
            if (knoten) feld(le);
        } else if (ebene == 4 && ort_.imFeld >= 0) {
            // Inside a field only text counts; a field of blanks stays as typed.
            if (art == QXmlStreamReader::Characters)
                ort_.feld[ort_.imFeld] += le.x.text();
            else if (knoten)
                ort_.keinText[ort_.imFeld] = true;
        }
    }

private:
    void ort(const Leser& le)
    {
        if (++l_.anzahl > kOrtAnzahlMax)
            wirf(QCoreApplication::translate("Ortsliste",
                                             "Die Datei '%1' hat mehr als %2 Einträge in 'Orte'; so viele Orte kann "
                                             "eine Ortsliste nicht haben")
                     .arg(quelle_)
                     .arg(kOrtAnzahlMax));
        if (!l_.fehler.isEmpty()) return;
        ort_ = RohOrt{};
        ort_.element = le.x.tokenType() == QXmlStreamReader::StartElement;
        if (!ort_.element) return fertig();
        for (const QXmlStreamAttribute& a : le.x.attributes()) {
            if (a.qualifiedName() == QLatin1String("zeitzone")) {
                ort_.region = a.value().toString();
            } else if (a.qualifiedName() == QLatin1String("name")) {
                ort_.hatName = true;
                ort_.name = a.value().toString();
            }
        }
    }

    void feld(const Leser& le)
    {
        const int i = ort_.kinder++;
        if (i >= 3) return;
        switch (le.x.tokenType()) {
        case QXmlStreamReader::StartElement:
            ort_.imFeld = i;
            ort_.elementName[i] = le.x.qualifiedName().toString();
            break;
        case QXmlStreamReader::ProcessingInstruction:
            ort_.feld[i] = le.x.processingInstructionData().toString();
            break;
        default:
            ort_.feld[i] = le.x.text().toString();
        }
    }

    // The fields in the order the table takes them, up to the first that
    // cannot be read.
    void fertig()
    {
        Standort o;
        const int nr = l_.anzahl;
        l_.felderDesLetzten = 0;
        if (!ort_.hatName) {
            l_.orte.append(o);
            l_.fehler = Ortsliste::tr("Der Ort Nr. %1 in '%2' hat kein Attribut 'name'").arg(nr).arg(quelle_);
            return;
        }
        for (const auto& [text, feld] : {std::pair{&ort_.name, 0}, std::pair{&ort_.region, 4}}) {
            const QString grund = textFehler(*text, feldName(feld));
            if (grund.isEmpty()) continue;
            l_.orte.append(o);
            l_.fehler = Ortsliste::tr("Im Ort Nr. %1 in '%2' %3").arg(nr).arg(quelle_, grund);
            return;
        }
        o.name = ort_.name;
        o.region = ort_.region;
        for (int i = 0; i < 3; ++i) {
            if (ort_.kinder <= i) {
                l_.fehler = Ortsliste::tr("Der Ort Nr. %1 in '%2' hat nur %3 statt 3 Angaben (Nord, ost, zone)")
                                .arg(nr)
                                .arg(quelle_)
                                .arg(ort_.kinder);
            } else if (ort_.keinText[i]) {
                l_.fehler = Ortsliste::tr("Das Element '%1' des Ortes Nr. %2 in '%3' enthält keinen reinen Text")
                                .arg(ort_.elementName[i])
                                .arg(nr)
                                .arg(quelle_);
            } else if (const QString grund = textFehler(ort_.feld[i], feldName(1 + i));
                       !grund.isEmpty()) {
                l_.fehler = Ortsliste::tr("Im Ort Nr. %1 in '%2' %3").arg(nr).arg(quelle_, grund);
            }
            if (!l_.fehler.isEmpty()) {
                l_.felderDesLetzten = 1 + i;
                l_.orte.append(o);
                return;
            }
            o.Text(1 + i) = ort_.feld[i];
        }
        l_.felderDesLetzten = Standort::kFelder;
        l_.orte.append(o);
    }

    OrtLesung& l_;
    QString quelle_;
    RohOrt ort_;
};

// Writes text so that it reads back the same: a carriage return would come
// back as a line feed, so it goes in as a character reference.
void schreibeText(QXmlStreamWriter& w, QStringView text)
{
    qsizetype von = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r') continue;
        if (i > von) w.writeCharacters(text.mid(von, i - von).toString());
        w.writeEntityReference(QStringLiteral("#13"));
        von = i + 1;
    }
    if (von < text.size()) w.writeCharacters(text.mid(von).toString());
}

// The same escaping as QXmlStreamWriter's, for text put together by hand.
void haengeMaskiertAn(QString& aus, const QString& text, bool attribut)
{
    qsizetype von = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QLatin1String ersatz;
        switch (text[i].unicode()) {
        case u'&': ersatz = QLatin1String("&amp;"); break;
        case u'<': ersatz = QLatin1String("&lt;"); break;
        case u'>': ersatz = QLatin1String("&gt;"); break;
        case u'"': ersatz = QLatin1String("&quot;"); break;
        case u'\r': ersatz = QLatin1String("&#13;"); break;
        case u'\n': if (attribut) ersatz = QLatin1String("&#10;"); break;
        case u'\t': if (attribut) ersatz = QLatin1String("&#9;"); break;
        default: break;
        }
        if (ersatz.isEmpty()) continue;
        aus += QStringView(text).mid(von, i - von);
        aus += ersatz;
        von = i + 1;
    }
    aus += QStringView(text).mid(von);
}

void pruefeOrt(const Standort& ort)
{
    for (int i = 0; i < Standort::kFelder; ++i) {
        const QString& text = ort.Text(i);
        pruefeXmlZeichen(text);
        if (text.size() > kOrtTextLaengeMax)
            wirf(QCoreApplication::translate("Ortsliste",
                                             "Im Ort '%1' ist %2 mit %3 Zeichen zu lang (höchstens %4); die Ortsliste "
                                             "wurde nicht geschrieben")
                     .arg(ort.name.left(40), feldName(i))
                     .arg(text.size())
                     .arg(kOrtTextLaengeMax));
    }
}

// A region of blanks is none; the place keeps its zone and the file its layout.
bool hatRegion(const Standort& ort) { return !ort.region.trimmed().isEmpty(); }

// Whitespace that counts as a node, such as a blank written as &#32;
// between the elements of a place: written as it was, as character
// references, so that it still counts when the text is read again.
void schreibeZeichenverweise(QXmlStreamWriter& w, QStringView text)
{
    for (const QChar c : text) w.writeEntityReference(QStringLiteral("#%1").arg(c.unicode()));
}

void schreibeOrt(QXmlStreamWriter& w, const Standort& ort)
{
    w.writeStartElement(QStringLiteral("ort"));
    w.writeAttribute(QStringLiteral("name"), ort.name);
    if (hatRegion(ort)) w.writeAttribute(QStringLiteral("zeitzone"), ort.region);
    static const QString kKinder[] = {QStringLiteral("Nord"), QStringLiteral("ost"), QStringLiteral("zone")};
    for (int i = 0; i < 3; ++i) {
        w.writeStartElement(kKinder[i]);
        schreibeText(w, ort.Text(1 + i));
        w.writeEndElement();
    }
    w.writeEndElement();
}

[[noreturn]] void zuGross(qint64 groesse)
{
    constexpr qint64 kMB = 1024 * 1024;
    wirf(QCoreApplication::translate("Ortsliste",
                                     "Die Ortsliste wäre mit %1 MB größer, als eine Ortsliste sein kann (höchstens "
                                     "%2 MB), und wurde nicht geschrieben")
             .arg((groesse + kMB - 1) / kMB)
             .arg(kOrtDateiGroesseMax / kMB));
}

// The last check before a text replaces a file: read back, it gives the
// places it was made for (`erwartet`, in Dateiform, with `anzahl` entries);
// the first place that differs is named.
void pruefeRueckLesung(const QByteArray& text, const OrtLesung& erwartet)
{
    const auto nichtGleich = [](int nr, const QString& grund) {
        wirf(Ortsliste::tr("Der neue Text der Ortsliste gibt beim Lesen nicht dieselben Orte zurück "
                           "(Ort Nr. %1%2); die Datei wurde nicht geschrieben")
                 .arg(nr)
                 .arg(grund.isEmpty() ? QString() : QStringLiteral(": ") + grund));
    };
    OrtLesung zurueck;
    try {
        zurueck = LeseOrtXml(text, QStringLiteral("?"));
    } catch (const Exception& e) {
        nichtGleich(1, QString::fromStdString(e.Message()));
    }
    const qsizetype n = std::min(zurueck.orte.size(), erwartet.orte.size());
    for (qsizetype i = 0; i < n; ++i)
        if (Dateiform(zurueck.orte[i]) != erwartet.orte[i]) nichtGleich(static_cast<int>(i + 1), {});
    if (zurueck.orte.size() != erwartet.orte.size() || zurueck.anzahl != erwartet.anzahl ||
        zurueck.Vollstaendig() != erwartet.Vollstaendig() || zurueck.felderDesLetzten != erwartet.felderDesLetzten)
        nichtGleich(static_cast<int>(n + 1), {});
}

}  // namespace

Standort Dateiform(const Standort& ort)
{
    Standort o = ort;
    for (int i = 0; i < Standort::kFelder - 1; ++i)
        if (ort.FuellBlank(i) && ort.Text(i) == QLatin1String(" ")) o.Text(i).clear();
    o.fuellBlanks = 0;
    if (!hatRegion(o)) o.region.clear();
    return o;
}

void PruefeOrtDateiGroesse(qint64 groesse, const QString& quelle)
{
    constexpr qint64 kMB = 1024 * 1024;
    if (groesse > kOrtDateiGroesseMax)
        wirf(Ortsliste::tr("Die Datei '%1' ist mit %2 MB größer, als eine Ortsliste sein kann (höchstens %3 MB)")
                 .arg(quelle)
                 .arg((groesse + kMB - 1) / kMB)
                 .arg(kOrtDateiGroesseMax / kMB));
}

OrtLesung LeseOrtXml(const QByteArray& inhalt, const QString& quelle)
{
    PruefeOrtDateiGroesse(inhalt.size(), quelle);
    const Vorpruefung vorab = PruefeVorab(inhalt, kOrtAttributeMax);
    if (vorab.dokumenttyp) Leser::KeinDokumenttyp(quelle);
    if (!vorab.Bestanden())
        wirf(Ortsliste::tr("Die Datei '%1' hat in Zeile %2 ein Element mit mehr als %3 Attributen; so "
                           "etwas enthält eine Ortsliste nicht")
                 .arg(quelle)
                 .arg(vorab.zeile)
                 .arg(kOrtAttributeMax));
    Leser le(inhalt, quelle);
    OrtLesung l;
    // About the size of one place in the file; never more than can be.
    l.orte.reserve(std::min<qsizetype>(inhalt.size() / 80, kOrtAnzahlMax));
    OrtLeser orte(l, quelle);
    bool wurzel = false;
    bool istOrte = false;
    while (!le.x.atEnd()) {
        const auto art = le.Weiter();
        if (art == QXmlStreamReader::StartElement && le.Tiefe() == 1 && !wurzel) {
            wurzel = true;
            istOrte = le.IstOrte();
            continue;
        }
        if (istOrte && le.Tiefe() >= 1) orte.Knoten(le);
    }
    // A well-formed text that is not a places file; checked last, as a text
    // that is no XML at all is told as such.
    if (!istOrte) le.KeinOrte();
    return l;
}

QByteArray SchreibeOrtXml(const QList<Standort>& orte)
{
    // Written directly rather than through QXmlStreamWriter: a list of
    // 100,000 places is written several times faster so, and the form is
    // the writer's own, empty elements included.
    QString aus;
    aus.reserve(std::min<qsizetype>(orte.size() * 80 + 16, kOrtDateiGroesseMax + 1));
    aus += QLatin1String("<Orte>");
    static const QLatin1String kKinder[] = {QLatin1String("Nord"), QLatin1String("ost"), QLatin1String("zone")};
    OrtLesung erwartet;
    erwartet.anzahl = static_cast<int>(orte.size());
    erwartet.orte.reserve(orte.size());
    for (const Standort& zeile : orte) {
        const Standort ort = Dateiform(zeile);
        pruefeOrt(ort);
        aus += QLatin1String("<ort name=\"");
        haengeMaskiertAn(aus, ort.name, true);
        if (hatRegion(ort)) {
            aus += QLatin1String("\" zeitzone=\"");
            haengeMaskiertAn(aus, ort.region, true);
        }
        aus += QLatin1String("\">");
        for (int i = 0; i < 3; ++i) {
            const QString& text = ort.Text(1 + i);
            aus += QLatin1Char('<') + kKinder[i];
            if (text.isEmpty()) {
                aus += QLatin1String("/>");
                continue;
            }
            aus += QLatin1Char('>');
            haengeMaskiertAn(aus, text, false);
            aus += QLatin1String("</") + kKinder[i] + QLatin1Char('>');
        }
        aus += QLatin1String("</ort>");
        // Each character takes at least one byte: stopped as soon as the
        // text cannot fit any more, not after a list too long was written.
        if (aus.size() > kOrtDateiGroesseMax) zuGross(aus.size());
        erwartet.orte.append(ort);
    }
    aus += QLatin1String("</Orte>");
    const QByteArray text = aus.toUtf8();
    if (text.size() > kOrtDateiGroesseMax) zuGross(text.size());
    pruefeRueckLesung(text, erwartet);
    return text;
}

QByteArray OrtXmlMitNeuemOrt(const QByteArray& inhalt, const QString& quelle, const Standort& zeile)
{
    // What the file holds now, refused as the reader refuses it; the new
    // text must read back to this and the new place.
    OrtLesung erwartet = LeseOrtXml(inhalt, quelle);
    // Behind the place where reading stops no reader would see the new one.
    if (!erwartet.Vollstaendig())
        wirf(erwartet.fehler + Ortsliste::tr("; die Datei wurde nur bis dorthin gelesen, und ein angehängter Ort "
                                             "stünde dahinter, wo ihn kein Leser sieht; der Ort wurde nicht "
                                             "angehängt"));
    for (Standort& o : erwartet.orte) o = Dateiform(o);
    const Standort ort = Dateiform(zeile);
    // The new place is checked first: a text XML cannot hold writes nothing.
    pruefeOrt(ort);
    if (++erwartet.anzahl > kOrtAnzahlMax)
        wirf(Ortsliste::tr("Die Datei '%1' hat schon %2 Einträge in 'Orte', so viele, wie eine "
                           "Ortsliste haben kann; der Ort wurde nicht angehängt")
                 .arg(quelle)
                 .arg(kOrtAnzahlMax));
    erwartet.orte.append(ort);

    Leser le(inhalt, quelle);
    QByteArray aus;
    aus.reserve(inhalt.size() + 256);
    QXmlStreamWriter w(&aus);
    bool istOrte = false;
    bool wurzel = false;
    while (!le.x.atEnd()) {
        const auto art = le.Weiter();
        const QXmlStreamReader& x = le.x;
        switch (art) {
        case QXmlStreamReader::StartDocument:
            // The declaration names the encoding written now.
            if (!x.documentVersion().isEmpty()) {
                if (x.isStandaloneDocument())
                    w.writeStartDocument(x.documentVersion().toString(), true);
                else
                    w.writeStartDocument(x.documentVersion().toString());
            }
            break;
        case QXmlStreamReader::StartElement:
            if (le.Tiefe() == 1 && !wurzel) {
                wurzel = true;
                istOrte = le.IstOrte();
            }
            w.writeStartElement(x.qualifiedName().toString());
            for (const QXmlStreamAttribute& a : x.attributes())
                w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            break;
        case QXmlStreamReader::EndElement:
            if (le.Tiefe() == 1 && istOrte) schreibeOrt(w, ort);
            w.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (x.isCDATA())
                w.writeCDATA(x.text().toString());
            else if (x.text().trimmed().isEmpty() && !le.IstZwischenraum())
                schreibeZeichenverweise(w, x.text());
            else
                schreibeText(w, x.text());
            break;
        case QXmlStreamReader::Comment:
            w.writeComment(x.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            w.writeProcessingInstruction(x.processingInstructionTarget().toString(),
                                         x.processingInstructionData().toString());
            break;
        default:
            break;
        }
    }
    if (!istOrte) le.KeinOrte();
    // A character the encoder cannot write (half a surrogate pair, say)
    // leaves the writer in error, with a text that lost more than that.
    if (w.hasError())
        wirf(Ortsliste::tr("Die Datei '%1' enthält ein Zeichen, das nicht als UTF-8 geschrieben werden "
                           "kann; der Ort wurde nicht angehängt")
                 .arg(quelle));
    if (aus.size() > kOrtDateiGroesseMax) zuGross(aus.size());
    pruefeRueckLesung(aus, erwartet);
    return aus;
}
