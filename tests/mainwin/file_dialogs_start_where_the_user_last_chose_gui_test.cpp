// The main window's file dialogs (print to PDF, the imports) start where the
// user last chose a file in a dialog of that title, else in the user's
// documents folder: never in whatever folder the program was started from. A
// folder the command names itself is kept.
#include "../common/CommonTestSupport.h"

#include "common/FilesAndPaths.h"
#include "mainwin/CommonDialog.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace file_dialogs_start_where_the_user_last_chose {
namespace {

class FileDialogStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = CommonDialog::SetRunner([this](CommonDialog &dialog, bool, QWidget *) {
            startedIn << dialog.InitDir;
            return answer;
        });
    }
    void TearDown() override { CommonDialog::SetRunner(previous_); }

    static QString Show(const QString &title, const QString &initDir = {})
    {
        CommonDialog dialog;
        dialog.DialogTitle = title;
        dialog.InitDir = initDir;
        dialog.ShowSave(nullptr);
        return dialog.FileName;
    }

    CommonTest::SettingsSandbox settings;
    QTemporaryDir chosen;
    QStringList startedIn;
    QString answer;

private:
    CommonDialog::Runner previous_;
};

TEST_F(FileDialogStart, FirstInTheDocumentsFolderThenWhereTheUserLastChose)
{
    const QString pdf = QStringLiteral("Print to PDF File");
    Show(pdf);
    answer = chosen.filePath(QStringLiteral("Monday.pdf"));
    Show(pdf);
    answer.clear();
    Show(pdf);
    ASSERT_EQ(startedIn.size(), 3);
    EXPECT_EQ(startedIn[0], GlobalX::MyDocumentsFolder());
    EXPECT_NE(startedIn[0], QDir::currentPath());
    EXPECT_EQ(startedIn[1], GlobalX::MyDocumentsFolder()) << "a cancelled dialog remembers nothing";
    EXPECT_EQ(QDir(startedIn[2]), QDir(chosen.path()));
}

TEST_F(FileDialogStart, EachTitleRemembersItsOwnFolderAndANamedFolderIsKept)
{
    answer = chosen.filePath(QStringLiteral("Monday.pdf"));
    Show(QStringLiteral("Print to PDF File"));
    answer.clear();
    Show(QStringLiteral("Import From Cibolux Database"));
    const QString named = QDir::tempPath();
    Show(QStringLiteral("Print to PDF File"), named);
    ASSERT_EQ(startedIn.size(), 3);
    EXPECT_EQ(startedIn[1], GlobalX::MyDocumentsFolder());
    EXPECT_EQ(startedIn[2], named);
}

TEST_F(FileDialogStart, AFolderRemovedSinceStartsInTheDocumentsFolder)
{
    {
        QTemporaryDir gone;
        answer = gone.filePath(QStringLiteral("Monday.pdf"));
        Show(QStringLiteral("Print to PDF File"));
    }
    answer.clear();
    Show(QStringLiteral("Print to PDF File"));
    ASSERT_EQ(startedIn.size(), 2);
    EXPECT_EQ(startedIn[1], GlobalX::MyDocumentsFolder());
}

} // namespace
} // namespace file_dialogs_start_where_the_user_last_chose
