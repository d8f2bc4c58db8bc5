#pragma once
// Editions: the compiled-in table of the 21 editions and the process-wide
// active edition selected from it at start.
#include <QString>

#include <array>

namespace navirko {

// One row of the edition table.
struct Edition {
    int ModuleCount;
    QString Version, Brand, RegistryDatabase, SqlUser, SqlPassword;
    std::array<QString, 12> Modules; // Modules[0] is slot 1
};

// Row editionNo (1..21) of the edition table; never changes at run time.
// Throws std::out_of_range for any other number.
const Edition &EditionTable(int editionNo);

// The edition the program runs as. SqlUser and SqlPassword are later
// replaced by ReadServerSettings.
struct ActiveEditionSettings {
    int EditionNo = 0;
    QString Version, Brand;
    int ModuleCount = 0;
    QString RegistryDatabase;
    QString SqlUser = "NAVIRKO";
    QString SqlPassword;
    std::array<QString, 15> Modules; // Modules[0] is slot 1; slots 13..15 stay empty
};

ActiveEditionSettings &ActiveEdition();

// Copies row editionNo into ActiveEdition (slots 13..15 untouched).
// Throws std::out_of_range outside 1..21 before anything is copied.
void SelectEdition(int editionNo);

} // namespace navirko
