// The active edition and its selection from the edition table.
#include "foundation/edition.h"

namespace navirko {

ActiveEditionSettings &ActiveEdition()
{
    static ActiveEditionSettings active;
    return active;
}

void SelectEdition(int editionNo)
{
    const Edition &row = EditionTable(editionNo); // throws before anything changes
    ActiveEditionSettings &active = ActiveEdition();
    active.EditionNo = editionNo;
    active.Brand = row.Brand;
    active.RegistryDatabase = row.RegistryDatabase;
    active.ModuleCount = row.ModuleCount;
    active.Version = row.Version;
    active.SqlUser = row.SqlUser;
    active.SqlPassword = row.SqlPassword;
    for (size_t slot = 0; slot < row.Modules.size(); ++slot)
        active.Modules[slot] = row.Modules[slot];
}

} // namespace navirko
