// SQL Server data types of the engine and how their values live in SQLite.
//
// Storage representation (one SQLite column per T-SQL column):
//   tinyint smallint int bigint bit   INTEGER (bit is 0 or 1)
//   float real                        REAL
//   decimal numeric money smallmoney  TEXT COLLATE T_DECIMAL: the exact value with
//                                           exactly the type's decimals ('-12.50',
//                                           money 4); the collation orders by value.
//                                           Tables of catalogue format 1 held REAL.
//   char varchar nchar nvarchar       TEXT COLLATE TURKISH_CI_AS (char/nchar right-
//   text ntext sysname                      padded with blanks to their length)
//   datetime smalldatetime            TEXT 'YYYY-MM-DD HH:MM:SS.mmm' (milliseconds
//                                           rounded to 1/300 s; smalldatetime to
//                                           the minute); sorts as the time does
//   date time datetime2               TEXT 'YYYY-MM-DD', 'HH:MM:SS[.fffffff]',
//   datetimeoffset                          'YYYY-MM-DD HH:MM:SS[.fffffff]' [' +hh:mm']
//                                           with exactly the type's scale of digits
//   uniqueidentifier                  TEXT, upper case 'XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX'
//   binary varbinary image            BLOB (binary right-padded with zero bytes)
// NULL is SQLite's NULL for every type.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tsql {

enum class TypeId {
    TinyInt, SmallInt, Int, BigInt, Bit,
    Float, Real, Decimal, Numeric, Money, SmallMoney,
    DateTime, SmallDateTime,
    Char, VarChar, NChar, NVarChar, Text, NText, SysName,
    Binary, VarBinary, Image,
    UniqueIdentifier,
    Date, Time, DateTime2, DateTimeOffset,
};

enum class StorageClass { Integer, Real, Decimal, Text, Blob };

struct SqlType {
    TypeId id = TypeId::Int;
    int xtype = 56;      // systypes.xtype (sysname: 231)
    int length = 4;      // bytes as syscolumns.length; -1 for (max)
    int precision = 10;  // digits for numbers, characters for character types
    int scale = 0;

    // The type name as systypes has it ("varchar", "sysname", ...).
    QString name() const;
    // Canonical text used by t_cast/t_convert and kept in metadata:
    // "int", "varchar(20)", "nvarchar(max)", "decimal(18,2)", "float", "datetime".
    QString typeSpec() const;
    // Column declaration of a SQLite table: "INTEGER", "REAL",
    // "TEXT COLLATE T_DECIMAL", "TEXT COLLATE TURKISH_CI_AS", "BLOB".
    QString sqliteDeclaration() const;

    StorageClass storage() const;
    int xusertype() const;               // 256 for sysname, else xtype
    bool isMax() const { return length == -1; }
    bool isCharacter() const;            // char .. ntext and sysname
    bool isUnicode() const;              // nchar, nvarchar, ntext, sysname
    bool isFixedLength() const;          // char, nchar, binary
    bool isBinary() const;               // binary, varbinary, image
    bool isInteger() const;              // tinyint .. bigint and bit
    bool isExactNumeric() const;         // decimal, numeric, money, smallmoney
    bool isNumeric() const;              // every number type
    bool isDateTime() const;             // datetime and smalldatetime
    bool isTemporal() const;             // those and date, time, datetime2, datetimeoffset
    bool hasDatePart() const;            // every temporal type but time
    bool hasTimePart() const;            // every temporal type but date
    bool isLob() const;                  // text, ntext, image
    // Characters (or bytes for binary) a value may hold; -1 for max and LOBs.
    int maxChars() const;

    bool operator==(const SqlType &other) const = default;

    // Ready-made types for the executor (literals, results).
    static SqlType of(TypeId id);                         // default length/precision
    static SqlType character(TypeId id, int chars);       // char/varchar/nchar/nvarchar/binary/varbinary; -1 = max
    static SqlType decimal(int precision, int scale, TypeId id = TypeId::Decimal);
    static SqlType temporal(TypeId id, int scale);        // time, datetime2, datetimeoffset of scale 0..7
};

// Arguments written after a type name: varchar(20) -> {20}, decimal(18,2) ->
// {18, 2}, varchar(max) -> max.
struct TypeArgs {
    std::vector<int> values;
    bool max = false;
};

// Where a type without length appears: a declaration (column, variable) gives
// char/varchar/binary length 1, CAST/CONVERT gives 30.
enum class LengthDefault { Declaration, Cast };

// Resolves a type name (any case) with its arguments. Returns nullopt for a
// name that is no type (the caller raises errors::unknownType). Throws 131 for
// a length above 8000 (4000 for n-types), 1001 for a zero length, 2750 for a
// precision above 38 (ordinal = column or parameter number) and 192 for a
// scale above the precision.
std::optional<SqlType> parseType(const QString &name, const TypeArgs &args,
                                 LengthDefault lengthDefault = LengthDefault::Declaration,
                                 int ordinal = 1, int line = 1);

// Parses canonical text made by SqlType::typeSpec() (also accepts any case
// and blanks, "varchar", "decimal(10)"; missing lengths as for CAST).
// Returns nullopt when the text is not a type.
std::optional<SqlType> parseTypeSpec(const QString &typeText);

// One row of systypes as SQL Server shows it (prec/scale null where it shows NULL).
struct SystypesRow {
    QString name;
    int xtype = 0;
    int xusertype = 0;
    int length = 0;
    std::optional<int> prec;
    std::optional<int> scale;
};
const std::vector<SystypesRow> &systypesRows();

// syscolumns.length/prec/scale of a column of this type as SQL Server shows
// them (varchar(20): 20, 20, NULL; nvarchar(20): 40, 20, NULL; int: 4, 10, 0;
// decimal(18,2): 9, 18, 2; datetime: 8, 23, 3; varchar(max): -1, -1, NULL).
struct ColumnSizes {
    int length = 0;
    int prec = 0;
    std::optional<int> scale;
};
ColumnSizes columnSizes(const SqlType &type);

// SQL Server's data type precedence: a higher number wins in a mixed
// operation and the other operand is converted to it.
int typePrecedence(TypeId id);
// The operand type a mixed operation converts to.
const SqlType &higherPrecedence(const SqlType &a, const SqlType &b);
// The type of what takes the values of either (UNION columns, CASE and
// COALESCE results): the higher precedence type; exact numbers keep every
// integer digit and the larger scale of both, character types the longer
// length.
SqlType combinedType(const SqlType &a, const SqlType &b);

} // namespace tsql
