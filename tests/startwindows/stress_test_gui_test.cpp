// The stress-test window drives a target unattended: Start and Stop and a press
// on its background switch the program-wide flag, a cycle opens the next document
// and runs the ticked actions in the order of the controls, a window saved off
// screen comes back, the test error is always reported, and its settings and
// heartbeat go to the runtime's own per-user settings.
#include "../common/CommonTestSupport.h"

#include "startwindows/StressTestFrm.h"
#include "startwindows/StressTestTarget.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// A target that records what the test asks of it.
class FakeTarget : public StressTestTarget {
public:
    // The window is shown from the start because a cycle does not drive a hidden target.
    FakeTarget()
    {
        window.resize(400, 300);
        window.show();
    }
    // The stress window becomes a child of this widget. The target must therefore outlive it, or
    // its destruction would delete the stress window too.
    QWidget *TargetWindow() override { return &window; }
    bool IsTargetVisible() const override { return window.isVisible(); }
    void FocusTarget() override { calls << QStringLiteral("Focus"); }
    // The name is recorded before the callback runs, so an action during which the test is stopped
    // still appears in the list.
    void TestAction(const QString &actionName, const QString &text) override
    {
        calls << actionName;
        if (onAction)
            onAction(actionName);
        (void)text;
    }
    void GotoNextItem() override { calls << QStringLiteral("GotoNextItem"); }
    void GotoRandomItem() override { calls << QStringLiteral("GotoRandomItem"); }
    void GotoFirstItem() override { calls << QStringLiteral("GotoFirstItem"); }

    QWidget window;
    QStringList calls;
    // Empty unless a test sets it. It lets a test act in the middle of a cycle, for example to
    // click Stop while an action is under way.
    std::function<void(const QString &)> onAction;
};

// The name goes in as the QSettings organization without an application, so "Cibolux" reads
// Cibolux.ini in the user's settings folder. A missing key gives an empty string.
QString runtimeValue(const QString &application, const QString &key)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, application);
    return settings.value(key).toString();
}

// The QSettings object is destroyed on return, which writes the value out before a window reads
// it.
void writeRuntimeValue(const QString &application, const QString &key, const QString &value)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, application);
    settings.setValue(key, value);
}

// A point of the window's own background, outside every control.
QPoint backgroundPoint(QWidget *window)
{
    // Probes every second pixel, row by row, and takes the first one with no visible child. A free
    // patch of two by two pixels is enough to be found.
    for (int y = 1; y < window->height(); y += 2)
        for (int x = 1; x < window->width(); x += 2)
            if (!window->childAt(x, y))
                return {x, y};
    // Tells that controls cover every probed point. The caller checks for this before it clicks.
    return {-1, -1};
}

// Owns the target and its settings and cleans up the window and the program-wide flags after each
// test.
class StressTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Deleting null does nothing, so this also suits tests whose window is already gone. It
        // has to happen while target still exists, because target.window is the stress window's
        // parent.
        delete StressTestFrm::Loaded();
        // These flags belong to the program and not to the window, so deleting the window does not
        // reset them for the next test.
        DebugMod::InjectErrorsOn = false;
        DebugMod::StressTestRunning = false;
    }

    // Opens the window for the fixture's target and waits until it is on screen. The wait runs the
    // event loop, so timers of a started test are already counting when this returns.
    StressTestFrm *Open(bool start)
    {
        StressTestFrm *form = StressTestFrm::ShowStressTestWizard(&target, start);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        return form;
    }

    // One string with spaces between the calls lets a single comparison check their number and
    // their order.
    std::string Calls() const { return target.calls.join(QLatin1Char(' ')).toStdString(); }

    // Ticks exactly the named boxes.
    static void Tick(StressTestFrm *form, const QStringList &names)
    {
        // Boxes that are not named are unticked, so the result does not depend on what was ticked
        // before.
        for (QCheckBox *box : form->CheckBoxes())
            box->setChecked(names.contains(box->objectName()));
    }

    CommonTest::SettingsSandbox sandbox;
    FakeTarget target;
};

