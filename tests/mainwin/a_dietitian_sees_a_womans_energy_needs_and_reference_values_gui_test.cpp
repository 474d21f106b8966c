// The first thing a dietitian does with a fresh database: a food record for a
// woman of 35, 65 kg, 165 cm, at activity level 1.6, typed into the person
// details of its General tab. The shipped reference values give her basal rate
// from the equation of her age band, her energy requirement at that level, the
// activity levels behind "...", and her reference values in the RDI view.
#include "ShippedDatabaseWindow.h"
#include "ShippedReferenceValues.h"

#include "analysis/AnalysisRows.h"
#include "analysis/widgets/GoalsGrid.h"
#include "analysis/widgets/PersonInfo.h"
#include "analysis/widgets/SelectActivityProfilesFrm.h"
#include "analysis/widgets/Summaries2.h"
#include "common/MessageBoxes.h"
#include "common/diagnostics/AppEvents.h"
#include "editor/widgets/CiboluxCC1.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

namespace DietitianFirstRecordTest {
namespace {

constexpr int32_t Calcium = 22;
constexpr int32_t Iron = 24;

class AWomansFirstFoodRecord : public MainWinDocumentTest::ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        // What start-up makes and installs.
        CreateAppEventHub();
        ASSERT_NO_FATAL_FAILURE(MainWinDocumentTest::InstallShippedReferenceValues());
        ShippedDatabaseWindow::SetUp();
        // Room for the analysis pane beside the General tab, as on a desktop.
        window_->resize(1280, 800);
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    }
    void TearDown() override
    {
        ShippedDatabaseWindow::TearDown();
        MainWinDocumentTest::RemoveReferenceValues();
    }
    PersonInfo *Person() const { return Doc()->PersonInfo(); }
    template <class W>
    W *Child(const char *name) const
    {
        W *w = Person()->findChild<W *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The editor's tab of that caption clicked, as the user does.
    void ClickTab(const QString &caption)
    {
        QTabBar *tabs = Doc()->TabStrip()->findChild<QTabBar *>(QStringLiteral("TabStrip"));
        ASSERT_NE(tabs, nullptr);
        int position = -1;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == caption)
                position = i;
        ASSERT_GE(position, 0) << caption.toStdString();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(position).center());
    }
    GoalsGrid *Goals() const { return Doc()->findChild<GoalsGrid *>(); }
    int32_t GoalsCol(const char *caption) const
    {
        const GridModel &table = *Goals()->NutrientsList()->Model();
        for (int32_t col = 0; col < table.Cols(); ++col)
            if (table.TextMatrix(0, col) == QLatin1String(caption))
                return col;
        return -1;
    }
    int32_t GoalsRow(int32_t nutId) const
    {
        const GridModel &table = *Goals()->NutrientsList()->Model();
        for (int32_t row = 1; row < table.Rows(); ++row)
            if (table.RowData(row).ToInt32() == nutId)
                return row;
        return -1;
    }
    QString GoalsCell(int32_t nutId, const char *caption) const
    {
        const int32_t row = GoalsRow(nutId);
        const int32_t col = GoalsCol(caption);
        return row < 0 || col < 0 ? QStringLiteral("(no cell)") : Goals()->NutrientsList()->Model()->TextMatrix(row, col);
    }
    void EnterTheWoman()
    {
        MainWinDocumentTest::TypePerson(Person(), {QStringLiteral("35"), QStringLiteral("Female"), QStringLiteral("65"),
                                                   QStringLiteral("165"), QStringLiteral("1.6")});
    }
};

TEST_F(AWomansFirstFoodRecord, HerBasalRateAndEnergyRequirementComeFromTheEquationOfHerAgeBand)
{
    CommonTest::AnswerBoxes noBox(GlobalX::Msg::ResultOK);
    EnterTheWoman();
    if (HasFatalFailure())
        return;
    // 0.034 x 65 + 3.538 MJ a day, the 30 to 60 years equation for women.
    EXPECT_NEAR(Person()->BMR(), 5748.0f, 0.5f);
    EXPECT_EQ(Child<QLineEdit>("BMRBox")->text(), QStringLiteral("5748 kJ"));
    EXPECT_NEAR(Person()->PAL(), 1.6f, 1e-6f);
    // 5.748 MJ at 1.6.
    EXPECT_NEAR(Person()->EER(), 9196.8f, 0.5f);
    EXPECT_EQ(Child<QLineEdit>("EEBox")->text(), QStringLiteral("9197 kJ"));
    EXPECT_FALSE(Child<QLabel>("MissingReferenceLabel")->isVisible());
    EXPECT_TRUE(noBox.boxes.empty()) << noBox.boxes.front().text.toStdString();
}

