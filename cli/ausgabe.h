// The standard output of tivar-cli: buffered like std::cout, but it keeps
// the reason when a write fails (a full disk, a reader that went away), so
// that the program can say so instead of ending as if all went well.
#pragma once

#include <cstdio>
#include <streambuf>

class Ausgabe : public std::streambuf {
public:
    explicit Ausgabe(std::FILE* ziel);
    ~Ausgabe() override;
    Ausgabe(const Ausgabe&) = delete;
    Ausgabe& operator=(const Ausgabe&) = delete;

    // Writes what is buffered; true when everything reached the output.
    bool Beende();
    // The system's error number of the first failed write; 0 for none.
    int Fehler() const { return fehler_; }

protected:
    int overflow(int zeichen) override;
    int sync() override;

private:
    bool leere();

    std::FILE* ziel_;
    char puffer_[8192];
    int fehler_ = 0;
};
