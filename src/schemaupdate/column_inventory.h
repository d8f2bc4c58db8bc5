#pragma once
// The column changes of the version steps, read from the compiled-in files
// ":/schemaupdate/columns/<step>.cols". One item a line, in the order made;
// blank lines and lines starting with # are skipped:
//   run N [editions=A,B,..|editions!=A,B,..]  starts run N (numbered from 1),
//                          made only under (or only outside) those editions
//   add T C TYPE           column C of table T with that type text
//   add T C1..C9 TYPE      the numbered columns C1 up to C9, in ascending order
//                          (a leading zero keeps the width: CL_01..CL_08; the
//                          number may stand inside the name: EK1_YAZ..EK3_YAZ)
//   tryadd T C TYPE        an addition whose errors are ignored
//   len T C CHAR|VARCHAR N [NULL|NOT NULL]   length of T.C set to N
//   type T C TYPE          base type of T.C changed to TYPE
//   rename T C D           T.C renamed to D
//   drop T C               T.C dropped
// Names are plain identifiers (they go into statements as they are); TYPE is
// a column type text with its own NULL, DEFAULT and IDENTITY clauses.
#include <QList>
#include <QString>

#include <stdexcept>

namespace navirko {

struct ColumnItem {
    enum class Kind { Add, TolerantAdd, Length, BaseType, Rename, Drop };
    Kind kind = Kind::Add;
    QString table;
    QString column;
    QString type;     // Add, TolerantAdd, BaseType: the type text; Length: CHAR or VARCHAR
    int length = 0;   // Length
    QString nullability; // Length: empty, "NULL" or "NOT NULL"
    QString newName;  // Rename
};

struct ColumnRunItems {
    int number = 0;
    QList<int> editions; // empty: every edition
    bool exceptEditions = false; // the run is made outside editions instead
    QList<ColumnItem> items;

    bool madeUnder(int editionNo) const;
};

// A malformed inventory line; what() names the source and line number.
class ColumnInventoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The runs of text, which must be numbered 1, 2, .. in their written order
// and hold at least one item each; source names the text in errors. Throws
// ColumnInventoryError.
QList<ColumnRunItems> ParseColumnInventory(const QString &text, const QString &source);

// The runs of step's compiled-in inventory (run n at index n-1), parsed once.
// Throws std::logic_error for an unknown step.
const QList<ColumnRunItems> &ColumnInventory(const QString &step);

} // namespace navirko
