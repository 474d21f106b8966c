// A food list table of the real editor's grid, on a copy of the standard
// template with the shipped sample foods: inserted for a saved recipe of one
// sample food, it grows by two rows on the update after two more ingredients
// are added in the editor, and the saved file's parts all parse.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "../mainwin/SampleFoodRows.h"
#include "FoodListFixture.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/MainWin.h"
#include "tests/docx/PackageReader.h"
#include "wordpublisher/widgets/EditorBoundEditor.h"
#include "wordpublisher/widgets/EditorFieldValueSource.h"
#include "wordpublisher/PublishedVariables.h"

#include <QTemporaryDir>

namespace a_recipes_food_list_table_grows_with_its_ingredients_gui_test {
namespace {

using namespace MainWinDocumentTest;
using namespace WordPublisher;

// Full names as the table's food column has to show them, commas included.
const QString kEgg = QStringLiteral("Egg,whole,raw,fresh");
const QString kMilk = QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d");
const QString kButter = QStringLiteral("Butter,salted");

class AFoodListOfTheEditor : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        // A failed ASSERT in the base SetUp returns from that function alone, so the check after
        // it is needed before `window_` is used.
        ShippedSampleWindow::SetUp();
        if (HasFatalFailure())
            return;
        window_->resize(1280, 800);
        window_->activateWindow();
        // The tests send key strokes, which need the window to be active first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    }
    // Saves with Ctrl+S and waits up to five seconds for the recalculation, so that values read
    // afterwards belong to the current ingredients. A failed ASSERT here leaves only this method;
    // the caller has to check HasFatalFailure() itself.
    void Save()
    {
        QTest::keyClick(window_, Qt::Key_S, Qt::ControlModifier);
        ASSERT_FALSE(Doc()->isnew());
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Doc()->IsRecalculating(); }, 5000));
    }
};

TEST_F(AFoodListOfTheEditor, GrowsByTheTwoIngredientsAddedBeforeTheUpdate)
{
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    ASSERT_FALSE(cancel);
    Doc()->NameBox()->selectAll();
    QTest::keyClicks(Doc()->NameBox(), QStringLiteral("Egg custard"));
    Doc()->setView(CiboluxCC1::PaneFoodItems);
    FooditemsArray *items = Doc()->FoodItemsGrid();
    // The grid has to be on screen before a food is entered in it, and changing the pane may take
    // a few events.
    ASSERT_TRUE(QTest::qWaitFor([items] { return items->isVisible(); }, 2000));
    AddSampleFood(items, 1, QStringLiteral("egg"), kEgg, QStringLiteral("100"));
    Save();
    if (HasFatalFailure())
        return;

    // The source is bound to the open document, so the table is filled from the editor's own grid
    // rather than from a copy made for the test.
    EditorFieldValueSource source(*Doc());
    Docx::DocxPackage package =
        PublishedFile::Read(PublishedFile::Package(PublishedFile::Paragraph(PublishedFile::TextRun(QStringLiteral("Ingredients")))));
    FieldValueTable values;
    {
        PackageVariables variables(package);
        BuildFieldValues(source, variables, values);
        WorkingDocument document{package, values, false};
        // The caret is the end of the body, so the table goes after the "Ingredients" paragraph.
        Docx::TextPosition caret = package.Body().End();
        ASSERT_TRUE(FoodListTables(document, source.FoodItems())
                        .InsertFoodListTable(caret, source.doctype() == 2, [&] { BuildFieldValues(source, variables, values); }));
    }
    // The expected columns come from the grid itself, so the test does not fix how many there are;
    // it only needs at least one.
    const std::vector<int16_t> columns = FoodListFieldColumns(source.FoodItems(), false);
    ASSERT_FALSE(columns.empty());
    std::vector<QStringList> texts = FoodListFixture::ListTableTexts(package, 0);
    // One heading row and one row for the egg. Every heading and food cell checked here ends with
    // a blank, hence the added space in the comparisons.
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_EQ(texts[0].size(), qsizetype(columns.size()));
    for (size_t i = 0; i < columns.size(); ++i)
        EXPECT_EQ(texts[0][qsizetype(i)], source.FoodItems().ColHeader(columns[i]) + QLatin1Char(' '));
    // Turns grid column 12, which holds the food name, into its position in the table: were 12 the
    // third entry, `food` would be 2. If it is absent, std::find gives the end and `food` equals
    // the column count, which the next line stops before it is used as an index.
    const qsizetype food = qsizetype(std::find(columns.begin(), columns.end(), int16_t(12)) - columns.begin());
    ASSERT_LT(food, qsizetype(columns.size()));
    EXPECT_EQ(texts[1][food], kEgg + QLatin1Char(' '));

    AddSampleFood(items, 2, QStringLiteral("milk"), kMilk, QStringLiteral("200"));
    AddSampleFood(items, 3, QStringLiteral("butter"), kButter, QStringLiteral("10"));
    // One save covers both new rows, and its wait ends before the update reads the grid.
    Save();
    if (HasFatalFailure())
        return;
    EditorBoundEditor editor(*Doc());
    // The update works on the same package in memory and the same values table that the insert
    // used; no file has been written yet.
    const UpdateResult result = UpdatePackage(package, editor, values);
    ASSERT_EQ(result.outcome, UpdateOutcome::Updated);
    texts = FoodListFixture::ListTableTexts(package, 0);
    // The two earlier rows plus milk and butter make four, and the checks below also hold the rows
    // to the grid's order, with the egg still first.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1][food], kEgg + QLatin1Char(' '));
    EXPECT_EQ(texts[2][food], kMilk + QLatin1Char(' '));
    EXPECT_EQ(texts[3][food], kButter + QLatin1Char(' '));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Egg custard.docx"));
    QString failure;
    ASSERT_TRUE(package.Save(path, &failure)) << failure.toStdString();
    // Reads the entries back from the saved file, not from the package in memory. Only XML parts
    // and relationship parts are parsed, and EXPECT lets the loop go on, so one run names every
    // broken part.
    for (const auto &[name, bytes] : PackageReader::EntriesOfFile(path)) {
        if (name.endsWith(QStringLiteral(".xml")) || name.endsWith(QStringLiteral(".rels"))) {
            EXPECT_EQ(PackageReader::XMLError(bytes), QString()) << name.toStdString();
        }
    }
}

} // namespace
} // namespace a_recipes_food_list_table_grows_with_its_ingredients_gui_test
