// unrar t and x over every fixture archive: the updater's verdict, the exit
// code and the exact tree left in the target folder.
#include "unrar_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace unrartest;

namespace {

const QString kExe = QStringLiteral("exe/test.exe 6003d00bed2d2236f17cd31d38d5b7cc");
const QString kJpg = QStringLiteral("jpg/test.jpg c2ee89b33bd8655686a5fabaca63af2e");
const QString kTxt = QStringLiteral("тест.txt 2cf471dbd4190c20bea53aa8a6622eb6");

struct FixtureCase {
    const char *file;
    bool testPasses;
    bool extractPasses;
    QStringList tree;  // what x leaves in the target folder
};

const FixtureCase kCases[] = {
    {"rar4_store_small_win.rar", true, true,
     {"test.txt 22bdcca706d19e6d73da148dc2d65c31", "testdir/", "testdir/test.txt 22bdcca706d19e6d73da148dc2d65c31",
      "testemptydir/", "testshortcut.lnk 6d5be1550717cd653aeda9e0773fbe64"}},
    {"rar4_store_tree.rar", true, true, {"Empty/", "exe/", kExe, "jpg/", kJpg, kTxt}},
    {"rar4_normal_tree.rar", true, true, {"exe/", kExe, "jpg/", kJpg, kTxt}},
    {"rar5_store_small.rar", true, true, {"helloworld.txt 7a3904e4b0cd0263179b785623c786bd"}},
    {"rar5_normal_tree.rar", true, true, {"Empty/", "exe/", kExe, "jpg/", kJpg, kTxt}},
    // A valid solid RAR 4.x archive; libarchive reads only its first entry.
    {"rar4_solid_tree.rar", false, false, {kTxt}},
    {"rar4_enc_data.rar", false, false, {}},
    {"rar4_enc_headers.rar", false, false, {}},
    {"rar5_enc_mixed.rar", false, false,
     {"a.txt 8bd263c23ec4275eeb8ba22a9ea63b19", "c.txt 632285983b967cf1f180941e22ba29d0"}},
    // Damaged entries leave nothing behind, not even a partial file.
    {"rar4_store_tree_truncated.rar", false, false, {"exe/", kExe, "jpg/"}},
    {"rar5_normal_tree_truncated.rar", false, false, {"exe/", kExe, "jpg/"}},
    {"rar4_normal_tree_databad.rar", false, false, {"exe/"}},
    {"rar4_store_tree_databad.rar", false, false, {"Empty/", "exe/", "jpg/", kJpg, kTxt}},
    {"rar5_store_tree_databad.rar", false, false, {"Empty/", "exe/", "jpg/", kJpg, kTxt}},
    {"rar4_store_tree_headerbad.rar", false, false, {}},
    // Intact data, but four names point outside the target: refused by test and extract alike.
    {"rar4_traversal_ourwriter.rar", false, false, {"ok.txt 34643572ebd4eb7b7a5d102c7df7f9ae"}},
};

void expectVerdict(const ToolRun &run, bool passes)
{
    EXPECT_EQ(updaterAccepts(run), passes) << run.lines.join('\n').toStdString();
    EXPECT_EQ(run.exitCode, passes ? 0 : 1);
    ASSERT_FALSE(run.lines.isEmpty());
    if (!passes) {
        EXPECT_TRUE(run.lines.last().startsWith(QStringLiteral("HATA: "))) << run.lines.last().toStdString();
        EXPECT_FALSE(run.lines.join('\n').contains(QStringLiteral("Tamam")));
    }
}

} // namespace

TEST(UnrarFixtures, TestAndExtractEveryArchive)
{
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.file);
        const auto test = runUnrar({"t", "-y", fixture(c.file), ""});
        expectVerdict(test, c.testPasses);

        QTemporaryDir work;
        const QString target = work.filePath("Prog") + "/";  // missing, ends with a separator
        const auto extract = runUnrar({"x", "-y", fixture(c.file), target});
        expectVerdict(extract, c.extractPasses);
        EXPECT_EQ(lines(treeOf(target)), lines(c.tree));
        const auto top = treeOf(work.path()).filter(QRegularExpression("^[^/]*/?$"));
        EXPECT_TRUE(top.isEmpty() || top == QStringList{"Prog/"}) << lines(top);
    }
}

TEST(UnrarFixtures, TraversalNamesWriteNothingOutsideTheTarget)
{
    QTemporaryDir work;
    ASSERT_TRUE(QDir(work.path()).mkpath("a/b/target"));
    const auto run = runUnrar({"x", "-y", fixture("rar4_traversal_ourwriter.rar"), work.filePath("a/b/target")});
    EXPECT_FALSE(updaterAccepts(run));
    EXPECT_EQ(lines(treeOf(work.path())),
              lines({"a/", "a/b/", "a/b/target/", "a/b/target/ok.txt 34643572ebd4eb7b7a5d102c7df7f9ae"}));
    for (const char *name : {"../evil1.txt", "sub/../../evil2.txt", "/abs_evil3.txt", "C:/evil4.txt"})
        EXPECT_TRUE(run.lines.filter(name).join("").contains("reddedildi")) << name;
}

TEST(UnrarFixtures, CommandLineErrorsFailWithAnErrorLine)
{
    for (const QStringList &args : {QStringList{}, QStringList{"t"}, QStringList{"q", "-y", fixture("rar5_store_small.rar"), ""},
                                    QStringList{"t", "-y", fixture("no_such.rar"), ""},
                                    QStringList{"t", "-y", fixture("README.md"), ""}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        expectVerdict(runUnrar(args), false);
    }
}
