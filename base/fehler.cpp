#include "fehler.h"

EConvertError EConvertError::KeinGleitkommawert(const std::string& text)
{
    return EConvertError("'" + text + "' ist kein gültiger Gleitkommawert");
}

EConvertError EConvertError::KeinIntegerwert(const std::string& text)
{
    return EConvertError("'" + text + "' ist kein gültiger Integerwert");
}

EListError::EListError(long index)
    : Exception("Listenindex außerhalb des gültigen Bereichs (" + std::to_string(index) + ")")
{
}
