// unrar: console RAR extractor of the updater.
//   unrar t -y "ARCHIVE" ""        test every entry
//   unrar x -y "ARCHIVE" "TARGET"  extract with folders into TARGET, overwriting
// The last line is "Tamam" on success; exit code 0 on success, 1 otherwise.
#include "console.h"
#include "extractor.h"

#include <clocale>
#include <string>
#include <vector>

namespace {

bool parseArguments(int argc, char **argv, unrar::Mode &mode, std::string &archive, std::string &target)
{
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-y" && !positional.empty())  // answers every question with yes: we never ask
            continue;
        positional.push_back(arg);
    }
    if (positional.size() < 2 || positional.size() > 3)
        return false;
    if (positional[0] == "t")
        mode = unrar::Mode::Test;
    else if (positional[0] == "x")
        mode = unrar::Mode::Extract;
    else
        return false;
    archive = positional[1];
    target = positional.size() == 3 ? positional[2] : std::string();
#ifdef _WIN32
    // "C:\dir\" on a command line reaches us as C:\dir" (the quote escaped).
    if (!target.empty() && target.back() == '"')
        target.pop_back();
#endif
    return !archive.empty();
}

} // namespace

int main(int argc, char **argv)
{
    // Entry names are UTF-8 on disk whatever the caller's locale.
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::setlocale(LC_CTYPE, "");
    unrar::Console console;
    console.line("UNRAR (Navirko) - RAR arşiv aracı");
    console.line("");
    unrar::Mode mode{};
    std::string archive, target;
    if (!parseArguments(argc, argv, mode, archive, target)) {
        console.line("Kullanım: unrar t -y \"ARŞİV\" \"\"          arşivi test eder");
        console.line("          unrar x -y \"ARŞİV\" \"HEDEF\"     arşivi klasörleriyle HEDEF'e açar");
        console.fatal("komut satırı anlaşılamadı");
        return console.finish();
    }
    unrar::runArchive(mode, archive, target.empty() ? std::string(".") : target, console);
    return console.finish();
}
