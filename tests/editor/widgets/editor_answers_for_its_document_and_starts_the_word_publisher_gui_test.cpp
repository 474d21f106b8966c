// What the editor answers about its document (the name as the user sees it, the
// id, new, read-only), the start of the Word publisher's tool window, and the
// small services the main window and the panes call on the editor.
#include "EditorFixture.h"

#include "common/widgets/FormsAndBusy.h"
#include "common/diagnostics/DebugMod.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "editor/widgets/WordPublisherWindow.h"
#include "ui/controls/CXTabStrip.h"

#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace EditorAnswersForItsDocumentTest {

// A container that answers the editor's question for its top-level window.
class FormHost : public QWidget {
    Q_OBJECT
public:
    // Invokable, so that the editor can find it by name on a container whose class it doesn't
    // know.
    Q_INVOKABLE QWidget *GetParentForm() { return this; }
};

// A control on the editor with the stress test's members, counting their calls.
class StressedControl : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // The three members are invokable because the editor's walks reach them by name; each has its
    // own counter, so a call to the wrong one shows.
    Q_INVOKABLE void TestModify() { ++modified; }
    Q_INVOKABLE void TestModifyQuick() { ++modifiedQuickly; }
    Q_INVOKABLE void TestCycleTabs() { ++cycled; }
    int modified = 0;
    int modifiedQuickly = 0;
    int cycled = 0;
};

namespace {

using EditorTest::EditorFixture;

// A tool window that starts (or fails, or breaks) as the test says, counting its bindings.
struct PublisherScript {
    bool succeed = true;
    bool raise = false;
    int bindings = 0;
    bool lastAutomatic = false;
};
// Global because the tool window is created inside the editor's call, where a test can't reach it.
// A test sets the script before publishing and reads the counts afterwards; TearDown puts the
// defaults back.
PublisherScript script;

class ScriptedPublisher : public Word97PublisherToolWindow {
public:
    // Counts the binding before it can throw, so a failed start is counted too. When it throws,
    // the caller's success flag is left untouched.
    void SetCXDoc(CiboluxCC1 *editor, bool automatic, bool &success) override
    {
        (void)editor;
        ++script.bindings;
        script.lastAutomatic = automatic;
        if (script.raise)
            throw CxError(CxErr::ObjectNotSet);
        success = script.succeed;
    }
};

class ScriptedPublishers : public WordPublisherWindows {
public:
    Word97PublisherToolWindow *NewToolWindow() override { return new ScriptedPublisher(); }
};

// The statuses and values the editor raised for the Word publisher.
struct PublisherEvents {
    QList<int16_t> statuses;
    QList<Variant> values;
};

class EditorAnswers : public EditorFixture {
protected:
    void TearDown() override
    {
        // A window that a test left open goes first, while its factory is still set; then factory
        // and script are reset for the next test. Deleting is harmless when no window is loaded,
        // as the pointer is then null.
        delete GlobalX::FindLoadedForm(QStringLiteral("Word97PublisherToolWindow"));
        SetWordPublisherWindows(nullptr);
        script = PublisherScript();
        EditorFixture::TearDown();
    }

