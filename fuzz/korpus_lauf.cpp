// Runs a fuzz target without libFuzzer: the build's own compiler, one run
// per file of its seed corpus and then a number of inputs made from that
// corpus by seeded mutations, so that the invariants the targets check, and
// the harness itself, are tested on every build and a harness that breaks
// at once under the fuzzer breaks here too. The same build makes the same
// inputs on every run.
//   fuzz_NAME [--erzeugt N] [--woerterbuch DATEI] DATEI|ORDNER...
// The dictionary is libFuzzer's (-dict): one "quoted" word a line, with
// \xHH for a byte; the mutations put its words in as libFuzzer does.
// A finding aborts as in the fuzzer; the input that did it is written to
// fund_NAME in the current folder first, ready to be copied into the corpus.
#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

namespace {

using Eingabe = std::vector<std::uint8_t>;

// The input under test and where a finding is kept; set before each run so
// that the signal handler, which may only write, finds them.
const Eingabe* gLaufend = nullptr;
char gFundPfad[4096] = "";

extern "C" void BeimAbbruch(int signal)
{
    if (gLaufend) {
        const int fd = ::open(gFundPfad, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ssize_t ok = ::write(fd, gLaufend->data(), gLaufend->size());
            (void)ok;
            ::close(fd);
        }
        const char satz[] = "\nkorpus_lauf: die Eingabe steht in ";
        ssize_t ok = ::write(2, satz, sizeof satz - 1);
        ok = ::write(2, gFundPfad, std::strlen(gFundPfad));
        ok = ::write(2, "\n", 1);
        (void)ok;
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void Pruefe(const Eingabe& eingabe)
{
    gLaufend = &eingabe;
    LLVMFuzzerTestOneInput(eingabe.data(), eingabe.size());
    gLaufend = nullptr;
}

bool Lies(const std::filesystem::path& datei, std::vector<Eingabe>& korpus)
{
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) {
        std::fprintf(stderr, "%s kann nicht gelesen werden\n", datei.c_str());
        return false;
    }
    korpus.emplace_back(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    return true;
}

// A number below grenze (at least 1) from the generator's raw output, not
// through std::uniform_int_distribution, whose results differ between
// standard libraries.
std::size_t Zahl(std::mt19937& zufall, std::size_t grenze)
{
    return grenze <= 1 ? 0 : zufall() % grenze;
}

// The bytes that turn a valid input into a boundary case most often: zero
// (tivar-cli's argument border), line and field borders, markup, digits,
// signs and the lead bytes of multi-byte UTF-8.
const std::uint8_t kBesondere[] = {0, '\n', '\r', ' ', '=', '-', '.', ',', '<', '>', '&', ';', '"',
                                   '[', ']', '/', '0', '9', 'e', 0x7f, 0x80, 0xc3, 0xef, 0xff};

// The words of a libFuzzer dictionary: the quoted part of each line that
// is no comment, its escapes \\, \" and \xHH resolved.
bool LiesWoerterbuch(const char* pfad, std::vector<Eingabe>& woerter)
{
    std::ifstream ein(pfad);
    if (!ein) return false;
    std::string zeile;
    while (std::getline(ein, zeile)) {
        const std::size_t anfang = zeile.find('"');
        const std::size_t ende = zeile.rfind('"');
        if (zeile.empty() || zeile[0] == '#' || anfang == std::string::npos || ende <= anfang) continue;
        Eingabe wort;
        for (std::size_t i = anfang + 1; i < ende; ++i) {
            if (zeile[i] == '\\' && i + 1 < ende && zeile[i + 1] == 'x' && i + 3 < ende) {
                wort.push_back(static_cast<std::uint8_t>(std::stoi(zeile.substr(i + 2, 2), nullptr, 16)));
                i += 3;
            } else if (zeile[i] == '\\' && i + 1 < ende) {
                wort.push_back(static_cast<std::uint8_t>(zeile[++i]));
            } else {
                wort.push_back(static_cast<std::uint8_t>(zeile[i]));
            }
        }
        woerter.push_back(wort);
    }
    return true;
}

// One of libFuzzer's kinds of mutation, chosen and placed by the generator:
// change, insert or remove bytes, repeat or move a piece, splice in a piece
// of another input of the corpus, or put in a word of the dictionary.
void Veraendere(Eingabe& e, const std::vector<Eingabe>& korpus, const std::vector<Eingabe>& woerter,
                std::mt19937& zufall)
{
    const std::size_t stelle = Zahl(zufall, e.size() + 1);
    const std::size_t laenge = 1 + Zahl(zufall, 16);
    switch (Zahl(zufall, woerter.empty() ? 7 : 9)) {
    case 0:  // a bit flipped
        if (!e.empty()) e[Zahl(zufall, e.size())] ^= std::uint8_t(1u << Zahl(zufall, 8));
        break;
    case 1:  // a boundary byte set
        if (!e.empty()) e[Zahl(zufall, e.size())] = kBesondere[Zahl(zufall, sizeof kBesondere)];
        break;
    case 2:  // a boundary byte inserted
        e.insert(e.begin() + stelle, kBesondere[Zahl(zufall, sizeof kBesondere)]);
        break;
    case 3:  // a piece removed
        e.erase(e.begin() + stelle, e.begin() + std::min(e.size(), stelle + laenge));
        break;
    case 4: {  // a piece repeated
        const std::size_t von = Zahl(zufall, e.size() + 1);
        const Eingabe stueck(e.begin() + von, e.begin() + std::min(e.size(), von + laenge));
        e.insert(e.begin() + stelle, stueck.begin(), stueck.end());
        break;
    }
    case 5: {  // a piece of another input spliced in
        const Eingabe& andere = korpus[Zahl(zufall, korpus.size())];
        const std::size_t von = Zahl(zufall, andere.size() + 1);
        const std::size_t bis = std::min(andere.size(), von + laenge * 4);
        e.insert(e.begin() + stelle, andere.begin() + von, andere.begin() + bis);
        break;
    }
    case 6:  // cut short
        e.resize(stelle);
        break;
    default: {  // a word of the dictionary
        const Eingabe& wort = woerter[Zahl(zufall, woerter.size())];
        e.insert(e.begin() + stelle, wort.begin(), wort.end());
        break;
    }
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    long erzeugt = 0;
    std::vector<Eingabe> korpus, woerter;
    bool lesbar = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--erzeugt") == 0 && i + 1 < argc) {
            erzeugt = std::strtol(argv[++i], nullptr, 10);
            continue;
        }
        if (std::strcmp(argv[i], "--woerterbuch") == 0 && i + 1 < argc) {
            if (!LiesWoerterbuch(argv[++i], woerter)) {
                std::fprintf(stderr, "%s kann nicht gelesen werden\n", argv[i]);
                lesbar = false;
            }
            continue;
        }
        const std::filesystem::path pfad(argv[i]);
        if (!std::filesystem::is_directory(pfad)) {
            lesbar = Lies(pfad, korpus) && lesbar;
            continue;
        }
        std::vector<std::filesystem::path> dateien;
        for (const auto& eintrag : std::filesystem::directory_iterator(pfad))
            if (eintrag.is_regular_file()) dateien.push_back(eintrag.path());
        // The order of a folder's listing is the file system's; the
        // mutations depend on it, so it is fixed here.
        std::sort(dateien.begin(), dateien.end());
        for (const auto& datei : dateien) lesbar = Lies(datei, korpus) && lesbar;
    }
    if (!lesbar || korpus.empty()) {
        std::fprintf(stderr, "kein lesbarer Korpus\n");
        return 1;
    }

    const std::string fund = "fund_" + std::filesystem::path(argv[0]).filename().string();
    std::snprintf(gFundPfad, sizeof gFundPfad, "%s", fund.c_str());
    std::signal(SIGABRT, BeimAbbruch);
    std::signal(SIGSEGV, BeimAbbruch);
    std::signal(SIGFPE, BeimAbbruch);

    for (const Eingabe& e : korpus) Pruefe(e);
    // Each generated input is one to four mutations of a corpus input, as
    // libFuzzer stacks them. Words weigh two of nine where there are any.
    std::mt19937 zufall(20261214);
    for (long n = 0; n < erzeugt; ++n) {
        Eingabe e = korpus[Zahl(zufall, korpus.size())];
        for (std::size_t schritte = 1 + Zahl(zufall, 4); schritte > 0; --schritte) Veraendere(e, korpus, woerter, zufall);
        Pruefe(e);
    }
    std::printf("%zu Eingaben des Korpus und %ld erzeugte geprüft\n", korpus.size(), erzeugt);
    return 0;
}
