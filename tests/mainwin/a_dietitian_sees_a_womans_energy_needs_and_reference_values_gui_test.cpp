// The first thing a dietitian does with a fresh database: a food record for a
// woman of 35, 65 kg, 165 cm, at activity level 1.6, typed into the person
// details of its General tab. The shipped reference values give her basal rate
// from the equation of her age band, her energy requirement at that level, the
// activity levels behind "...", and her reference values in the RDI view.
#include "ShippedDatabaseWindow.h"
#include "ShippedReferenceValues.h"

#include "analysis/AnalysisRows.h"
#include "analysis/widgets/PersonInfo.h"
#include "analysis/widgets/SelectActivityProfilesFrm.h"
#include "analysis/widgets/Summaries2.h"
#include "common/MessageBoxes.h"
#include "common/diagnostics/AppEvents.h"
#include "editor/widgets/CiboluxCC1.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/grid/GridModel.h"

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

} // namespace
} // namespace DietitianFirstRecordTest
