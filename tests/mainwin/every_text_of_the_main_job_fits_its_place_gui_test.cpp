// Every caption on the windows of the main job fits its control in the program's
// fonts: the main window, the editor on each tab of a food record and a recipe
// (person details and goals among them), the food search list, the analysis pane
// in each view (its cells too), the print preview, the database properties and
// the start window. A failure names the window, control, text and both widths.
#include "ShippedDatabaseWindow.h"
#include "ShippedReferenceValues.h"
#include "TextFitCheck.h"

#include "analysis/AnalysisRows.h"
#include "analysis/widgets/Summaries2.h"
#include "common/diagnostics/AppEvents.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "foods/widgets/FoodList2.h"
#include "dbdialogs/widgets/DatabaseManagementDialogs.h"
#include "session/DatabaseDialogs.h"
#include "startwindows/StartCibolux2.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <functional>

namespace every_text_of_the_main_job_fits_its_place {
namespace {

using MainWinDocumentTest::kFood;
using MainWinDocumentTest::kFoodRecord;
using MainWinDocumentTest::kRecipe;

struct DocumentKind {
    int32_t templateId;
    const char *name;
};
const DocumentKind kKinds[] = {{kFoodRecord, "food record"}, {kRecipe, "recipe"}};

class EveryTextFits : public MainWinDocumentTest::ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        // The event hub the loader makes before the window: the editor lays out
        // its panes only once it listens to it.
        CreateAppEventHub();
        // The reference values the build ships, so that the reference views
        // list a person's values.
        ASSERT_NO_FATAL_FAILURE(MainWinDocumentTest::InstallShippedReferenceValues());
        ShippedDatabaseWindow::SetUp();
    }
    void TearDown() override
    {
        ShippedDatabaseWindow::TearDown();
        MainWinDocumentTest::RemoveReferenceValues();
    }
    void ExpectFits(QWidget *root, const QString &window)
    {
        const std::vector<TextFit::Finding> findings = TextFit::CaptionsThatDoNotFit(root, window);
        EXPECT_TRUE(findings.empty()) << TextFit::Describe(findings).toStdString();
    }
    void New(int32_t templateId)
    {
        // The document before it is left unsaved.
        CommonTest::AnswerBoxes dontSave(GlobalX::Msg::ResultNo);
        bool cancel = false;
        window_->CreateNew(templateId, cancel);
        ASSERT_FALSE(cancel);
    }
    QTabBar *Tabs() const { return Doc()->TabStrip()->findChild<QTabBar *>(QStringLiteral("TabStrip")); }
    void ClickTab(int position)
    {
        QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(position).center());
    }
    FooditemsArray *Grid() const { return Doc()->FoodItemsGrid(); }
    // A food of the library typed into the document's first food row, as the
    // user picks one from the search list.
    void AddFoodRow(const QString &typed)
    {
        const int foods = Doc()->TabStrip()->TabIndexFromKey(QString::number(CiboluxCC1::PaneFoodItems));
        ASSERT_GE(foods, 0);
        ClickTab(foods);
        const QPoint cell = Grid()->Grid()->CellRectPixels(1, FoodItemsGridCore::Column::Food).center();
        QTest::mouseClick(Grid()->Grid()->viewport(), Qt::LeftButton, {}, cell);
        for (const QChar c : typed)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    void ClickToolbarButton(const QString &key)
    {
        QToolBar *bar = window_->ToolbarNamed(QStringLiteral("Toolbar"));
        QTest::mouseClick(bar->widgetForAction(window_->ToolbarButton(QStringLiteral("Toolbar"), key)), Qt::LeftButton);
    }
    // A food record for a woman of 35 and a recipe, each with 100 g of a food of
    // the library, and the analysis pane beside each stepped through its views by
    // its arrow; the check runs on each view as the user sees it, refreshed.
    void ForEachAnalysisView(const std::function<void(Summaries2 *, const QString &)> &check)
    {
        ASSERT_NO_FATAL_FAILURE(SaveFood(QStringLiteral("Roast pumpkin")));
        for (const DocumentKind &kind : kKinds) {
            ASSERT_NO_FATAL_FAILURE(New(kind.templateId));
            if (kind.templateId == kFoodRecord) {
                ClickTab(0);
                ASSERT_NO_FATAL_FAILURE(MainWinDocumentTest::TypePerson(
                    Doc()->PersonInfo(), {QStringLiteral("35"), QStringLiteral("Female"), QStringLiteral("65"),
                                          QStringLiteral("165"), QStringLiteral("1.6")}));
            }
            ASSERT_NO_FATAL_FAILURE(AddFoodRow(QStringLiteral("pump")));
            Press(Qt::Key_Return);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
            Press(Qt::Key_Return);
            Summaries2 *pane = Doc()->Summaries();
            if (!pane->isVisible())
                ClickToolbarButton(QStringLiteral("ANALYSISPANE"));
            ASSERT_TRUE(pane->isVisible()) << kind.name;
            const int32_t first = pane->View();
            int steps = 0;
            do {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !pane->RefreshTimer()->isActive(); }, 2000));
                QTest::qWait(20);
                check(pane, QStringLiteral("%1, analysis pane, %2 view")
                                .arg(QLatin1String(kind.name), pane->AnalysesViewButton()->text()));
                QTest::mouseClick(pane->NextViewButton(), Qt::LeftButton);
            } while (pane->View() != first && ++steps < Summaries2::LastViewEntry + 1);
            EXPECT_GT(steps, 1) << kind.name << ": the arrow steps through several views";
        }
    }
    // A food of the library made and saved for the documents to use.
    void SaveFood(const QString &name)
    {
        New(kFood);
        Doc()->NameBox()->selectAll();
        QTest::keyClicks(Doc()->NameBox(), name);
        Command(QStringLiteral("SaveCmd"))->trigger();
        ASSERT_FALSE(Doc()->isnew());
    }
};

