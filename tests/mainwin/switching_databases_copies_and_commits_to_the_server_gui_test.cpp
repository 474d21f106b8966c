// The open database copied to a file (a cabinet for ".cxc", whatever the
// capitals, a plain copy otherwise) and the end of an interview on a web
// database: the document saved, the server commit, the recovery keys cleared,
// and a fresh server database for the next interview. Cabinets are real: the
// program's builder writes them, the calculation library reads them back.
#include "KeptCabinetBuilds.h"
#include "ShippedDatabaseWindow.h"

#include "calcbinding/CalcLib.h"
#include "common/SettingsStore.h"
#include "mainwin/MainWinDatabaseCommands.h"
#include "session/CabinetSetup.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace SwitchingDatabasesCopyTest {
namespace {

using namespace MainWinDocumentTest;

const QString kGeneral = QStringLiteral("General");

// An unreadable or missing file gives the same empty array as an empty one. Comparisons made with
// it are therefore paired with a check that the expected bytes are not empty, or look for a header
// at the start.
QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A web database's server: what it was asked and how it answers.
class FakeServer : public MainWinDatabaseCommands {
public:
    bool web = true;
    bool commits = true;
    // Left empty, this makes CreateCXZDatabase answer with failure; a test that wants the next
    // interview to open puts the path of an existing file here.
    QString newDatabase;
    QStringList calls;
    bool IsWebDatabase(DBCC &) override { return web; }
    // The call is noted before the outcome is given, so a refused commit appears in the list just
    // as a successful one does.
    void SaveChangesToWeb(DBCC &, bool &success, QWidget *) override
    {
        calls << QStringLiteral("commit");
        success = commits;
    }
    // The caller's path is overwritten even when creation fails: with newDatabase empty it gets an
    // empty path and success is false.
    void CreateCXZDatabase(DBCC &, QString &path, bool &success) override
    {
        calls << QStringLiteral("create");
        path = newDatabase;
        success = !newDatabase.isEmpty();
    }
};

// Puts the window on a fake server and lets a test set the server's answers before it acts.
// GoogleTest builds a new fixture for each test, so the call list starts empty and both flags
// start true; a test that acts in several rounds has to clear the list itself.
class CopiesAndCommits : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
        ShippedDatabaseWindow::SetUp();
        SetMainWinDatabaseCommands(server_);
    }
    // The base goes first, so that whatever it runs while taking the window down still finds the
    // fakes in place. The hooks are global and would otherwise carry over into the next test, so
    // both are reset even though only one test sets the installation.
    void TearDown() override
    {
        ShippedDatabaseWindow::TearDown();
        SetMainWinDatabaseCommands(nullptr);
        SetHelpAndInstallation(nullptr);
    }
    // The fallback text keeps an absent key apart from one that holds an empty string: a
    // comparison with QString() fails when the fallback comes back.
    static QString Setting(const QString &name)
    {
        return Win32API::ReadSetting(kGeneral, name, Variant(QStringLiteral("<missing>")), 8);
    }
    void WriteRecoveryKeys()
    {
        Win32API::WriteSetting(kGeneral, QStringLiteral("RecoverDBPath"), Variant(path_));
        Win32API::WriteSetting(kGeneral, QStringLiteral("RecoverType"), Variant(QStringLiteral("APPWINDOW")));
    }
    // A new document, named in the Save As dialog when it is saved (or not,
    // when the dialog is cancelled).
    void Interview(const QString &name, bool saveAsCancelled = false)
    {
        bool cancel = false;
        window_->CreateNew(kRecipe, cancel);
        // Nothing is saved here. The answer only waits in saveAs_ until the code under test opens
        // the dialog, so a test can still change settings or server answers between this call and
        // the save.
        saveAs_.name = name;
        saveAs_.cancel = saveAsCancelled;
    }

    // Being a member, it is constructed before SetUp and destroyed after TearDown, so it spans the
    // window's whole life and not just the test body.
    CommonTest::SettingsSandbox settings_;
    std::shared_ptr<FakeServer> server_ = std::make_shared<FakeServer>();
};

TEST_F(CopiesAndCommits, ACxcCopyIsACabinetOfTheDatabaseAndAnyOtherNameAPlainCopy)
{
    auto installation = std::make_shared<KeptCabinetBuilds::KeptBuilds>();
    SetHelpAndInstallation(installation);
    struct Case {
        const char *name;
        bool cabinet;
    };
    const Case cases[] = {{"Foods.cxc", true}, {"Foods 2.CXC", true}, {"Foods 3.Cxc", true},
                          {"Foods.cxb", false}, {"Foods.bak", false},  {"Foods", false}};
    for (const Case &c : cases) {
        const QString target = folder_.Path(QLatin1String(c.name));
        // The builder's record outlives a round. Without this, "Foods.cxb" would still see the
        // bytes packed for "Foods 3.Cxc" and fail its check that no cabinet was made.
        installation->packed.clear();
        window_->CopyDatabaseToFile(target);
        EXPECT_TRUE(window_->isEnabled()) << c.name;
        EXPECT_FALSE(window_->DB()->iserror()) << c.name << ": the database is open again";
        if (c.cabinet) {
            ASSERT_FALSE(installation->packed.isEmpty()) << c.name;
            QTemporaryDir out;
            // Starts at a value other than the expected 0, so an extraction that never sets the
            // code cannot pass.
            int16_t code = -1;
            QString text;
            CalcLib::CABExtract(target, out.path() + QLatin1Char('/'), code, text);
            EXPECT_EQ(code, 0) << c.name << ": " << text.toStdString();
            // The path inside the cabinet does not follow the target's name: "Foods.cxc" and
            // "Foods 2.CXC" both unpack to this same entry.
            const QString extracted = QDir(out.path()).filePath(QStringLiteral("Databases/Kitchen.CXB"));
            // Compared with the bytes handed to the builder, not with the file at path_, which the
            // reopened session may have written to since.
            EXPECT_EQ(Bytes(extracted), installation->packed) << c.name;
            EXPECT_TRUE(installation->packed.startsWith("SQLite format 3")) << c.name;
        } else {
            EXPECT_TRUE(installation->packed.isEmpty()) << c.name << ": no cabinet made";
            // The session writes to its file again once reopened: the copy is
            // the database as it was, a database file of the same size.
            EXPECT_TRUE(Bytes(target).startsWith("SQLite format 3")) << c.name;
            EXPECT_EQ(QFileInfo(target).size(), QFileInfo(path_).size()) << c.name;
        }
    }
}

