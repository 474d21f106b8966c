// The tree control bound to an editor over a program database made by code:
// its grid of outline rows with pictures and colours, a burst of changes that
// gives one rebuild 100 ms after the last, the selected nutrient's header, the
// top that stays while the editor shows a part of the tree and follows it to
// an unrelated document, the current node, and the double click that asks the
// editor to open a recipe.
#include "TreeControlFixture.h"

#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "editor/widgets/RelationshipsUC.h"

namespace TheTreeFollowsItsEditorAndRebuildsAfterChangesGuiTest {
namespace {

using namespace TreeControlTest;

class TreeControl : public TreeControlFixture {};

TEST_F(TreeControl, TheEditorsDocumentStandsAtTheTopOfOutlineRows)
{
    // The analysis has to be in place before the binding, because SetDoc builds the grid at once
    // from what the editor holds then.
    OpenCalculated(kPie);
    tree->SetDoc(editor);
    EXPECT_EQ(tree->ShownDocId(), kPie);
    EXPECT_EQ(tree->RootComposition(), editor->Analysis()) << "the editor's live analysis";

    const struct {
        QString label;
        int32_t level;
        int32_t icon;
        bool expanded;
    } expected[] = {
        {QStringLiteral("Apple pie is composed from:"), 0, 1, true},
        {QStringLiteral("Pastry"), 1, 1, true},
        {QStringLiteral("Milk"), 2, 4, false},
        {QStringLiteral("Flour"), 1, 4, false},
    };
    // Four nodes and the header make five rows. The loop reads each of them, so a wrong count ends
    // the test here and prints the labels found.
    ASSERT_EQ(Grid().Rows(), int32_t(std::size(expected)) + 1) << Column(0).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Grid().TextMatrix(0, 0), QStringLiteral("Food/Recipe"));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const int32_t r = int32_t(i) + 1;
        SCOPED_TRACE(expected[i].label.toStdString());
        EXPECT_EQ(Grid().TextMatrix(r, 0), expected[i].label);
        EXPECT_EQ(Grid().RowOutlineLevel(r), expected[i].level);
        EXPECT_TRUE(Grid().IsSubtotal(r)) << "an outline node the user can fold";
        EXPECT_EQ(Grid().CellPicture(r, 0), IngredientTree::XListCtl::IconPicture(expected[i].icon));
        EXPECT_FALSE(Grid().CellPicture(r, 0).isNull());
        // The fold state is checked only for the two nodes that have children.
        if (expected[i].expanded) {
            EXPECT_EQ(Grid().IsCollapsed(r), GridCodes::OutlineExpanded);
        }
        EXPECT_EQ(Grid().RowData(r).ObjectAs<Composition>() != nullptr, true);
    }
    // No nutrient yet: values are "*" in a hidden column under a hidden header.
    EXPECT_EQ(Column(1), (QStringList{"*", "*", "*", "*"}));
    EXPECT_TRUE(Grid().ColHidden(1));
    EXPECT_TRUE(Grid().RowHidden(0));
    // The value column's text colour goes by outline level: row 2, the pastry, is at level 1 and
    // row 3, the milk, at level 2.
    EXPECT_EQ(Grid().CellForeColor(2, 1), QColor(0, 50, 50));
    EXPECT_EQ(Grid().CellForeColor(3, 1), QColor(50, 0, 50));
    EXPECT_FALSE(Grid().CellForeColor(1, 1).isValid()) << "the top keeps the grid's own colour";
}

TEST_F(TreeControl, UnbindingEmptiesTheGridHeaderIncluded)
{
    OpenCalculated(kPie);
    tree->SetDoc(editor);
    ASSERT_GT(Grid().Rows(), 1);
    // Unbinding drops the row count to 0 at once, with no timer, and a later Refresh must not
    // bring even the header back.
    tree->SetDoc(nullptr);
    EXPECT_EQ(Grid().Rows(), 0);
    EXPECT_EQ(tree->Doc(), nullptr);
    tree->Refresh();
    EXPECT_EQ(Grid().Rows(), 0) << "nothing to show without an editor";
}

