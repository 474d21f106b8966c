// Creating a database from the standard template and choosing one to open, with a
// stand-in for the file dialogs: what is copied, what is refused and said, and
// which folder is remembered for the next time.
#include "tests/common/CommonTestSupport.h"

#include "dbadmin/GetDBDlg.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

const QByteArray kTemplateBytes("SQLite format 3\0template", 24);

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Shown text with the box's wrapping undone: "\n\n" before the detail, blanks for the wraps.
QString plain(const GlobalX::ComposedMessage &box)
{
    QString text = box.text;
    text.replace("\r\n\r\n", "\n\n");
    text.replace('\r', ' ');
    return text;
}

// A program folder of its own with a templates folder, fresh settings and a
// presenter that answers every box.
class DatabaseDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(program_.filePath("Templates"));
        QDir().mkpath(work_.filePath("Databases"));
        GlobalX::SetProgramFolderOverride(program_.path());
    }
    void TearDown() override { GlobalX::SetProgramFolderOverride({}); }

    void InstallTemplate(const QString &name = GetDBDlg::StandardTemplateName)
    {
        writeFile(program_.filePath("Templates/" + name), kTemplateBytes);
    }
    QString Work(const QString &name) const { return work_.filePath(name); }
    QString LastDBFolder() const
    {
        return Win32API::ReadSetting("General", "LastDBFolder", Variant(QString("unset")), Win32API::SettingType::Text);
    }
    QStringList WorkFiles(const QString &folder = "Databases") const
    {
        return QDir(work_.filePath(folder)).entryList(QDir::Files);
    }

    CommonTest::SettingsSandbox settings_;
    CommonTest::AnswerBoxes boxes_{GlobalX::Msg::ResultOK};
    QTemporaryDir program_;
    QTemporaryDir work_;
};

// The chooser's calls and its one answer.
struct StubChooser {
    explicit StubChooser(QString answer) : answer_(std::move(answer))
    {
        previous_ = GetDBDlg::SetFileChooser([this](bool isNew, QWidget *, const QString &folder, const QString &filter) {
            calls.push_back({isNew, folder, filter});
            return answer_;
        });
    }
    ~StubChooser() { GetDBDlg::SetFileChooser(previous_); }

    struct Call {
        bool isNew;
        QString folder;
        QString filter;
    };
    std::vector<Call> calls;

private:
    QString answer_;
    GetDBDlg::FileChooser previous_;
};

} // namespace

