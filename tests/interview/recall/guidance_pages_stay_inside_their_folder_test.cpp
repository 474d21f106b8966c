// The guidance pages: the folder comes from the setting or lies beside the
// program, the pages the program names are found in any letter case, and a page
// a link names is opened only when it lies inside the folder, however the link
// climbs out of it.
#include "tests/common/CommonTestSupport.h"
#include "tests/common/PrintQString.h"

#include "interview/recall/GuidancePages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace GuidancePagesStayInsideTheirFolderTest {
namespace {

using RecallGuidance::LinkedPage;

// Lays out a study folder in a temporary directory and checks how the guidance folder and its
// pages are resolved within it. Existing pages, links between folders and names in other letter
// cases are put on disk first, because the results depend on what the file system holds. The
// program folder is overridden for each test, as both the default guidance folder and a relative
// setting start from it. An assertion that fails in this helper ends only the helper, and its
// caller goes on.
void writePage(const QString &path, const QByteArray &body = "<html><body>page</body></html>")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(body);
}

// A program folder of its own and a guidance folder inside a study folder,
// with a page beside the guidance folder that links must not reach.
class GuidanceFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(study_.isValid());
        // Read before the override below, so that TearDown can put back the value that was in
        // force.
        previousProgram_ = GlobalX::ProgramFolder();
        program_ = study_.path() + QStringLiteral("/program");
        folder_ = study_.path() + QStringLiteral("/guidance");
        ASSERT_TRUE(QDir().mkpath(program_));
        ASSERT_TRUE(QDir().mkpath(folder_ + QStringLiteral("/sub")));
        ASSERT_TRUE(QDir().mkpath(study_.path() + QStringLiteral("/elsewhere")));
        GlobalX::SetProgramFolderOverride(program_);
        writePage(folder_ + QStringLiteral("/pass_2.htm"));
        writePage(folder_ + QStringLiteral("/sub/page.htm"));
        writePage(study_.path() + QStringLiteral("/secret.htm"), "<html><body>secret</body></html>");
        writePage(study_.path() + QStringLiteral("/elsewhere/secret.htm"), "<html><body>secret</body></html>");
        // Links inside the folder that lead out of it.
        ASSERT_TRUE(QFile::link(study_.path() + QStringLiteral("/secret.htm"), folder_ + QStringLiteral("/leak.htm")));
        // The first argument is the target and the second the link's name: "out" looks like a
        // subfolder of the guidance folder but leads to its neighbour.
        ASSERT_TRUE(QFile::link(study_.path() + QStringLiteral("/elsewhere"), folder_ + QStringLiteral("/out")));
        // This link stays inside the folder, so a page reached through it must still open; being a
        // link is not in itself a reason to refuse.
        ASSERT_TRUE(QFile::link(folder_ + QStringLiteral("/sub"), folder_ + QStringLiteral("/within")));
        // Works only once the folder exists, as canonicalFilePath gives an empty text for a
        // missing path. It also resolves links above the folder, such as a temporary directory
        // that is itself reached through one.
        root_ = QFileInfo(folder_).canonicalFilePath();
    }
    void TearDown() override { GlobalX::SetProgramFolderOverride(previousProgram_); }

    void StoreFolder(const QString &text)
    {
        Win32API::WriteSetting(QStringLiteral("Interview"), QStringLiteral("GuidanceFolder"), Variant(text));
    }

    CommonTest::SettingsSandbox settings_;
    QTemporaryDir study_;
    QString previousProgram_;
    QString program_;
    QString folder_;
    // The folder as the file system names it.
    QString root_;
};

TEST_F(GuidanceFolders, TheFolderIsTheSettingElseZe2007BesideTheProgram)
{
    EXPECT_EQ(RecallGuidance::GuidanceFolder(), program_ + QStringLiteral("/ze2007")) << "named even when missing";
    // From here on the folder exists under another spelling, and the name found on disk replaces
    // the lower-case default. The two checks depend on this order.
    ASSERT_TRUE(QDir().mkpath(program_ + QStringLiteral("/ZE2007")));
    EXPECT_EQ(RecallGuidance::GuidanceFolder(), program_ + QStringLiteral("/ZE2007")) << "copied from Windows";

    // A blank setting counts as none, a trailing slash is dropped, and a relative path starts at
    // the program folder, so "pages" becomes "pages" beside the program's other files.
    const struct {
        const char *stored;
        QString folder;
    } cases[] = {
        {"", program_ + QStringLiteral("/ZE2007")},
        {"   ", program_ + QStringLiteral("/ZE2007")},
        {"/srv/study/pages", QStringLiteral("/srv/study/pages")},
        {"/srv/study/pages/", QStringLiteral("/srv/study/pages")},
        {"pages", program_ + QStringLiteral("/pages")},
    };
    for (const auto &c : cases) {
        StoreFolder(QLatin1String(c.stored));
        EXPECT_EQ(RecallGuidance::GuidanceFolder(), c.folder) << c.stored;
    }
}

