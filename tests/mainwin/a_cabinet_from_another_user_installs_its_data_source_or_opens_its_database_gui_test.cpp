// A cabinet another user sent, opened from the menus on the standard template
// with the shipped sample foods: Tools > "Install Data Source..." on a cabinet of
// a data source installs it into the common data folder and the open database
// lists it at once; File > Open > "Cibolux Database File..." on a cabinet of a
// database asks where to save it and opens the saved copy. A cabinet damaged on
// its way, or one carrying a damaged data source or database, is refused by
// either command with its cause; nothing is installed and the open database
// stays open. Cabinets are real: the test cabinet maker writes them, the
// calculation library extracts them.
#include "../calclib/CabinetMaker.h"
#include "../dbdialogs/DamagedFiles.h"
#include "../exchange/sample/ShippedSampleWindow.h"
#include "DatabaseFileScripts.h"
#include "tests/datasources/DataSourceTestSupport.h"

#include "calcbinding/CalcLib.h"
#include "common/FileListClass.h"
#include "common/ProgramFolders.h"
#include "support/InstallerDlg.h"

#include <QAction>
#include <QMenu>

namespace a_cabinet_from_another_user_installs_its_data_source_or_opens_its_database {
namespace {

using namespace MainWinDocumentTest;
using DatabaseFileScripts::ScriptedBoxes;
using DatabaseFileScripts::ScriptedDialog;

// Must not be the id of a data source that is already installed: the tests first expect the
// database to have no name for it.
constexpr int32_t kSentDataSourceId = 4711;

// Fixture with a shipped sample window, scripted dialogs and boxes, and a save dialog that notes
// each request. A test builds its cabinet, sets the answers and then chooses the command through
// the menus.
class CabinetFromAnotherUser : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
        ShippedSampleWindow::SetUp();
        // A fatal failure in the base class only returns from its own SetUp, so it has to be
        // looked for here before the window is used.
        ASSERT_FALSE(HasFatalFailure());
        // Stands in for the installer's save dialog. The answer is read when the dialog is asked
        // for, so a test can set saveAnswer_ at any time before it chooses the command.
        previousSave_ = InstallerDlg::SetSaveDialog([this](const InstallerDlg::SaveRequest &request) {
            saveRequests_.push_back(request);
            return saveAnswer_;
        });
        ShowActive();
    }
    void TearDown() override
    {
        // The replacement points to this fixture, so it has to go before the fixture does.
        InstallerDlg::SetSaveDialog(previousSave_);
        ShippedSampleWindow::TearDown();
    }
    QString Cabinet(const QString &name, const std::vector<CabinetMaker::Entry> &entries)
    {
        const QString path = folder_.Path(name);
        // Write returns an empty text on success and otherwise something to show. EXPECT is used
        // because an ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(CabinetMaker::Write(QFile::encodeName(path).toStdString(), entries, true), "");
        return path;
    }
    // Opens the menus as the user does and chooses the command in the last one.
    void Choose(std::initializer_list<const char *> menus, const char *command)
    {
        // Qt sends this signal when a menu opens. Sending it from the outer menu inwards lets the
        // window bring its commands up to date before the command is checked and triggered.
        for (const char *menu : menus)
            emit window_->Menu(QLatin1String(menu))->aboutToShow();
        QAction *action = Command(QLatin1String(command));
        // A failed ASSERT leaves only this function. The test goes on, and its own checks then
        // fail as well.
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << command;
        action->trigger();
    }

    ScriptedDialog dialog_;
    ScriptedBoxes boxes_;
    QString saveAnswer_;
    // One entry for each time the installer asked where to save; empty means that the user was
    // never asked.
    std::vector<InstallerDlg::SaveRequest> saveRequests_;
    InstallerDlg::SaveDialog previousSave_;
};

