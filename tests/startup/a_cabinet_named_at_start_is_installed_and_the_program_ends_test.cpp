// A cabinet named on the command line is installed with every message and the
// program then ends without a main window: an installed database is offered to
// open, and Yes starts a new instance of the program on it; a damaged cabinet,
// or a damaged data source in a sound one, is refused with its cause and
// installs nothing. The exit status says whether the installation succeeded.
#include "StartupTestSupport.h"

#include "../calclib/CabinetMaker.h"
#include "tests/datasources/DataSourceTestSupport.h"

#include "calcbinding/CalcLib.h"
#include "common/ShellServices.h"
#include "support/CXCFileInstaller.h"
#include "support/InstallerDlg.h"

using namespace StartupTest;

namespace {

// One launch request as the fixture's launcher received it. The launcher's third argument is not
// kept.
struct StartedInstance {
    QString program;
    QStringList arguments;
};

// Start-up fixture in which the save dialog and the launching of programs are replaced by hooks,
// so a test chooses the save path through saveAnswer and reads would-be launches from started.
class CabinetAtStart : public StartupSandbox {
protected:
    void SetUp() override
    {
        // The base runs first because it creates the temporary folder that WorkPath and Cabinet
        // build their paths on.
        StartupSandbox::SetUp();
        CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
        // The hook reads saveAnswer when the installer asks, not when it is set here, so a test
        // can change the path between two starts.
        previousSave_ = InstallerDlg::SetSaveDialog([this](const InstallerDlg::SaveRequest &) { return saveAnswer; });
        Win32API::DesktopLauncher launcher;
        // Returning true reports a successful launch to the caller although no process is started.
        launcher.startProgram = [this](const QString &program, const QStringList &arguments, const QString &) {
            started.push_back({program, arguments});
            return true;
        };
        previousLauncher_ = Win32API::SetDesktopLauncher(launcher);
    }
    void TearDown() override
    {
        // Both hooks capture this fixture, so the earlier ones must be back before it is
        // destroyed. The base goes last, undoing SetUp in reverse.
        Win32API::SetDesktopLauncher(previousLauncher_);
        InstallerDlg::SetSaveDialog(previousSave_);
        StartupSandbox::TearDown();
    }
    QString Cabinet(const QString &name, const std::vector<CabinetMaker::Entry> &entries) const
    {
        const QString path = WorkPath(name);
        // An empty string from Write means success. The check is not fatal, so the path is
        // returned even when writing failed.
        EXPECT_EQ(CabinetMaker::Write(QFile::encodeName(path).toStdString(), entries, true), "");
        return path;
    }
    // Every stop after the installer: no window and no immediate end.
    void ExpectEndedWithoutAWindow(const MainModule::StartOutcome &outcome, int exitStatus)
    {
        EXPECT_FALSE(outcome.runMessageLoop);
        EXPECT_EQ(outcome.exitStatus, exitStatus) << AllBoxes().toStdString();
        EXPECT_TRUE(LoadedWindowNames().isEmpty()) << LoadedWindowNames().join(QLatin1Char(',')).toStdString();
        // Start empties ends before each run, so this covers the latest start only.
        EXPECT_TRUE(ends.empty());
    }

    QString saveAnswer;
    // Grows over all starts of one test, as Start clears boxes and ends but not this list.
    std::vector<StartedInstance> started;

private:
    InstallerDlg::SaveDialog previousSave_;
    Win32API::DesktopLauncher previousLauncher_;
};

} // namespace

TEST_F(CabinetAtStart, AnInstalledDatabaseOpensInANewInstanceOnlyWhenTheUserSaysYes)
{
    const QString database = NewDatabase(QStringLiteral("Sent.CXB"));
    const QString cabinet =
        Cabinet(QStringLiteral("Foods.CXC"), {{"Databases\\Sent.CXB", DataSourceTest::FileBytes(database).toStdString(), 0}});
    for (int answer : {GlobalX::Msg::ResultYes, GlobalX::Msg::ResultNo}) {
        SCOPED_TRACE(answer == GlobalX::Msg::ResultYes ? "Yes" : "No");
        // The two rounds save under different names, so the No round's file cannot be mistaken for
        // the one the Yes round left behind.
        saveAnswer = WorkPath(answer == GlobalX::Msg::ResultYes ? QStringLiteral("FOODS.CXB") : QStringLiteral("Kept.CXB"));
        // Without this the No round would still see the instance recorded by the Yes round.
        started.clear();
        AnswerBoxes([answer](const GlobalX::ComposedMessage &) { return answer; });

        const auto outcome = Start(QStringLiteral("cibolux"), {cabinet});

        ExpectEndedWithoutAWindow(outcome, 0);
        ASSERT_EQ(boxes.size(), 1u) << AllBoxes().toStdString();
        // The question names the database without its extension, and not always in the file's
        // letter case: FOODS.CXB is asked about as Foods, Kept.CXB as Kept.
        const QString name = answer == GlobalX::Msg::ResultYes ? QStringLiteral("Foods") : QStringLiteral("Kept");
        EXPECT_EQ(FlatText(boxes[0].text), QStringLiteral("Successfully installed Cibolux database. Do you want to open ") +
                                               name + QStringLiteral(" now?"));
        EXPECT_EQ(DataSourceTest::FileBytes(saveAnswer), DataSourceTest::FileBytes(database));
        if (answer == GlobalX::Msg::ResultNo) {
            EXPECT_TRUE(started.empty());
            continue;
        }
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].program, CXCFileInstaller::NewInstanceProgram());
        EXPECT_EQ(started[0].arguments, QStringList{saveAnswer});
    }
}

