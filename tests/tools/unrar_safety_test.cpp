// unrar on archives built by the store-only writer: stored CRCs checked,
// link entries refused, existing files replaced only by good copies and never
// written through a link.
#include "unrar_support.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace unrartest;

namespace {

struct BuiltCase {
    const char *name;
    QString entries;
    QString options;
    bool passes;      // for t and x alike
    QStringList tree;  // after x
};

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

} // namespace

TEST(UnrarBuiltArchives, StoredDataIsCheckedAgainstItsCrc)
{
    const BuiltCase cases[] = {
        {"intact tree, UTF-8 name, empty file",
         "[Entry('Sub', is_dir=True), Entry('Sub/G\\u00fcncel.txt', b'abc\\r\\n'), Entry('empty.bin', b'')]", "",
         true, {"Sub/", "Sub/Güncel.txt c13b6afecf97ea6b38d21a8f5167fa1e", "empty.bin d41d8cd98f00b204e9800998ecf8427e"}},
        {"no end block, Unix host", "[Entry('a.txt', b'hello')]", "host=HOST_UNIX, end_block=False", true,
         {"a.txt 5d41402abc4b2a76b9719d911017c592"}},
        {"3 MB entry read in many blocks", "[Entry('big.bin', bytes(range(256)) * 12288)]", "", true,
         {"big.bin e2015a9c50906c76046ae626fb9f16b9"}},
        {"wrong CRC on a small entry", "[Entry('ok.txt', b'ok'), Entry('a.txt', b'hello', crc=0x12345678)]", "",
         false, {"ok.txt 444bcb3a3fcf8389296c49467f27e1d6"}},
        {"wrong CRC on a large entry", "[Entry('big.bin', bytes(3 << 20), crc=1)]", "", false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir work;
        const QString archive = work.filePath("m.tmp");
        writeStoreRar(archive, c.entries, c.options);
        EXPECT_EQ(updaterAccepts(runUnrar({"t", "-y", archive, ""})), c.passes);
        EXPECT_EQ(updaterAccepts(runUnrar({"x", "-y", archive, work.filePath("out")})), c.passes);
        EXPECT_EQ(lines(treeOf(work.filePath("out"))), lines(c.tree));
    }
}

TEST(UnrarBuiltArchives, LinkEntriesAreRefusedByTestAndExtract)
{
    const BuiltCase cases[] = {
        {"a link inside and a file",
         "[Entry('sub', is_dir=True), Entry('sub/a.txt', b'hello'), Entry('in', b'sub/a.txt', attr=0o120777),"
         " Entry('run.sh', b'#!/bin/sh\\n', attr=0o100755)]",
         "host=HOST_UNIX", false,
         {"Navirko.ini 7b9b56a49842f90d111e489673b32d1a", "run.sh 3e2b31c72181b87149ff995e7202c0e3", "sub/", "sub/a.txt 5d41402abc4b2a76b9719d911017c592"}},
        {"a chain of links out of the folder",
         "[Entry('b', b'.', attr=0o120777), Entry('x', b'b/b/b/../../../etc/hostname', attr=0o120777)]",
         "host=HOST_UNIX", false, {"Navirko.ini 7b9b56a49842f90d111e489673b32d1a"}},
        {"RAR 5: a hard link and a symbolic link",
         "[Entry('a.txt', b'hello'), Entry('h.txt', redirect=(REDIR_HARDLINK, 'a.txt')),"
         " Entry('s', redirect=(REDIR_UNIX_SYMLINK, '../../etc/hostname'))]",
         "rar5=True", false,
         {"Navirko.ini 7b9b56a49842f90d111e489673b32d1a", "a.txt 5d41402abc4b2a76b9719d911017c592"}},
        {"a link over the settings file",
         "[Entry('Navirko.ini', b'b/../victim.ini', attr=0o120777), Entry('b', b'.', attr=0o120777)]",
         "host=HOST_UNIX", false, {"Navirko.ini 7b9b56a49842f90d111e489673b32d1a"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir work;
        const QString archive = work.filePath("m.tmp");
        writeStoreRar(archive, c.entries, c.options);
        const QString target = work.filePath("out");
        ASSERT_TRUE(QDir().mkpath(target));
        writeFile(target + "/Navirko.ini", "[SERVER]"); // the site's settings, which must stay
        const auto test = runUnrar({"t", "-y", archive, ""});
        const auto extract = runUnrar({"x", "-y", archive, target});
        EXPECT_FALSE(updaterAccepts(test)) << lines(test.lines);
        EXPECT_FALSE(updaterAccepts(extract)) << lines(extract.lines);
        EXPECT_EQ(test.lines.filter("bağlantı").size(), extract.lines.filter("bağlantı").size());
        EXPECT_EQ(lines(treeOf(target)), lines(c.tree));
    }
}

TEST(UnrarBuiltArchives, ExistingFilesAreOverwrittenOnlyByGoodCopies)
{
    QTemporaryDir work;
    const QString target = work.filePath("Prog");
    ASSERT_TRUE(QDir().mkpath(target + "/exe") && QDir().mkpath(target + "/jpg"));
    writeFile(target + "/exe/test.exe", "old program");
    QFile::setPermissions(target + "/exe/test.exe", QFile::ReadOwner);
    writeFile(work.filePath("outside.jpg"), "outside");
    ASSERT_TRUE(QFile::link(work.filePath("outside.jpg"), target + "/jpg/test.jpg"));

    // The damaged copy of exe/test.exe leaves the old file as it was.
    EXPECT_FALSE(updaterAccepts(runUnrar({"x", "-y", fixture("rar4_store_tree_databad.rar"), target})));
    EXPECT_TRUE(treeOf(target).contains("exe/test.exe " + QCryptographicHash::hash("old program",
                                                          QCryptographicHash::Md5).toHex()));

    EXPECT_TRUE(updaterAccepts(runUnrar({"x", "-y", fixture("rar4_store_tree.rar"), target})));
    EXPECT_EQ(lines(treeOf(target)),
              lines({"Empty/", "exe/", "exe/test.exe 6003d00bed2d2236f17cd31d38d5b7cc", "jpg/",
                     "jpg/test.jpg c2ee89b33bd8655686a5fabaca63af2e", "тест.txt 2cf471dbd4190c20bea53aa8a6622eb6"}));
    QFile outside(work.filePath("outside.jpg"));
    ASSERT_TRUE(outside.open(QIODevice::ReadOnly));
    EXPECT_EQ(outside.readAll(), "outside");
}

TEST(UnrarBuiltArchives, ALinkWhereTheFileIsWrittenIsNotFollowed)
{
    QTemporaryDir work;
    const QString target = work.filePath("Prog");
    ASSERT_TRUE(QDir().mkpath(target + "/exe"));
    writeFile(work.filePath("victim.ini"), "settings");
    ASSERT_TRUE(QFile::link(work.filePath("victim.ini"), target + "/exe/.test.exe.unrar-part"));

    EXPECT_TRUE(updaterAccepts(runUnrar({"x", "-y", fixture("rar4_store_tree.rar"), target})));
    QFile victim(work.filePath("victim.ini"));
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), "settings");
    EXPECT_TRUE(treeOf(target).contains("exe/test.exe 6003d00bed2d2236f17cd31d38d5b7cc"));
    EXPECT_FALSE(QFileInfo(target + "/exe/test.exe").isSymLink());
}