TEST_F(TreeControl, ABurstOfChangesGivesOneRebuildAHundredMillisecondsAfterTheLast)
{
    OpenCalculated(kPie);
    tree->SetDoc(editor);
    EXPECT_TRUE(tree->Timer()->isSingleShot());
    EXPECT_FALSE(tree->Timer()->isActive()) << "binding rebuilt at once";
    // Created after the binding, so the rebuild that SetDoc makes itself is not counted.
    QSignalSpy rebuilt(tree, &IngredientTree::XListCtl::Rebuilt);

    const struct {
        const char *name;
        std::function<void()> change;
    } sources[] = {
        {"the editor's analysis", [this] { emit editor->AnalysisChanged(); }},
        {"a document announced through the hub", [] { AppEventHub->AdviseDocumentChanged(kSoup); }},
        {"the editor's selected nutrient", [this] {
             int32_t id = kProtein;
             emit editor->SelectedNutrientChanged(id);
         }},
    };
    // All three sources start the same timer. The soup is no part of the pie, yet its announcement
    // counts too: the control does not sort announcements by document before it schedules a
    // rebuild.
    for (const auto &source : sources) {
        SCOPED_TRACE(source.name);
        // Drops the rebuilds of the source before, so each source is counted from zero.
        rebuilt.clear();
        for (int i = 0; i < 5; ++i) {
            source.change();
            EXPECT_TRUE(tree->Timer()->isActive());
            EXPECT_EQ(tree->Timer()->interval(), 100);
            EXPECT_EQ(rebuilt.count(), 0) << "nothing rebuilt while changes keep coming";
        }
        // What the editor itself announces after the burst (a deferred refresh of
        // its own, late on a busy machine) may rebuild the tree once more; the
        // burst alone gives one rebuild.
        QSignalSpy laterAnalyses(editor, &CiboluxCC1::AnalysisChanged);
        QSignalSpy laterDocuments(AppEventHub, &AppEvents::DocumentChanged);
        ASSERT_TRUE(WaitForDeferredRebuild());
        // Each announcement heard after the burst allows one rebuild more: with none the count
        // must be exactly 1, with two it may be 1 to 3.
        const int later = int(laterAnalyses.count() + laterDocuments.count());
        EXPECT_GE(rebuilt.count(), 1);
        EXPECT_LE(rebuilt.count(), 1 + later) << later << " later announcements";
    }
    // A change after unbinding reaches the control no more.
    tree->SetDoc(nullptr);
    emit editor->AnalysisChanged();
    EXPECT_FALSE(tree->Timer()->isActive());
}

// While the flag is set, all three signals are dropped, not put off: no timer runs afterwards, and
// the nutrient keeps its first value of -1.
TEST_F(TreeControl, NothingIsDoneWhileAnErrorReportOrAForcedCloseIsUnderWay)
{
    OpenCalculated(kPie);
    tree->SetDoc(editor);
    DebugMod::ReportingOrClosing = true;
    emit editor->AnalysisChanged();
    AppEventHub->AdviseDocumentChanged(kPie);
    int32_t id = kProtein;
    emit editor->SelectedNutrientChanged(id);
    // The flag is global and would silence the tree in later tests, so it is cleared before
    // anything is checked.
    DebugMod::ReportingOrClosing = false;
    EXPECT_FALSE(tree->Timer()->isActive());
    EXPECT_EQ(tree->NutId(), -1);
}

TEST_F(TreeControl, TheSelectedNutrientChoosesTheHeaderAndTheValues)
{
    OpenCalculated(kPie);
    tree->SetDoc(editor);
    // The expected captions come from the same nutrient table as the program's, so the test does
    // not depend on how an abbreviation is spelled.
    const QString protein = control->Nutrients()->Abbreviation(Variant(QString::number(kProtein)));
    const QString weight = control->Nutrients()->Abbreviation(Variant(QStringLiteral("0")));
    ASSERT_FALSE(protein.isEmpty());
    const struct {
        int32_t nutrient;
        QString header;
        bool valueShown;
        bool headerShown;
        QStringList values;
    } cases[] = {
        // The pie's 100 g of pastry is 100 g of milk (4 g protein), its 50 g of flour 5 g.
        {kProtein, protein + QLatin1Char(' '), true, true, {"9.000", "4.000", "4.000", "5.000"}},
        {0, weight + QLatin1Char(' '), true, true, {"150.000", "100.000", "100.000", "50.000"}},
        {-2, QStringLiteral("Declaration"), true, false, {}},
        {-1, QStringLiteral("NUT"), false, false, {"*", "*", "*", "*"}},
    };
    // The cases share one control and run in order, so the last one also shows that the column and
    // the header hide again after being shown. The weights add up the same way as the protein: 100
    // + 50 = 150 at the top.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nutrient);
        int32_t id = c.nutrient;
        emit editor->SelectedNutrientChanged(id);
        ASSERT_TRUE(WaitForDeferredRebuild());
        // A nutrient chosen in the editor keeps its negative codes, so -2 and -1 still select
        // their modes; SetNutId turns a negative number into 0.
        EXPECT_EQ(tree->NutId(), c.nutrient) << "stored as the editor says it";
        EXPECT_EQ(Grid().TextMatrix(0, 1), c.header);
        EXPECT_EQ(Grid().ColHidden(1), !c.valueShown);
        EXPECT_EQ(Grid().RowHidden(0), !c.headerShown);
        // An empty list means the values are not compared, as for the declarations, where only
        // header and column are checked.
        if (!c.values.isEmpty()) {
            EXPECT_EQ(Column(1), c.values);
        }
    }
}

