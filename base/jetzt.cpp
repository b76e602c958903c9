#include "jetzt.h"

#include <chrono>

namespace {

// 1 January 1970, the system clock's epoch, as a date value.
constexpr double kEpoche = 25569.0;

}  // namespace

double JetztUt()
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return kEpoche + static_cast<double>(ms) / 86400000.0;
}
