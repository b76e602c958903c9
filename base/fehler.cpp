/*
 * Builds the messages of the error classes from German texts marked for translation, passed
 * through BasisText and, where a text, number or index belongs in them, through Satz.
 */
#include "fehler.h"

#include "text.h"

EConvertError EConvertError::KeinGleitkommawert(const std::string& text)
{
    return EConvertError(Satz(BasisText(QT_TRANSLATE_NOOP("Basis", "'%1' ist kein gültiger Gleitkommawert")), {text}));
}

EConvertError EConvertError::KeinIntegerwert(const std::string& text)
{
    return EConvertError(Satz(BasisText(QT_TRANSLATE_NOOP("Basis", "'%1' ist kein gültiger Integerwert")), {text}));
}

EInvalidOp::EInvalidOp() : Exception(BasisText(QT_TRANSLATE_NOOP("Basis", "Ungültige Gleitkommaoperation"))) {}

EListError::EListError(long index)
    : Exception(Satz(BasisText(QT_TRANSLATE_NOOP("Basis", "Listenindex außerhalb des gültigen Bereichs (%1)")),
                     {std::to_string(index)}))
{
}
