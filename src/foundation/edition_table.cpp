// The compiled-in edition table: one row per edition, numbered 1..21.
#include "foundation/edition.h"

#include <stdexcept>
#include <string>

namespace navirko {
namespace {

// Slots 3..10 are the same modules in every edition.
Edition Row(const char *version, const char *brand, const char *registry, const char *updater,
            const char *dataUpdate, const char *slot4, const char *firmNav, const char *yearTransfer)
{
    return Edition{12, version, brand, registry, "NAVIRKO", QString(),
                   {updater, dataUpdate, "VELKARIS", slot4, "ZELPAN", "KUNTO", "FASILOT", "KELVAMO",
                    "PORVE", "LIMVOR", firmNav, yearTransfer}};
}

const std::array<Edition, 21> &Rows()
{
    static const std::array<Edition, 21> rows = {
        Row("4.5", "LUMO", "FIRMALUMO", "GUNCELLUMO", "LUMOADATAGUN", "TOMARENK", "FIRMNAVLU", "DEVIRLUMO"),
        Row("8.40", "BREKO", "FIRMABREKO", "GUNCELBREKO", "BREKODATAGUN", "TOMARENK", "FIRMNAVBR", "DEVIRBREKO"),
        Row("6.6", "KARMO", "FIRMAKARMO", "GUNCELKARMO", "KARMODATAGUN", "TOMARENK", "FIRMNAVKA", "DEVIRKARMO"),
        Row("5.2", "TERVA", "FIRMATERVA", "GUNCELTERVA", "TERVADATAGUN", "TOMARENK", "FIRMNAVTE", "DEVIRTERVA"),
        Row("7.1", "DOLMA", "FIRMADOLMA", "GUNCELNAV", "DATAGUNNAV", "TOMARENK", "FIRMNAV", "DEVIRNAV"),
        Row("3.9", "SARKO", "FIRMASARKO", "GUNCELSARKO", "SARKODATAGUN", "TOMARENK", "FIRMNAVSA", "DEVIRSARKO"),
        Row("6.2", "VELMO", "FIRMANAV", "GUNCELNAV", "DATAGUNNAV", "TOMARENK", "FIRMNAV", "DEVIRNAV"),
        Row("4.8", "PIRNA", "FIRMAPIRNA", "GUNCELPIRNA", "PIRNADATAGUN", "TOMARENK", "FIRMNAVPI", "DEVIRPIRNA"),
        Row("5.7", "KOLTA", "FIRMAKOLTA", "GUNCELNAV", "DATAGUNNAV", "TOMARENK", "FIRMNAV", "DEVIRNAV"),
        Row("8.48", "NAVIRKO", "FIRMANAV", "GUNCELKORAL", "KORALDATAGUN", "NAVIRKO", "FIRMNAV", "DEVIRNAV"),
        Row("6.4", "MERSA", "FIRMAMERSA", "GUNCELMERSA", "MERSADATAGUN", "TOMARENK", "FIRMNAVME", "DEVIRMERSA"),
        Row("2.3", "BALTO", "FIRMABALTO", "GUNCELNAV", "DATAGUNNAV", "TOMARENK", "FIRMNAV", "DEVIRNAV"),
        Row("7.5", "ZIRVA", "FIRMAZIRVA", "GUNCELZIRVA", "ZIRVADATAGUN", "TOMARENK", "FIRMNAVZI", "DEVIRZIRVA"),
        Row("5.0", "TUNKA", "FIRMANAV", "GUNCELNAV", "DATAGUNNAV", "TOMARENK", "FIRMNAV", "DEVIRNAV"),
        Row("6.9", "RENZO", "FIRMARENZO", "GUNCELRENZO", "RENZODATAGUN", "TOMARENK", "FIRMNAVRE", "DEVIRRENZO"),
        Row("4.1", "GALVA", "FIRMAGALVA", "GUNCELGALVA", "GALVADATAGUN", "TOMARENK", "FIRMNAVGA", "DEVIRGALVA"),
        Row("3.4", "HIRMO", "FIRMAHIRMO", "GUNCELNAV", "DATAGUNNAV", "TOMARENK", "FIRMNAV", "DEVIRNAV"),
        Row("7.8", "ORKAN", "FIRMAORKAN", "GUNCELORKAN", "ORKANDATAGUN", "TOMARENK", "FIRMNAVOR", "DEVIRORKAN"),
        Row("5.5", "SELVO", "FIRMANAV", "GUNCELNAV", "DATAGUNNAV", "TOMARENK", "FIRMNAV", "DEVIRNAV"),
        Row("6.0", "FENTA", "FIRMAFENTA", "GUNCELFENTA", "FENTADATAGUN", "TOMARENK", "FIRMNAVFE", "DEVIRFENTA"),
        Row("2.9", "MAVRA", "FIRMAMAVRA", "GUNCELMAVRA", "MAVRADATAGUN", "TOMARENK", "FIRMNAVMA", "DEVIRMAVRA"),
    };
    return rows;
}

} // namespace

const Edition &EditionTable(int editionNo)
{
    if (editionNo < 1 || editionNo > 21)
        throw std::out_of_range("edition number " + std::to_string(editionNo) + " is outside 1..21");
    return Rows()[static_cast<size_t>(editionNo - 1)];
}

} // namespace navirko
