// Code page 1254 as the engine reads and writes varchar bytes.
#include "tsql/runtime/codepage.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *name;
    QString text;
    QByteArray bytes;
};

TEST(RuntimeCodepageTest, BytesAndCharacters)
{
    const Case cases[] = {
        {"ascii", "Ab1", "Ab1"},
        {"turkish letters", "ĞİŞğış", "\xD0\xDD\xDE\xF0\xFD\xFE"},
        {"windows punctuation", "€…™", "\x80\x85\x99"},
        {"latin-1 above 0xA0", "é©", "\xE9\xA9"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tsql::codepage::encode(c.text), c.bytes);
        EXPECT_EQ(tsql::codepage::decode(c.bytes), c.text);
    }
}

TEST(RuntimeCodepageTest, UnassignedBytesAndMissingCharacters)
{
    for (const unsigned char byte : {0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E}) {
        SCOPED_TRACE(static_cast<int>(byte));
        EXPECT_EQ(tsql::codepage::fromByte(byte), QChar(QChar::ReplacementCharacter));
        EXPECT_EQ(tsql::codepage::toByte(QChar(byte)), '?');
    }
    const Case cases[] = {
        {"latin-1 letters replaced by turkish ones", "ÐÝÞðýþ", "??????"},
        {"replacement character", QString(QChar(QChar::ReplacementCharacter)), "?"},
        {"each half of a surrogate pair", QString::fromUtf8("x\xF0\x9F\x98\x80y"), "x??y"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tsql::codepage::encode(c.text), c.bytes);
    }
}

} // namespace