TEST_F(DatabaseDialogs, CreateCopiesTheTemplateAndAddsTheExtension)
{
    InstallTemplate();
    struct Case {
        const char *given;
        const char *created;
    };
    const Case cases[] = {
        {"Databases/Diet", "Databases/Diet.CXB"},
        {"Databases/Lunch.cxb", "Databases/Lunch.cxb"},
        {"Databases/Menus.MVB", "Databases/Menus.MVB"},
        {"Databases/Week 1.2", "Databases/Week 1.2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(GetDBDlg::CreateDB(Work(c.given)), Work(c.created));
        EXPECT_EQ(contentOf(Work(c.created)), kTemplateBytes);
        EXPECT_TRUE(QFileInfo(Work(c.created)).isWritable());
    }
    EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(DatabaseDialogs, ATemplateFromWindowsIsFoundInAnyLetterCase)
{
    InstallTemplate("AUSTRALIA - standard.cxt");
    EXPECT_EQ(GetDBDlg::CreateDB(Work("Databases/Diet")), Work("Databases/Diet.CXB"));
    EXPECT_EQ(contentOf(Work("Databases/Diet.CXB")), kTemplateBytes);
}

TEST_F(DatabaseDialogs, AnExistingFileIsRefusedAndKept)
{
    InstallTemplate();
    writeFile(Work("Databases/Diet.CXB"), "my own data");
    // "Diet" becomes "Diet.CXB", which exists: it is refused as well.
    for (const char *given : {"Databases/Diet.CXB", "Databases/Diet"}) {
        SCOPED_TRACE(given);
        boxes_.boxes.clear();
        EXPECT_EQ(GetDBDlg::CreateDB(Work(given)), "");
        ASSERT_EQ(boxes_.boxes.size(), 1u);
        EXPECT_EQ(plain(boxes_.boxes[0]), "A file with this name already exists.");
        EXPECT_EQ(contentOf(Work("Databases/Diet.CXB")), "my own data");
    }
}

TEST_F(DatabaseDialogs, AMissingTemplateIsAConfigurationError)
{
    EXPECT_EQ(GetDBDlg::CreateDB(Work("Databases/Diet")), "");
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(plain(boxes_.boxes[0]), "Configuration Error: no database templates are available.");
    EXPECT_EQ(boxes_.boxes[0].Icon(), GlobalX::Msg::Critical);
    EXPECT_TRUE(WorkFiles().isEmpty());
}

TEST_F(DatabaseDialogs, AFailedCopyIsShownWithItsReason)
{
    InstallTemplate();
    const QString path = Work("No such folder/Diet.CXB");
    EXPECT_EQ(GetDBDlg::CreateDB(path), "");
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    const QString shown = plain(boxes_.boxes[0]);
    EXPECT_TRUE(shown.startsWith("Unable to create database " + path + "\n\n")) << shown.toStdString();
    EXPECT_GT(shown.size(), QString("Unable to create database " + path + "\n\n").size());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(DatabaseDialogs, CancellingEitherDialogGivesNothing)
{
    InstallTemplate();
    for (bool isNew : {true, false}) {
        StubChooser chooser("");
        EXPECT_EQ(GetDBDlg::GetDB(isNew), "");
        ASSERT_EQ(chooser.calls.size(), 1u);
        EXPECT_EQ(chooser.calls[0].isNew, isNew);
    }
    EXPECT_EQ(LastDBFolder(), "unset");
    EXPECT_TRUE(WorkFiles().isEmpty());
    EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(DatabaseDialogs, OpeningReturnsTheChosenFileAndRemembersItsFolder)
{
    StubChooser chooser(Work("Databases/Diet.CXB"));
    EXPECT_EQ(GetDBDlg::GetDB(false), Work("Databases/Diet.CXB"));
    EXPECT_EQ(LastDBFolder(), Work("Databases"));
    ASSERT_EQ(chooser.calls.size(), 1u);
    EXPECT_EQ(chooser.calls[0].folder, Win32API::DefaultFolder());
    EXPECT_TRUE(chooser.calls[0].filter.contains("*.cxb"));
    EXPECT_TRUE(chooser.calls[0].filter.contains("*.cxc"));

    // The next dialog starts where the last one ended.
    GetDBDlg::GetDB(false);
    EXPECT_EQ(chooser.calls[1].folder, Work("Databases"));
}

TEST_F(DatabaseDialogs, ANewDatabaseIsTheTemplateUnderTheChosenName)
{
    InstallTemplate();
    StubChooser chooser(Work("Databases/Diet"));
    EXPECT_EQ(GetDBDlg::GetDB(true), Work("Databases/Diet.CXB"));
    EXPECT_EQ(contentOf(Work("Databases/Diet.CXB")), kTemplateBytes);
    EXPECT_EQ(LastDBFolder(), Work("Databases"));
    ASSERT_EQ(chooser.calls.size(), 1u);
    EXPECT_TRUE(chooser.calls[0].filter.contains("*.cxb"));
    EXPECT_FALSE(chooser.calls[0].filter.contains("*.cxc"));

    // The same name again is refused, and the folder stays as it was.
    Win32API::WriteSetting("General", "LastDBFolder", Variant(work_.path()));
    EXPECT_EQ(GetDBDlg::GetDB(true), "");
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(plain(boxes_.boxes[0]), "A file with this name already exists.");
    EXPECT_EQ(LastDBFolder(), work_.path());
}

TEST_F(DatabaseDialogs, AChosenCabinetGoesToTheInstaller)
{
    writeFile(Work("Databases/Foods.CXC"), "MSCF");
    StubChooser chooser(Work("Databases/Foods.CXC"));
    EXPECT_EQ(GetDBDlg::GetDB(false), "");
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(boxes_.boxes[0].text, "Components not installed");
    EXPECT_EQ(boxes_.boxes[0].title, "Cibolux Cabinet Installer");
    EXPECT_EQ(LastDBFolder(), "unset");
}

TEST_F(DatabaseDialogs, AForgottenLastFolderFallsBackToTheDefaultFolder)
{
    Win32API::WriteSetting("General", "LastDBFolder", Variant(Work("Gone")));
    StubChooser chooser("");
    GetDBDlg::GetDB(false);
    ASSERT_EQ(chooser.calls.size(), 1u);
    EXPECT_EQ(chooser.calls[0].folder, Win32API::DefaultFolder());
    EXPECT_FALSE(Win32API::DefaultFolder().isEmpty());
}

TEST_F(DatabaseDialogs, TheRealDialogsCarryTheirTitlesAndStartFolder)
{
    InstallTemplate();
    writeFile(Work("Databases/Diet.CXB"), "my own data");
    Win32API::WriteSetting("General", "LastDBFolder", Variant(Work("Databases")));
    struct Case {
        bool isNew;
        const char *title;
        QFileDialog::AcceptMode mode;
        const char *typed;
        const char *result;
    };
    const Case cases[] = {
        {false, "Open Database", QFileDialog::AcceptOpen, "Diet.CXB", "Databases/Diet.CXB"},
        {true, "Save New Database As", QFileDialog::AcceptSave, "Lunch", "Databases/Lunch.CXB"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        QString seenTitle;
        QString seenFolder;
        QFileDialog::AcceptMode seenMode = QFileDialog::AcceptOpen;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seenTitle = dialog->windowTitle();
            seenFolder = dialog->directory().absolutePath();
            seenMode = dialog->acceptMode();
            auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            QTest::keyClicks(name, QString::fromUtf8(c.typed));
            QTest::keyClick(name, Qt::Key_Return);
        });
        EXPECT_EQ(GetDBDlg::GetDB(c.isNew), Work(c.result));
        EXPECT_EQ(seenTitle, c.title);
        EXPECT_EQ(seenMode, c.mode);
        EXPECT_EQ(seenFolder, QDir(Work("Databases")).absolutePath());
    }
    EXPECT_EQ(contentOf(Work("Databases/Lunch.CXB")), kTemplateBytes);
    EXPECT_TRUE(boxes_.boxes.empty());
}
