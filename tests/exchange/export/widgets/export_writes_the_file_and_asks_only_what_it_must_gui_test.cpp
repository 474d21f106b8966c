// Export in the window as a user runs it: a typed path gets the file with the
// nine tables after the five tasks; an existing file is replaced only on Yes
// (and after a note under the stress test, whose timer starts the export by
// itself); a read-only template gives a writable file; Microsoft Access is
// offered the file only when a program of that name is installed.
#include "ExportWizardFixture.h"

#include "data/access/GlobalDBFunctions.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <algorithm>

namespace export_writes_the_file_gui_test {
namespace {

using namespace ExportWizardTest;

// The order counts: the labels are compared with this list as a whole, and the position of a text
// is the number CurrentTask gives for it.
const QStringList kTasks = {QStringLiteral("Preparing data to export"), QStringLiteral("Exporting documents"),
                            QStringLiteral("Exporting food analyses"), QStringLiteral("Exporting document analyses"),
                            QStringLiteral("Exporting food items/ingredients")};

// Walks the declared tables and keeps those found in the file, so the result follows the declared
// order and can be compared directly with the list of declared names. A table in the file that is
// not declared would not appear here.
QStringList TablesOf(const QString &path)
{
    auto db = DAODBEngine::OpenDatabase(path, false, true, false, false);
    QStringList names;
    for (const ExportSchema::Table &table : ExportSchema::Tables())
        if (GlobalDBFunctions::TableExists(*db, QLatin1String(table.name)))
            names << QLatin1String(table.name);
    db->CloseDB();
    return names;
}

// The table name is pasted into the SQL as it stands, so pass only plain, known names.
int32_t CountIn(const QString &path, const QString &table)
{
    auto db = DAODBEngine::OpenDatabase(path, false, true, false, false);
    const int32_t n = db->LookupValue(QStringLiteral("SELECT COUNT(*) FROM ") + table, {}).ToInt32();
    db->CloseDB();
    return n;
}

TEST_F(ExportWizard, ATypedPathIsExportedThroughTheFiveTasksIntoTheNineTables)
{
    RecipeOfFoods(30);
    Boxes boxes;
    QStringList labels;
    QList<int> tasksSeen;
    QString closeWhileRunning;
    bool barShown = false;
    Run([&](ExportCXDataAsMDBWiz &w) {
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // The labels are taken once, at the first tick of the run. Later ticks leave them
            // alone.
            if (labels.isEmpty())
                labels = TaskLabels(w);
            const int task = CurrentTask(w);
            if (task == 2)
                barShown = barShown || w.ProgressBar()->isVisible();
            // Records a task only when it differs from the last one seen, and skips -1, which
            // means no task is current. Ticks that see 0, 0, 2, 2, 3 leave 0, 2, 3.
            if (task >= 0 && (tasksSeen.isEmpty() || tasksSeen.last() != task))
                tasksSeen << task;
            closeWhileRunning = w.CloseCmd()->text();
        });
        watch.start();
        TypePathAndExport(w, Out());
    });
    EXPECT_FALSE(stillShownAfterScript_) << "the window hides once the export is written";
    EXPECT_FALSE(wizard_->ExportStopped());
    EXPECT_EQ(labels, kTasks);
    EXPECT_EQ(closeWhileRunning, QStringLiteral("Stop"));
    // Only task 2 has to be seen, because the other tasks may begin and end between two ticks.
    // Whatever was seen must be in rising order, so the list never steps back.
    EXPECT_TRUE(tasksSeen.contains(2) && std::is_sorted(tasksSeen.begin(), tasksSeen.end()))
        << "the task list moves on, and the food analyses let the window answer";
    EXPECT_TRUE(barShown);
    // The same button has three captions: Cancel before an export, Stop while it runs and Close
    // once it is done.
    EXPECT_EQ(wizard_->CloseCmd()->text(), QStringLiteral("Close"));
    EXPECT_EQ(CurrentTask(*wizard_), -1) << "every task is done";
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(OutFiles(), QStringList{QStringLiteral("Export.MDB")});
    QStringList declared;
    for (const ExportSchema::Table &table : ExportSchema::Tables())
        declared << QLatin1String(table.name);
    EXPECT_EQ(declared.size(), 9);
    EXPECT_EQ(TablesOf(Out()), declared);
    EXPECT_EQ(CountIn(Out(), QStringLiteral("Documents")), 1);
    EXPECT_EQ(CountIn(Out(), QStringLiteral("DocFoods")), 30);
    // Thirty rows here as well as in DocFoods shows that the recipe's foods are all different,
    // each exported once.
    EXPECT_EQ(CountIn(Out(), QStringLiteral("Foods")), 30);
    EXPECT_EQ(CountIn(Out(), QStringLiteral("DocAnalyses")), 0) << "the deep tables are off unless the box is ticked";
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(ExportWizard, BrowseTakesTheChosenNameAndKeepsThePathWhenCancelled)
{
    const struct {
        // An empty name stands for a cancelled dialog, in which case the path box must keep what
        // it showed.
        QString chosen;
        bool keepsPath;
    } cases[] = {{QString(), true}, {QStringLiteral("/chosen/Elsewhere.MDB"), false}};
    for (const auto &c : cases) {
        QString title, filter, offered;
        Run([&](ExportCXDataAsMDBWiz &w) {
            // Replaces the real save dialog, which would block the test, with a function that
            // notes what it was offered and returns the chosen name at once. The captured locals
            // outlive it because Run ends within the same pass of the loop.
            w.SetSaveDialog([&](QWidget *, const QString &t, const QString &f, const QString &current) {
                title = t;
                filter = f;
                offered = current;
                return c.chosen;
            });
            QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("BrowseCmd")), Qt::LeftButton);
            EXPECT_EQ(w.ExportFilePathBox()->text(), c.keepsPath ? pathShown_ : c.chosen);
        });
        EXPECT_EQ(title, QStringLiteral("Export To"));
        EXPECT_EQ(offered, pathShown_);
        EXPECT_TRUE(filter.contains(QStringLiteral("*.sqlite")) && filter.contains(QStringLiteral("*.*"))) << filter.toStdString();
    }
}

