// Every change of the analysis reaches the panes in one pass: the summary, the
// overrides and the goals (not for a label change), the warnings (laid out
// again only when their number changes), the document, and last the host, once.
// The overrides pane is given the final analysis for its Result column.
#include "EditorFixture.h"

#include "analysis/widgets/Summaries2.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "editor/WarningsRows.h"
#include "editor/widgets/EditorPanes.h"
#include "editor/widgets/WarningsCtl.h"
#include "overrides/widgets/Overrides.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrients.h"

#include <QSignalSpy>

namespace AnalysisChangesReachEveryPaneTest {
namespace {

using EditorTest::EditorFixture;

// What the panes were asked, by the fake panes below (the analysis pane counts
// its own refresh requests).
struct PaneCalls {
    int overridesDefaults = 0;
    std::shared_ptr<Composition> lastDefault;
    int goalsRefreshes = 0;
};
PaneCalls calls;

class CountingGoals : public GoalsGrid {
public:
    using GoalsGrid::GoalsGrid;
    void Refresh() override { ++calls.goalsRefreshes; }
};

class CountingPanes : public EditorPanes {
public:
    GoalsGrid *NewGoalsGrid(QWidget *parent) override { return new CountingGoals(parent); }
};

// The rows the warnings list shows for an analysis, with or without the label checks.
int RowsFor(const Composition &analysis, const ::Nutrients *nutrients, bool labelling)
{
    const KeyedCollection<QString> warnings = analysis.GetWarnings(nutrients, labelling);
    QStringList items;
    for (int i = 0; i < warnings.Count(); ++i)
        items << warnings.At(i);
    return int(WarningsRules::SplitWarnings(items).rows.size());
}

class AnalysisFanOut : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        if (HasFatalFailure())
            return;
        calls = PaneCalls();
        SetEditorPanes(std::make_shared<CountingPanes>());
        MakeEditor();
        // The editor's own overrides pane says when it was given the final analysis.
        QObject::connect(editor->OverridesGrid(), &Overrides::AnalysisShown, editor, [this] {
            ++calls.overridesDefaults;
            calls.lastDefault = editor->OverridesGrid()->CurrentAnalysis();
        });
        form.show();
        AddStored(9301);
        Reread();
        ASSERT_TRUE(doc()->OpenDoc(9301, false));
        doc()->Doc()->setFoodItems(editor->FoodItemsGrid());
        calls = PaneCalls();
        summaryBaseline = editor->Summaries()->RefreshRequests();
    }

    void TearDown() override
    {
        SetEditorPanes(nullptr);
        calls = PaneCalls();
        EditorFixture::TearDown();
    }

    // Gives the open document an analysis whose warnings are its own messages alone.
    std::shared_ptr<Composition> Analyse(const QStringList &warnings)
    {
        auto analysis = std::make_shared<Composition>();
        for (const QString &text : warnings)
            analysis->AddWarning(text);
        doc()->Doc()->setLiveAnalysis(analysis);
        return analysis;
    }

    // The analysis pane's refresh requests since the document opened.
    int SummaryRefreshes() const { return editor->Summaries()->RefreshRequests() - summaryBaseline; }
    bool LastSummaryFull() const { return editor->Summaries()->LastRefreshFull(); }

    int summaryBaseline = 0;
};

TEST_F(AnalysisFanOut, TheHostHearsOnceAfterTheWarningsAndTheDocument)
{
    Analyse({QStringLiteral("first"), QStringLiteral("second")});
    const int expected = RowsFor(*editor->Analysis(), control->Nutrients().get(), true);
    ASSERT_GE(expected, 2);

    QStringList order;
    QObject::connect(doc()->Doc().get(), &DocumentClass::AnalysisChanged, editor, [&] { order << QStringLiteral("document"); });
    int rowsWhenHeard = -1;
    QObject::connect(editor, &CiboluxCC1::AnalysisChanged, editor, [&] {
        order << QStringLiteral("host");
        rowsWhenHeard = editor->Warnings()->count();
    });
    QSignalSpy heard(editor, &CiboluxCC1::AnalysisChanged);

    for (const auto &[full, labelOnly] : {std::pair{false, false}, {true, false}, {false, true}}) {
        SCOPED_TRACE(testing::Message() << full << labelOnly);
        order.clear();
        heard.clear();
        editor->RefreshAnalysisPanes(full, labelOnly);
        EXPECT_EQ(heard.count(), 1);
        EXPECT_EQ(order, (QStringList{QStringLiteral("document"), QStringLiteral("host")}));
        EXPECT_EQ(rowsWhenHeard, expected);
        EXPECT_EQ(LastSummaryFull(), full);
    }
}

TEST_F(AnalysisFanOut, ALabelChangeLeavesTheOverridesAndTheGoalsAlone)
{
    const std::shared_ptr<Composition> analysis = Analyse({QStringLiteral("one")});
    editor->RefreshAnalysisPanes(false, true);
    EXPECT_EQ(SummaryRefreshes(), 1);
    EXPECT_EQ(calls.overridesDefaults, 0);
    EXPECT_EQ(calls.goalsRefreshes, 0);
    EXPECT_GE(editor->Warnings()->count(), 1);

    editor->RefreshAnalysisPanes(false, false);
    EXPECT_EQ(SummaryRefreshes(), 2);
    EXPECT_EQ(calls.overridesDefaults, 1);
    EXPECT_EQ(calls.lastDefault, analysis);
    EXPECT_EQ(calls.goalsRefreshes, 1);
}

