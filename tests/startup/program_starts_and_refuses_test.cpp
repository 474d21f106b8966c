// The program as a user starts it: the name it runs under, the arguments it
// refuses before any window shows, the database it chooses, the licence and the
// newer-release question, and a full start to the main window.
#include "StartupTestSupport.h"

#include "common/ProductIdentity.h"
#include "common/WebAddresses.h"
#include "common/ShellServices.h"
#include "common/widgets/FormsAndBusy.h"
#include "dbcontrol/DBCC.h"
#include "mainwin/MainWin.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "session/DataSources.h"
#include "session/ExportPublishing.h"
#include "startwindows/StartCibolux2.h"
#include "tests/dbadmin/NewDatabaseDialogUser.h"
#include "startwindows/Welcome.h"
#include "support/LicenseAgreementFrm.h"
#include "support/UpdateServiceFrm.h"
#include "tests/ui/supportwin/UpdateServiceFixtures.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>

using namespace StartupTest;

namespace {

// Drives whole program starts by name and arguments, then reads what each left behind: the
// outcome, the message boxes, the loaded windows, the log and the stored settings. The licence
// counts as accepted unless a test empties that setting itself. Answers to dialogs must be in
// place before Start, because a modal dialog runs inside it. Refused starts are checked by
// ExpectCleanStop; a start that succeeds leaves a main window, which a test closes before it
// starts the program again. Settings last from one start to the next within a test, and several
// tests depend on that.
class ProgramStarts : public StartupSandbox {
protected:
    void SetUp() override
    {
        StartupSandbox::SetUp();
        MainModule::SetLicenceAgreementAccepted(true);
    }

    // Every stop: nothing loaded, no immediate end, and the log of a whole start.
    void ExpectCleanStop(const MainModule::StartOutcome &outcome)
    {
        EXPECT_FALSE(outcome.runMessageLoop);
        EXPECT_NE(outcome.exitStatus, 0);
        EXPECT_TRUE(LoadedWindowNames().isEmpty()) << LoadedWindowNames().join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(ends.empty());
        const QString log = LogText();
        EXPECT_TRUE(log.contains(QStringLiteral("\tSTART"))) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("\tEND START"))) << log.toStdString();
    }

    MainWin *LoadedMainWin() const { return qobject_cast<MainWin *>(GlobalX::FindLoadedForm(QStringLiteral("MainWin"))); }
};

} // namespace

// A .CXS file is refused under both products, so every case ends in a box that carries the
// product's name, and the variant can be read without loading a main window. "foo" with -menuvo
// gives product 1: the switch settles what the name does not.
TEST_F(ProgramStarts, TheProgramNameDecidesTheVariant)
{
    const QString source = WriteFile(QStringLiteral("Table.CXS"));
    struct Case {
        QString name;
        QStringList extra;
        int productId;
    };
    for (const Case &c : {Case{QStringLiteral("CX"), {}, 4}, Case{QStringLiteral("mv"), {}, 1},
                          Case{QStringLiteral("foo"), {QStringLiteral("-menuvo")}, 1},
                          Case{QStringLiteral("Cibolux"), {}, 4}}) {
        SCOPED_TRACE(c.name.toStdString());
        ExpectCleanStop(Start(c.name, c.extra + QStringList{source}));
        EXPECT_EQ(MainModule::ProductId(), c.productId);
        // Must hold before boxes[0] is read. It also relies on each start beginning with an empty
        // list, since the loop itself never clears it.
        ASSERT_EQ(boxes.size(), 1u) << AllBoxes().toStdString();
        const QString product = c.productId == 1 ? QStringLiteral("Menuvo") : QStringLiteral("Cibolux");
        EXPECT_EQ(FlatText(boxes[0].text), QStringLiteral("Cannot open a ") + product + QStringLiteral(" datasource."));
        EXPECT_EQ(boxes[0].title, product);
    }
}

