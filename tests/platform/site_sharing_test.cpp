// New files of a set-group-ID site are the group's to write.
#include "platform/site_sharing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace navirko;

namespace {

bool GroupWritable(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && (file.permissions() & QFileDevice::WriteGroup);
}

TEST(SiteSharing, OnlyASetGroupIdSiteDropsTheGroupBitsOfTheUmask)
{
    const mode_t old = ::umask(022);
    QTemporaryDir site;
    ASSERT_TRUE(site.isValid());

    ShareNewFilesWithSiteGroup(site.path());
    EXPECT_FALSE(GroupWritable(site.filePath("private")));

    ASSERT_EQ(::chmod(QFile::encodeName(site.path()).constData(), 02770), 0);
    ShareNewFilesWithSiteGroup(site.path());
    EXPECT_TRUE(GroupWritable(site.filePath("shared")));
    EXPECT_EQ(::umask(old), mode_t(002));
}

} // namespace