TEST_F(GuidanceFolders, PassAndStartPagesAreFoundInAnyLetterCase)
{
    EXPECT_EQ(RecallGuidance::PassPage(folder_, 2), folder_ + QStringLiteral("/pass_2.htm"));
    EXPECT_EQ(RecallGuidance::PassPage(folder_, 3), folder_ + QStringLiteral("/pass_3.htm")) << "missing: its own name";
    EXPECT_EQ(RecallGuidance::StartPage(folder_), folder_ + QStringLiteral("/default.htm"));
    // Written only after the checks for missing pages. With a file present, the answer takes the
    // spelling on disk, so "Pass_3.HTM" replaces the built name "pass_3.htm".
    writePage(folder_ + QStringLiteral("/Pass_3.HTM"));
    writePage(folder_ + QStringLiteral("/DEFAULT.htm"));
    EXPECT_EQ(RecallGuidance::PassPage(folder_, 3), folder_ + QStringLiteral("/Pass_3.HTM"));
    EXPECT_EQ(RecallGuidance::StartPage(folder_), folder_ + QStringLiteral("/DEFAULT.htm"));
}

TEST_F(GuidanceFolders, ALinkOpensOnlyPagesInsideTheFolder)
{
    // A link gets ".htm" added and is placed below the folder even if it starts with a slash, so
    // "/etc/passwd" is etc/passwd.htm inside it. The ending also turns ".." into the plain file
    // name "...htm". A page need not exist to be accepted, as pass_4 shows, and a path may leave
    // the folder and come back.
    const struct {
        // Links on disk are followed before ".." is applied: "out/../secret" goes to "elsewhere"
        // and up to the study folder, although tidying the text alone would leave it inside.
        // "guidance-copy" is refused because sharing the first letters of the folder's name is not
        // being inside it.
        const char *link;
        // Below the folder; empty when the link is refused.
        const char *page;
    } cases[] = {
        {"pass_2", "pass_2.htm"},
        {"pass_4", "pass_4.htm"},
        {"start", "start.htm"},
        {"", ".htm"},
        {"sub/page", "sub/page.htm"},
        {"sub/../pass_2", "pass_2.htm"},
        {"within/page", "sub/page.htm"},
        {"/etc/passwd", "etc/passwd.htm"},
        {"PASS_2", "pass_2.htm"},
        {"../secret", nullptr},
        {"../../secret", nullptr},
        {"sub/../../secret", nullptr},
        {"missing/../../secret", nullptr},
        {"leak", nullptr},
        {"LEAK", nullptr},
        {"out/secret", nullptr},
        {"out/../secret", nullptr},
        {"../guidance/pass_2", "pass_2.htm"},
        {"../guidance-copy/pass_2", nullptr},
        {"..", "...htm"},
    };
    for (const auto &c : cases) {
        const std::optional<QString> page = LinkedPage(folder_, QLatin1String(c.link));
        // A null page marks a refusal. The loop moves on here because there is no result to
        // compare.
        if (!c.page) {
            EXPECT_FALSE(page.has_value()) << c.link << " opened " << page.value_or(QString()).toStdString();
            continue;
        }
        // Ends the test if there is no value, since the next line dereferences the optional.
        ASSERT_TRUE(page.has_value()) << c.link;
        // Compared with the resolved root, not folder_, because LinkedPage returns the path with
        // its links followed; "within/page" therefore comes back as sub/page.htm.
        EXPECT_EQ(*page, root_ + QLatin1Char('/') + QLatin1String(c.page)) << c.link;
    }
}

TEST_F(GuidanceFolders, AFolderThatDoesNotExistStillHoldsItsLinksIn)
{
    const QString missing = study_.path() + QStringLiteral("/not-yet");
    // The missing folder has no canonical path, so its existing parent is resolved and the name
    // added to that.
    const QString resolved = QFileInfo(study_.path()).canonicalFilePath() + QStringLiteral("/not-yet");
    EXPECT_EQ(LinkedPage(missing, QStringLiteral("pass_1")), resolved + QStringLiteral("/pass_1.htm"));
    EXPECT_EQ(LinkedPage(missing, QStringLiteral("../secret")), std::nullopt);
    // This page does exist, but in a neighbouring folder; being on disk does not make it
    // acceptable.
    EXPECT_EQ(LinkedPage(missing, QStringLiteral("../guidance/pass_2")), std::nullopt);
}

} // namespace
} // namespace GuidancePagesStayInsideTheirFolderTest