TEST_F(TreeControl, ANegativeNutrientGivenDirectlyMeansTheWeightAtTheNextRebuild)
{
    OpenCalculated(kPie);
    tree->SetDoc(editor);
    QSignalSpy rebuilt(tree, &IngredientTree::XListCtl::Rebuilt);
    // SetNutId stores the number and nothing more: -1 becomes 0, no timer starts, and the grid
    // keeps its "*" until somebody calls Refresh.
    tree->SetNutId(-1);
    EXPECT_EQ(tree->NutId(), 0);
    EXPECT_FALSE(tree->Timer()->isActive());
    EXPECT_EQ(rebuilt.count(), 0) << "no rebuild of its own";
    EXPECT_EQ(Column(1).first(), QStringLiteral("*"));
    tree->Refresh();
    EXPECT_EQ(Column(1).first(), QStringLiteral("150.000")) << "the weight, not the no-nutrient mode";
    EXPECT_FALSE(Grid().RowHidden(0));
}

TEST_F(TreeControl, TheFirstColumnTakesWhatTheValueColumnLeaves)
{
    OpenCalculated(kPie);
    int32_t id = kProtein;
    tree->SetDoc(editor);
    emit editor->SelectedNutrientChanged(id);
    // With protein selected the value column is shown and has a width to subtract. The wait
    // matters because the signal only starts the timer.
    ASSERT_TRUE(WaitForDeferredRebuild());
    // At 15 twips to the pixel, 40 pixels are 600 twips. After the 400 kept free at most 200
    // remain for both columns, which brings the first one near or to its lower limit of 0.
    for (const QSize size : {QSize(420, 360), QSize(300, 200), QSize(40, 200)}) {
        tree->resize(size);
        // Lets waiting resize and layout events run before the widths are read.
        QCoreApplication::processEvents();
        // Column widths are in twips and the widget's width in pixels, so it is converted and
        // rounded before the comparison.
        const int32_t width = int32_t(std::lround(tree->Grid()->PixelsToTwipsX(tree->Grid()->width())));
        EXPECT_EQ(Grid().ColWidth(0), std::max(0, width - Grid().ColWidth(1) - 400)) << size.width();
    }
}

TEST_F(TreeControl, OpeningAPartOfTheTreeKeepsTheTopAndAnUnrelatedDocumentMovesIt)
{
    OpenCalculated(kPie);
    tree->SetDoc(editor);
    ASSERT_EQ(tree->ShownDocId(), kPie);

    // The editor now holds the pastry, so its live analysis no longer describes the pie. The tree
    // keeps the pie by calculating it from the database, which is why the root is a different
    // object from the editor's analysis.
    OpenCalculated(kPastry);
    // Refresh rebuilds at once, so the checks need no wait for the timer.
    tree->Refresh();
    EXPECT_EQ(tree->ShownDocId(), kPie) << "the pastry is an ingredient of the pie";
    EXPECT_NE(tree->RootComposition(), editor->Analysis()) << "the pie calculated from its saved state";
    EXPECT_EQ(Grid().TextMatrix(1, 0), QStringLiteral("Apple pie is composed from:"));
    EXPECT_EQ(Grid().TextMatrix(2, 0), QStringLiteral("Pastry"));
    EXPECT_EQ(tree->RootComposition()->foodid(), QString::number(kPie));

    OpenCalculated(kSoup);
    tree->Refresh();
    EXPECT_EQ(tree->ShownDocId(), kSoup) << "the soup has nothing to do with the pie";
    EXPECT_EQ(tree->RootComposition(), editor->Analysis());
    EXPECT_EQ(Grid().TextMatrix(1, 0), QStringLiteral("Soup is composed from:"));

    // A top given by id is calculated from its saved state; at the next
    // rebuild the editor's unrelated document comes back.
    tree->SetDocID(kPie);
    EXPECT_EQ(tree->ShownDocId(), kPie);
    EXPECT_EQ(Grid().TextMatrix(1, 0), QStringLiteral("Apple pie is composed from:"));
    tree->Refresh();
    EXPECT_EQ(tree->ShownDocId(), kSoup);
}

