// The folder picker and the special folders: a cancel gives "", the documents and
// data folders exist when asked for (the data root is made), and a folder that
// cannot be had is a fatal report with the shell's status in its tag.
#include "tests/common/CommonTestSupport.h"

#include "common/ProductIdentity.h"
#include "ui/support/widgets/SHFolders.h"

#include <QWidget>

namespace UiSupportGuiTest {
namespace {

TEST(SpecialFolders, PickerIsTitledWithTheProductAndCancelGivesNothing)
{
    QWidget owner;
    for (const QString &chosen : {QStringLiteral("/home/someone/Databases"), QString()}) {
        QWidget *askedOwner = nullptr;
        QString askedTitle;
        SHFolders::SetFolderPickerForTests([&](QWidget *o, const QString &title) {
            askedOwner = o;
            askedTitle = title;
            return chosen;
        });
        EXPECT_EQ(SHFolders::BrowseForFolder(&owner), chosen);
        EXPECT_EQ(askedOwner, &owner);
        EXPECT_EQ(askedTitle, GlobalX::ProductTitle());
    }
    SHFolders::SetFolderPickerForTests(nullptr);
}

TEST(SpecialFolders, DocumentsAndDataFoldersExist)
{
    const QString previousRoot = GlobalX::DataRoot();
    QTemporaryDir dir;
    const QString missingRoot = dir.filePath(QStringLiteral("not/yet/there"));
    GlobalX::SetDataRootOverride(missingRoot);

    EXPECT_EQ(SHFolders::SpecialFolderPath(nullptr, SHFolders::CSIDL_PERSONAL), GlobalX::MyDocumentsFolder());
    for (int32_t csidl : {SHFolders::CSIDL_LOCAL_APPDATA, SHFolders::CSIDL_COMMON_APPDATA}) {
        SCOPED_TRACE(csidl);
        EXPECT_EQ(SHFolders::SpecialFolderPath(nullptr, csidl), missingRoot);
        EXPECT_TRUE(QFileInfo(missingRoot).isDir());
    }
    GlobalX::SetDataRootOverride(previousRoot);
}

TEST(SpecialFolders, FolderThatCannotBeHadIsFatalAndEmpty)
{
    const QString previousRoot = GlobalX::DataRoot();
    QTemporaryDir dir;
    // Below a plain file no folder can be made, not even by the administrator.
    const QString file = dir.filePath(QStringLiteral("plain"));
    QFile(file).open(QIODevice::WriteOnly);
    GlobalX::SetDataRootOverride(file + QStringLiteral("/data"));

    struct Case {
        int32_t csidl;
        const char *tag;
    };
    const Case cases[] = {
        {SHFolders::CSIDL_LOCAL_APPDATA, "F-GX98498433-1-0"},
        {SHFolders::CSIDL_COMMON_APPDATA, "F-GX98498433-1-0"},
        {99, "F-GX98498433--21470248"}, // E_INVALIDARG, cut at 20 characters
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.csidl);
        CommonTest::ExpectReports reports;
        EXPECT_EQ(SHFolders::SpecialFolderPath(nullptr, c.csidl), "");
        EXPECT_EQ(reports.Signatures().size(), 1);
        EXPECT_TRUE(reports.Has(QString::fromLatin1(c.tag))) << reports.Signatures().join(' ').toStdString();
    }
    GlobalX::SetDataRootOverride(previousRoot);
}

} // namespace
} // namespace UiSupportGuiTest
