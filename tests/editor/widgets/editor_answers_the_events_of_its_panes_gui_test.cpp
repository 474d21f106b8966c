// The editor's answers to its panes: typing a name marks the document modified,
// the "..." button offers only other templates of the kind and a chosen one is
// saved and reopened by the host (or put back when the host cancels), the grid's
// and the title bar's requests reach the host, the hub finds only stored
// documents, and the autosave tick writes nothing for a clean document.
#include "EditorFixture.h"

#include "tests/common/CommonTestSupport.h"

#include "analysis/AnalysisRows.h"
#include "analysis/widgets/Summaries2.h"
#include "common/MessageBoxes.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "editor/widgets/EditorPanes.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "ui/controls/CxTitle.h"
#include "ui/controls/NutrientTabButton.h"
#include "ui/grid/GridModel.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QComboBox>
#include <QTest>
#include <QTimer>

namespace EditorAnswersTheEventsOfItsPanesTest {
namespace {

using EditorTest::EditorFixture;
using EditorTest::kRecipeTemplate;

constexpr int32_t kStored = 9101;
// AddCakeTemplate also takes the next id, 9004, for its second template, so no other document of
// these tests may use that number.
constexpr int32_t kCakeTemplate = 9003;

// Both texts are compared in full with LastMessage, which has already undone the box's line
// wrapping, so they are written here as one unbroken line each.
const QString kMustSave = QStringLiteral("You must save this document before changing the Based On property.");
const QString kNoOthers = QStringLiteral("There are no additional templates available.");

class EditorEvents : public EditorFixture {
protected:
    // The form has to be on screen before a test begins, because the tests send real clicks and
    // keys and check that a popup menu is visible.
    void SetUp() override
    {
        EditorFixture::SetUp();
        // A failed ASSERT in the base set-up leaves that function alone, not this one, so the
        // check stops the rest from running on a half-built fixture.
        if (HasFatalFailure())
            return;
        AddStored(kStored, {{CalcTest::Flour, QStringLiteral("100 g")}});
        Reread();
        // Boxes shown during the set-up are dropped, so a test that expects no message, or reads
        // the last one, sees what its own steps caused.
        database.Boxes().shown.clear();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // The stored recipe in the editor, on its general pane.
    void OpenStored(int32_t id = kStored, bool isnew = false)
    {
        // With isnew false the id is a stored document. The tests also pass kRecipeTemplate with
        // isnew true to get a new document. Clearing the flag after the opening gives each test a
        // clean document either way.
        Open(id, isnew);
        editor->setDirty(false);
        editor->setView(CiboluxCC1::PaneGeneral);
    }

    void AddCakeTemplate()
    {
        AddDocument(kCakeTemplate, {});
        File(kCakeTemplate, ProgramDatabase::TemplatesFolderId, QStringLiteral("Cake"));
        // A name beginning with "_" keeps a template out of every list.
        AddDocument(kCakeTemplate + 1, {});
        File(kCakeTemplate + 1, ProgramDatabase::TemplatesFolderId, QStringLiteral("_Trial"));
        Reread();
    }

    // The last box shown, its wrapping undone.
    QString LastMessage()
    {
        const auto &shown = database.Boxes().shown;
        // Calling back() on an empty list is undefined, so no box at all reads as an empty text.
        return shown.empty() ? QString() : SessionTest::Boxes::Flat(shown.back().text);
    }

    // The menu may hold actions that are not offered, so they are filtered by visibility.
    // QAction::isVisible is the action's own flag and not whether the menu is open, which lets a
    // test hide the menu first and still pick an offered template.
    QList<QAction *> OfferedTemplates() const
    {
        QList<QAction *> offered;
        for (QAction *element : editor->TemplatesMenu()->actions())
            if (element->isVisible())
                offered << element;
        return offered;
    }

    // What the host heard through RequestOpenDocument.
    struct OpenRequest {
        QString id;
        bool newWindow;
    };
    // The signal passes its arguments by reference, so the handler copies them into a record. It
    // holds a share of the list, which therefore lives as long as the connection, even after a
    // second call has put a new empty list into openRequests_. With the editor as context object
    // the connection ends when the editor is destroyed.
    void ListenForOpenRequests()
    {
        auto requests = std::make_shared<QList<OpenRequest>>();
        QObject::connect(editor, &CiboluxCC1::RequestOpenDocument, editor,
                         [requests](QString &id, bool &newWindow) { *requests << OpenRequest{id, newWindow}; });
        openRequests_ = requests;
    }
    // Before ListenForOpenRequests has been called there is no list, and the result is empty
    // instead of a null dereference.
    QList<OpenRequest> OpenRequests() const { return openRequests_ ? *openRequests_ : QList<OpenRequest>(); }

private:
    std::shared_ptr<QList<OpenRequest>> openRequests_;
};

TEST_F(EditorEvents, TypingANameMarksTheDocumentModifiedAndRetitlesAtEveryKey)
{
    OpenStored();
    editor->NameBox()->setText(QStringLiteral("Cake"));
    editor->setDirty(false);
    for (const QChar key : QStringLiteral(" pie")) {
        // Cleared before each key, so that every key has to set the flag itself: a flag left over
        // from the "p" would otherwise hide an "i" that did nothing.
        editor->setDirty(false);
        QTest::keyClick(editor->NameBox(), key.toLatin1());
        EXPECT_TRUE(editor->Dirty()) << "after " << QString(key).toStdString();
        // The caption is checked inside the loop because it has to follow the box at once, key by
        // key, and not when the box loses the focus.
        EXPECT_EQ(editor->TitleBar()->Caption(), editor->NameBox()->text() + QStringLiteral(" - My Documents"));
    }
    EXPECT_EQ(doc()->DocName(), QStringLiteral("Cake pie"));

    // A change of letter case alone stays in the box.
    editor->NameBox()->setText(QStringLiteral("CAKE PIE"));
    // The box now reads "CAKE PIE" while the document still has "Cake pie"; the title bar follows
    // the box and not the document.
    EXPECT_EQ(doc()->DocName(), QStringLiteral("Cake pie"));
    EXPECT_EQ(editor->TitleBar()->Caption(), QStringLiteral("CAKE PIE - My Documents"));
}

TEST_F(EditorEvents, TheUsersFolderChoiceMarksTheDocumentModifiedAndACodeChoiceDoesNot)
{
    OpenStored();
    editor->setDirty(false);
    // Selecting by code must leave the flag alone, since filling the box for an opened document
    // would otherwise mark it modified.
    editor->FolderBox()->setId(ProgramDatabase::MyDocumentsFolderId);
    EXPECT_FALSE(editor->Dirty()) << "the box selecting by code is no change of the user's";
    QComboBox *combo = editor->FolderBox()->Combo();
    // QComboBox emits activated for a user's choice and not for a change made by code, so emitting
    // it plays the user. The index is the current one: choosing the same folder again is enough to
    // mark the document.
    emit combo->activated(combo->currentIndex());
    EXPECT_TRUE(editor->Dirty());
}

TEST_F(EditorEvents, TheTemplateButtonAsksForASaveFirstOnAModifiedOrNewDocument)
{
    AddCakeTemplate();
    // The first round has a stored document with changes. The second has a new document whose flag
    // OpenStored has just cleared, so there the newness alone must bring up the message.
    for (const bool isnew : {false, true}) {
        SCOPED_TRACE(isnew);
        OpenStored(isnew ? kRecipeTemplate : kStored, isnew);
        if (!isnew)
            editor->setDirty(true);
        // Without this the second round could pass on the message left by the first.
        database.Boxes().shown.clear();
        QTest::mouseClick(editor->ChangeTemplateCmd(), Qt::LeftButton);
        EXPECT_EQ(LastMessage(), kMustSave);
        EXPECT_FALSE(editor->TemplatesMenu()->isVisible());
    }
}

TEST_F(EditorEvents, WithNoOtherTemplateOfTheKindNoneIsOffered)
{
    // AddCakeTemplate is left out here on purpose for the case: the document's own template is
    // then the one of its kind, and the click ends in a message instead of an empty menu.
    OpenStored();
    QTest::mouseClick(editor->ChangeTemplateCmd(), Qt::LeftButton);
    EXPECT_EQ(LastMessage(), kNoOthers);
    EXPECT_FALSE(editor->TemplatesMenu()->isVisible());
}

TEST_F(EditorEvents, TheTemplateMenuOffersTheOtherTemplatesOfTheKind)
{
    AddCakeTemplate();
    OpenStored();
    // The click returns while the menu is still open, so the test can look at it and has to hide
    // it again itself.
    QTest::mouseClick(editor->ChangeTemplateCmd(), Qt::LeftButton);
    EXPECT_TRUE(database.Boxes().shown.empty()) << LastMessage().toStdString();
    ASSERT_TRUE(editor->TemplatesMenu()->isVisible());
    const QList<QAction *> offered = OfferedTemplates();
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0]->text(), QStringLiteral("Cake"));
    // The action carries the template's id as text, here "9003"; its caption is the name the user
    // reads.
    EXPECT_EQ(offered[0]->data().toString(), QString::number(kCakeTemplate));
    // The diet template is of another kind; the current one is not offered.
    EXPECT_EQ(editor->TemplatesMenu()->actions().size(), 2);
    editor->TemplatesMenu()->hide();

