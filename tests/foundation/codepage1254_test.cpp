// Windows-1254 conversion.
#include "foundation/codepage1254.h"

#include <gtest/gtest.h>

namespace navirko {
namespace {

TEST(CodePage1254Test, TurkishLettersAndSpecials)
{
    const struct {
        const char *name;
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"ascii", "Server=.\\SQL", "Server=.\\SQL"},
        {"turkish capitals", "ĞİŞÇÖÜ", "\xD0\xDD\xDE\xC7\xD6\xDC"},
        {"turkish small", "ğışçöü", "\xF0\xFD\xFE\xE7\xF6\xFC"},
        {"euro and quotes", "€‘’“”", "\x80\x91\x92\x93\x94"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToCodePage1254(c.text), c.bytes);
        EXPECT_EQ(FromCodePage1254(c.bytes), c.text);
    }
}

TEST(CodePage1254Test, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = FromCodePage1254(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(ToCodePage1254(text), all);
}

TEST(CodePage1254Test, MissingCharactersBecomeQuestionMarks)
{
    const struct {
        const char *name;
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"latin letters 1254 lacks", "Žž", "??"},
        {"cjk", "a\u4e2db", "a?b"},
        {"surrogate pair is one character", QString::fromUtf8("x\xF0\x9F\x98\x80y"), "x?y"},
        {"lone surrogate", QString(QChar(0xD800)), "?"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToCodePage1254(c.text), c.bytes);
    }
}

} // namespace
} // namespace navirko