TEST_F(EveryTextFits, TheMainWindowAsItOpens)
{
    ExpectFits(window_, QStringLiteral("main window"));
}

TEST_F(EveryTextFits, EveryTabOfTheEditorForAFoodRecordAndForARecipe)
{
    for (const DocumentKind &kind : kKinds) {
        ASSERT_NO_FATAL_FAILURE(New(kind.templateId));
        ASSERT_GT(Tabs()->count(), 1) << kind.name;
        for (int position = 0; position < Tabs()->count(); ++position) {
            ClickTab(position);
            ASSERT_EQ(Tabs()->currentIndex(), position);
            ExpectFits(window_, QStringLiteral("%1, %2 tab").arg(QLatin1String(kind.name), Tabs()->tabText(position)));
        }
    }
}

TEST_F(EveryTextFits, ThePersonDetailsShowTheLargestFiguresWhole)
{
    // A heavy, very active young man: the largest energy figures the pane shows.
    ASSERT_NO_FATAL_FAILURE(New(kFoodRecord));
    ClickTab(0);
    ASSERT_NO_FATAL_FAILURE(MainWinDocumentTest::TypePerson(
        Doc()->PersonInfo(),
        {QStringLiteral("25"), QStringLiteral("Male"), QStringLiteral("140"), QStringLiteral("200"), QStringLiteral("2.2")}));
    auto *energy = Doc()->PersonInfo()->findChild<QLineEdit *>(QStringLiteral("EEBox"));
    ASSERT_EQ(energy->text().size(), QStringLiteral("28055 kJ").size()) << energy->text().toStdString();
    ExpectFits(window_, QStringLiteral("food record, General tab, a man of 140 kg"));
}

TEST_F(EveryTextFits, TheFoodSearchListUnderTheFoodColumn)
{
    ASSERT_NO_FATAL_FAILURE(SaveFood(QStringLiteral("Roast pumpkin")));
    ASSERT_NO_FATAL_FAILURE(New(kRecipe));
    ASSERT_NO_FATAL_FAILURE(AddFoodRow(QStringLiteral("pump")));
    FoodList2 *list = window_->findChild<FoodList2 *>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible()) << "the list opens under the cell as the user types";
    ExpectFits(list, QStringLiteral("food search list"));
}

TEST_F(EveryTextFits, TheAnalysisPaneInEachOfItsViews)
{
    ForEachAnalysisView([&](Summaries2 *pane, const QString &window) {
        ExpectFits(pane, window);
        const std::vector<TextFit::Finding> cut = TextFit::GridTextsCut(pane->Analyses(), window);
        EXPECT_TRUE(cut.empty()) << TextFit::Describe(cut).toStdString();
    });
}

TEST_F(EveryTextFits, ThePrintPreview)
{
    Command(QStringLiteral("PrintpreviewCmd"))->trigger();
    ASSERT_TRUE(window_->IsPrintPreview());
    ExpectFits(window_, QStringLiteral("print preview"));
    Command(QStringLiteral("PrintpreviewCmd"))->trigger();
}

TEST_F(EveryTextFits, TheDatabasePropertiesWindow)
{
    // The dialogs the program installs at start-up.
    SetDatabaseDialogs(std::make_shared<DatabaseManagementDialogs>());
    bool seen = false;
    // Looked at while it is open; the timer goes with the window.
    QTimer::singleShot(0, window_, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        seen = true;
        ExpectFits(dialog, dialog->windowTitle());
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    Command(QStringLiteral("FileDatabasePropertiesCmd"))->trigger();
    SetDatabaseDialogs(nullptr);
    EXPECT_TRUE(seen);
}

TEST_F(EveryTextFits, TheStartWindow)
{
    StartCibolux2 start;
    start.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&start));
    ExpectFits(&start, QStringLiteral("start window"));
}

} // namespace
} // namespace every_text_of_the_main_job_fits_its_place
