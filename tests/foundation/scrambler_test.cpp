// Password scrambler: algorithm, inverse, prefix property, parameters.
#include "foundation/scrambler.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <stdexcept>

namespace navirko {
namespace {

const ScrambleParameters Small{0x1234, 3, 7};

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

QByteArray RandomBytes(QRandomGenerator &random, int length)
{
    QByteArray bytes(length, '\0');
    for (char &b : bytes)
        b = static_cast<char>(random.bounded(256));
    return bytes;
}

TEST(ScramblerTest, RunningKeyFollowsTheScrambledBytes)
{
    // K=0x1234: 'A'^0x12=0x53; K=(0x1287*3+7)=0x379C: 'B'^0x37=0x75; K=0xA83A: 0xFF^0xA8=0x57
    EXPECT_EQ(ScrambleText("AB\xff", Small), Bytes({0x53, 0x75, 0x57}));
    EXPECT_EQ(UnscrambleText(Bytes({0x53, 0x75, 0x57}), Small), "AB\xff");
    EXPECT_EQ(ScrambleText(QByteArray(), Small), QByteArray());
}

TEST(ScramblerTest, RoundTripForEveryLengthAndRandomBytes)
{
    QRandomGenerator random(20261212);
    for (const ScrambleParameters &p : {Small, ScrambleSettings(), ScrambleParameters{0, 0, 0},
                                        ScrambleParameters{0xFFFF, 0xFFFF, 0xFFFF}}) {
        for (int length = 0; length <= 255; ++length) {
            SCOPED_TRACE(testing::Message() << "key " << p.Key << " length " << length);
            const QByteArray source = RandomBytes(random, length);
            const QByteArray scrambled = ScrambleText(source, p);
            ASSERT_EQ(scrambled.size(), length);
            ASSERT_EQ(UnscrambleText(scrambled, p), source);
            ASSERT_EQ(ScrambleText(source, p), scrambled); // deterministic
        }
    }
}

TEST(ScramblerTest, ChangingOneByteLeavesTheBytesBeforeIt)
{
    QRandomGenerator random(42);
    const QByteArray source = RandomBytes(random, 64);
    const QByteArray scrambled = ScrambleText(source, ScrambleSettings());
    for (int k : {0, 1, 31, 62, 63}) {
        SCOPED_TRACE(k);
        QByteArray changed = source;
        changed[k] = static_cast<char>(changed[k] ^ 0x5A);
        const QByteArray other = ScrambleText(changed, ScrambleSettings());
        EXPECT_EQ(other.left(k), scrambled.left(k));
        EXPECT_NE(other[k], scrambled[k]);
        if (k < 63) {
            EXPECT_NE(other.mid(k + 1), scrambled.mid(k + 1)); // the key after k depends on it
        }
    }
}

TEST(ScramblerTest, RefusesMoreThan255Bytes)
{
    EXPECT_THROW(ScrambleText(QByteArray(256, 'a'), Small), std::length_error);
    EXPECT_THROW(UnscrambleText(QByteArray(256, 'a'), Small), std::length_error);
}

TEST(ScramblerTest, PasswordTextIsCutTo255AndSurvivesTheCodePage)
{
    const struct {
        const char *name;
        QString password, expected;
    } cases[] = {
        {"empty", "", ""},
        {"turkish", "Şifre-ığüşöçİĞ", "Şifre-ığüşöçİĞ"},
        {"outside code page", "a€b\u4e2d", "a€b?"},
        {"cut", QString(300, QLatin1Char('x')), QString(255, QLatin1Char('x'))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString stored = ScramblePassword(c.password);
        EXPECT_EQ(stored.size(), c.expected.size());
        EXPECT_EQ(UnscramblePassword(stored), c.expected);
    }
}

class ScrambleEnvironmentTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const char *name : {"NAVIRKO_SCRAMBLE_KEY", "NAVIRKO_SCRAMBLE_MUL", "NAVIRKO_SCRAMBLE_ADD"})
            qunsetenv(name);
    }
};

TEST_F(ScrambleEnvironmentTest, EnvironmentOverridesTheBuiltInParameters)
{
    const ScrambleParameters builtIn = ScrambleSettings();
    qputenv("NAVIRKO_SCRAMBLE_KEY", "0x1234");
    qputenv("NAVIRKO_SCRAMBLE_ADD", "65535");
    const ScrambleParameters p = ScrambleSettings();
    EXPECT_EQ(p.Key, 0x1234);
    EXPECT_EQ(p.Multiplier, builtIn.Multiplier);
    EXPECT_EQ(p.Addend, 0xFFFF);
}

TEST_F(ScrambleEnvironmentTest, BadEnvironmentValueNamesTheVariable)
{
    for (const char *bad : {"65536", "0x", "abc", "-1", "0x1FFFF"}) {
        SCOPED_TRACE(bad);
        qputenv("NAVIRKO_SCRAMBLE_MUL", bad);
        try {
            ScrambleSettings();
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument &e) {
            EXPECT_NE(std::string(e.what()).find("NAVIRKO_SCRAMBLE_MUL"), std::string::npos);
        }
    }
}

} // namespace
} // namespace navirko