TEST_F(ExportWizard, AnExistingFileAnsweredNoLeavesTheFileAndTheWindowAsTheyWere)
{
    WriteBytes(Out(), "an older export");
    Boxes boxes(GlobalX::Msg::ResultNo);
    Run([&](ExportCXDataAsMDBWiz &w) { TypePathAndExport(w, Out()); });
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("The file ") + Out() + QStringLiteral(" already exists. Replace?")});
    // No is not a cancel of the whole window: it stays open with Export enabled, ready for another
    // path.
    EXPECT_TRUE(stillShownAfterScript_);
    EXPECT_TRUE(exportEnabledAfterScript_);
    EXPECT_EQ(closeCaptionAfterScript_, QStringLiteral("Cancel"));
    EXPECT_EQ(Bytes(Out()), QByteArray("an older export"));
    EXPECT_EQ(OutFiles(), QStringList{QStringLiteral("Export.MDB")});
}

TEST_F(ExportWizard, AnExistingFileAnsweredYesIsReplaced)
{
    WriteBytes(Out(), "an older export");
    Boxes boxes(GlobalX::Msg::ResultYes);
    Run([&](ExportCXDataAsMDBWiz &w) { TypePathAndExport(w, Out()); });
    EXPECT_FALSE(stillShownAfterScript_);
    EXPECT_EQ(TablesOf(Out()).size(), 9);
    EXPECT_EQ(OutFiles(), QStringList{QStringLiteral("Export.MDB")});
}

TEST_F(ExportWizard, UnderTheStressTestItsTimerExportsAndReplacesAfterANoteWithoutQuestions)
{
    InstallAccess();
    Control();
    QFile::remove(Out());
    WriteBytes(Out(), "an older export");
    // Nobody types a path in this test, so the destination is stored as the user's setting, from
    // which the window takes its starting path. This has to happen before Run opens the window.
    Control().DBClass()->SaveUserSetting(QStringLiteral("\\Export"), QStringLiteral("DestPath"), Variant(Out()));
    DebugMod::StressTestRunning = true;
    // The boxes would answer No, so if the usual replace question were asked the old file would
    // stay. The file being replaced anyway shows that the box was a note and not a question.
    Boxes boxes(GlobalX::Msg::ResultNo);
    bool timerOn = false;
    Run([&](ExportCXDataAsMDBWiz &w) {
        auto *timer = w.findChild<QTimer *>(QStringLiteral("TestTimer"));
        timerOn = timer && timer->isActive() && timer->interval() == 500;
        // Nothing is clicked: the timer's first tick runs Export.
        EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.isVisible(); }, 10000));
    });
    EXPECT_TRUE(timerOn);
    EXPECT_FALSE(stillShownAfterScript_);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("replacing file...")});
    EXPECT_EQ(TablesOf(Out()).size(), 9);
    EXPECT_TRUE(started.isEmpty()) << "no Access question under the stress test";
}