TEST_F(CabinetAtStart, DataSourcesAreInstalledAndAFailureEndsWithAnErrorStatus)
{
    const QByteArray source = DataSourceTest::Builder(5150, QStringLiteral("Sent Foods")).Bytes();
    const QString cabinet = Cabinet(QStringLiteral("Sent Foods.cxc"), {{"Data\\Sent Foods.CXS", source.toStdString(), 0}});

    ExpectEndedWithoutAWindow(Start(QStringLiteral("cibolux"), {cabinet}), 0);
    // No answers are scripted for this first start, so each box takes its default result. AllBoxes
    // joins the texts with a bar, so one comparison checks their wording, number and order.
    EXPECT_EQ(AllBoxes(), QStringLiteral("Ready to install Cibolux data. Continue? | Successfuly installed components. "
                                         "Installed: Sent Foods.CXS."));
    EXPECT_EQ(DataSourceTest::FileBytes(GlobalX::CommonDataFolder() + QStringLiteral("/Sent Foods.CXS")), source);

    // Only the box containing these words gets No; the closing message still takes its default.
    AnswerNoTo(QStringLiteral("Ready to install"));
    ExpectEndedWithoutAWindow(Start(QStringLiteral("cibolux"), {cabinet}), 1);
    EXPECT_EQ(AllBoxes(), QStringLiteral("Ready to install Cibolux data. Continue? | Components not installed"));
    EXPECT_TRUE(started.empty());
}

TEST_F(CabinetAtStart, ADamagedCabinetIsRefusedWithItsCauseAndInstallsNothing)
{
    const QByteArray source = DataSourceTest::Builder(5150, QStringLiteral("Sent Foods")).Bytes();
    const QString cut =
        Cabinet(QStringLiteral("Cut.cxc"), {{"Data\\Sent Foods.CXS", CabinetMaker::DamageableBytes(), 0}});
    // Measured before the cut, because the expected message quotes both the shortened and the full
    // size.
    const qint64 whole = QFileInfo(cut).size();
    ASSERT_EQ(CabinetMaker::DamageCabinet(QFile::encodeName(cut).toStdString(), CabinetMaker::Damage::CutShort), "");
    // A sound source is packed beside an empty one, to show that one bad entry keeps the good one
    // from being installed too.
    const QString empty = Cabinet(QStringLiteral("Empty.cxc"), {{"Data\\Sent Foods.CXS", source.toStdString(), 0},
                                                               {"Data\\Nothing.CXS", "", 0}});
    struct Case {
        QString cabinet;
        QString boxes;
    };
    // The arg calls bind to the last literal alone, so %1 and %2 are filled there and a percent
    // sign in the cabinet's path is left as it is. %1 is the size after the cut, %2 the size
    // before.
    const Case cases[] = {
        {cut, QStringLiteral("Error installing components (4) The cabinet ") + cut +
                  QStringLiteral(" cannot be installed. Corrupt cabinet: 'Cut.cxc' is cut short: it holds %1 of its %2 "
                                 "bytes. | Components not installed")
                      .arg(QFileInfo(cut).size())
                      .arg(whole)},
        {empty, QStringLiteral("Nothing.CXS in the cabinet ") + empty +
                    QStringLiteral(" is damaged. Nothing was installed. Cannot read Nothing: file is empty. | Components "
                                   "not installed")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cabinet.toStdString());
        boxes.clear();
        ExpectEndedWithoutAWindow(Start(QStringLiteral("cibolux"), {c.cabinet}), 1);
        EXPECT_EQ(AllBoxes(), c.boxes);
        // Both cabinets carry an entry of this name, so the one check serves both cases.
        EXPECT_FALSE(QFileInfo::exists(GlobalX::CommonDataFolder() + QStringLiteral("/Sent Foods.CXS")));
        EXPECT_TRUE(started.empty());
    }
}
