#pragma once
// Texts whose strings, quoted names, comments and ":name" parameters every
// reader of T-SQL text must find alike: the engine's lexer and the data
// layer's character classifier with its parameter scanner and GO splitter.
#include <QString>
#include <QStringList>

#include <vector>

namespace navirko::test {

struct QuotedPiece {
    bool name;     // a quoted name; else a string
    QString text;  // as written, delimiters included (a string's N prefix left out)
    QString value; // as the server reads it
};

struct QuotingCase {
    const char *name;
    QString text;
    QStringList parameters;          // ":name" markers outside strings, names and comments
    std::vector<QuotedPiece> quoted; // strings and quoted names in order
    QStringList comments;            // comments as written, in order
};

inline const std::vector<QuotingCase> &QuotingCases()
{
    static const std::vector<QuotingCase> cases = {
        {"string-doubling", u"select ':a', 'it''s :b', :c"_qs, {"c"},
         {{false, u"':a'"_qs, u":a"_qs}, {false, u"'it''s :b'"_qs, u"it's :b"_qs}}, {}},
        {"nstring", u"select N'şİ''x :a', n'y', :y"_qs, {"y"},
         {{false, u"'şİ''x :a'"_qs, u"şİ'x :a"_qs}, {false, u"'y'"_qs, u"y"_qs}}, {}},
        {"bracket-doubling", u"select [c:x]]:y] from t where k=:k"_qs, {"k"},
         {{true, u"[c:x]]:y]"_qs, u"c:x]:y"_qs}}, {}},
        {"bracket-keeps-blanks-and-dots", u"select [my table.x] from [a]]b]"_qs, {},
         {{true, u"[my table.x]"_qs, u"my table.x"_qs}, {true, u"[a]]b]"_qs, u"a]b"_qs}}, {}},
        {"double-quoted", u"select \"c \"\"d\"\"\", \":a\" from t"_qs, {},
         {{true, u"\"c \"\"d\"\"\""_qs, u"c \"d\""_qs}, {true, u"\":a\""_qs, u":a"_qs}}, {}},
        {"comment-marks-in-strings", u"select '--x', '/* :y */', :z"_qs, {"z"},
         {{false, u"'--x'"_qs, u"--x"_qs}, {false, u"'/* :y */'"_qs, u"/* :y */"_qs}}, {}},
        {"line-comment-with-time-and-quote", u"a -- at 10:30 :p 'x\nb = :b"_qs, {"b"}, {},
         {u"-- at 10:30 :p 'x"_qs}},
        {"nested-block-comment", u"a /* x /* :y */ 'z */ b = :c"_qs, {"c"}, {},
         {u"/* x /* :y */ 'z */"_qs}},
        {"turkish-letters", u"select :Şube, 'ı:ğ' from ŞEHİR_ADI"_qs, {"Şube"},
         {{false, u"'ı:ğ'"_qs, u"ı:ğ"_qs}}, {}},
        {"no-parameter-in-strings-or-names", u"':p' [:q] \":r\""_qs, {},
         {{false, u"':p'"_qs, u":p"_qs}, {true, u"[:q]"_qs, u":q"_qs}, {true, u"\":r\""_qs, u":r"_qs}}, {}},
    };
    return cases;
}

// A piece as a reader reports it: "name " or "str " and the text as written.
inline QString WrittenPiece(bool name, const QString &text)
{
    return (name ? QStringLiteral("name ") : QStringLiteral("str ")) + text;
}

// The case's pieces as WrittenPiece gives them, and their values.
inline QStringList WrittenPieces(const QuotingCase &c)
{
    QStringList pieces;
    for (const QuotedPiece &piece : c.quoted)
        pieces << WrittenPiece(piece.name, piece.text);
    return pieces;
}

inline QStringList PieceValues(const QuotingCase &c)
{
    QStringList values;
    for (const QuotedPiece &piece : c.quoted)
        values << piece.value;
    return values;
}

} // namespace navirko::test