TEST_F(ExportWizard, AReadOnlyTemplateGivesAWritableExport)
{
    // The export begins as a copy of the template, and a copied file takes over the read-only
    // permissions unless they are changed.
    QFile(TemplatePath()).setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    Boxes boxes;
    Run([&](ExportCXDataAsMDBWiz &w) { TypePathAndExport(w, Out()); });
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(QFile::exists(Out()));
    EXPECT_TRUE(QFileInfo(Out()).permissions() & QFile::WriteOwner);
    auto db = DAODBEngine::OpenDatabase(Out(), false, false, false, false);
    // The permission bit alone would not prove that the database accepts changes, so a row is
    // really inserted.
    db->Execute(QStringLiteral("INSERT INTO Folders (FolderID, FolderName) VALUES (99, 'Mine');"), Variant(int32_t(128)));
    db->CloseDB();
}

// One row of the table below: whether Access is installed and how the box is answered, then
// whether the question must appear and whether the program must be started.
struct AccessCase {
    const char *name;
    bool installed;
    int answer;
    bool asked;
    bool started;
};

// GoogleTest finds this function by the type of its argument and uses it to show the case by name
// instead of as raw bytes.
void PrintTo(const AccessCase &c, std::ostream *os) { *os << c.name; }

class AccessOffer : public ExportWizard, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(AccessOffer, IsAskedOnlyWhenAccessIsFoundAndStartsItOnYes)
{
    const AccessCase &c = GetParam();
    // The path stays empty when Access is not installed. That does no harm, because it is used
    // only in cases that expect a start, and those have it installed.
    const QString access = c.installed ? InstallAccess() : QString();
    Boxes boxes(c.answer);
    Run([&](ExportCXDataAsMDBWiz &w) { TypePathAndExport(w, Out()); });
    const QStringList asked = c.asked ? QStringList{QStringLiteral("View exported data with Microsoft Access?")} : QStringList();
    EXPECT_EQ(boxes.Texts(), asked);
    // Each started program is a list of the program and its arguments. For InstalledYes there is
    // exactly one, holding the Access path followed by the exported file; the other two cases
    // expect none.
    const QList<QStringList> expected = c.started ? QList<QStringList>{{access, Out()}} : QList<QStringList>();
    EXPECT_EQ(started, expected);
    EXPECT_FALSE(stillShownAfterScript_);
    EXPECT_TRUE(QFile::exists(Out()));
}

INSTANTIATE_TEST_SUITE_P(ExportWizard, AccessOffer,
                         ::testing::Values(AccessCase{"NotInstalled", false, GlobalX::Msg::ResultYes, false, false},
                                           AccessCase{"InstalledYes", true, GlobalX::Msg::ResultYes, true, true},
                                           AccessCase{"InstalledNo", true, GlobalX::Msg::ResultNo, true, false}),
                         [](const ::testing::TestParamInfo<AccessCase> &info) { return std::string(info.param.name); });

TEST_F(ExportWizard, CancelEscapeAndTheCloseBoxLeaveWithoutAFile)
{
    const std::function<void(ExportCXDataAsMDBWiz &)> ways[] = {
        [](ExportCXDataAsMDBWiz &w) { QTest::mouseClick(w.CloseCmd(), Qt::LeftButton); },
        [](ExportCXDataAsMDBWiz &w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](ExportCXDataAsMDBWiz &w) { w.close(); },
    };
    for (const auto &way : ways) {
        // Every way out gets a newly opened window, so one way cannot hide the failure of the
        // next.
        Run(way);
        EXPECT_FALSE(stillShownAfterScript_);
        EXPECT_TRUE(OutFiles().isEmpty());
    }
}

} // namespace
} // namespace export_writes_the_file_gui_test