TEST_F(CopiesAndCommits, TheCommitClearsTheRecoveryKeysWhateverItsOutcome)
{
    // The failing commit is the round that matters most: the document must still be saved and both
    // keys emptied although SaveToServer returns false. Each round saves under its own name
    // because both documents go into the same database.
    for (const bool commits : {true, false}) {
        Interview(commits ? QStringLiteral("Interview 7") : QStringLiteral("Interview 8"));
        WriteRecoveryKeys();
        server_->commits = commits;
        server_->calls.clear();
        EXPECT_EQ(window_->SaveToServer(), commits);
        EXPECT_EQ(server_->calls, QStringList{"commit"});
        EXPECT_FALSE(Doc()->isnew()) << "saved before the commit";
        EXPECT_EQ(Setting(QStringLiteral("RecoverDBPath")), QString()) << commits;
        EXPECT_EQ(Setting(QStringLiteral("RecoverType")), QString()) << commits;
    }
}

TEST_F(CopiesAndCommits, AnUnsavedDocumentIsNotCommittedAndKeepsItsRecoveryKeys)
{
    Interview(QStringLiteral("Interview 7"), true);
    WriteRecoveryKeys();
    // False alone would also fit a refused commit; the empty call list below shows that the
    // cancelled dialog stopped the work before the server was reached.
    EXPECT_FALSE(window_->SaveToServer());
    EXPECT_TRUE(server_->calls.isEmpty());
    EXPECT_EQ(Setting(QStringLiteral("RecoverType")), QStringLiteral("APPWINDOW"));
}

TEST_F(CopiesAndCommits, SaveAndCloseStartsTheNextInterviewOnlyAfterACommit)
{
    // A true copy of the open database, so that the window can really open what the fake server
    // hands out as new.
    const QString next = folder_.Path(QStringLiteral("Interview 9.CXB"));
    ASSERT_TRUE(QFile::copy(path_, next));
    server_->newDatabase = next;

    Interview(QStringLiteral("Interview 9"));
    server_->commits = false;
    // The expectations follow directly, without running the event loop, so the whole save, commit
    // and switch must be finished when the signal returns.
    emit Doc()->RequestSaveAndClose();
    EXPECT_EQ(server_->calls, QStringList{"commit"}) << "no new server database";
    EXPECT_EQ(window_->DB()->DatabasePath(), path_);

    // Interviews run in the editor's interview mode, which these documents lack.
    CommonTest::ExpectReports reports;
    Interview(QStringLiteral("Interview 10"));
    server_->commits = true;
    server_->calls.clear();
    emit Doc()->RequestSaveAndClose();
    // The order counts: a database is created only once the commit has succeeded, and the path
    // check below shows that the window then moved to it.
    EXPECT_EQ(server_->calls, QStringList({"commit", "create"}));
    EXPECT_EQ(window_->DB()->DatabasePath(), next);
    EXPECT_TRUE(reports.Has(QStringLiteral("A-MW87238723")));
    EXPECT_FALSE(reports.Has(QStringLiteral("A-MW983498433554")));
}

TEST_F(CopiesAndCommits, ANewServerDatabaseThatDoesNotOpenIsReportedAndTheInterviewStaysPut)
{
    const QString broken = folder_.Path(QStringLiteral("Interview 11.CXB"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a database");
    f.close();
    // The path is not empty, so the fake reports a successful creation and the failure can only
    // come from opening the file.
    server_->newDatabase = broken;

    CommonTest::ExpectReports reports;
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultNo);
    EXPECT_FALSE(window_->StartNextInterview());
    EXPECT_EQ(window_->DB()->DatabasePath(), path_);
    ASSERT_FALSE(boxes.boxes.empty());
    // The last box is taken because the session may show messages of its own before the window
    // reports the failure.
    EXPECT_EQ(CommonTest::FlatText(boxes.boxes.back().text),
              QStringLiteral("Unable to open the new server database ") + broken + QStringLiteral("."));
    EXPECT_FALSE(reports.Has(QStringLiteral("A-MW983498348112"))) << "the path did not change";
}

} // namespace
} // namespace SwitchingDatabasesCopyTest