    // Opened again over a document based on Cake: Recipe is offered instead.
    editor->BasedOnBox()->setText(QStringLiteral("cake"));
    QTest::mouseClick(editor->ChangeTemplateCmd(), Qt::LeftButton);
    ASSERT_EQ(OfferedTemplates().size(), 1);
    EXPECT_EQ(OfferedTemplates()[0]->text(), QStringLiteral("Recipe"));
    editor->TemplatesMenu()->hide();
}

TEST_F(EditorEvents, AChangedTemplateIsSavedAndReopenedUnlessTheHostCancels)
{
    AddCakeTemplate();
    for (const bool hostCancels : {true, false}) {
        SCOPED_TRACE(hostCancels);
        // Each round gets its own editor, so the template and the connections of the cancelled
        // round do not reach the second.
        MakeEditor();
        OpenStored();
        ListenForOpenRequests();
        int saveRequests = 0;
        bool basedOnCakeWhenSaved = false;
        // The handler looks at the editor at the moment of the request, because the order matters:
        // the new template must already be written and the document marked modified, or the host
        // would save the old state. The prompt argument must come in false, as the user has
        // already been asked about the template.
        QObject::connect(editor, &CiboluxCC1::RequestSaveChanges, editor, [&](bool &cancel, bool &prompt) {
            ++saveRequests;
            EXPECT_FALSE(prompt);
            EXPECT_TRUE(editor->Dirty());
            basedOnCakeWhenSaved = editor->Properties(QStringLiteral("BasedOnTemplateID")).ToInt32() == kCakeTemplate;
            cancel = hostCancels;
        });
        QTest::mouseClick(editor->ChangeTemplateCmd(), Qt::LeftButton);
        ASSERT_EQ(OfferedTemplates().size(), 1);
        OfferedTemplates()[0]->trigger();
        // Triggering an action by code does not close its menu as a user's click would.
        editor->TemplatesMenu()->hide();

        EXPECT_EQ(saveRequests, 1);
        EXPECT_TRUE(basedOnCakeWhenSaved);
        // A cancelled save undoes the choice completely: the template goes back to the recipe
        // template, the flag is clear again and no document is reopened.
        if (hostCancels) {
            EXPECT_EQ(editor->Properties(QStringLiteral("BasedOnTemplateID")).ToInt32(), kRecipeTemplate);
            EXPECT_FALSE(editor->Dirty());
            EXPECT_TRUE(OpenRequests().isEmpty());
        } else {
            // After a save the host is asked to open the same document, "9101", in the same
            // window, so that it comes up on its new template.
            ASSERT_EQ(OpenRequests().size(), 1);
            EXPECT_EQ(OpenRequests()[0].id, QString::number(kStored));
            EXPECT_FALSE(OpenRequests()[0].newWindow);
        }
    }
}

TEST_F(EditorEvents, NoToTheTemplateQuestionChangesNothing)
{
    AddCakeTemplate();
    OpenStored();
    ListenForOpenRequests();
    int saveRequests = 0;
    QObject::connect(editor, &CiboluxCC1::RequestSaveChanges, editor, [&](bool &, bool &) { ++saveRequests; });
    QString asked;
    // The presenter answers the question with No and keeps its text. The one it replaces is kept
    // and put back straight after the click, since this lambda refers to a local variable and must
    // not stay installed beyond the test.
    const GlobalX::MessagePresenter previous = GlobalX::SetMessagePresenter([&](const GlobalX::ComposedMessage &box) {
        asked = box.text;
        return GlobalX::Msg::ResultNo;
    });
    QTest::mouseClick(editor->ChangeTemplateCmd(), Qt::LeftButton);
    OfferedTemplates().value(0)->trigger();
    GlobalX::SetMessagePresenter(previous);
    editor->TemplatesMenu()->hide();

    EXPECT_TRUE(asked.startsWith(QStringLiteral("Changing the template"))) << asked.toStdString();
    // The answer is taken before anything is written: no save is requested, the template stays and
    // the document stays clean.
    EXPECT_EQ(saveRequests, 0);
    EXPECT_EQ(editor->Properties(QStringLiteral("BasedOnTemplateID")).ToInt32(), kRecipeTemplate);
    EXPECT_FALSE(editor->Dirty());
    EXPECT_TRUE(OpenRequests().isEmpty());
}

// The button refuses to open the menu for a modified document, so this state is reached by a
// detour: the menu is filled while the document is clean, and the flag is set before the template
// is chosen.
TEST_F(EditorEvents, ATemplateChosenForAModifiedDocumentIsAnAssertion)
{
    AddCakeTemplate();
    OpenStored();
    QTest::mouseClick(editor->ChangeTemplateCmd(), Qt::LeftButton);
    editor->TemplatesMenu()->hide();
    editor->setDirty(true);
    QObject::connect(editor, &CiboluxCC1::RequestSaveChanges, editor, [](bool &cancel, bool &) { cancel = true; });
    // It has to exist before the action is triggered in order to catch the report.
    CommonTest::ExpectReports reports;
    OfferedTemplates().value(0)->trigger();
    EXPECT_TRUE(reports.Has(QStringLiteral("A-CXCC898988"))) << reports.Signatures().join(' ').toStdString();
}

// With the panel hidden the host's answer reaches the grid, so in the second case a cancel stays a
// cancel. With the panel shown the host's answer is overruled: in the fourth case the host cancels
// and the grid still hears false.
TEST_F(EditorEvents, TheGridRecalculatesWhileTheAnalysisPanelIsShownWhateverTheHostSays)
{
    OpenStored();
    const struct {
        bool panelShown;
        bool hostCancels;
        bool gridCancels;
    } cases[] = {{false, false, false}, {false, true, true}, {true, false, false}, {true, true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.panelShown << c.hostCancels);
        editor->setShowSummary(c.panelShown);
        const QMetaObject::Connection host =
            QObject::connect(editor, &CiboluxCC1::BeforeRecalc, editor, [&](bool &cancel) {
                // The host starts from false whatever the grid passed in; in the first, third and
                // fourth case the grid's own value is true at that moment.
                EXPECT_FALSE(cancel);
                cancel = c.hostCancels;
            });
        // Starting from the opposite of the expected result means that the editor must write the
        // argument in every case; leaving it untouched fails.
        bool cancel = !c.gridCancels;
        emit editor->FoodItemsGrid()->BeforeRecalc(cancel);
        // All cases share one editor, so a handler left connected would answer again in the next
        // case with the old values.
        QObject::disconnect(host);
        EXPECT_EQ(cancel, c.gridCancels);
    }
}

TEST_F(EditorEvents, TheGridsAndTheTitleBarsRequestsReachTheHost)
{
    OpenStored();
    ListenForOpenRequests();
    // The title bar hands over a number and the grid a text; the host receives text from both. A
    // document dropped on the title bar opens in the same window, while the grid decides about the
    // new window itself.
    int32_t dropped = 42;
    emit editor->TitleBar()->RequestOpenDocument(dropped);
    emit editor->FoodItemsGrid()->RequestOpenDocument(QStringLiteral("77"), true);
    ASSERT_EQ(OpenRequests().size(), 2);
    EXPECT_EQ(OpenRequests()[0].id, QStringLiteral("42"));
    EXPECT_FALSE(OpenRequests()[0].newWindow);
    EXPECT_EQ(OpenRequests()[1].id, QStringLiteral("77"));
    EXPECT_TRUE(OpenRequests()[1].newWindow);

    QString status;
    int32_t nutrient = 0;
    int closeRequests = 0;
    QObject::connect(editor, &CiboluxCC1::StatusMessageChange, editor, [&](QString &text) { status = text; });
    QObject::connect(editor, &CiboluxCC1::SelectedNutrientChanged, editor, [&](int32_t &id) { nutrient = id; });
    QObject::connect(editor, &CiboluxCC1::RequestSaveAndClose, editor, [&] { ++closeRequests; });
    QString message = QStringLiteral("Calculating");
    emit editor->FoodItemsGrid()->StatusMsgChanged(message);
    emit editor->FoodItemsGrid()->SelectedNutrientChanged(208);
    emit editor->FoodItemsGrid()->RequestSaveAndClose();
    EXPECT_EQ(status, message);
    EXPECT_EQ(nutrient, 208);
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(EditorEvents, TheDocumentsRequestsAreAnsweredFromTheGrid)
{
    OpenStored();
    std::shared_ptr<Composition> analysis;
    // The document asks through a signal and gets its answer in the last argument, which must be
    // the very object the editor holds and not a second analysis.
    emit doc()->RequestAnalysis(*doc()->Doc(), analysis);
    EXPECT_EQ(analysis, editor->Analysis());

    bool success = false;
    bool processed = false;
    emit doc()->RequestFindQty(1, 10.0f, 1, success, processed);
    // Checked is that the grid took up the request; whether it found a quantity is left open.
    EXPECT_TRUE(processed);
}

TEST_F(EditorEvents, ThePaneButtonsAndThePersonPaneActOnTheEditor)
{
    OpenStored();
    QTest::mouseClick(editor->StartInterviewCmd(), Qt::LeftButton);
    EXPECT_EQ(editor->View(), CiboluxCC1::PaneFoodItems);

    editor->setDirty(false);
    emit editor->PersonInfo()->Change();
    EXPECT_TRUE(editor->Dirty());

    int analysisChanges = 0;
    QObject::connect(editor, &CiboluxCC1::AnalysisChanged, editor, [&] { ++analysisChanges; });
    emit editor->PersonInfo()->DataChange();
    emit editor->FoodItemsGrid()->AnalysisChanged();
    // One from the person pane and one from the grid, 1 + 1: both sources end in the same signal
    // to the host, and neither raises it twice.
    EXPECT_EQ(analysisChanges, 2);
}

TEST_F(EditorEvents, TheNutrientSelectorSelectsTheGridsNutrient)
{
    OpenStored();
    auto *selector = editor->findChild<NutrientTabButton *>(QStringLiteral("NutrientBtn"));
    ASSERT_NE(selector, nullptr);
    selector->SetNutrientId(208);
    // The signal carries no id, so the editor has to read the nutrient from the selector; the id
    // is therefore set first.
    emit selector->NutrientChanged();
    EXPECT_EQ(editor->FoodItemsGrid()->Core().Nutrient(), 208);
}

// Qt hands a parent's font down to children that have not set their own. The editor therefore gets
// an explicit smaller font, so that the larger size can come from RaiseAmbientChanged alone. With
// a form at 9 points, large is 14 and small is 6.
TEST_F(EditorEvents, TheContainersFontReachesTheEditorWhateverTheNamesCase)
{
    QFont large = form.font();
    large.setPointSizeF(large.pointSizeF() + 5);
    {
        const QSignalBlocker quiet(&form);
        form.setFont(large);
    }
    QFont small = editor->font();
    small.setPointSizeF(large.pointSizeF() - 8);
    editor->setFont(small);

    // A change of some other property must leave the font as it is, although the container's font
    // already differs.
    editor->RaiseAmbientChanged(QStringLiteral("BackColor"));
    EXPECT_EQ(editor->font().pointSizeF(), small.pointSizeF());
    editor->RaiseAmbientChanged(QStringLiteral("font"));
    EXPECT_EQ(editor->font().pointSizeF(), large.pointSizeF());
}

TEST_F(EditorEvents, TheAnalysisPanelsSelectionSelectsTheGridsNutrient)
{
    MakeEditor();
    OpenStored();
    Summaries2 *pane = editor->Summaries();
    GridModel &table = pane->Table();
    // A starting value that no row stands for, so that a heading leaving it alone can be told from
    // one that clears it. The steps then go from 3 to 3, 5 and -1, each building on the one
    // before.
    editor->FoodItemsGrid()->Core().setNutrient(3);

    // The pane's rows as a view lays them out: a heading, a nutrient, an ingredient.
    table.SetRows(0);
    AnalysisRows::AddHeadingRow(table, 0, QStringLiteral("Minerals"));
    Nutrient iron;
    iron.id = 5;
    AnalysisRows::AddNutrientRow(table, 1, QStringLiteral("N"), &iron, QStringLiteral("Iron"), QStringLiteral("mg"));
    AnalysisRows::AddNutrientRow(table, 2, QStringLiteral("ILIST"), nullptr, QStringLiteral("Flour"), QString());

    table.SetRow(0);
    emit pane->Change(); // a heading: no nutrient
    EXPECT_EQ(editor->FoodItemsGrid()->Core().Nutrient(), 3);
    table.SetRow(1);
    emit pane->Change();
    EXPECT_EQ(editor->FoodItemsGrid()->Core().Nutrient(), 5);
    table.SetRow(2);
    emit pane->Change(); // an ingredient (-2): the grid's own ingredient shading, no nutrient column
    EXPECT_EQ(editor->FoodItemsGrid()->Core().Nutrient(), -1);
}

TEST_F(EditorEvents, TheHubFindsTheEditorOnlyForItsStoredDocument)
{
    OpenStored();
    QObject *found = nullptr;
    AppEventHub->GetDoc(kStored, found);
    EXPECT_EQ(found, editor);
    // Reset so that the earlier hit cannot pass for an answer to the next question.
    found = nullptr;
    AppEventHub->GetDoc(kStored + 1, found);
    EXPECT_EQ(found, nullptr);

    // A new document is not yet the stored one, even under the same id.
    OpenStored(kRecipeTemplate, true);
    // The id asked for is the open document's own, so the miss comes from its being new and not
    // from a wrong number.
    AppEventHub->GetDoc(doc()->docid(), found);
    EXPECT_EQ(found, nullptr);

    QString path = QStringLiteral("before");
    // The argument goes in with a text of its own, which shows that the editor replaces it with
    // the path of its database.
    AppEventHub->GetRecoveryDBPath(path);
    EXPECT_EQ(path, control->DatabasePath());
}

TEST_F(EditorEvents, TheAutosaveTimerStartsStoppedAndATickOfACleanDocumentWritesNothing)
{
    QTimer *timer = editor->AutoSaveTimer();
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(timer->interval(), 15000);
    OpenStored();

    // Raises the signal by name instead of waiting 15 seconds; QTimer's timeout is private and
    // cannot be emitted from outside the class.
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_FALSE(editor->Dirty());
    EXPECT_EQ(Win32API::ReadSetting(QStringLiteral("General"), QStringLiteral("RecoverDBPath"), QString(),
                                    Win32API::SettingType::Text),
              QString());
    // The tick switches the timer on again once its autosave is done.
    EXPECT_TRUE(timer->isActive());
    // Stopped by hand so that the last check means something: an active timer at the end could
    // then come from the second tick alone.
    timer->stop();

    // While an error report is under way the tick does nothing at all.
    editor->setDirty(true);
    DebugMod::ReportingOrClosing = true;
    QMetaObject::invokeMethod(timer, "timeout");
    // The flag is global to the program and is cleared before the check, so that it does not leak
    // into the tests that follow.
    DebugMod::ReportingOrClosing = false;
    EXPECT_FALSE(timer->isActive());
}

} // namespace
} // namespace EditorAnswersTheEventsOfItsPanesTest
