// A quick pass over a places file's text before the XML parser reads it,
// for what the parser would spend too long on: it checks each start tag's
// attributes against every earlier one of the same tag, so that a tag with
// 80,000 attributes (850 kB) takes it 17 seconds. One linear pass over the
// text as the parser decodes it finds such a tag first, and a document type
// declaration, which the reader refuses anyway.
#pragma once

#include <QByteArray>

struct Vorpruefung {
    int zeile = 0;              // 1-based line of the first thing refused; 0: nothing
    bool dokumenttyp = false;   // a <!DOCTYPE
    int attribute = 0;          // the attributes of the tag refused for too many
    bool Bestanden() const { return zeile == 0; }
};

// Looks at the text up to the first tag with more than `attributeMax`
// attributes or the first document type declaration, outside comments,
// CDATA sections and processing instructions.
Vorpruefung PruefeVorab(const QByteArray& inhalt, int attributeMax);