    void Listen(PublisherEvents &events)
    {
        // The editor is also the context object, so the connection ends with it. The record is
        // held by reference and must live as long as events can arrive.
        QObject::connect(editor, &CiboluxCC1::Word97PublisherChange, editor, [&events](int16_t &status, Variant &value) {
            events.statuses << status;
            events.values << value;
        });
    }
};

TEST_F(EditorAnswers, TheDocumentsNameIsTheNameBoxWithoutItsEndBlanks)
{
    // Only blanks are cut, not all white space: the last blank goes, but the tab before it stops
    // the trimming and stays in the name.
    editor->NameBox()->setText(QStringLiteral("  Pumpkin soup \t "));
    EXPECT_EQ(editor->DocName(), QStringLiteral("Pumpkin soup \t"));
    editor->NameBox()->clear();
    QTest::keyClicks(editor->NameBox(), QStringLiteral("  Lentil stew  "));
    EXPECT_EQ(editor->DocName(), QStringLiteral("Lentil stew"));
    EXPECT_EQ(editor->property("DocName").toString(), QStringLiteral("Lentil stew"));
}

TEST_F(EditorAnswers, WritingTheNameKeepsTheModifiedFlag)
{
    // As the Name box's own handling does: typing marks the document modified.
    QObject::connect(editor->NameBox(), &QLineEdit::textChanged, editor, [this] { editor->setDirty(true); });
    // Setting the box's text fires textChanged, which marks the document modified through the
    // connection above. The setter must put back the flag it found, so an unmodified document
    // stays unmodified and a modified one stays modified.
    for (bool dirty : {false, true}) {
        SCOPED_TRACE(dirty);
        editor->setDirty(dirty);
        editor->setDocName(QStringLiteral("  Scones  "));
        EXPECT_EQ(editor->NameBox()->text(), QStringLiteral("Scones"));
        EXPECT_EQ(editor->Dirty(), dirty);
        editor->setDocName(QStringLiteral("Tea cake"));
        EXPECT_EQ(editor->Dirty(), dirty);
    }
}

TEST_F(EditorAnswers, TheDocumentsIdAndStateComeFromTheDocumentControl)
{
    // The row is added first and the caches read again, so that the open can find the document.
    AddStored(9201);
    Reread();
    Open(9201);
    EXPECT_EQ(editor->docid(), 9201);
    EXPECT_FALSE(editor->isnew());
    EXPECT_FALSE(editor->IsFile());
    EXPECT_EQ(editor->IsReadOnly(), doc()->IsReadOnly());
    EXPECT_EQ(editor->DocC(), doc()->Doc());
    EXPECT_EQ(editor->FilePath(), doc()->FilePath());
    // The main window marks a document deleted from the database as new.
    editor->setisnew(true);
    // Writing through the editor must reach the document control, which holds the flag.
    EXPECT_TRUE(doc()->isnew());
    EXPECT_EQ(editor->DB2(), control);
    EXPECT_EQ(editor->FindDatabaseControl(), control);
    // The lookup goes by the control's name; an unknown name gives null and not the editor's own
    // control.
    EXPECT_EQ(editor->FindDatabaseControlByName(QStringLiteral("db")), control);
    EXPECT_EQ(editor->FindDatabaseControlByName(QStringLiteral("Other")), nullptr);
}

TEST_F(EditorAnswers, AWordWindowThatCannotStartIsUnloadedAndTheMainWindowRestored)
{
    PublisherEvents events;
    Listen(events);
    // The least window and a scripted one that fails alike.
    for (bool scripted : {false, true}) {
        SCOPED_TRACE(scripted);
        if (scripted) {
            SetWordPublisherWindows(std::make_shared<ScriptedPublishers>());
            script.succeed = false;
        }
        // The connection made by Listen still refers to this object, so assigning an empty record
        // clears the events of the pass before without connecting again.
        events = PublisherEvents();
        editor->PublishWithMSWord();
        EXPECT_FALSE(GlobalX::IsFormLoaded(QStringLiteral("Word97PublisherToolWindow")));
        // A start that fails raises one event: status 1 with an object value that is null.
        ASSERT_EQ(events.statuses, QList<int16_t>{1});
        EXPECT_TRUE(events.values.front().IsObject());
        EXPECT_EQ(events.values.front().ToObject(), nullptr);
    }
}

TEST_F(EditorAnswers, AnOpenWordWindowIsBroughtForwardAndNotBoundAgain)
{
    SetWordPublisherWindows(std::make_shared<ScriptedPublishers>());
    PublisherEvents events;
    Listen(events);
    editor->PublishWithMSWord(true);
    ASSERT_TRUE(GlobalX::IsFormLoaded(QStringLiteral("Word97PublisherToolWindow")));
    // A successful start raises no event of its own; the automatic argument is handed on to the
    // window.
    EXPECT_TRUE(events.statuses.isEmpty());
    EXPECT_EQ(script.bindings, 1);
    EXPECT_TRUE(script.lastAutomatic);

    editor->PublishWithMSWord();
    EXPECT_EQ(script.bindings, 1);
    // The second call finds the window loaded: it raises status 10 with the value 0 and makes no
    // second binding, so the count stays at 1.
    ASSERT_EQ(events.statuses, QList<int16_t>{10});
    EXPECT_EQ(events.values.front().ToInt32(), 0);
    EXPECT_TRUE(GlobalX::FindLoadedForm(QStringLiteral("Word97PublisherToolWindow"))->isVisible());
}

TEST_F(EditorAnswers, AFailingStartIsReportedAndLeavesNoWindow)
{
    SetWordPublisherWindows(std::make_shared<ScriptedPublishers>());
    script.raise = true;
    PublisherEvents events;
    Listen(events);
    // Must exist before the call, as it takes in the report that the thrown error leads to.
    TestSupport::ExpectReports reports;
    editor->PublishWithMSWord();
    EXPECT_EQ(reports.Count(), 1);
    EXPECT_FALSE(GlobalX::IsFormLoaded(QStringLiteral("Word97PublisherToolWindow")));
    // An error is reported instead of announced: unlike the start that merely fails, it raises no
    // status 1.
    EXPECT_TRUE(events.statuses.isEmpty());
}

TEST_F(EditorAnswers, TheTopLevelWindowIsTheContainersAnswer)
{
    // The fixture's form has no GetParentForm member, so the answer is null, although Parent still
    // gives the form.
    EXPECT_EQ(editor->GetParentForm(), nullptr) << "no container with the member answers nothing";
    EXPECT_EQ(editor->Parent(), &form);

    FormHost host;
    editor->setParent(&host);
    EXPECT_EQ(editor->GetParentForm(), &host);
    EXPECT_EQ(editor->Parent(), &host);

    // A widget that only arranges the editor on the form is passed over.
    QWidget arranger(&host);
    // The two answers part here: Parent gives the direct parent, while GetParentForm goes on up to
    // the first container that has the member.
    editor->setParent(&arranger);
    EXPECT_EQ(editor->GetParentForm(), &host);
    EXPECT_EQ(editor->Parent(), &arranger);
    // The host and the arranger are local and would delete the editor as their child when the test
    // ends, so it goes back to the fixture's form first.
    editor->setParent(&form);
}

TEST_F(EditorAnswers, TheGridsServicesAnswerThroughTheEditor)
{
    // Starts as true, so finding false shows that the call really wrote its answer.
    bool cancel = true;
    editor->CreateMissingDocuments(&form, cancel);
    EXPECT_FALSE(cancel);
    // The interview's whole-grid steps reach the grid by name: the restart
    // leaves it empty, with its 50 rows.
    editor->SortFoodsIntoTimeOrder();
    editor->RestartInterview();
    EXPECT_EQ(editor->FoodItemsGrid()->Core().RowCount(), 50);
    EXPECT_EQ(editor->FoodItemsGrid()->Core().UsedRowCount(), 1);
    // These three calls return nothing to compare; the test asks only that they run through in an
    // empty grid.
    editor->ShowDietHistoryWizard();
    editor->FindFood(CalcTest::Flour);
    editor->CancelSelection();
}

TEST_F(EditorAnswers, TheMenuBarSwitchLeavesTheEditMenuHidden)
{
    // Neither value has an effect: the property reads false even after it was set to true.
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        editor->setShowMenuBar(shown);
        EXPECT_FALSE(editor->ShowMenuBar());
        EXPECT_FALSE(editor->EditMenu()->menuAction()->isVisible());
    }
}

