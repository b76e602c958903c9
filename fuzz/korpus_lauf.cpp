// Runs a fuzz target over the files of its seed corpus, without libFuzzer:
// the build's own compiler, one run per file, so that the invariants the
// targets check are tested on every build. The arguments are files or
// folders; a finding aborts as in the fuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

namespace {

int Lauf(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) {
        std::fprintf(stderr, "%s kann nicht gelesen werden\n", datei.c_str());
        return 1;
    }
    const std::vector<char> inhalt{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhalt.data()), inhalt.size());
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    int fehler = 0, dateien = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path pfad(argv[i]);
        if (!std::filesystem::is_directory(pfad)) {
            fehler += Lauf(pfad);
            ++dateien;
            continue;
        }
        for (const auto& eintrag : std::filesystem::directory_iterator(pfad)) {
            if (!eintrag.is_regular_file()) continue;
            fehler += Lauf(eintrag.path());
            ++dateien;
        }
    }
    std::printf("%d Eingaben geprüft\n", dateien);
    return fehler == 0 && dateien > 0 ? 0 : 1;
}