TEST_F(AnalysisFanOut, TheGoalsGridsChangeRefreshesEverythingWithAFullSummary)
{
    Analyse({});
    QSignalSpy heard(editor, &CiboluxCC1::AnalysisChanged);
    emit editor->GoalsGrid()->Change();
    EXPECT_EQ(heard.count(), 1);
    EXPECT_EQ(SummaryRefreshes(), 1);
    EXPECT_TRUE(LastSummaryFull());
    EXPECT_EQ(calls.overridesDefaults, 1);
    EXPECT_EQ(calls.goalsRefreshes, 1);
}

TEST_F(AnalysisFanOut, ADocumentWithoutAnAnalysisEmptiesTheWarningsAndGivesTheOverridesNone)
{
    Analyse({QStringLiteral("stale")});
    editor->RefreshAnalysisPanes(false, false);
    ASSERT_GE(editor->Warnings()->count(), 1);

    doc()->Doc()->setLiveAnalysis(nullptr);
    QSignalSpy heard(editor, &CiboluxCC1::AnalysisChanged);
    editor->RefreshAnalysisPanes(false, false);
    EXPECT_EQ(editor->Warnings()->count(), 0);
    EXPECT_EQ(calls.lastDefault, nullptr);
    EXPECT_EQ(SummaryRefreshes(), 2);
    EXPECT_EQ(heard.count(), 1);
}

TEST_F(AnalysisFanOut, ThePanesAreLaidOutAgainOnlyWhenTheNumberOfWarningsChanges)
{
    QWidget *strip = editor->Warnings();
    const std::shared_ptr<Composition> analysis = Analyse({QStringLiteral("one")});
    editor->RefreshAnalysisPanes(false, false);
    const int rows = strip->property("count").toInt();
    ASSERT_GE(rows, 1);
    EXPECT_TRUE(strip->isVisibleTo(editor)) << "0 to some rows lays out and shows the strip";

    // The same number of rows again: no layout, so the strip stays where the test put it.
    strip->hide();
    editor->RefreshAnalysisPanes(false, false);
    EXPECT_EQ(strip->property("count").toInt(), rows);
    EXPECT_FALSE(strip->isVisibleTo(editor));

    // One more row: laid out again.
    analysis->AddWarning(QStringLiteral("two"));
    editor->RefreshAnalysisPanes(false, true);
    EXPECT_EQ(strip->property("count").toInt(), rows + 1);
    EXPECT_TRUE(strip->isVisibleTo(editor));

    // No analysis: no rows, laid out again and the strip goes.
    doc()->Doc()->setLiveAnalysis(nullptr);
    editor->RefreshAnalysisPanes(false, false);
    EXPECT_EQ(strip->property("count").toInt(), 0);
    EXPECT_FALSE(strip->isVisibleTo(editor));
}

TEST_F(AnalysisFanOut, MenuvoAsksForNoLabelChecks)
{
    // An analysis that knows nothing, and an allergen in view: the label checks
    // find its status unknown.
    auto unknown = Analyse({});
    unknown->SetNutrients2Unknown();
    const std::shared_ptr<::Nutrients> catalogue = control->Nutrients();
    ASSERT_GT(catalogue->count(), 0);
    const NutrientRef allergen = catalogue->items(0);
    allergen->IsEnabledForDB = true;
    allergen->IsEnabledForView = true;
    allergen->IsAllergen = true;
    const ::Nutrients *nutrients = catalogue.get();
    const int withChecks = RowsFor(*unknown, nutrients, true);
    const int withoutChecks = RowsFor(*unknown, nutrients, false);
    ASSERT_GT(withChecks, withoutChecks);

    struct Case {
        QString program;
        int rows;
    };
    for (const Case &c : {Case{QStringLiteral("cibolux"), withChecks}, Case{QStringLiteral("menuvo"), withoutChecks},
                          Case{QStringLiteral("cx"), withChecks}, Case{QStringLiteral("mv"), withoutChecks}}) {
        SCOPED_TRACE(c.program.toStdString());
        MainModule::SetProgramName(c.program);
        editor->RefreshAnalysisPanes(false, true);
        EXPECT_EQ(editor->Warnings()->count(), c.rows);
    }
    MainModule::SetProgramName(QStringLiteral("cibolux"));
}

TEST_F(AnalysisFanOut, TheWarningsStripsEventsAreAnswered)
{
    Analyse({QStringLiteral("one")});
    editor->RefreshAnalysisPanes(false, false);
    QWidget *strip = editor->Warnings();
    ASSERT_TRUE(strip->isVisibleTo(editor));
    // Resized lays the panes out again: the strip comes back where the layout puts it.
    strip->hide();
    emit editor->Warnings()->Resized();
    EXPECT_TRUE(strip->isVisibleTo(editor));
    // A click asks nothing of the editor.
    QSignalSpy heard(editor, &CiboluxCC1::AnalysisChanged);
    emit editor->Warnings()->Click();
    EXPECT_EQ(heard.count(), 0);
    EXPECT_TRUE(strip->isVisibleTo(editor));
}

} // namespace
} // namespace AnalysisChangesReachEveryPaneTest
