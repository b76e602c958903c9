// A disk that takes a number of bytes more and then is full, put in place of
// the system's write for the exports of the chart views while it lives.
#pragma once

#include "ausgabedatei.h"

#include <algorithm>
#include <cerrno>

#include <unistd.h>

class VolleFestplatte {
public:
    explicit VolleFestplatte(long long frei)
    {
        SetzeSchreiber([frei, this](int datei, const char* daten, long long laenge) -> long long {
            if (geschrieben >= frei) {
                errno = ENOSPC;
                return -1;
            }
            const long long n = ::write(datei, daten, static_cast<size_t>(std::min(laenge, frei - geschrieben)));
            if (n > 0) geschrieben += n;
            return n;
        });
    }
    ~VolleFestplatte() { SetzeSchreiber(nullptr); }
    VolleFestplatte(const VolleFestplatte&) = delete;
    VolleFestplatte& operator=(const VolleFestplatte&) = delete;

    long long geschrieben = 0;  // what the disk took
};
