// The editor as a whole: binding to the database control at Init or later, the
// refresh that never changes the modified flag, the folder box's list kind for
// the document's folder, the analysis panel switch and its per-pane setting,
// the document's properties and the text panes' line breaks.
#include "EditorFixture.h"

#include "analysis/widgets/Summaries2.h"
#include "document/ReferenceGoals.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "editor/widgets/EditorPanes.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "ui/controls/CxTextBox.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

namespace EditorBindsItsPanesTest {
namespace {

using EditorTest::EditorFixture;
using EditorTest::kRecipeTemplate;

// These tests open documents through the document control, and so have to hand it the editor's
// grid themselves.
class EditorBinding : public EditorFixture {
protected:
    // Opens the stored document through the editor's document control.
    void OpenStored(int32_t id)
    {
        // The assertion leaves this helper and not the calling test; the text of the boxes shown
        // so far goes into the failure to tell why the opening was refused.
        ASSERT_TRUE(doc()->OpenDoc(id, false)) << id << database.Boxes().All().toStdString();
        doc()->Doc()->setFoodItems(editor->FoodItemsGrid());
    }
};

// Init with no data source has to work and leave the database and the nutrients null. Writing the
// name later must then do the binding that Init could not do, without a second Init.
TEST_F(EditorBinding, AnEmptyDataSourceAtInitLeavesThePanesUnboundUntilItIsWritten)
{
    MakeEditor(QString());
    EXPECT_EQ(doc()->DB(), nullptr);
    EXPECT_EQ(editor->View(), 0);
    EXPECT_EQ(editor->Nutrients(), nullptr);

    editor->setDataSource(QStringLiteral("db"));
    ASSERT_NE(doc()->DB(), nullptr);
    EXPECT_EQ(editor->DB(), control);
    EXPECT_NE(editor->Nutrients(), nullptr);
}

// Facades that remember what Init bound them to.
struct BoundTo {
    // Null until Init has run, so a facade that was never bound fails the comparisons instead of
    // passing unnoticed.
    QObject *grid = nullptr;
    QObject *pane = nullptr;
};
// A factory that hands out recording facades in place of the real ones. The records are its own
// members, so the test can read them after the editor has made and bound the facades.
class RecordingGoals : public ReferenceGoals {
public:
    // One template serves the three facades, as each has an Init with the same signature. The
    // override notes its arguments and does not call the base, so nothing is really bound.
    template <class Base>
    struct Recording : Base {
        explicit Recording(BoundTo &to) : to_(to) {}
        void Init(QObject *grid, QObject *pane) override { to_ = BoundTo{grid, pane}; }
        BoundTo &to_;
    };
    std::shared_ptr<::RDIS> NewRDIS() override { return std::make_shared<Recording<::RDIS>>(rdis); }
    std::shared_ptr<::mingoals> NewMinGoals() override { return std::make_shared<Recording<::mingoals>>(minimum); }
    std::shared_ptr<::maxgoals> NewMaxGoals() override { return std::make_shared<Recording<::maxgoals>>(maximum); }
    BoundTo rdis, minimum, maximum;
};

TEST_F(EditorBinding, InitBindsTheGoalAndReferenceFacadesToTheGridAndTheirPanes)
{
    auto goals = std::make_shared<RecordingGoals>();
    // The factory must be in place before MakeEditor, as the facades are made and bound there. It
    // is taken out right afterwards so that later editors do not get recording facades.
    SetReferenceGoals(goals);
    MakeEditor();
    SetReferenceGoals(nullptr);
    QObject *grid = editor->FoodItemsGrid();
    // Both goal facades share the goals pane, while the reference facade belongs to the person
    // pane; all three work on the same grid.
    EXPECT_EQ(goals->minimum.grid, grid);
    EXPECT_EQ(goals->minimum.pane, editor->GoalsGrid());
    EXPECT_EQ(goals->maximum.grid, grid);
    EXPECT_EQ(goals->maximum.pane, editor->GoalsGrid());
    EXPECT_EQ(goals->rdis.grid, grid);
    EXPECT_EQ(goals->rdis.pane, editor->PersonInfo());
    // Two calls must return the same object, or a caller would work on a facade that Init had not
    // bound.
    EXPECT_EQ(editor->mingoals().get(), editor->mingoals().get()) << "made once";
}

// Refreshing fills the panes from the document, which could look like edits by the user. The flag
// is therefore tried in both states: a refresh must neither set it on a clean document nor clear
// it on a modified one.
TEST_F(EditorBinding, Refresh2NeverChangesTheModifiedFlag)
{
    AddStored(9101, {{CalcTest::Flour, QStringLiteral("100 g")}});
    Reread();
    OpenStored(9101);
    for (bool dirty : {false, true}) {
        SCOPED_TRACE(dirty);
        editor->setDirty(dirty);
        editor->Refresh2(false, true);
        EXPECT_EQ(editor->Dirty(), dirty);
        // The folder box moved to the document's folder on the first pass.
        EXPECT_EQ(editor->FolderBox()->id(), ProgramDatabase::MyDocumentsFolderId);
    }
}

TEST_F(EditorBinding, TheFolderBoxListsTheKindThatHoldsTheDocumentsFolder)
{
    const int32_t hidden = 40;
    const int32_t plain = 41;
    // The leading "_" makes this a hidden folder, which the plain list leaves out; a document in
    // it needs the list that holds both sorts.
    database.Execute(QStringLiteral("INSERT INTO Folders (ID, Name) VALUES (?, ?)"), {hidden, QStringLiteral("_Hidden")});
    database.Execute(QStringLiteral("INSERT INTO Folders (ID, Name) VALUES (?, ?)"), {plain, QStringLiteral("Soups")});
    struct Case {
        int32_t id;
        int32_t folder;
        int32_t kind;
        // Of the four folders the templates folder alone locks the box; a deleted document can
        // still be moved out.
        bool enabled;
    } cases[] = {
        {9111, hidden, cxObjectsComboBox::OrdinaryAndHiddenFolders, true},
        {9112, ProgramDatabase::TemplatesFolderId, cxObjectsComboBox::AllFolders, false},
        {9113, ProgramDatabase::DeletedItemsFolderId, cxObjectsComboBox::AllFolders, true},
        {9114, plain, cxObjectsComboBox::OrdinaryFolders, true},
    };
    for (const Case &c : cases) {
        AddStored(c.id);
        File(c.id, c.folder);
    }
    Reread();
    // The folders were inserted by SQL directly, so the caches are read again before an editor
    // looks for them.
    control->DBClass()->RequeryCaches();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // A new editor for each case, so that a list kind left by the previous document cannot
        // satisfy the check.
        MakeEditor();
        OpenStored(c.id);
        editor->Refresh2();
        EXPECT_EQ(editor->FolderBox()->ObjectType(), c.kind);
        EXPECT_EQ(editor->FolderBox()->id(), c.folder);
        EXPECT_EQ(editor->FolderBox()->isEnabled(), c.enabled);
    }
}

TEST_F(EditorBinding, TheAnalysisPanelSwitchSavesItsSettingPerKindAndPane)
{
    AddStored(9121, {}, 2); // a food record: Icon 2
    Reread();
    Open(9121);
    editor->setView(CiboluxCC1::PaneFoodItems);
    ASSERT_EQ(editor->View(), CiboluxCC1::PaneFoodItems);
    ASSERT_TRUE(editor->ShowSummary()) << "shown on the foods by default";
    // Gives the hiding below something to clear: the nutrient must stay 3 through the write that
    // changes nothing and become -1 when the panel goes.
    editor->FoodItemsGrid()->Core().setNutrient(3);

    QSignalSpy changes(editor, &CiboluxCC1::ShowAnalysisChange);
    editor->setShowSummary(true); // unchanged: nothing at all
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(editor->FoodItemsGrid()->Core().Nutrient(), 3);

    editor->setShowSummary(false);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(editor->FoodItemsGrid()->Core().Nutrient(), -1) << "hiding the panel clears the selected nutrient";
    // The key is made of the document's kind and the pane, here 2 and 1. The default passed is
    // true, so false can come from a stored value alone.
    EXPECT_FALSE(control->GetUserSettingBoolean(QStringLiteral("AnalysisPane"), QStringLiteral("ShowPane-2-1"), true));
    EXPECT_TRUE(editor->Summaries()->isHidden());

    // The next visit to the pane reads the setting back.
    editor->setView(CiboluxCC1::PaneGeneral);
    editor->setView(CiboluxCC1::PaneFoodItems);
    EXPECT_FALSE(editor->ShowSummary());
}

TEST_F(EditorBinding, WritingAPropertyAlwaysMarksTheDocumentModified)
{
    AddStored(9131);
    Reread();
    OpenStored(9131);
    ASSERT_FALSE(editor->Dirty());
    // The value written is the one just read. The write itself marks the document, with no
    // comparison of old and new, so code that writes a property in passing has to restore the
    // flag.
    editor->setProperties(QStringLiteral("Icon"), editor->Properties(QStringLiteral("Icon")));
    EXPECT_TRUE(editor->Dirty());
    // Property names are found without regard to case.
    EXPECT_EQ(editor->Properties(QStringLiteral("icon")).ToInt32(), 1);
}

TEST_F(EditorBinding, TheTextPanesKeepCarriageReturnsAndDropLineFeeds)
{
    // The edit control separates lines with a line feed, which comes out as a carriage return; the
    // pair "\r\n" below also becomes a single "\r", so no line break is doubled.
    editor->MethodBox()->Editor()->setPlainText(QStringLiteral("Mix.\nBake."));
    editor->NotesBox()->setText(QStringLiteral("a\r\nb"));
    editor->DescriptionBox()->setText(QStringLiteral("one"));
    EXPECT_EQ(editor->Method(), QStringLiteral("Mix.\rBake."));
    EXPECT_EQ(editor->Notes(), QStringLiteral("a\rb"));
    EXPECT_EQ(editor->Description(), QStringLiteral("one"));
}

TEST_F(EditorBinding, ThePropertyBagKeepsOnlyWhatDiffersFromItsDefaults)
{
    // Properties at their default are left out of the bag. The title bar and the tab strip are
    // both shown, which is their default, and so neither has a key.
    PropertyBag saved = editor->SaveProperties();
    // Init shows pane 0, so the view differs from its default of 1.
    EXPECT_EQ(saved.Keys(), (QStringList{QStringLiteral("DataSource"), QStringLiteral("View")}));
    EXPECT_TRUE(editor->ShowTitleBar());
    EXPECT_TRUE(editor->ShowTabstrip());
}

} // namespace
} // namespace EditorBindsItsPanesTest
