/*
 * Answers --help, -h and --version on the command line, skipping argv[0]; a help flag anywhere
 * wins over --version, and a failed flush of standard output yields exit code 1 instead of 0.
 */
#include "auskunft.h"

#include <cstring>
#include <iostream>

std::string VersionZeile(const std::string& programm) { return programm + " " + kTivarVersion; }

std::optional<int> BeantworteAuskunft(int argc, const char* const argv[], const std::string& programm,
                                      const char* gebrauch)
{
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << gebrauch;
            return std::cout.flush() ? 0 : 1;
        }
        version = version || std::strcmp(argv[i], "--version") == 0;
    }
    // Any other arguments are ignored here and left to the caller, which goes on when nothing is
    // returned.
    if (!version) return std::nullopt;
    std::cout << VersionZeile(programm) << "\n";
    return std::cout.flush() ? 0 : 1;
}
