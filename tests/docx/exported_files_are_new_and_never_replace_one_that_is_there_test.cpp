// The files handed to another program are new ones named after the document:
// a name that is taken moves on to the next number and the file there is left
// as it was, a link planted under the name is not followed, and a folder that
// is missing or may not be written gives the runtime's error and no file.
#include "docx/NewFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>
#include <unistd.h>

using namespace Docx;

namespace {

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

struct NameCase {
    QString document;
    QString file;
};

// Characters that a folder will not take become blanks, runs of blanks shrink to one, and blanks
// and dots at both ends go: "../../etc/passwd" becomes "etc passwd". If nothing is left the name
// is "Report", and 150 characters are cut to 100.
TEST(ExportedFileNames, AreTheDocumentsNameMadeFitForAFolder)
{
    const std::vector<NameCase> cases = {
        {QStringLiteral("Lemon Cake"), QStringLiteral("Lemon Cake")},
        {QStringLiteral("  Fish / chips: \"extra\"  "), QStringLiteral("Fish chips extra")},
        {QStringLiteral("a\\b*c?d<e>f|g"), QStringLiteral("a b c d e f g")},
        {QStringLiteral("Line\none\ttab"), QStringLiteral("Line one tab")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("etc passwd")},
        {QStringLiteral(".hidden"), QStringLiteral("hidden")},
        {QStringLiteral("Ends in dots..."), QStringLiteral("Ends in dots")},
        {QStringLiteral(""), QStringLiteral("Report")},
        {QStringLiteral(" / .. "), QStringLiteral("Report")},
        {QString(150, QLatin1Char('x')), QString(100, QLatin1Char('x'))},
    };
    for (const NameCase &c : cases)
        EXPECT_EQ(FileNameOfDocument(c.document), c.file) << c.document.toStdString();
}

TEST(ExportedFiles, AreNamedAfterTheDocumentAndNumberedWhenTaken)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Folder, name, extension without its dot, and content. The same call three times gives a
    // plain name first and then numbers from 2, so no "(1)" appears.
    const QString first = WriteNewFile(folder.path(), QStringLiteral("Lemon Cake"), QStringLiteral("docx"), "one");
    const QString second = WriteNewFile(folder.path(), QStringLiteral("Lemon Cake"), QStringLiteral("docx"), "two");
    const QString third = WriteNewFile(folder.path(), QStringLiteral("Lemon Cake"), QStringLiteral("docx"), "three");
    EXPECT_EQ(first, folder.filePath(QStringLiteral("Lemon Cake.docx")));
    EXPECT_EQ(second, folder.filePath(QStringLiteral("Lemon Cake (2).docx")));
    EXPECT_EQ(third, folder.filePath(QStringLiteral("Lemon Cake (3).docx")));
    // The files are read after all three writes, which shows that the later ones left the earlier
    // contents alone.
    EXPECT_EQ(Read(first), "one");
    EXPECT_EQ(Read(second), "two");
    EXPECT_EQ(Read(third), "three");
}

TEST(ExportedFiles, NeverFollowALinkPlantedUnderTheName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("target.txt"));
    {
        // The inner block closes the file, and so flushes it, before links are made to it.
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    ASSERT_TRUE(QFile::link(target, folder.filePath(QStringLiteral("Label.xlsx"))));
    // This link points to nothing. QFile::exists follows links and would call the name free, so a
    // writer that relied on such a check would create "nowhere" through the link.
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("nowhere")), folder.filePath(QStringLiteral("Label (2).xlsx"))));
    const QString path = WriteNewFile(folder.path(), QStringLiteral("Label"), QStringLiteral("xlsx"), "new");
    // Both links count as taken names, the dangling one too, so the file lands on number 3.
    EXPECT_EQ(path, folder.filePath(QStringLiteral("Label (3).xlsx")));
    EXPECT_EQ(Read(target), "kept");
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("nowhere"))));
    EXPECT_EQ(Read(path), "new");
}

TEST(ExportedFiles, AMissingFolderGivesPathNotFoundAndNoFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FileFailure failure;
    // A failure is told by an empty path, with the number and wording of the error in the optional
    // last argument.
    EXPECT_EQ(WriteNewFile(folder.filePath(QStringLiteral("gone")), QStringLiteral("Label"), QStringLiteral("docx"), "x",
                           &failure),
              QString());
    EXPECT_EQ(failure.number, 76);
    EXPECT_EQ(failure.description, QStringLiteral("Path not found"));
    // Cleared so that the next check cannot pass on the values of the previous failure.
    failure = {};
    // An empty folder name counts as a missing folder and does not fall back to the current
    // directory.
    EXPECT_EQ(WriteNewFile(QString(), QStringLiteral("Label"), QStringLiteral("docx"), "x", &failure), QString());
    EXPECT_EQ(failure.number, 76);
    // The missing folder is not created along the way.
    EXPECT_FALSE(QDir(folder.filePath(QStringLiteral("gone"))).exists());
}

TEST(ExportedFiles, AFolderThatMayNotBeWrittenGivesPermissionDenied)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Reading and entering stay allowed for everyone and writing for no one, so the failure comes
    // from creating the file and not from finding the folder.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                         QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    // The outcome is a plain number, 0 for the expected refusal and 1 for anything else, so that
    // it can be handed back through the helper that runs it with fewer rights.
    auto attempt = [&] {
        FileFailure failure;
        const QString path = WriteNewFile(folder.path(), QStringLiteral("Label"), QStringLiteral("docx"), "x", &failure);
        return path.isEmpty() && failure.number == 70 && failure.description == QStringLiteral("Permission denied") ? 0 : 1;
    };
    // Root is not held back by permission bits, so as root the attempt has to run with its rights
    // dropped; any other user can run it directly.
    const int result = ::geteuid() == 0 ? TestSupport::RunWithoutRightsIn(folder.path(), attempt) : attempt();
    if (result == 2)
        GTEST_SKIP() << "the rights could not be dropped";
    EXPECT_EQ(result, 0);
    // The right to write is given back because clearing out the temporary folder needs it if a
    // file is there after all.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST(ExportedFiles, AMovedFileLeavesItsSourceOnlyOnSuccess)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString source = folder.filePath(QStringLiteral("scratch.bin"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("sheet");
    }
    FileFailure failure;
    // The move fails before the source is touched, so the caller can try again with another
    // folder.
    EXPECT_EQ(MoveToNewFile(source, folder.filePath(QStringLiteral("gone")), QStringLiteral("Label"),
                            QStringLiteral("xlsx"), &failure),
              QString());
    EXPECT_EQ(failure.number, 76);
    EXPECT_TRUE(QFile::exists(source));
    const QString path = MoveToNewFile(source, folder.path(), QStringLiteral("Label"), QStringLiteral("xlsx"));
    EXPECT_EQ(path, folder.filePath(QStringLiteral("Label.xlsx")));
    EXPECT_EQ(Read(path), "sheet");
    // After a successful move the content exists under the new name alone.
    EXPECT_FALSE(QFile::exists(source));
}

} // namespace