// The database exists, so the name alone causes the refusal; the same name passes in the test
// above, where a switch picks the variant.
TEST_F(ProgramStarts, AnUnknownProgramNameIsRefusedWithAnEmptyTitle)
{
    ExpectCleanStop(Start(QStringLiteral("foo"), {NewDatabase(QStringLiteral("A.CXB"))}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(FlatText(boxes[0].text), QStringLiteral("Invalid EXE name"));
    EXPECT_EQ(boxes[0].title, QString());
}

TEST_F(ProgramStarts, ArgumentsThatStopTheStartLeaveNoWindow)
{
    const QString source = WriteFile(QStringLiteral("Table.CXS"));
    // Neither this file nor the transfer file below is ever created; the two extensions lead to
    // differently worded messages for the same lack.
    const QString missing = WorkPath(QStringLiteral("Gone.CXB"));
    const QString missingTransfer = WorkPath(QStringLiteral("Recall.CXV"));
    // This database does exist. The space in its name gets the path quoted on the command line,
    // and the name looked for in the last case still begins with a quote, which is why it is not
    // found.
    const QString spaced = NewDatabase(QStringLiteral("Study data.CXB"));
    struct Case {
        QStringList arguments;
        QString message;
    };
    const Case cases[] = {
        {{source}, QStringLiteral("Cannot open a Cibolux datasource.")},
        {{missing}, QStringLiteral("Cannot open file ") + missing + QStringLiteral(". This file does not exist or cannot be found.")},
        {{missingTransfer}, QStringLiteral("File cannot be found, or does not exist: ") + missingTransfer},
        // The switch comes first, so only the closing quote of the line goes: one stays.
        {{QStringLiteral("-log"), spaced},
         QStringLiteral("Cannot open file \"") + spaced + QStringLiteral(". This file does not exist or cannot be found.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        ExpectCleanStop(Start(QStringLiteral("cibolux"), c.arguments));
        ASSERT_EQ(boxes.size(), 1u) << AllBoxes().toStdString();
        // The expected text holds a path, so it goes through FlatText as well; whatever that
        // changes in the box's text is then changed equally on both sides.
        EXPECT_EQ(FlatText(boxes[0].text), FlatText(c.message));
    }
}

// The counterpart of the last case above: here the quoted path is the whole command line, so both
// quotes go and the file opens.
TEST_F(ProgramStarts, AQuotedPathAloneOpensAndADoubleDashArgumentIsIgnored)
{
    const QString spaced = NewDatabase(QStringLiteral("Study data.CXB"));
    auto outcome = Start(QStringLiteral("cibolux"), {spaced});
    ASSERT_TRUE(outcome.runMessageLoop) << AllBoxes().toStdString();
    ASSERT_NE(LoadedMainWin(), nullptr);
    EXPECT_EQ(LoadedMainWin()->DB()->DatabasePath(), spaced);
    closeAllWindows();

    // "--anything" is no file argument: the database comes from the kept path.
    GlobalX::SetDoNotShowStartWindow(true);
    // No ModalAnswers is set up in this test, so the start window has to be turned off beforehand;
    // otherwise it would wait for an answer that never comes.
    outcome = Start(QStringLiteral("cibolux"), {QStringLiteral("--anything")});
    ASSERT_TRUE(outcome.runMessageLoop) << AllBoxes().toStdString();
    EXPECT_EQ(GlobalX::GetDatabasePath(), spaced);
}

TEST_F(ProgramStarts, AMissingDefaultDatabaseIsCreatedOnlyWhenTheUserSaysYes)
{
    const QString path = WorkPath(QStringLiteral("Default.CXB"));
    // Written straight into the settings, not through SetDatabasePath as the kept path is in the
    // tests below. A missing file here brings the question whether to create it, while a missing
    // kept database brings the start window.
    Win32API::WriteSetting(QString(), QStringLiteral("DatabasePath"), Variant(path));
    const QString question = QStringLiteral("Create Cibolux database file ") + path + QStringLiteral("?");

    AnswerNoTo(QStringLiteral("Create Cibolux database file"));
    ExpectCleanStop(Start(QStringLiteral("cibolux")));
    EXPECT_EQ(BoxCount(question), 1) << AllBoxes().toStdString();
    // The second half needs this too: the question is asked again only because the file is still
    // missing.
    EXPECT_FALSE(QFileInfo::exists(path));

    // Takes back the No given above; left in place, it would refuse the second start as well and
    // no file would be made.
    AnswerBoxes({});
    // The Cibolux variant shows the template choice even for its one template.
    NewDatabaseTest::DialogUser user;
    // Chosen ahead of time, because the dialog opens and closes inside Start.
    user.Choose(QStringLiteral("Australia - Standard"));
    const auto outcome = Start(QStringLiteral("cibolux"));
    ASSERT_TRUE(outcome.runMessageLoop) << AllBoxes().toStdString();
    EXPECT_EQ(BoxCount(question), 1);
    EXPECT_EQ(user.seen.size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(path));
    ASSERT_NE(LoadedMainWin(), nullptr);
    EXPECT_EQ(LoadedMainWin()->DB()->DatabasePath(), path);
}

TEST_F(ProgramStarts, TheStartWindowIsSkippedOnlyForAKeptDatabaseThatExists)
{
    const QString kept = NewDatabase(QStringLiteral("Kept.CXB"));
    GlobalX::SetDatabasePath(kept);
    GlobalX::SetDoNotShowStartWindow(true);
    {
        // Closes any dialog that does appear, so a start window shown by mistake ends up in the
        // seen list instead of blocking the test.
        ModalAnswers answers([](QWidget *w) { w->close(); });
        ASSERT_TRUE(Start(QStringLiteral("cibolux")).runMessageLoop) << AllBoxes().toStdString();
        EXPECT_TRUE(answers.seen.isEmpty());
    }
    closeAllWindows();

    // The windows are closed first so that the database is no longer in use; Windows, for one,
    // normally refuses to remove a file that is open.
    QFile::remove(kept);
    ModalAnswers answers([](QWidget *w) { w->close(); });
    // The start window is still turned off in the settings, yet it shows because the kept file is
    // gone. Closing it without a choice ends the start.
    ExpectCleanStop(Start(QStringLiteral("cibolux")));
    EXPECT_EQ(answers.seen, QStringList{QStringLiteral("StartCibolux2")});
}

TEST_F(ProgramStarts, AKeptDatabaseThatFailsToOpenOffersTheStartWindowOnlyWithoutACommandLine)
{
    // The file is there, so it passes the test for existence and fails only when it is opened;
    // that is what sets this case apart from the removed database above.
    const QString damaged = WriteFile(QStringLiteral("Damaged.CXB"), QByteArray(4096, 'x'));
    GlobalX::SetDatabasePath(damaged);
    GlobalX::SetDoNotShowStartWindow(true);
    {
        ModalAnswers answers([](QWidget *w) { w->close(); });
        ExpectCleanStop(Start(QStringLiteral("cibolux")));
        EXPECT_EQ(answers.seen, QStringList{QStringLiteral("StartCibolux2")});
    }
    ModalAnswers answers([](QWidget *w) { w->close(); });
    // The switch names no file, and the same damaged database is tried, but having any argument at
    // all is enough to stop without offering the start window.
    ExpectCleanStop(Start(QStringLiteral("cibolux"), {QStringLiteral("-log")}));
    EXPECT_TRUE(answers.seen.isEmpty());
}

TEST_F(ProgramStarts, TheLicenceIsAskedOnceAndADeclineStops)
{
    // SetUp has stored the acceptance; emptying the value under this key brings back a profile
    // that has not agreed, and the next line makes sure of it.
    Win32API::WriteSetting(QStringLiteral("LicenseAgreements"), MainModule::LicenceVersionKey(), Variant(QString()));
    ASSERT_FALSE(MainModule::HasAgreedToLicence());
    const QString database = NewDatabase(QStringLiteral("A.CXB"));
    {
        ModalAnswers answers([](QWidget *w) {
            if (auto *licence = qobject_cast<LicenseAgreementFrm *>(w))
                licence->DeclineButton()->click();
        });
        ExpectCleanStop(Start(QStringLiteral("cibolux"), {database}));
        EXPECT_EQ(answers.seen, QStringList{QStringLiteral("LicenseAgreementFrm")});
        // A decline is not stored as an answer, so the next start has to ask again.
        EXPECT_FALSE(MainModule::HasAgreedToLicence());
    }
    {
        ModalAnswers answers([](QWidget *w) {
            if (auto *licence = qobject_cast<LicenseAgreementFrm *>(w))
                licence->AcceptButton()->click();
        });
        ASSERT_TRUE(Start(QStringLiteral("cibolux"), {database}).runMessageLoop);
        EXPECT_EQ(answers.seen, QStringList{QStringLiteral("LicenseAgreementFrm")});
        EXPECT_TRUE(MainModule::HasAgreedToLicence());
    }
    closeAllWindows();
    // The acceptance from the second start is the only thing changed since, so an empty seen list
    // shows that it was kept.
    ModalAnswers answers([](QWidget *w) { w->close(); });
    ASSERT_TRUE(Start(QStringLiteral("cibolux"), {database}).runMessageLoop);
    EXPECT_TRUE(answers.seen.isEmpty());
}

TEST_F(ProgramStarts, AMissingLicenceFileIsNamedAndADefaultDatabaseSkipsTheLicence)
{
    Win32API::WriteSetting(QStringLiteral("LicenseAgreements"), MainModule::LicenceVersionKey(), Variant(QString()));
    QFile::remove(ProgramFolder() + QStringLiteral("/license.txt"));
    const QString database = NewDatabase(QStringLiteral("A.CXB"));
    ExpectCleanStop(Start(QStringLiteral("cibolux"), {database}));
    ASSERT_EQ(boxes.size(), 1u) << AllBoxes().toStdString();
    EXPECT_TRUE(FlatText(boxes[0].text).startsWith(QStringLiteral("Unable to open ") + ProgramFolder() + QStringLiteral("/license.txt")))
        << FlatText(boxes[0].text).toStdString();
    // The box has to say something after the path, but the wording is left open; only the greater
    // length is checked.
    EXPECT_GT(FlatText(boxes[0].text).size(), (QStringLiteral("Unable to open ") + ProgramFolder() + QStringLiteral("/license.txt")).size());

    // The licence is still not accepted and its file is still missing. Only the way the database
    // is given changes, from an argument to the default setting, and a start that looked for the
    // licence would show the box again.
    Win32API::WriteSetting(QString(), QStringLiteral("DatabasePath"), Variant(database));
    ASSERT_TRUE(Start(QStringLiteral("cibolux")).runMessageLoop) << AllBoxes().toStdString();
    EXPECT_TRUE(boxes.empty()) << AllBoxes().toStdString();
}

TEST_F(ProgramStarts, ANewerReleaseIsAskedAboutBeforeTheDatabaseIsChosen)
{
    // The reply names a build one above the running one, which is the smallest step that counts as
    // newer: if VersionRevision were 100, the service would answer CurrentBuild=101.
    UpdateServiceTest::ScriptedNetwork service(
        {.content = QStringLiteral("CurrentBuild=%1").arg(GlobalX::VersionRevision + 1),
         .headers = QStringLiteral("HTTP/1.1 200 OK\r\n")});
    AnswerNoTo(QStringLiteral("A newer version"));
    ModalAnswers answers([](QWidget *w) { w->close(); });
    ExpectCleanStop(Start(QStringLiteral("cibolux")));
    EXPECT_EQ(BoxCount(QStringLiteral("A newer version of Cibolux is available. Start Cibolux anyway?")), 1);
    EXPECT_TRUE(answers.seen.isEmpty()); // no start window: the question came first
    // Answering No ends the start, so the later automatic check is never reached and one request
    // is all there is.
    EXPECT_EQ(service->addresses.size(), 1);
    EXPECT_EQ(service->timeouts, QList<int>{5});
}

TEST_F(ProgramStarts, TheMachineWideUpdateModeWinsAndModeOneSkipsTheCheckAtStart)
{
    // The check before the database choice stores today's date, so only a local
    // update makes the automatic check after the start fall due on the same day.
    Win32API::WriteSettingBool(QStringLiteral("UpdateService"), QStringLiteral("AutoCheckForUpdates"), true);
    Win32API::WriteSettingBool(QStringLiteral("Debug"), QStringLiteral("LocalUpdate"), true);
    const QString database = NewDatabase(QStringLiteral("A.CXB"));
    // The reply names the running build itself, so no newer-release question interrupts either
    // start.
    UpdateServiceTest::ScriptedNetwork service(
        {.content = QStringLiteral("CurrentBuild=%1").arg(GlobalX::VersionRevision),
         .headers = QStringLiteral("HTTP/1.1 200 OK\r\n")});

    ASSERT_TRUE(Start(QStringLiteral("cibolux"), {QStringLiteral("-u4"), database}).runMessageLoop);
    EXPECT_EQ(MainModule::UpdateServiceModeValue, 4);
    // Both checks ask the service's test folder, each with a 5-second time-out.
    ASSERT_EQ(service->addresses.size(), 2);
    for (const QString &address : service->addresses)
        EXPECT_EQ(address, GlobalX::DownloadsUrl() + QStringLiteral("/Test/CurrentVersion.TXT"));
    EXPECT_EQ(service->timeouts, QList<int>({5, 5}));
    closeAllWindows();

    bool written = false;
    // The value is machine-wide and says 1, while the next start still passes -u4; mode 1
    // afterwards shows which of the two wins.
    Win32API::SetRegValue(Win32API::RegRoot::LocalMachine, Win32API::SettingsKey(QString()),
                          QStringLiteral("UpdateServiceMode"), Variant(QStringLiteral("1")), written);
    ASSERT_TRUE(written);
    // Only the addresses are emptied, so the count below covers the second start alone; the
    // time-outs of the first start stay in their list.
    service->addresses.clear();
    ASSERT_TRUE(Start(QStringLiteral("cibolux"), {QStringLiteral("-u4"), database}).runMessageLoop);
    EXPECT_EQ(MainModule::UpdateServiceModeValue, 1);
    EXPECT_EQ(service->addresses.size(), 1) << "only the check before the database is chosen";
    // Mode 1 asks a different address from the test folder used in mode 4. value(0) gives an empty
    // string for an empty list, so a failed count above leads to a second failure and not to a
    // crash.
    EXPECT_EQ(service->addresses.value(0), GlobalX::DeveloperPublishUrl() + QStringLiteral("/CurrentVersion.TXT"));
}

// Each pass starts with -u4, so mode 4 for "abc" can only come from the switch. "7" and "70000"
// are both named and both end as mode 3, although the second is too large for 16 bits; "2" is a
// known mode, so it replaces the 4 without a box.
TEST_F(ProgramStarts, AMachineWideUpdateModeOutsideTheKnownModesIsNamedAndTheStartGoesOn)
{
    const QString database = NewDatabase(QStringLiteral("A.CXB"));
    struct Case {
        QString value;
        bool named;
        int mode;
    };
    // Not a number: the switches' mode stays. A number the update service does not
    // know: the switch reader's answer, mode 3.
    for (const Case &c : {Case{QStringLiteral("abc"), true, 4}, Case{QStringLiteral("7"), true, 3},
                          Case{QStringLiteral("70000"), true, 3}, Case{QStringLiteral("2"), false, 2}}) {
        SCOPED_TRACE(c.value.toStdString());
        bool written = false;
        Win32API::SetRegValue(Win32API::RegRoot::LocalMachine, Win32API::SettingsKey(QString()),
                              QStringLiteral("UpdateServiceMode"), Variant(c.value), written);
        ASSERT_TRUE(written);
        ASSERT_TRUE(Start(QStringLiteral("cibolux"), {QStringLiteral("-u4"), database}).runMessageLoop);
        EXPECT_EQ(MainModule::UpdateServiceModeValue, c.mode);
        // Counts only boxes with this text and value, so a box about something else would not be
        // taken for the complaint.
        EXPECT_EQ(BoxCount(QStringLiteral("Invalid UpdateServiceMode setting: ") + c.value), c.named ? 1 : 0)
            << AllBoxes().toStdString();
        closeAllWindows();
    }
}