TEST_F(CabinetFromAnotherUser, InstallDataSourceInstallsTheSentDataSourceAndTheDatabaseListsIt)
{
    DataSourceTest::Builder builder(kSentDataSourceId, QStringLiteral("Anna's Kitchen"));
    builder.Add(QStringLiteral("Anna's shortbread"), 1).Value(0, 100.0f).Value(3, 5.5f);
    const QByteArray sent = builder.Bytes();
    // The entry's path uses the backslash of cabinet names. Its folder is not carried over:
    // "Data\Anna's Kitchen.CXS" ends up directly in the common data folder.
    const QString cabinet =
        Cabinet(QStringLiteral("Anna's Kitchen.CXC"), {{"Data\\Anna's Kitchen.CXS", sent.toStdString(), 0}});
    // An unknown id gives an empty name. Checking this first shows that the name found later comes
    // from the installation.
    EXPECT_EQ(window_->DB()->DSName(kSentDataSourceId), QString()) << "not installed yet";

    dialog_.answers = {cabinet};
    boxes_.answers = {GlobalX::Msg::ResultYes};
    Choose({"ToolsMenu"}, "InstallDataSourceCmd");

    // Exactly two boxes in this order, the question and the result. The texts are compared letter
    // by letter with what the program shows.
    EXPECT_EQ(boxes_.Texts(), QStringList({"Ready to install Cibolux data. Continue?",
                                           "Successfuly installed components. Installed: Anna's Kitchen.CXS."}));
    EXPECT_EQ(DatabaseFileScripts::FileBytes(GlobalX::CommonDataFolder() + QStringLiteral("/Anna's Kitchen.CXS")), sent);
    // The database is not reopened between the command and these lookups, so the command itself
    // has to make the new data source known to it.
    EXPECT_EQ(window_->DB()->DSName(kSentDataSourceId), QStringLiteral("Anna's Kitchen"));
    EXPECT_EQ(window_->DB()->DSIDFromName(QStringLiteral("Anna's Kitchen")), kSentDataSourceId);
    EXPECT_EQ(window_->DB()->DSFoodName(kSentDataSourceId, 1), QStringLiteral("Anna's shortbread"));
    // A data source has a fixed place, so the user is not asked for one.
    EXPECT_TRUE(saveRequests_.empty());
}

// The command still saves the database where the user says, but unlike the open command it does
// not switch the window to it.
TEST_F(CabinetFromAnotherUser, InstallDataSourceOnADatabaseCabinetSaysNothingAndOpensNothing)
{
    const QByteArray database = DatabaseFileScripts::FileBytes(path_);
    const QString cabinet = Cabinet(QStringLiteral("Menus.cxc"), {{"Databases\\Menus.CXB", database.toStdString(), 0}});
    const QString saved = Win32API::DefaultFolder() + QStringLiteral("/Menus.CXB");
    saveAnswer_ = saved;
    dialog_.answers = {cabinet};
    Choose({"ToolsMenu"}, "InstallDataSourceCmd");
    EXPECT_EQ(boxes_.Texts(), QStringList());
    EXPECT_EQ(saveRequests_.size(), 1u);
    EXPECT_TRUE(DatabaseFileScripts::IsDatabaseFile(saved));
    EXPECT_TRUE(FileListClass::SamePath(window_->DB()->DatabasePath(), path_)) << "the open database stays open";
    // The copy was saved in the default folder, so the test takes it away itself.
    QFile::remove(saved);
}

TEST_F(CabinetFromAnotherUser, OpenDatabaseOnACabinetSavesItsDatabaseWhereTheUserSaysAndOpensIt)
{
    const QByteArray database = DatabaseFileScripts::FileBytes(path_);
    const QString cabinet =
        Cabinet(QStringLiteral("From Anna.cxc"), {{"Databases\\Menus.CXB", database.toStdString(), 0}});
    const QString saved = folder_.Path(QStringLiteral("Anna's Menus.CXB"));
    saveAnswer_ = saved;
    dialog_.answers = {cabinet};
    // The command sits in a submenu, so two menus are opened, the outer one first.
    Choose({"Filemenu", "OpenMenuCmd"}, "OpenDBCmd");

    EXPECT_EQ(boxes_.Texts(), QStringList()) << "no closing message";
    ASSERT_EQ(saveRequests_.size(), 1u);
    // The offered name is that of the cabinet without its extension, not the name "Menus" that the
    // database has inside it.
    EXPECT_EQ(saveRequests_[0].proposedName, QStringLiteral("From Anna"));
    EXPECT_EQ(saveRequests_[0].folder, Win32API::DefaultFolder());
    EXPECT_TRUE(DatabaseFileScripts::IsDatabaseFile(saved));
    // Here the window does change over: it now works on the saved copy and no longer on the
    // database it had open.
    EXPECT_TRUE(FileListClass::SamePath(window_->DB()->DatabasePath(), saved)) << window_->DB()->DatabasePath().toStdString();
}

