// The "Select Food/Recipe" picker as the user drives it: the arrow keys of the
// search box move the list's row and stop at its ends, OK gives the chosen food's
// key, Enter without a row, Cancel and the close box give nothing, the ticks are
// stored the moment they change and the dialog comes back where it was left, at
// its own size.
#include "PickerFixture.h"

#include "common/SettingsStore.h"
#include "foods/widgets/FoodList2.h"
#include "pickers/DataSourceChoice.h"
#include "pickers/widgets/DatasourceSelListBox2.h"
#include "pickers/widgets/GetFoodDlg.h"
#include "ui/grid/widgets/GridView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace TheFoodPickerReturnsTheChosenFoodOrNothingTest {
namespace {

using namespace PickerTest;

constexpr int32_t kOrchard = 31;
constexpr int32_t kPantry = 32;

class Picker : public PickerMachine {
protected:
    void SetUp() override
    {
        PickerMachine::SetUp();
        std::vector<RegistryTest::Food> apples;
        for (int32_t i = 1; i <= 15; ++i)
            apples.push_back(RegistryTest::Plain(QStringLiteral("Apple %1").arg(i, 2, 10, QLatin1Char('0')), i,
                                                 {{3, float(i)}}));
        OpenWith({{kOrchard, QStringLiteral("Orchard"), apples}, {kPantry, QStringLiteral("Pantry")}}, {kOrchard});
    }
    void TearDown() override
    {
        GetFoodDlg::SetShownHook(nullptr);
        PickerMachine::TearDown();
    }

    // Opens the picker under the key, runs the script once it shows and answers its result.
    QString Run(const QString &filter, const std::function<void(GetFoodDlg &)> &script,
                const QString &key = QStringLiteral("Default"))
    {
        bool ran = false;
        GetFoodDlg::SetShownHook([&](GetFoodDlg &dialog) {
            dialog.FoodList()->FlushPendingSearch();
            ran = true;
            script(dialog);
            // A script that leaves the dialog open has it cancelled.
            if (dialog.isVisible())
                dialog.CancelButton()->click();
        });
        const QString result =
            InstalledFoodPicker().GetFoodID(db, QStringLiteral("Select Food/Recipe"), key, filter, -1);
        EXPECT_TRUE(ran);
        return result;
    }
    bool Stored(const QString &key, const QString &name, bool defaultValue)
    {
        return db->GetUserSettingBoolean(DataSourceChoice::PickerSection(key) + QStringLiteral("\\DSList"), name,
                                         defaultValue);
    }
};

TEST_F(Picker, TheArrowKeysOfTheSearchBoxMoveTheListAndStopAtItsLastRow)
{
    const struct {
        int32_t from;
        Qt::Key key;
        int32_t to;
    } cases[] = {
        // Row 0 is the list's header; the fifteen hits are rows 1 to 15.
        {3, Qt::Key_Down, 4},       {3, Qt::Key_Up, 2},        {1, Qt::Key_Up, 1},
        {15, Qt::Key_Down, 15},     {2, Qt::Key_PageDown, 12}, {8, Qt::Key_PageDown, 15},
        {6, Qt::Key_PageDown, 15}, // ten rows on is one past the last row
        {12, Qt::Key_PageUp, 2},    {4, Qt::Key_PageUp, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from);
        SCOPED_TRACE(int(c.key));
        QString chosen;
        int caret = -1;
        const QString result = Run(QStringLiteral("apple"), [&](GetFoodDlg &dialog) {
            ASSERT_EQ(dialog.FoodList()->ListCount(), 16);
            dialog.FoodList()->setListIndex(c.from);
            dialog.Filter()->setCursorPosition(2);
            QTest::keyClick(dialog.Filter(), c.key);
            EXPECT_EQ(dialog.FoodList()->ListIndex(), c.to);
            caret = dialog.Filter()->cursorPosition();
            chosen = dialog.FoodList()->foodid();
            dialog.OKButton()->click();
        });
        EXPECT_EQ(caret, 2) << "the key is the list's, not the box's";
        EXPECT_FALSE(result.isEmpty());
        EXPECT_EQ(result, chosen);
    }
}

TEST_F(Picker, EnterWithoutARowCancelAndTheCloseBoxGiveNothing)
{
    EXPECT_EQ(Run(QStringLiteral("zzqqxx"),
                  [](GetFoodDlg &dialog) {
                      EXPECT_EQ(dialog.FoodList()->foodid(), QString());
                      QTest::keyClick(dialog.Filter(), Qt::Key_Return);
                  }),
              QString());
    for (const char *how : {"Cancel", "close box"}) {
        SCOPED_TRACE(how);
        bool hadRow = false;
        const QString result = Run(QStringLiteral("apple"), [&](GetFoodDlg &dialog) {
            dialog.FoodList()->setListIndex(3);
            hadRow = !dialog.FoodList()->foodid().isEmpty();
            if (QLatin1String(how) == QLatin1String("Cancel"))
                dialog.CancelButton()->click();
            else
                dialog.close();
        });
        EXPECT_TRUE(hadRow);
        EXPECT_EQ(result, QString());
    }
}

TEST_F(Picker, TheDefaultsOnFirstUseAndTicksMadeBeforeCancelAreStored)
{
    bool firstTicks[2] = {};
    Run(QStringLiteral("apple"), [&](GetFoodDlg &dialog) {
        DatasourceSelListBox2 *sources = dialog.DataSources();
        ASSERT_EQ(sources->ListCount(), 2);
        for (int32_t i = 0; i < 2; ++i)
            firstTicks[i] = sources->Selected(i) == (sources->ItemData(i) == kOrchard);
        // The user ticks the pantry, then cancels.
        const int32_t pantry = sources->ItemData(0) == kPantry ? 0 : 1;
        GridView *grid = sources->Grid();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRectPixels(pantry, 0).center());
        EXPECT_TRUE(sources->Selected(pantry));
        dialog.CancelButton()->click();
    });
    EXPECT_TRUE(firstTicks[0] && firstTicks[1]) << "the database's food-selection data sources";
    EXPECT_FALSE(Stored(QStringLiteral("Default"), QStringLiteral("FirstUse"), true));
    EXPECT_TRUE(Stored(QStringLiteral("Default"), QString::number(kOrchard), false));
    EXPECT_TRUE(Stored(QStringLiteral("Default"), QString::number(kPantry), false)) << "kept after Cancel";