TEST_F(EditorAnswers, TheTivenSwitchMarksModifiedAndShowsTheFoods)
{
    Open(EditorTest::kRecipeTemplate, true);
    // Starts on another pane with the modified flag cleared, so that the food items view and the
    // flag can only come from the switch.
    editor->setView(CiboluxCC1::PaneGeneral);
    EXPECT_FALSE(editor->IsShowTIVEN());
    editor->setDirty(false);
    editor->setIsShowTIVEN(true);
    EXPECT_TRUE(editor->IsShowTIVEN());
    EXPECT_TRUE(editor->Dirty());
    EXPECT_EQ(editor->View(), CiboluxCC1::PaneFoodItems);
}

TEST_F(EditorAnswers, DisablingTheEditorStopsTheAutosaveAndSwitchesEveryControlOff)
{
    // The editor never starts this timer by itself, so the test does; otherwise its being stopped
    // would prove nothing.
    editor->AutoSaveTimer()->start();
    editor->DisableUI();
    EXPECT_FALSE(editor->AutoSaveTimer()->isActive());
    EXPECT_FALSE(editor->isEnabled());
    EXPECT_FALSE(editor->NameBox()->isEnabled());
    EXPECT_FALSE(editor->FoodItemsGrid()->isEnabled());
}

TEST_F(EditorAnswers, TheStressWalksCallEveryVisibleControlThatHasTheMember)
{
    auto *shown = new StressedControl(editor);
    auto *hidden = new StressedControl(editor);
    shown->show();
    hidden->hide();
    editor->TabStrip()->SetTabCount(1);

    editor->TestModify();
    EXPECT_EQ(shown->modified, 1);
    EXPECT_EQ(hidden->modified, 0);

    // The quick walk goes only while the stress test runs.
    editor->TestModifyQuick();
    EXPECT_EQ(shown->modifiedQuickly, 0);
    // A global flag, set just around the one call and cleared before the checks. Before it is set
    // the quick walk leaves the count at 0, afterwards it brings it to 1.
    DebugMod::StressTestRunning = true;
    editor->TestModifyQuick();
    DebugMod::StressTestRunning = false;
    EXPECT_EQ(shown->modifiedQuickly, 1);

    // Cycling the tabs asks every control, shown or not.
    editor->TestCyleTabs();
    EXPECT_EQ(shown->cycled, 1);
    // The hidden control is counted here, while the modifying walk above passed it over.
    EXPECT_EQ(hidden->cycled, 1);
}