TEST_F(CabinetFromAnotherUser, InstallDataSourceRefusesADamagedCabinetOrDataSourceWithItsCause)
{
    DataSourceTest::Builder builder(kSentDataSourceId, QStringLiteral("Anna's Kitchen"));
    for (int i = 1; i <= 30; ++i)
        builder.Add(QStringLiteral("Anna's shortbread %1").arg(i), i).Value(0, 100.0f).Value(3, 5.5f);
    const std::string sent = builder.Bytes().toStdString();
    // The cabinet is written whole and then has a checksum changed, so the fault lies in the
    // cabinet and not in the data source it carries.
    const QString checksum = Cabinet(QStringLiteral("Checksum.CXC"), {{"Data\\Anna's Kitchen.CXS", sent, 0}});
    ASSERT_EQ(CabinetMaker::DamageCabinet(QFile::encodeName(checksum).toStdString(),
                                          CabinetMaker::Damage::ChecksumChanged),
              "");
    // This cabinet is sound, but its second data source has no bytes. The first one is good, which
    // lets the test see whether one bad entry keeps the whole cabinet from being installed.
    const QString empty = Cabinet(QStringLiteral("Empty.CXC"),
                                  {{"Data\\Anna's Kitchen.CXS", sent, 0}, {"Data\\Anna's Bakery.CXS", "", 0}});
    struct Case {
        QString cabinet;
        QString refusal;
    };
    const Case cases[] = {
        {checksum, QStringLiteral("Error installing components (4) The cabinet ") + checksum +
                       QStringLiteral(" cannot be installed. Corrupt cabinet: a checksum does not match in the data of "
                                      "'Data\\Anna's Kitchen.CXS'.")},
        {empty, QStringLiteral("Anna's Bakery.CXS in the cabinet ") + empty +
                    QStringLiteral(" is damaged. Nothing was installed. Cannot read Anna's bakery: file is empty.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cabinet.toStdString());
        boxes_.boxes.clear();
        dialog_.answers = {c.cabinet};
        boxes_.answers = {GlobalX::Msg::ResultYes};
        Choose({"ToolsMenu"}, "InstallDataSourceCmd");
        // The question whether to install is not among the boxes: both cabinets are refused before
        // the user is asked, although a Yes stands ready.
        EXPECT_EQ(boxes_.Texts(), QStringList({c.refusal, "Components not installed"}));
        // For the cabinet with the empty file this is the good data source, so nothing may be
        // installed in part.
        EXPECT_FALSE(QFileInfo::exists(GlobalX::CommonDataFolder() + QStringLiteral("/Anna's Kitchen.CXS")));
        EXPECT_EQ(window_->DB()->DSName(kSentDataSourceId), QString()) << "nothing listed";
        EXPECT_TRUE(FileListClass::SamePath(window_->DB()->DatabasePath(), path_));
    }
}

TEST_F(CabinetFromAnotherUser, OpenDatabaseOnACabinetWithADamagedDatabaseSaysSoAndKeepsTheOpenOne)
{
    const QString damaged = folder_.Path(QStringLiteral("Damaged.CXB"));
    ASSERT_TRUE(QFile::copy(path_, damaged));
    const QList<int> leaves = DamagedFiles::Raw(damaged).Pages(QStringLiteral("Documents"), "leaf");
    ASSERT_FALSE(leaves.isEmpty());
    // Only the first leaf page of the Documents table is zeroed. The file keeps its header and
    // still looks like a database, so the damage shows only when its contents are checked.
    DamagedFiles::writePage(damaged, leaves.first(), QByteArray(DamagedFiles::pageSizeOf(damaged), '\0'));
    const std::string bytes = DatabaseFileScripts::FileBytes(damaged).toStdString();
    const QString cabinet = Cabinet(QStringLiteral("From Anna.cxc"), {{"Databases\\Menus.CXB", bytes, 0}});
    const QString saved = folder_.Path(QStringLiteral("Anna's Menus.CXB"));
    // An answer is set although no question is expected: if the program did ask, the damaged file
    // would be saved here and the check for it below would fail.
    saveAnswer_ = saved;
    dialog_.answers = {cabinet};
    Choose({"Filemenu", "OpenMenuCmd"}, "OpenDBCmd");

    // The message names the database as the cabinet does, and not by a path the user never chose.
    EXPECT_EQ(boxes_.Texts(),
              QStringList{QStringLiteral("Menus.CXB in the cabinet ") + cabinet +
                          QStringLiteral(" is damaged. Nothing was installed. Cannot open database 'Menus.CXB'. It may "
                                         "not be a database that your application recognizes, or the file may be "
                                         "corrupt.")});
    EXPECT_TRUE(saveRequests_.empty()) << "not offered to save";
    EXPECT_FALSE(QFileInfo::exists(saved));
    EXPECT_TRUE(FileListClass::SamePath(window_->DB()->DatabasePath(), path_)) << "the open database stays open";
}

} // namespace
} // namespace a_cabinet_from_another_user_installs_its_data_source_or_opens_its_database