    int ticked = 0;
    Run(QString(), [&](GetFoodDlg &dialog) {
        for (int32_t i = 0; i < dialog.DataSources()->ListCount(); ++i)
            ticked += dialog.DataSources()->Selected(i) ? 1 : 0;
    });
    EXPECT_EQ(ticked, 2);
    EXPECT_TRUE(Stored(QStringLiteral("MEASURE"), QStringLiteral("FirstUse"), true)) << "another key, untouched";
}

TEST_F(Picker, TheDialogComesBackWhereItWasLeftAtItsOwnSize)
{
    Win32API::WriteSetting(QStringLiteral("GetFood"), QStringLiteral("Left"), Variant(int32_t(1500)));
    Win32API::WriteSetting(QStringLiteral("GetFood"), QStringLiteral("Top"), Variant(int32_t(1200)));
    Win32API::WriteSetting(QStringLiteral("GetFood"), QStringLiteral("Width"), Variant(int32_t(3000)));
    Win32API::WriteSetting(QStringLiteral("GetFood"), QStringLiteral("Height"), Variant(int32_t(2000)));
    QPoint where;
    QSize size;
    Run(QString(), [&](GetFoodDlg &dialog) {
        where = dialog.frameGeometry().topLeft();
        size = dialog.size();
        dialog.move(where + QPoint(40, 30));
    });
    EXPECT_EQ(where, QPoint(100, 80));
    EXPECT_EQ(size, QSize(653, 472)) << "9795 by 7080 twips as designed";

    Run(QString(), [&](GetFoodDlg &dialog) { where = dialog.frameGeometry().topLeft(); });
    EXPECT_EQ(where, QPoint(140, 110)) << "the placement is saved when the dialog ends";
}

} // namespace
} // namespace TheFoodPickerReturnsTheChosenFoodOrNothingTest
