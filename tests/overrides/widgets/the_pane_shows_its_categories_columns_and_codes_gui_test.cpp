// What the Overrides tab shows and how its list and codes answer the user: the
// category list beside a tree longer than the grid and its click, the columns
// by variant and calculation method, a load that leaves the pane unmodified and
// a store that writes both properties, and the presence codes set by a letter
// or a picker click.
#include "OverridesPaneFixture.h"

#include "common/ProductVariant.h"
#include "document/widgets/DocumentControl.h"
#include "overrides/widgets/OverridesBaseOnSetUC.h"
#include "ui/controls/ListBoxEx.h"

#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QLineEdit>
#include <QPushButton>

namespace OverridesShownTest {
namespace {

using namespace OverridesPaneTest;

class Shown : public OverridesTab {
protected:
    // A click on the category's item in the list, as the user makes it.
    void ClickCategory(const QString &name)
    {
        ListBoxEx *list = pane()->NutrientCategories();
        for (int32_t i = 0; i < list->ListCount(); ++i)
            if (list->List(i) == name) {
                GridView *rows = list->Grid();
                rows->ShowCell(i, 0);
                QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->CellRectPixels(i, 0).center());
                QCoreApplication::processEvents();
                return;
            }
        FAIL() << "no category " << name.toStdString();
    }
    QStringList Categories() const
    {
        QStringList names;
        for (int32_t r = 1; r < cells()->Rows(); ++r)
            if (cells()->RowData(r).ToInt32() == -1)
                names << cells()->TextMatrix(r, ColName);
        return names;
    }
};

TEST_F(Shown, ATreeLongerThanTheGridHasItsCategoriesListedBesideIt)
{
    ListBoxEx *list = pane()->NutrientCategories();
    ASSERT_TRUE(list->isVisible());
    ASSERT_GT(Categories().size(), 2);
    ASSERT_EQ(list->ListCount(), Categories().size());
    for (int32_t i = 0; i < list->ListCount(); ++i)
        EXPECT_EQ(list->List(i), Categories()[i]);
    EXPECT_EQ(grid()->x(), list->geometry().right() + 1);
}

TEST_F(Shown, ANameTheColumnCutsShowsWholeUnderTheMouse)
{
    // The longest name of the tree is wider than the 2500 twips the column keeps.
    int32_t row = -1;
    for (int32_t r = 1; r < cells()->Rows(); ++r)
        if (row < 0 || cells()->TextMatrix(r, ColName).size() > cells()->TextMatrix(row, ColName).size())
            row = r;
    const QString name = cells()->TextMatrix(row, ColName);
    ASSERT_GT(grid()->fontMetrics().horizontalAdvance(name), grid()->CellRectPixels(1, ColName).width());
    grid()->ShowCell(row, ColName);
    const QRect cell = grid()->CellRectPixels(row, ColName);
    QHelpEvent help(QEvent::ToolTip, cell.center(), grid()->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(grid()->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), name);
    QToolTip::hideText();
}

TEST_F(Shown, AClickOnAFoldedCategoryUnfoldsItAndGoesToItsFirstNutrient)
{
    const QString second = Categories().at(1);
    int32_t row = -1;
    for (int32_t r = 1; r < cells()->Rows(); ++r)
        if (cells()->RowData(r).ToInt32() == -1 && cells()->TextMatrix(r, ColName) == second)
            row = r;
    cells()->SetIsCollapsed(row, GridCodes::OutlineCollapsed);
    ClickCategory(second);
    EXPECT_EQ(cells()->IsCollapsed(row), GridCodes::OutlineExpanded);
    EXPECT_EQ(cells()->Row(), row + 1);
    EXPECT_EQ(cells()->Col(), ColOverride);
    EXPECT_EQ(grid()->TopRow(), row);
}

TEST_F(Shown, TheColumnsFollowTheVariantAndTheCalculationMethod)
{
    struct Case {
        const char *program;
        int16_t method;
        bool defaultHidden;
        bool resultHidden;
        const char *header;
    };
    const Case cases[] = {
        {"cibolux", 0, false, false, "Override"}, {"cibolux", 1, false, false, "Override"},
        {"cibolux", 2, true, false, "Value"},     {"cibolux", 3, true, false, "Value"},
        {"menuvo", 0, true, true, "Value"},
    };
    const QString before = MainModule::ProgramName();
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.program << " " << c.method);
        MainModule::SetProgramName(QLatin1String(c.program));
        doc()->setDataProperty(QStringLiteral("CalcMethod"), Variant(c.method));
        pane()->SetDefaultAnalysesA(std::make_shared<Composition>());
        EXPECT_EQ(cells()->ColHidden(ColDefault), c.defaultHidden);
        EXPECT_EQ(cells()->ColHidden(ColResult), c.resultHidden);
        EXPECT_EQ(cells()->TextMatrix(0, ColOverride), QLatin1String(c.header));
    }
    MainModule::SetProgramName(before);
}

