// The library's path helpers: SplitPath cuts a path into drive, folder, name and
// extension, and MkFolder creates every folder level of a path, taking the last part
// for a file name unless the path ends in a separator.
#include "calclib/cxcalc20.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct SplitCase {
    std::string path, drive, folder, name, ext;
};

class SplitPathCases : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitPathCases, GiveTheFourParts)
{
    const SplitCase &c = GetParam();
    // The drive buffer holds two characters and a terminator, the others 255 bytes and a
    // terminator.
    char drive[3], folder[256], name[256], ext[256];
    ASSERT_EQ(SplitPath(c.path.c_str(), drive, folder, name, ext), 0);
    EXPECT_EQ(drive, c.drive);
    EXPECT_EQ(folder, c.folder);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(ext, c.ext);
}

// The extension starts at the last dot after the last separator: "file.tar.gz" gives ".gz", while
// the dot in "/srv/a.b/c" belongs to the folder. The folder keeps its final separator and the
// extension its dot, so joining the four parts gives the path again. In ".profile" the only dot
// comes first, so the name is empty.
INSTANTIATE_TEST_SUITE_P(
    Paths, SplitPathCases,
    ::testing::Values(SplitCase{"C:\\a.b\\c", "C:", "\\a.b\\", "c", ""},
                      SplitCase{"file.tar.gz", "", "", "file.tar", ".gz"},
                      SplitCase{"/home/ann/Foods.cxb", "", "/home/ann/", "Foods", ".cxb"},
                      SplitCase{"/srv/a.b/c", "", "/srv/a.b/", "c", ""},
                      SplitCase{"/srv/data/", "", "/srv/data/", "", ""},
                      SplitCase{"Data\\foods.cxs", "", "Data\\", "foods", ".cxs"},
                      SplitCase{".profile", "", "", "", ".profile"},
                      SplitCase{"/tmp/Crème brûlée.cxr", "", "/tmp/", "Crème brûlée", ".cxr"},
                      SplitCase{"", "", "", "", ""}));

TEST(SplitPath, CutsEachPartTo255BytesInsideItsBuffer)
{
    const std::string longName(300, 'n');
    const std::string path = "/" + std::string(300, 'f') + "/" + longName + "." + std::string(300, 'e');
    // Each buffer has 8 spare bytes that must still hold 'G' afterwards, which shows any write
    // past the documented size.
    char drive[3 + 8], folder[256 + 8], name[256 + 8], ext[256 + 8];
    // In the loop the arrays are plain char pointers without a size, so the drive is recognised by
    // its address to choose 3 or 256.
    for (char *b : {drive, folder, name, ext})
        std::memset(b, 'G', 8 + (b == drive ? 3 : 256));
    SplitPath(path.c_str(), drive, folder, name, ext);
    EXPECT_EQ(std::strlen(folder), 255u);
    EXPECT_EQ(std::strlen(name), 255u);
    EXPECT_EQ(std::strlen(ext), 255u);
    EXPECT_EQ(std::string(drive), "");
    for (int i = 0; i < 8; ++i) {
        ASSERT_EQ(drive[3 + i], 'G');
        ASSERT_EQ(folder[256 + i], 'G');
        ASSERT_EQ(name[256 + i], 'G');
        ASSERT_EQ(ext[256 + i], 'G');
    }
}

TEST(SplitPath, LeavesOutThePartsWithoutABuffer)
{
    char name[256];
    EXPECT_EQ(SplitPath("/a/b.c", nullptr, nullptr, name, nullptr), 0);
    EXPECT_STREQ(name, "b");
    // A null path counts as an empty one: the call returns 0 and name, which still held "b", is
    // cleared.
    EXPECT_EQ(SplitPath(nullptr, nullptr, nullptr, name, nullptr), 0);
    EXPECT_STREQ(name, "");
}

class MkFolderTest : public ::testing::Test {
protected:
    // Gives the library the path as bytes in the local file name encoding, while IsFolder checks
    // through Qt, independently of the library.
    std::string Path(const char *rest) const { return QFile::encodeName(dir.path()).toStdString() + rest; }
    bool IsFolder(const char *rest) const { return QFileInfo(dir.path() + rest).isDir(); }
    QTemporaryDir dir;
};

TEST_F(MkFolderTest, TakesTheLastPartForAFileName)
{
    EXPECT_EQ(MkFolder(Path("/a/b").c_str()), 0);
    EXPECT_TRUE(IsFolder("/a"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/a/b"));
}

TEST_F(MkFolderTest, CreatesEveryLevelOfAPathEndingInASeparator)
{
    EXPECT_EQ(MkFolder(Path("/x/y/z/").c_str()), 0);
    EXPECT_TRUE(IsFolder("/x/y/z"));
}

TEST_F(MkFolderTest, TakesABackslashForASeparator)
{
    // After the backslashes are taken as separators, r is the last part and counts as a file name,
    // so only p and q are created.
    EXPECT_EQ(MkFolder(Path("/p\\q\\r").c_str()), 0);
    EXPECT_TRUE(IsFolder("/p/q"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/p/q/r"));
}

TEST_F(MkFolderTest, IgnoresWhatCannotBeCreated)
{
    // A plain file stands where a folder is needed, so sub cannot be created beneath it; MkFolder
    // still returns 0, which means its result does not tell whether the folder exists.
    QFile file(dir.path() + "/file");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(MkFolder(Path("/file/sub/").c_str()), 0);
    EXPECT_EQ(MkFolder(Path("/a/").c_str()), 0);
    EXPECT_EQ(MkFolder(Path("/a/").c_str()), 0); // exists already
    EXPECT_EQ(MkFolder(nullptr), 0);
    EXPECT_TRUE(IsFolder("/a"));
}

} // namespace
