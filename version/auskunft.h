// The two questions every program of Tivar answers before it starts its
// real work, without a window or a display: --help and --version.
#pragma once

#include "tivar_version.h"

#include <optional>
#include <string>

// The first line of --version: the program's name and the project version,
// "tivar-cli 1.6.24".
std::string VersionZeile(const std::string& programm);

// Prints gebrauch for --help (or -h) and the version line for --version to
// standard output and returns the exit code; nothing when neither is asked.
std::optional<int> BeantworteAuskunft(int argc, const char* const argv[], const std::string& programm,
                                      const char* gebrauch);