TEST_F(AWomansFirstFoodRecord, TheActivityButtonListsTheShippedLevels)
{
    EnterTheWoman();
    if (HasFatalFailure())
        return;
    auto *button = Child<QPushButton>("ActivityCmd");
    ASSERT_TRUE(button->isEnabled());
    QStringList offered;
    QTimer::singleShot(0, [&offered] {
        auto *dialog = qobject_cast<SelectActivityProfilesFrm *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (int i = 0; i < dialog->List()->count(); ++i)
            offered << dialog->List()->item(i)->text();
        QTest::mouseClick(dialog->CancelCmd(), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(offered.size(), 6) << offered.join(QLatin1Char('|')).toStdString();
    const char *factors[] = {"1.2", "1.4", "1.6", "1.8", "2.0", "2.2"};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(offered[i].startsWith(QLatin1String(factors[i]))) << offered[i].toStdString();
    EXPECT_TRUE(Child<QComboBox>("EENAme")->currentText().startsWith(QLatin1String("1.6"))) << "a cancel keeps her level";
}

TEST_F(AWomansFirstFoodRecord, TheRDIViewListsHerReferenceValues)
{
    EnterTheWoman();
    if (HasFatalFailure())
        return;
    EXPECT_FLOAT_EQ(Person()->rdi(Iron), 18.0f);
    EXPECT_FLOAT_EQ(Person()->rdi(Calcium), 1000.0f);

    Summaries2 *pane = Doc()->Summaries();
    ASSERT_NE(pane, nullptr);
    // View > Analysis Pane (F8), then the RDI view from the pane's view menu.
    Command(QStringLiteral("AnalysesPaneCmd"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([pane] { return pane->isVisible(); }, 2000));
    pane->Profiles(Summaries2::RDIView)->trigger();
    ASSERT_EQ(pane->View(), Summaries2::RDIView);
    auto rowOf = [pane](int32_t nutId) {
        for (int32_t row = 0; row < pane->Table().Rows(); ++row)
            if (AnalysisRows::RowCode(pane->Table(), row) == QLatin1String("RDI") &&
                AnalysisRows::CellText(pane->Table(), row, AnalysisRows::NutIdCol) == QString::number(nutId))
                return row;
        return -1;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowOf(Iron) >= 0; }, 3000))
        << pane->NoNRVsMessage()->toPlainText().toStdString();
    EXPECT_GE(rowOf(Calcium), 0);
    EXPECT_FALSE(pane->NoNRVsMessage()->isVisible()) << pane->NoNRVsMessage()->toPlainText().toStdString();
}

TEST_F(AWomansFirstFoodRecord, TheGoalsTabShowsHerReferenceValuesBesideTheGoals)
{
    EnterTheWoman();
    if (HasFatalFailure())
        return;
    ASSERT_NO_FATAL_FAILURE(ClickTab(QStringLiteral("Goals")));
    EXPECT_EQ(GoalsCell(Iron, "RDI"), QStringLiteral("18"));
    EXPECT_EQ(GoalsCell(Calcium, "RDI"), QStringLiteral("1000"));
}

TEST_F(AWomansFirstFoodRecord, HerGoalsAreShownAndKeptAfterARestart)
{
    EnterTheWoman();
    if (HasFatalFailure())
        return;
    Doc()->NameBox()->selectAll();
    QTest::keyClicks(Doc()->NameBox(), QStringLiteral("Jane, week 1"));
    ASSERT_NO_FATAL_FAILURE(ClickTab(QStringLiteral("Goals")));
    // A minimum goal for iron, typed into its cell.
    GridView *view = Goals()->NutrientsList();
    view->ShowCell(GoalsRow(Iron), GoalsCol("Goal-Min"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->CellRectPixels(GoalsRow(Iron), GoalsCol("Goal-Min")).center());
    // Each key where the focus is: the first opens the cell's editor.
    for (const char c : {'2', '0'})
        QTest::keyClick(QApplication::focusWidget(), c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_FLOAT_EQ(Goals()->MinGoal(Iron), 20.0f);
    bool cancel = false;
    window_->Save(cancel);
    ASSERT_FALSE(cancel);
    const int32_t saved = Doc()->docid();

    // The program again, the record opened from its folder, then its Goals tab.
    ASSERT_TRUE(window_->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    window_->resize(1280, 800);
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    bool opened = false;
    window_->OpenDocument(saved, opened);
    ASSERT_TRUE(opened);
    ASSERT_EQ(Doc()->docid(), saved);
    ASSERT_NO_FATAL_FAILURE(ClickTab(QStringLiteral("Goals")));
    EXPECT_EQ(GoalsCell(Iron, "Goal-Min"), QStringLiteral("20"));
    EXPECT_FLOAT_EQ(Goals()->MinGoal(Iron), 20.0f) << "the goal the document holds";
    // Her values follow once the person pane has worked them out again.
    EXPECT_TRUE(QTest::qWaitFor([this] { return GoalsCell(Iron, "RDI") == QLatin1String("18"); }, 2000))
        << GoalsCell(Iron, "RDI").toStdString();
}

} // namespace
} // namespace DietitianFirstRecordTest