TEST_F(Shown, ALoadLeavesThePaneCleanAndAStoreWritesBothProperties)
{
    doc()->setDataProperty(QStringLiteral("Moisture"), Variant(12.5f));
    pane()->Update(doc());
    EXPECT_EQ(pane()->MoistureTB()->text(), QStringLiteral("12.5"));
    EXPECT_FALSE(pane()->Dirty());
    EXPECT_EQ(pane()->DataSource(), QStringLiteral("doc"));
    EXPECT_EQ(pane()->DocControl(), doc());

    pane()->MoistureTB()->clear();
    pane()->setNutrientValue(CalcTest::Protein, -1, 8);
    QMetaObject::invokeMethod(pane(), "Update", Qt::DirectConnection, Q_ARG(DocumentControl *, doc()), Q_ARG(bool, true),
                              Q_ARG(bool, false));
    EXPECT_FLOAT_EQ(doc()->DataProperty(QStringLiteral("Moisture")).ToSingle(), -32.0f);
    const Variant stored = doc()->DataProperty(QStringLiteral("Overrides"));
    ASSERT_TRUE(stored.IsArray());
    const VariantArray &ids = stored.Array().At(1).Array();
    QList<int32_t> written;
    for (int32_t i = ids.LBound(); i <= ids.UBound(); ++i)
        written << ids.At(i).ToInt32();
    EXPECT_EQ(written, (QList<int32_t>{0, 0, CalcTest::Protein}));
    EXPECT_FALSE(pane()->Dirty());
}

TEST_F(Shown, ALetterOrAPickerClickSetsAnAllergensCode)
{
    const int32_t allergen = FirstOfType(2);
    ASSERT_GE(allergen, 0);
    // Listed while it carries a code.
    pane()->setNutrientValue(allergen, -1, -2);
    pane()->Refresh2();
    const int32_t row = RowOf(allergen);
    ASSERT_GT(row, 0);
    ASSERT_LT(row, cells()->Rows() - 1);
    grid()->setFocus();
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        float stored;
        bool moves;
    };
    const Case cases[] = {{Qt::Key_M, {}, -8, true},
                          {Qt::Key_C, Qt::ShiftModifier, -8, true},
                          {Qt::Key_Y, Qt::ControlModifier, -32, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.key));
        pane()->setNutrientValue(allergen, -1, -32);
        cells()->Select(row, ColOverride, row, ColOverride);
        QTest::keyClick(grid(), c.key, c.modifiers);
        EXPECT_FLOAT_EQ(float(pane()->NutrientValue(allergen, -1)), c.stored);
        EXPECT_EQ(cells()->Row(), c.moves ? row + 1 : row);
    }

    // The picker hangs by the cell; "Maybe" clicked stores -8 and leaves the cursor.
    pane()->setNutrientValue(allergen, -1, -32);
    cells()->Select(row, ColOverride, row, ColOverride);
    CodePicker *picker = pane()->YesNoLFTip();
    ASSERT_TRUE(picker->isVisible());
    EXPECT_FALSE(pane()->YesNoTip()->isVisible());
    QTest::mouseClick(picker->Options()[2], Qt::LeftButton);
    EXPECT_FLOAT_EQ(float(pane()->NutrientValue(allergen, -1)), -8.0f);
    EXPECT_EQ(cells()->TextMatrix(row, ColOverride), QStringLiteral("Maybe"));
    EXPECT_EQ(cells()->Row(), row);
    EXPECT_TRUE(grid()->hasFocus());
}

} // namespace
} // namespace OverridesShownTest
