// The Export window as it opens: its caption names the database, the path is
// the database's own setting or else a file named after the database beside it
// (in the documents folder for a server database), and the version options and
// the deep-tables box come from the settings, which the window never writes.
#include "ExportWizardFixture.h"

#include "common/SettingsStore.h"
#include "session/DBClass.h"
#include "session/DatabaseControls.h"
#include "session/ProgramDatabaseBuilder.h"
#include "session/ProgramSchema.h"
#include "tests/data/access/DatabaseFixtures.h"

#include <QUuid>

#include <QCheckBox>
#include <QRadioButton>

namespace the_export_window_proposes_its_file_gui_test {
namespace {

using namespace ExportWizardTest;

// No means the setting is never stored, which is not the same as a stored False: with No the
// window falls back on its own default, with False it has to obey the database.
enum class Set { No, False, True };

struct Settings {
    const char *destPath = nullptr; // null: not set
    Set access2000 = Set::No;
    Set access97 = Set::No;
    Set deepTables = Set::No; // per user, not per database
};

// What the open window must show for the settings of the same case; a path without "<db>" is
// compared as it stands.
struct Shown {
    const char *path; // "<db>" stands for the database's folder
    bool access2000;
    bool access97;
    bool deepTables;
};

struct Case {
    const char *name;
    Settings settings;
    Shown shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the bytes of the struct.
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

// The window fixture is already a test class, so only the parameter interface is added to it.
class ProposedFile : public ExportWizard, public ::testing::WithParamInterface<Case> {};

TEST_P(ProposedFile, TheWindowShowsWhatTheSettingsSay)
{
    const Case &c = GetParam();
    DBCC &control = Control();
    DBClass &session = *control.DBClass();
    const QString section = QStringLiteral("\\Export");
    // Each setting is stored only when the case gives one, and before Run, since the window reads
    // them as it opens.
    if (c.settings.destPath)
        session.SaveUserSetting(section, QStringLiteral("DestPath"), Variant(QString::fromUtf8(c.settings.destPath)));
    if (c.settings.access2000 != Set::No)
        session.SaveUserSettingBoolean(section, QStringLiteral("Access2000"), c.settings.access2000 == Set::True);
    if (c.settings.access97 != Set::No)
        session.SaveUserSettingBoolean(section, QStringLiteral("Access97"), c.settings.access97 == Set::True);
    // The deep-tables choice goes through Win32API and not through the session, so it isn't stored
    // with the database.
    if (c.settings.deepTables != Set::No)
        Win32API::WriteSettingBool(QStringLiteral("Export"), QStringLiteral("IsV2Compatible"),
                                   c.settings.deepTables == Set::True);
    const QString before = session.GetUserSetting(section, QStringLiteral("DestPath"), Variant(QStringLiteral("<none>")),
                                                  Win32API::SettingType::Text);

    bool access2000 = false, access97 = false, deep = false;
    // The buttons are read inside the callback, while the window is open; the locals carry their
    // states out to the checks below.
    Run([&](ExportCXDataAsMDBWiz &w) {
        access2000 = w.findChild<QRadioButton *>(QStringLiteral("Access2000Btn"))->isChecked();
        access97 = w.findChild<QRadioButton *>(QStringLiteral("Access97Btn"))->isChecked();
        deep = w.findChild<QCheckBox *>(QStringLiteral("isV2Compatible"))->isChecked();
        // isVisible is false for any child of a window that isn't showing, so this check means
        // something only here, before the close.
        EXPECT_FALSE(w.findChild<QCheckBox *>(QStringLiteral("TreatUnknownValuesAsKnown"))->isVisible());
        QTest::mouseClick(w.CloseCmd(), Qt::LeftButton);
    });

    EXPECT_EQ(captionShown_, QStringLiteral("Export from Study"));
    QString expected = QString::fromUtf8(c.shown.path);
    // Path of an empty name ends in the separator, and chopped(1) drops it: "/tmp/x/" becomes
    // "/tmp/x", and "<db>/Study.sqlite" becomes "/tmp/x/Study.sqlite".
    expected.replace(QStringLiteral("<db>"), folder_.Path(QString()).chopped(1));
    EXPECT_EQ(pathShown_, expected);
    EXPECT_EQ(access2000, c.shown.access2000);
    EXPECT_EQ(access97, c.shown.access97);
    EXPECT_EQ(deep, c.shown.deepTables);
    EXPECT_FALSE(stillShownAfterScript_) << "Cancel closes the window";
    EXPECT_TRUE(OutFiles().isEmpty());
    EXPECT_EQ(session.GetUserSetting(section, QStringLiteral("DestPath"), Variant(QStringLiteral("<none>")),
                                     Win32API::SettingType::Text),
              before)
        << "the window writes no setting";
}

// NothingSet pins the defaults: Access 2000 chosen, deep tables off. AllSet turns each of them
// round, so a setting that is ignored shows up. The lambda makes each name part of the test's
// name, so names must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    ExportWizard, ProposedFile,
    ::testing::Values(Case{"NothingSet", {}, {"<db>/Study.sqlite", true, false, false}},
                      Case{"AllSet",
                           {"/srv/exports/Week 1.MDB", Set::False, Set::True, Set::True},
                           {"/srv/exports/Week 1.MDB", false, true, true}},
                      Case{"DeepTablesOnly", {nullptr, Set::No, Set::No, Set::True}, {"<db>/Study.sqlite", true, false, true}}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(ExportWizardPath, AServerDatabaseProposesTheDocumentsFolderAndItsCatalog)
{
    // A file's extension is replaced and its folder kept. In a server address the host may hold
    // dots itself, so "db.example.org.Trial 2" must give the catalog "Trial 2", the part after the
    // last dot.
    const struct {
        const char *database;
        bool server;
        QString expected;
    } cases[] = {
        {"/home/ann/Databases/Study.CXB", false, QStringLiteral("/home/ann/Databases/Study.sqlite")},
        {"cxserver::dbhost.Clinic", true, Win32API::DefaultFolder() + QStringLiteral("/Clinic.sqlite")},
        {"cxserver::db.example.org.Trial 2", true, Win32API::DefaultFolder() + QStringLiteral("/Trial 2.sqlite")},
    };
    for (const auto &c : cases) {
        const QString path = QString::fromUtf8(c.database);
        EXPECT_EQ(ProposedExportPath(DBClass::DatabaseLocationOf(path), DBClass::DatabaseNameOf(path), c.server),
                  c.expected)
            << c.database;
    }
}

TEST_F(ExportWizard, DisableUITurnsOffEveryControlAndTheStressTimer)
{
    DebugMod::StressTestRunning = true;
    QStringList stillOn;
    // Starts true, so the test fails if the callback never gets to read the timer.
    bool timerOn = true;
    Run([&](ExportCXDataAsMDBWiz &w) {
        w.DisableUI();
        // A control that can't be found counts as still on, so a renamed widget fails the test by
        // name and isn't passed over.
        for (const char *name : {"ExportFilePathBox", "BrowseCmd", "Access2000Btn", "Access97Btn", "isV2Compatible",
                                 "ProgressP", "ProgressBar", "ExportCmd", "CloseCmd", "CancelCmd", "BottomPane1"})
            if (auto *control = w.findChild<QWidget *>(QLatin1String(name)); !control || control->isEnabled())
                stillOn << QLatin1String(name);
        timerOn = w.findChild<QTimer *>(QStringLiteral("TestTimer"))->isActive();
        // The window is hidden directly because DisableUI has turned off its close button, and a
        // click on a disabled button does nothing.
        w.hide();
    });
    EXPECT_TRUE(stillOn.isEmpty()) << stillOn.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(timerOn);
    EXPECT_TRUE(OutFiles().isEmpty());
}

// A session held as the database control holds it, for a database the
// control cannot open by itself here (a server's).
class HeldSession : public DatabaseControl {
public:
    explicit HeldSession(std::shared_ptr<::DBClass> session) : session_(std::move(session)) {}
    // The leading :: is needed in this class: its member function DBClass hides the type of the
    // same name.
    QString DatabasePath() const override { return session_->DatabasePath(); }
    ::DBClass *DBClass() const override { return session_.get(); }
    std::shared_ptr<::DBClass> SharedSession() const override { return session_; }
    QObject *ControlObject() override { return nullptr; }

private:
    std::shared_ptr<::DBClass> session_;
};

TEST_F(ExportWizard, AServerDatabaseOpenInTheWindowProposesTheDocumentsFolder)
{
    QString whyNot;
    // Ten hex digits of a fresh UUID keep runs that share a server from meeting in one catalog;
    // Id128 leaves out braces and dashes.
    const QString catalog = QStringLiteral("cxexp") + QUuid::createUuid().toString(QUuid::Id128).left(10);
    const QString address = Fixtures::ServerAddress(catalog, &whyNot);
    // An empty address means no server can be used here; the test is then skipped with the reason
    // and doesn't fail.
    if (address.isEmpty())
        GTEST_SKIP() << whyNot.toStdString();
    {
        // The program's tables are created over a connection of their own, closed before the
        // session opens the same database.
        auto db = DAODBEngine::OpenDatabase(address);
        ProgramDatabase::CreateIn(*db, ProgramSchema::CurrentVersion);
        db->CloseDB();
    }
    Boxes boxes;
    auto session = std::make_shared<DBClass>();
    session->OpenDB2(address);
    ASSERT_FALSE(session->iserror()) << boxes.Texts().join(QLatin1Char('|')).toStdString();
    HeldSession held(session);
    ExportCXDataAsMDBWiz wizard;
    QString caption, proposed;
    // Queued before StartWizard and run by the event loop while the window is up; it reads the
    // texts and then closes the window, so that StartWizard can return.
    QTimer::singleShot(0, &wizard, [&] {
        caption = wizard.windowTitle();
        proposed = wizard.ExportFilePathBox()->text();
        QTest::mouseClick(wizard.CloseCmd(), Qt::LeftButton);
    });
    // The wizard gets held by reference; held is declared before it and so outlives it.
    wizard.StartWizard(held, nullptr);
    session->CloseDB();
    EXPECT_EQ(caption, QStringLiteral("Export from ") + catalog);
    EXPECT_EQ(proposed, Win32API::DefaultFolder() + QLatin1Char('/') + catalog + QStringLiteral(".sqlite"));
}

} // namespace
} // namespace the_export_window_proposes_its_file_gui_test