TEST_F(EditorAnswers, TheInterviewButtonFollowsTheHubsAnswer)
{
    editor->UpdateInterviewButton();
    EXPECT_EQ(editor->StartInterviewCmd()->text(), QStringLiteral("Start Interview"));
    {
        // Lives only in this block. When it is destroyed Qt drops the connection, nobody answers
        // true any more, and the next update brings back "Start Interview".
        QObject listener;
        QObject::connect(AppEventHub, qOverload<bool &>(&AppEvents::IsInterviewInProgress), &listener,
                         [](bool &answer) { answer = true; });
        editor->UpdateInterviewButton();
        EXPECT_EQ(editor->StartInterviewCmd()->text(), QStringLiteral("Resume Interview"));
    }
    editor->UpdateInterviewButton();
    EXPECT_EQ(editor->StartInterviewCmd()->text(), QStringLiteral("Start Interview"));
    // The interview frame's own label; the analysis pane has an "Info" of its own.
    auto *frame = editor->findChild<QWidget *>(QStringLiteral("InterviewFrame"));
    ASSERT_NE(frame, nullptr);
    auto *info = frame->findChild<QLabel *>(QStringLiteral("Info"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

TEST(EditorTextHelpers, NullTextAndIndents)
{
    // Only a text that is "null" as a whole, in either case, becomes empty. Other texts just lose
    // their end blanks, so " Nullish " keeps its word.
    struct {
        QString in;
        QString out;
    } texts[] = {{QStringLiteral("null"), QString()},   {QStringLiteral("NULL"), QString()},
                 {QStringLiteral("  a b  "), QStringLiteral("a b")}, {QStringLiteral(" Nullish "), QStringLiteral("Nullish")},
                 {QString(), QString()}};
    for (const auto &t : texts)
        EXPECT_EQ(CiboluxCC1::NullTextToEmpty(t.in), t.out) << t.in.toStdString();
    // Each level is two blanks, so 3 gives six; zero and negative levels give an empty text.
    EXPECT_EQ(CiboluxCC1::IndentSpaces(3), QStringLiteral("      "));
    EXPECT_EQ(CiboluxCC1::IndentSpaces(0), QString());
    EXPECT_EQ(CiboluxCC1::IndentSpaces(-2), QString());
    EXPECT_TRUE(CiboluxCC1::IsValidName(QStringLiteral("Apple pie")));
    // A bar or a double quote makes a name invalid, while a blank inside it is allowed.
    EXPECT_FALSE(CiboluxCC1::IsValidName(QStringLiteral("a|b")));
    EXPECT_FALSE(CiboluxCC1::IsValidName(QStringLiteral("6\" tin")));
}

} // namespace
} // namespace EditorAnswersForItsDocumentTest

#include "editor_answers_for_its_document_and_starts_the_word_publisher_gui_test.moc"