TEST_F(StressTest, TheWindowHoldsItsControlsInOrder)
{
    StressTestFrm *form = Open(false);
    EXPECT_EQ(form->objectName(), QStringLiteral("StressTestFrm"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Stress Tests"));
    EXPECT_EQ(form->parentWidget(), &target.window) << "owned by the window it drives";

    struct Expected {
        const char *name;
        const char *caption;
        bool hidden;
    };
    // The row order is the order in which a cycle runs the actions. "Delete" and "Rename" each
    // appear twice as captions, so the object name is what identifies a box.
    const Expected expected[] = {
        {"Check2", "query", true},
        {"Import", "import...", true},
        {"Export", "show export...", false},
        {"ShowDBPropertiesDlg", "show db properties dlg", false},
        {"DeleteDoc", "Delete", false},
        {"OpenDoc", "Open ", true},
        {"CycleTabs", "Cycle tabs", false},
        {"RenameDoc", "Rename", false},
        {"DoSaveAs", "Save As", false},
        {"DoSave", "Save", false},
        {"ModifyDoc", "Modify doc", false},
        {"Print", "Print doc", false},
        {"Email", "Email doc", false},
        {"Send", "Send to folder", false},
        {"AddFolder", "New", false},
        {"DeleteFolder", "Delete", false},
        {"RenameFolder", "Rename", false},
    };
    const QList<QCheckBox *> boxes = form->CheckBoxes();
    // The loop indexes the table by box number, so the sizes must agree first.
    ASSERT_EQ(boxes.size(), int(std::size(expected)));
    for (int i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(boxes[i]->objectName(), QString::fromLatin1(expected[i].name));
        EXPECT_EQ(boxes[i]->text(), QString::fromLatin1(expected[i].caption));
        // isHidden looks at the box itself, where isVisible would also depend on its parents.
        EXPECT_EQ(boxes[i]->isHidden(), expected[i].hidden);
        // The lookup ignores case: "dosaveas" finds DoSaveAs.
        EXPECT_EQ(form->CheckBox(QString::fromLatin1(expected[i].name).toLower()), boxes[i]) << "names in any case";
    }
    // The frame tells apart boxes with the same caption, such as the two marked "Delete".
    EXPECT_EQ(form->CheckBox(QStringLiteral("DeleteDoc"))->parentWidget()->objectName(), QStringLiteral("DocumentsFrame"));
    EXPECT_EQ(form->CheckBox(QStringLiteral("AddFolder"))->parentWidget()->objectName(), QStringLiteral("FoldersFrame"));

    EXPECT_EQ(form->SimulateErrorCmd()->text(), QStringLiteral("Simulate Error"));
    EXPECT_EQ(form->InjectErrorCmd()->text(), QStringLiteral("Inject Errors"));
    EXPECT_EQ(form->StartCmd()->text(), QStringLiteral("Start"));
    EXPECT_TRUE(form->StartCmd()->isEnabled());
    EXPECT_FALSE(form->StopCmd()->isEnabled());
    EXPECT_TRUE(form->SequentialOption()->isChecked());
    EXPECT_TRUE(form->findChild<QRadioButton *>(QStringLiteral("FolderViewOpt"))->isChecked());
    EXPECT_EQ(form->Status(), QStringLiteral("."));
    EXPECT_FALSE(form->IsRunning());
    // Nothing saved yet: every box reads 0 and the delay box is empty.
    EXPECT_EQ(form->DelayBox()->text(), QString());
    for (QCheckBox *box : boxes)
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
}

TEST_F(StressTest, StartSetsTheFlagAndStopClearsIt)
{
    StressTestFrm *form = Open(true);
    EXPECT_TRUE(DebugMod::StressTestRunning);
    // IsRunning is the state of this window, while StressTestRunning is the program-wide flag.
    // Start sets both, but they can differ later.
    EXPECT_TRUE(form->IsRunning());
    EXPECT_FALSE(form->StartCmd()->isEnabled());
    EXPECT_TRUE(form->StopCmd()->isEnabled());
    EXPECT_EQ(form->Status(), QStringLiteral("Waiting"));
    EXPECT_TRUE(form->CycleTimer()->isActive());
    // The first cycle comes 500 ms after Start. Later ones are armed by the cycle before them, at
    // 300 ms.
    EXPECT_EQ(form->CycleTimer()->interval(), 500);

    QTest::mouseClick(form->StopCmd(), Qt::LeftButton);
    EXPECT_FALSE(DebugMod::StressTestRunning);
    EXPECT_FALSE(form->IsRunning());
    EXPECT_TRUE(form->StartCmd()->isEnabled());
    EXPECT_FALSE(form->StopCmd()->isEnabled());
    // The status reads "Stopping" although the flag is already clear.
    EXPECT_EQ(form->Status(), QStringLiteral("Stopping"));

    QTest::mouseClick(form->StartCmd(), Qt::LeftButton);
    EXPECT_TRUE(DebugMod::StressTestRunning) << "Start after Stop resumes";
}

TEST_F(StressTest, APressOnTheBackgroundPausesAndQuestionsAreAskedAgain)
{
    StressTestFrm *form = Open(true);
    ASSERT_TRUE(DebugMod::StressTestRunning);

    // A press on a control (the status label passes its press on) is no press on the background.
    QTest::mouseClick(form->findChild<QLabel *>(QStringLiteral("Status")), Qt::LeftButton);
    // The flag must survive the click on the label, or clicking the status text would pause the
    // test by accident.
    EXPECT_TRUE(DebugMod::StressTestRunning);

    const QPoint background = backgroundPoint(form);
    // A negative x means that no free point was found, and a click there would prove nothing.
    ASSERT_GE(background.x(), 0);
    QTest::mouseClick(form, Qt::LeftButton, {}, background);
    EXPECT_FALSE(DebugMod::StressTestRunning);
    // A press on the background clears just the flag. The buttons go on showing a started test,
    // unlike after Stop.
    EXPECT_TRUE(form->StopCmd()->isEnabled()) << "the buttons keep their state";
    EXPECT_FALSE(form->StartCmd()->isEnabled());

    // Drops earlier messages so that the count below covers this question alone.
    GlobalX::ClearRecordedMessages();
    EXPECT_TRUE(GlobalX::AskYesNo(QStringLiteral("Carry on?")));
    ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
    const GlobalX::ComposedMessage &asked = GlobalX::RecordedMessages().front();
    // The style is the sum of the button set and the icon, with nothing added for an automatic
    // answer.
    EXPECT_EQ(asked.style, GlobalX::Msg::YesNo + GlobalX::Msg::Question) << "the question is put to the user";
    EXPECT_FALSE(asked.autoClose);
    // With the flag clear, the question carries no mark of an automatic reply.
    EXPECT_FALSE(asked.text.contains(QStringLiteral("TEST RESPONSE=YES")));
}

TEST_F(StressTest, ClosingTheWindowLeavesTheTestRunningAndSavesItsSettings)
{
    StressTestFrm *form = Open(true);
    form->CheckBox(QStringLiteral("Print"))->setChecked(true);
    form->CheckBox(QStringLiteral("OpenDoc"))->setChecked(true);
    form->DelayBox()->setText(QStringLiteral("35"));
    // Turns null when the window is destroyed, whereas the plain pointer form would dangle.
    QPointer<StressTestFrm> watched(form);
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(DebugMod::StressTestRunning) << "message boxes keep closing themselves";
    // Both timers are stopped by the close itself, before the window object is destroyed.
    EXPECT_FALSE(form->KeepAwakeTimer()->isActive());
    EXPECT_FALSE(form->CycleTimer()->isActive());
    // The close leaves the deletion queued. No event loop runs here to carry it out, so it is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watched) << "closing unloads the window";

    const QString app = StressTestFrm::SettingsApplication();
    EXPECT_EQ(app, QStringLiteral("Cibolux"));
    // A tick is saved as "1" and an empty box as "0". OpenDoc shows that hidden boxes are saved
    // too.
    EXPECT_EQ(runtimeValue(app, QStringLiteral("StressTestWizard/Print")), QStringLiteral("1"));
    EXPECT_EQ(runtimeValue(app, QStringLiteral("StressTestWizard/OpenDoc")), QStringLiteral("1"));
    EXPECT_EQ(runtimeValue(app, QStringLiteral("StressTestWizard/Export")), QStringLiteral("0"));
    EXPECT_EQ(runtimeValue(app, QStringLiteral("StressTestWizard/OpenDocDelay")), QStringLiteral("35"));
    for (const char *key : {"L", "T", "W", "H"})
        EXPECT_FALSE(runtimeValue(app, QStringLiteral("StressTestWizard/") + QLatin1String(key)).isEmpty()) << key;
    // The heartbeat has a settings file of its own, and a window closed this soon has not written
    // one.
    EXPECT_EQ(runtimeValue(QStringLiteral("Vigilo"), QStringLiteral("CX/KeepAwakeTime")), QString());
    EXPECT_TRUE(QFile::exists(sandbox.UserFolder() + QStringLiteral("/Cibolux.ini")))
        << "the runtime's settings lie beside the program's own store";

    // A second window reads back what the first one saved when it closed.
    StressTestFrm *again = Open(false);
    EXPECT_TRUE(again->CheckBox(QStringLiteral("Print"))->isChecked());
    EXPECT_TRUE(again->CheckBox(QStringLiteral("OpenDoc"))->isChecked());
    EXPECT_FALSE(again->CheckBox(QStringLiteral("Export"))->isChecked());
    EXPECT_EQ(again->DelayBox()->text(), QStringLiteral("35"));
    EXPECT_FALSE(again->IsRunning()) << "a new window is idle, whatever the flag says";
}

TEST_F(StressTest, TheHeartbeatIsWrittenWhileTheWindowIsOpen)
{
    StressTestFrm *form = Open(false);
    (void)QTest::qWaitFor([&] { return form->KeepAwakeTimer()->interval() == 2000; });
    // The interval of 2000 ms marks that the first beat has happened. The wait above gives up
    // after its time limit without failing, so this check is the one that reports a missing beat.
    EXPECT_EQ(form->KeepAwakeTimer()->interval(), 2000);
    const QDateTime beat = QDateTime::fromString(runtimeValue(QStringLiteral("Vigilo"), QStringLiteral("CX/KeepAwakeTime")),
                                                 Qt::ISODate);
    ASSERT_TRUE(beat.isValid());
    // A minute of slack allows for a slow machine and for the ISO text, which holds whole seconds.
    EXPECT_LE(qAbs(beat.secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_FALSE(runtimeValue(StressTestFrm::SettingsApplication(), QStringLiteral("StressTestWizard/L")).isEmpty())
        << "the settings are saved with each beat";
}

TEST_F(StressTest, AWindowSavedOffScreenComesBack)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Saved positions count 15 units to a pixel, so a screen 1920 wide spans 28800.
    const int tw = 15 * screen.width();
    const int th = 15 * screen.height();
    struct Case {
        int left, top;
        QPoint expected;
    };
    // The two axes are judged separately, and one that lies off screen goes back to 0. In the
    // first row 1500 / 15 = 100 and 3000 / 15 = 200. In the second, left is one pixel outside and
    // becomes 0, while top keeps its 200. A top of th + 15 is one pixel past the lower edge and
    // also becomes 0.
    const Case cases[] = {
        {1500, 3000, {100, 200}},
        {-15, 3000, {0, 200}},
        {tw + 1500, 3000, {0, 200}},
        {1500, -300, {100, 0}},
        {1500, th + 15, {100, 0}},
        {-3000, th * 2, {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.top);
        writeRuntimeValue(QStringLiteral("Cibolux"), QStringLiteral("StressTestWizard/L"), QString::number(c.left));
        writeRuntimeValue(QStringLiteral("Cibolux"), QStringLiteral("StressTestWizard/T"), QString::number(c.top));
        // Built directly and without a target, since the saved position is applied during
        // construction.
        StressTestFrm form;
        EXPECT_EQ(form.pos(), c.expected);
    }
}

TEST_F(StressTest, ACycleOpensTheNextDocumentAndRunsTheTickedActionsInControlOrder)
{
    StressTestFrm *form = Open(true);
    // Stops the timer that Start armed, so the cycle called by hand is the only one, and an active
    // timer afterwards was armed by that cycle.
    form->CycleTimer()->stop();
    // Ticked in another order than the controls', a hidden box among them.
    Tick(form, {QStringLiteral("DeleteFolder"), QStringLiteral("Print"), QStringLiteral("Check2"),
                QStringLiteral("Export")});
    form->RunCycle();
    // The list follows the order of the controls and not the order of ticking. Check2 runs
    // although its box is hidden, because the tick alone decides.
    EXPECT_EQ(Calls(), "Focus GotoNextItem Check2 Export Print DeleteFolder");
    EXPECT_EQ(form->Status(), QStringLiteral("Started timer"));
    EXPECT_TRUE(form->CycleTimer()->isActive());
    EXPECT_EQ(form->CycleTimer()->interval(), 300);
}

TEST_F(StressTest, TheGotoModeChoosesHowTheNavigationPaneMoves)
{
    StressTestFrm *form = Open(true);
    // With no box ticked, the calls come down to the focus and the move.
    Tick(form, {});
    const std::pair<QRadioButton *, QString> modes[] = {
        {form->SequentialOption(), QStringLiteral("GotoNextItem")},
        {form->RandomOption(), QStringLiteral("GotoRandomItem")},
        {form->RepeatOption(), QStringLiteral("GotoFirstItem")},
    };
    for (const auto &[option, call] : modes) {
        SCOPED_TRACE(call.toStdString());
        // Checking one radio button clears the others of its group, so the modes can be tried one
        // after another in the same window.
        option->setChecked(true);
        target.calls.clear();
        // The cycle of the previous pass armed the timer again. It is stopped so that the check
        // below sees the work of this pass.
        form->CycleTimer()->stop();
        form->RunCycle();
        EXPECT_EQ(Calls(), "Focus " + call.toStdString()) << "no box ticked: only the move";
        EXPECT_TRUE(form->CycleTimer()->isActive());
    }
}

TEST_F(StressTest, StopDuringAnActionEndsTheCycleAfterThatAction)
{
    StressTestFrm *form = Open(true);
    form->CycleTimer()->stop();
    Tick(form, {QStringLiteral("Export"), QStringLiteral("DoSave")});
    // The click arrives inside TestAction, in the middle of the cycle. Export is already recorded
    // by then and DoSave is still to come.
    target.onAction = [form](const QString &) { QTest::mouseClick(form->StopCmd(), Qt::LeftButton); };
    form->RunCycle();
    EXPECT_EQ(Calls(), "Focus GotoNextItem Export");
    // The action under way is finished and reported before the cycle looks at the flag and ends.
    EXPECT_EQ(form->Status(), QStringLiteral("Export finished"));
    EXPECT_FALSE(form->CycleTimer()->isActive()) << "the cycle is not armed again";
    EXPECT_FALSE(DebugMod::StressTestRunning);
}

TEST_F(StressTest, StopAndStartDuringAnActionDoNotStartASecondCycleInsideIt)
{
    StressTestFrm *form = Open(true);
    form->CycleTimer()->stop();
    Tick(form, {QStringLiteral("Export"), QStringLiteral("DoSave")});
    // DoSave calls back as well. The flag keeps the stop and restart to the first action.
    bool first = true;
    target.onAction = [&](const QString &) {
        if (!first)
            return;
        first = false;
        QTest::mouseClick(form->StopCmd(), Qt::LeftButton);
        QTest::mouseClick(form->StartCmd(), Qt::LeftButton);
        // The wait outlasts the 500 ms that Start sets and runs the event loop, so the timeout is
        // really delivered inside the action.
        QTest::qWait(700); // the restarted cycle timer comes due while the action runs
    };
    form->RunCycle();
    // A nested cycle would show as a second "Focus GotoNextItem" in the list.
    EXPECT_EQ(Calls(), "Focus GotoNextItem Export DoSave");
    EXPECT_EQ(form->Status(), QStringLiteral("Started timer"));
    EXPECT_TRUE(form->CycleTimer()->isActive()) << "the cycle under way arms the next one";
}

TEST_F(StressTest, ACycleStopsWhenTheTestIsNotRunningOrTheTargetIsHidden)
{
    StressTestFrm *form = Open(true);
    Tick(form, {QStringLiteral("Export")});

    DebugMod::StressTestRunning = false; // paused by a press on the background
    form->CycleTimer()->stop();
    form->RunCycle();
    EXPECT_TRUE(target.calls.isEmpty());
    EXPECT_FALSE(form->CycleTimer()->isActive());
    // A cycle that finds the test not running leaves the status empty and does not arm the timer
    // again.
    EXPECT_EQ(form->Status(), QString());

    // The flag is set again so that the hidden window is the one reason left for the cycle to
    // stop.
    DebugMod::StressTestRunning = true;
    target.window.hide();
    form->RunCycle();
    EXPECT_TRUE(target.calls.isEmpty()) << "a hidden main window is not driven";
    EXPECT_FALSE(form->CycleTimer()->isActive());
}

TEST_F(StressTest, SimulateErrorIsReportedAlsoWithErrorHandlersOff)
{
    for (const bool handlersOn : {true, false}) {
        SCOPED_TRACE(handlersOn ? "handlers on" : "-noerrh");
        // The reset comes before the assignment, so that the handler setting of this pass stands.
        DebugMod::ResetForTests();
        DebugMod::ErrorHandlersOn = handlersOn;
        StressTestFrm *form = Open(false);
        // The recorder must be in place before the click that raises the error.
        CommonTest::ExpectReports reports;
        QTest::mouseClick(form->SimulateErrorCmd(), Qt::LeftButton);
        ASSERT_EQ(reports.Signatures().size(), 1);
        // Just this part of the signature is compared, as more text may stand around it.
        EXPECT_TRUE(reports.Signatures().front().contains(QStringLiteral("-F-StressTestFrm.SimulateErrorCmd_Click-E6")))
            << reports.Signatures().front().toStdString();
        EXPECT_EQ(form->Status(), QStringLiteral("Sim.Error"));
        // Deleted here so that the next pass gets a new window. TearDown then finds none left from
        // the last pass.
        delete form;
    }
}

TEST_F(StressTest, InjectErrorsTogglesTheFlagAndItsCaption)
{
    StressTestFrm *form = Open(false);
    QTest::mouseClick(form->InjectErrorCmd(), Qt::LeftButton);
    EXPECT_TRUE(DebugMod::InjectErrorsOn);
    EXPECT_EQ(form->InjectErrorCmd()->text(), QStringLiteral("Stop Errors"));
    // Injecting errors has a flag of its own and does not start the test.
    EXPECT_FALSE(DebugMod::StressTestRunning) << "without a running test the saves are left alone";
    QTest::mouseClick(form->InjectErrorCmd(), Qt::LeftButton);
    EXPECT_FALSE(DebugMod::InjectErrorsOn);
    EXPECT_EQ(form->InjectErrorCmd()->text(), QStringLiteral("Inject Errors"));

    // The flag is set directly, with no click, so the caption of the next window can come from
    // nothing else.
    DebugMod::InjectErrorsOn = true;
    delete form;
    EXPECT_EQ(Open(false)->InjectErrorCmd()->text(), QStringLiteral("Stop Errors"))
        << "a reopened window shows the state the flag is in";
}

TEST_F(StressTest, ThePublishedBuildIsNewerOnlyWhenItsFileIsLater)
{
    const QString running = sandbox.Root() + QStringLiteral("/cibolux");
    const QString published = sandbox.Root() + QStringLiteral("/published");
    for (const QString &path : {running, published}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const QDateTime now = QDateTime::currentDateTime();
    // setFileTime needs an open file, and ReadWrite opens it without emptying it. A failed ASSERT
    // leaves just this lambda, so the checks that follow still run.
    auto stamp = [](const QString &path, const QDateTime &time) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
    };
    // All stamps derive from one value of now, so the published file is exactly 100 seconds later
    // here, and the equal stamps further down are truly equal.
    stamp(running, now.addSecs(-100));
    stamp(published, now);
    EXPECT_TRUE(StressTestFrm::IsPublishedBuildNewer(published, running));
    EXPECT_FALSE(StressTestFrm::IsPublishedBuildNewer(running, published));
    stamp(published, now.addSecs(-100));
    EXPECT_FALSE(StressTestFrm::IsPublishedBuildNewer(published, running)) << "the same time is not newer";
    // An empty path, a missing file and a folder all count as not newer, so a badly set path
    // starts no update.
    EXPECT_FALSE(StressTestFrm::IsPublishedBuildNewer(QString(), running));
    EXPECT_FALSE(StressTestFrm::IsPublishedBuildNewer(sandbox.Root() + QStringLiteral("/missing"), running));
    EXPECT_FALSE(StressTestFrm::IsPublishedBuildNewer(sandbox.Root(), running)) << "a folder is no build";

    EXPECT_EQ(StressTestFrm::PublishedBuildPath(), QString());
    // The path of the published build comes from the runtime's settings, and without an entry it
    // is empty.
    writeRuntimeValue(QStringLiteral("Cibolux"), QStringLiteral("StressTestWizard/PublishedBuildPath"), published);
    EXPECT_EQ(StressTestFrm::PublishedBuildPath(), published);
}

TEST_F(StressTest, DisableUIDisablesTheWindowAndEveryControl)
{
    StressTestFrm *form = Open(false);
    form->DisableUI();
    EXPECT_FALSE(form->isEnabled());
    // findChildren goes through the whole tree, so the boxes inside the frames are covered as well
    // as the frames.
    for (QWidget *child : form->findChildren<QWidget *>())
        EXPECT_FALSE(child->isEnabled()) << child->objectName().toStdString();
}

} // namespace