TEST_F(TreeControl, TheCurrentNodeIsReadFromTheCurrentRow)
{
    OpenCalculated(kPie);
    tree->SetDoc(editor);
    // Changed is declared in the global XListCtl, the base class of the tree control, hence the
    // leading colons.
    QSignalSpy changed(tree, &::XListCtl::Changed);
    const struct {
        int32_t row;
        QString foodId;
    } cases[] = {
        {0, QString()},
        {1, QString::number(kPie)},
        {2, QString::number(kPastry)},
        {4, CalcTest::Flour},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        changed.clear();
        // Moving the model's current row is enough to change the current node; no mouse or focus
        // is needed. The header carries no node, so row 0 gives an empty id and a null
        // composition.
        Grid().SetRow(c.row);
        EXPECT_EQ(tree->CurrentFoodID(), c.foodId);
        EXPECT_EQ(tree->CurrentComposition() == nullptr, c.row == 0);
        // A lower bound only: a node row must signal at least once, while for row 0 any count
        // passes.
        EXPECT_GE(changed.count(), c.row == 0 ? 0 : 1);
    }
}

TEST_F(TreeControl, ADoubleClickAsksTheEditorToOpenADocumentNode)
{
    OpenCalculated(kPie);
    tree->SetDoc(editor);
    QStringList requests;
    // The handler only notes what is asked and opens nothing, so the tree stays the same for all
    // cases. A request for a new window would add a suffix, and no expected entry has one.
    QObject::connect(editor, &CiboluxCC1::RequestOpenDocument, tree, [&](QString &id, bool &newWindow) {
        requests << id + (newWindow ? QStringLiteral(" new window") : QString());
    });
    // The top asks to be opened although the editor already holds it. The flour is no document and
    // must raise no request at all.
    const struct {
        int32_t row;
        QStringList requests;
    } cases[] = {
        {2, {QString::number(kPastry)}},
        {1, {QString::number(kPie)}},
        {4, {}}, // the flour of the data source
    };
    GridView *view = tree->Grid();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        requests.clear();
        // On the label, right of the outline's button and the picture.
        const QRect label = view->CellRectPixels(c.row, 0);
        ASSERT_FALSE(label.isEmpty());
        const QPoint cell(label.right() - 4, label.center().y());
        // A single click comes first and must raise no request: the list is compared whole, so a
        // document row may give exactly one entry for both gestures together.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell);
        EXPECT_EQ(Grid().Row(), c.row);
        EXPECT_EQ(requests, c.requests);
    }
}

TEST_F(TreeControl, TheRelationshipsPanelHostsTheTreeOnceInstalled)
{
    // Registers the tree as what a RelationshipsUC creates for its list control, so it has to come
    // before the panel is constructed.
    IngredientTree::InstallIngredientTree();
    RelationshipsUC panel(&form);
    // The maker is global, so it is taken back before the first assertion can end the test. The
    // panel keeps the control it has already created.
    SetXListCtlMaker(nullptr);
    auto *hosted = qobject_cast<IngredientTree::XListCtl *>(panel.XListCtl());
    ASSERT_NE(hosted, nullptr);
    EXPECT_EQ(hosted->objectName(), QStringLiteral("XListCtl"));
    OpenCalculated(kPie);
    // The panel hands its editor on to the hosted tree, which fills its grid at once, as with a
    // direct binding.
    panel.SetDoc(editor);
    EXPECT_EQ(hosted->Editor(), editor);
    EXPECT_EQ(hosted->Grid()->Model()->TextMatrix(1, 0), QStringLiteral("Apple pie is composed from:"));
    // The number passes through the tree's own setter, so -5 becomes 0 here too.
    panel.SetNutId(-5);
    EXPECT_EQ(hosted->NutId(), 0);
    // Constructed with no maker set, so the cast finds no ingredient tree in it.
    RelationshipsUC least(&form);
    EXPECT_EQ(qobject_cast<IngredientTree::XListCtl *>(least.XListCtl()), nullptr) << "the maker was taken back";
}

} // namespace
} // namespace TheTreeFollowsItsEditorAndRebuildsAfterChangesGuiTest
