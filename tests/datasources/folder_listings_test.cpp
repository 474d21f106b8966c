// Folder listings: which entries a pattern finds, in what order and with what
// paths, and the sub-folders of a folder.
#include "datasources/ExtDir.h"

#include "common/CxError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace FolderListingsTest {

namespace {

void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

QStringList listed(const ExtDir &dir)
{
    QStringList paths;
    for (int16_t i = 0; i < dir.count(); ++i)
        paths << dir.file(i);
    return paths;
}

class FolderListings : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = tmp.path();
        for (const char *name : {"b.cxs", "a.cxs", "C.CXS", "d.CXSBackup", "e.CXST", "notes.txt", ".hidden.cxs",
                                 "noext"})
            touch(root + QLatin1Char('/') + QLatin1String(name));
        QDir(root).mkdir(QStringLiteral("folder.cxs"));
    }
    QTemporaryDir tmp;
    QString root;
};

struct PatternCase {
    const char *pattern;
    int16_t attributes;
    QStringList names;
};

TEST_F(FolderListings, PatternsIgnoreCaseAndListByName)
{
    const PatternCase cases[] = {
        {"*.CXS", 0, {"C.CXS", "a.cxs", "b.cxs"}},
        {"*.cxs", 0, {"C.CXS", "a.cxs", "b.cxs"}},
        {"A.CXS", 0, {"a.cxs"}},
        {"*.CXS", 2, {".hidden.cxs", "C.CXS", "a.cxs", "b.cxs"}},
        {"*.CXS", 16, {"C.CXS", "a.cxs", "b.cxs", "folder.cxs"}},
        {"*.*", 0, {"C.CXS", "a.cxs", "b.cxs", "d.CXSBackup", "e.CXST", "noext", "notes.txt"}},
        {"*.mdb", 0, {}},
        {"", 0, {}},
    };
    for (const PatternCase &c : cases) {
        ExtDir dir;
        dir.FindFor(root, QLatin1String(c.pattern), c.attributes);
        QStringList expected;
        for (const QString &name : c.names)
            expected << root + QLatin1Char('/') + name;
        EXPECT_EQ(listed(dir), expected) << c.pattern << " attributes " << c.attributes;
    }
}

TEST_F(FolderListings, AFolderWithOrWithoutItsFinalSlashListsTheSamePaths)
{
    ExtDir without, with;
    without.FindFor(root, QStringLiteral("*.cxs"), 0);
    with.FindFor(root + QLatin1Char('/'), QStringLiteral("*.cxs"), 0);
    EXPECT_EQ(without.count(), 3);
    EXPECT_EQ(listed(without), listed(with));
    EXPECT_EQ(without.file(0), root + QStringLiteral("/C.CXS"));
}

TEST_F(FolderListings, AMissingFolderListsNothing)
{
    ExtDir dir;
    dir.FindFor(root + QStringLiteral("/missing"), QStringLiteral("*.CXS"), 0);
    EXPECT_EQ(dir.count(), 0);
    dir.FindSubFoldersFor(root + QStringLiteral("/missing"));
    EXPECT_EQ(dir.count(), 0);
}

TEST_F(FolderListings, ThreeSubFoldersBesideTenFilesGiveThree)
{
    QTemporaryDir other;
    for (int i = 0; i < 10; ++i)
        touch(other.path() + QStringLiteral("/file%1.dat").arg(i));
    for (const char *name : {"Gamma", "alpha", "Beta"})
        QDir(other.path()).mkdir(QLatin1String(name));

    ExtDir dir;
    dir.FindSubFoldersFor(other.path());
    const QString folder = other.path() + QLatin1Char('/');
    EXPECT_EQ(listed(dir), (QStringList{folder + "Beta", folder + "Gamma", folder + "alpha"}));
}

TEST_F(FolderListings, AnEmptyFolderTextListsNothingAndDotFoldersAreNotOffered)
{
    ExtDir dir;
    dir.FindFor(root, QStringLiteral("*.cxs"), 0);
    dir.FindSubFoldersFor(QString());
    EXPECT_EQ(dir.count(), 0);
    // Hidden dot-folders are not offered either.
    QDir(root).mkdir(QStringLiteral(".cache"));
    dir.FindSubFoldersFor(root);
    EXPECT_EQ(listed(dir), QStringList{root + QStringLiteral("/folder.cxs")});
}

TEST_F(FolderListings, AnIndexOutsideTheListIsRefused)
{
    ExtDir dir;
    dir.FindFor(root, QStringLiteral("a.cxs"), 0);
    ASSERT_EQ(dir.count(), 1);
    try {
        dir.file(1);
        FAIL() << "no error";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::SubscriptOutOfRange);
    }
}

} // namespace

} // namespace FolderListingsTest
