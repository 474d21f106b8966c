// Path texts taken apart and put together (Linux paths, and the Windows texts the
// system's data may still carry), file deletion and lookups of system-named files.
#include "CommonTestSupport.h"

#include "common/FilesAndPaths.h"

#include <QFile>

using namespace GlobalX;

namespace {
// Creates the file, or empties an existing one, and leaves one byte in it. The QFile closes on
// return, so the caller finds a finished file. ASSERT_TRUE needs a void function and leaves only
// this helper: after a failed open the calling test runs on.
void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}
} // namespace

TEST(PathTexts, BaseNameExtensionAndFolder)
{
    // Each row cuts one path three ways. The extension starts after the last dot of the last name,
    // so "archive.tar.gz" gives "archive.tar" and "gz", while the dot in "my.dir" stands before
    // the last separator and does not count. A colon ends a folder too: "C:report.txt" lies in
    // "C:". The Linux root keeps its slash, but "C:\b.txt" gives "C:" without a backslash.
    struct Case {
        QString path, base, extension, folder;
    } cases[] = {
        {"/home/ann/Food list.cxb", "Food list", "cxb", "/home/ann"},
        {"/home/my.dir/readme", "readme", "", "/home/my.dir"},
        {"archive.tar.gz", "archive.tar", "gz", ""},
        {"/data/", "", "", "/data"},
        {"/report.txt", "report", "txt", "/"},
        {"name.", "name", "", ""},
        {"C:\\Data\\Food list.CXB", "Food list", "CXB", "C:\\Data"},
        {"C:\\my.dir\\readme", "readme", "", "C:\\my.dir"},
        {"C:report.txt", "report", "txt", "C:"},
        {"C:\\Data\\", "", "", "C:\\Data"},
        {"\\\\server\\share\\file.txt", "file", "txt", "\\\\server\\share"},
        {"C:\\b.txt", "b", "txt", "C:"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FileBaseName(c.path), c.base) << c.path.toStdString();
        EXPECT_EQ(FileExtension(c.path), c.extension) << c.path.toStdString();
        EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path.toStdString();
    }
    EXPECT_EQ(FileBaseName("   "), "");
    // Positions count from 1, and 0 means none: in "/a/b.txt" the dot is the fifth character and
    // the last separator the third. A forward slash counts for LastBackslashPosition as well.
    EXPECT_EQ(ExtensionDotPosition("/a.b/c"), 0);
    EXPECT_EQ(ExtensionDotPosition("/a/b.txt"), 5);
    EXPECT_EQ(LastBackslashPosition("/a/b.txt"), 3);
    EXPECT_EQ(LastBackslashPosition("b.txt"), 0);
}

TEST(PathTexts, MakeFilePath)
{
    // The folder is trimmed and gets a separator only if it does not end in one, in the style it
    // already uses. A blank extension adds no dot.
    EXPECT_EQ(MakeFilePath("  /data  ", "Foods", "CXB"), "/data/Foods.CXB");
    EXPECT_EQ(MakeFilePath("/data/", "Foods", ""), "/data/Foods");
    EXPECT_EQ(MakeFilePath(" C:\\Data ", "Foods", "CXB"), "C:\\Data\\Foods.CXB");
    EXPECT_EQ(MakeFilePath("C:\\Data\\", "Foods", " "), "C:\\Data\\Foods");
    EXPECT_EQ(MakeFilePath("/data", "/Foods", "x"), "/data//Foods.x") << "the name is used as given";
    CommonTest::ExpectReports reports;
    // A blank name is reported and still joined as it is, so the result ends in the space.
    EXPECT_EQ(MakeFilePath("/data", " ", ""), "/data/ ");
    EXPECT_TRUE(reports.Has("A-GL0911"));
}

TEST(PathTexts, ServerPathsAreNoFilePaths)
{
    CommonTest::ExpectReports reports;
    EXPECT_EQ(FileBaseName("cxserver::sql01.Clinic"), "");
    EXPECT_TRUE(reports.Has("A-GX82738271837"));
    EXPECT_EQ(FolderOfPath("\\b.txt"), "");
    EXPECT_TRUE(reports.Has("A-GL9091"));
}

TEST(Files, ExistsDeleteAndFolderOfFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.txt");
    touch(file);
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(""));
    EXPECT_EQ(FolderOfFile(file), dir.path());
    EXPECT_EQ(ShortFileName(file), "a.txt");
    // This one looks at the disk: a missing file throws, where the text cuts above accept names
    // that exist nowhere.
    EXPECT_THROW(ShortFileName(dir.filePath("missing")), CxError);

    QFile::setPermissions(file, QFileDevice::ReadOwner);
    DeleteFile(file);
    EXPECT_FALSE(FileExists(file)) << "read-only files are deleted too";
    // Deleting a file that is already gone must pass quietly; an exception here would fail the
    // test.
    DeleteFile(file);

    touch(dir.filePath("x1.tmp"));
    touch(dir.filePath("x2.TMP"));
    touch(dir.filePath("keep.txt"));
    // The pattern matches in any letter case, so it takes "x2.TMP" too.
    DeleteFile(dir.filePath("*.tmp"));
    EXPECT_FALSE(FileExists(dir.filePath("x1.tmp")));
    EXPECT_FALSE(FileExists(dir.filePath("x2.TMP")));
    EXPECT_TRUE(FileExists(dir.filePath("keep.txt")));
    DeleteFile(dir.filePath("*.tmp"));

    // A missing folder, unlike a missing file, is an error.
    try {
        DeleteFile(dir.filePath("nowhere/a.txt"));
        FAIL() << "missing folder accepted";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::PathNotFound);
    }
}

TEST(Files, SystemNamedFilesAreFoundInAnyCase)
{
    QTemporaryDir dir;
    touch(dir.filePath("NUTRIENTS.mdb"));
    QDir(dir.path()).mkdir("data");
    EXPECT_EQ(LocateNamedFile(dir.path(), "Nutrients.MDB"), dir.filePath("NUTRIENTS.mdb"));
    EXPECT_EQ(LocateNamedFile(dir.path(), "Data"), dir.filePath("data"));
    EXPECT_EQ(LocateNamedFile(dir.path(), "cx.ini"), "");
    // Both spellings now stand side by side, which needs a file system that tells case apart.
    touch(dir.filePath("Nutrients.MDB"));
    EXPECT_EQ(LocateNamedFile(dir.path(), "Nutrients.MDB"), dir.filePath("Nutrients.MDB")) << "exact name first";
}
