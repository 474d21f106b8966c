// The nutrition panel and the All Nutrients Table of a real saved recipe (the
// standard template with the shipped sample egg), built through the editor's
// own value source into a new file: every cell that names a value shows it,
// the panel's rows follow the recipe's label, and every part of the file parses.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "../mainwin/SampleFoodRows.h"

#include "document/DocumentClass.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "editor/widgets/CiboluxCC1.h"
#include "labels/LabelSpec.h"
#include "mainwin/MainWin.h"
#include "nutrients/model/Nutrients.h"
#include "wordpublisher/AnalysisTables.h"
#include "wordpublisher/FieldValues.h"
#include "wordpublisher/NutritionPanel.h"
#include "wordpublisher/PublishedVariables.h"
#include "wordpublisher/widgets/EditorFieldValueSource.h"

#include <QXmlStreamReader>

namespace a_saved_recipes_panel_and_nutrient_table_hold_its_values_gui_test {
namespace {

using namespace MainWinDocumentTest;
using namespace WordPublisher;

// Gives both tests a sized and active main window on the sample data. Each test then adds the egg
// through the grid and builds its tables in a package in memory, so no published file is written
// to disk.
class RecipeTables : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        ShippedSampleWindow::SetUp();
        // A fatal failure in the base SetUp returns from that function alone; without this check
        // the lines below would go on to use window_.
        if (HasFatalFailure())
            return;
        window_->resize(1280, 800);
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    }
};

TEST_F(RecipeTables, ThePanelAndTheTableShowTheRecipesValues)
{
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    ASSERT_FALSE(cancel);
    Doc()->NameBox()->selectAll();
    QTest::keyClicks(Doc()->NameBox(), QStringLiteral("Egg custard"));
    Doc()->setView(CiboluxCC1::PaneFoodItems);
    FooditemsArray *items = Doc()->FoodItemsGrid();
    ASSERT_TRUE(QTest::qWaitFor([items] { return items->isVisible(); }, 2000));
    AddSampleFood(items, 1, QStringLiteral("egg"), QStringLiteral("Egg,whole,raw,fresh"), QStringLiteral("100"));
    QTest::keyClick(window_, Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(Doc()->isnew());
    // The values are copied into the table once, by BuildFieldValues below, so the recalculation
    // must be over before that call.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Doc()->IsRecalculating(); }, 5000));

    Docx::DocxPackage package;
    package.CreateEmpty(false);
    EditorFieldValueSource source(*Doc());
    PackageVariables variables(package);
    FieldValueTable values;
    // Must come before the tables are inserted: they take the text of their cells from this table
    // of values, and the variables go to the package through the adapter.
    BuildFieldValues(source, variables, values);
    // Refers to the package and the values above, so what is inserted shows up in package. The
    // false turns off the Menuvo variant, in which values outside table cells would be plain text
    // and the count of controls below would not hold.
    WorkingDocument document{package, values, false};
    TableProgress progress;
    const BuiltTable panel = InsertNIP(document, source, {0, 0}, progress);
    ASSERT_EQ(panel.table, 0);
    // Starting from the caret the panel returned puts this table after the panel, hence table 0
    // for the panel and 1 for this one.
    const BuiltTable table =
        InsertAnalysisTable(document, source, panel.caret, TableKind::Every, 0, progress);
    ASSERT_EQ(table.table, 1);

    // The package is turned into bytes and read anew, so the checks see what the file holds and
    // not the state left in memory by the insertions.
    Docx::DocxPackage file;
    ASSERT_TRUE(file.ReadBytes(package.Bytes()));
    const auto tables = file.Body().Tables();
    const auto paragraphs = file.Body().Paragraphs();
    LabelSpec label;
    label.setDoc(Doc()->DocC());
    ASSERT_GT(label.NutrientCount(), 0);
    // Four rows stand above the nutrients, so the first nutrient is in row index 4. A label of 9
    // nutrients gives 13 rows, the last at index 12.
    EXPECT_EQ(int(tables[0].firstParagraphs.size()), 4 + label.NutrientCount());
    const int panelColumns = label.IsShowDailyIntakeColumn() ? 4 : 3;
    EXPECT_EQ(int(tables[0].firstParagraphs[4].size()), panelColumns) << "the label's daily-intake column";
    // firstParagraphs holds, by row and cell, an index into the body's paragraphs, not the text.
    // The text is trimmed because a value placed in a cell is followed by a blank.
    EXPECT_EQ(paragraphs.at(size_t(tables[0].firstParagraphs[4][0])).text.trimmed(), label.NutrientName(0));

    // A recipe's columns; a row for every nutrient enabled for view and for the database.
    std::shared_ptr<Nutrients> nutrients = Doc()->Nutrients();
    ASSERT_TRUE(nutrients);
    int enabled = 0;
    // A nutrient counts when both flags are set; one enabled for view but not for the database has
    // no row.
    for (int16_t i = 0; i < nutrients->count(); ++i)
        enabled += nutrients->items(i)->IsEnabledForView && nutrients->items(i)->IsEnabledForDB ? 1 : 0;
    EXPECT_EQ(int(tables[1].firstParagraphs.size()), 1 + enabled);
    EXPECT_EQ(paragraphs.at(size_t(tables[1].firstParagraphs[0][1])).text, QStringLiteral("Per Serve"));

    int placed = 0;
    for (const Docx::ContentControl &control : file.Body().Controls()) {
        ++placed;
        // This is the text given to a name that is missing from the table of values, so one such
        // control means a cell asks for a value BuildFieldValues did not supply.
        EXPECT_FALSE(control.text.startsWith(QStringLiteral("<Unavailable:"))) << control.tag.toStdString();
    }
    // The serves values, the unit and each panel row's; then three a table row.
    EXPECT_EQ(placed, 2 + 1 + panelColumns * label.NutrientCount() + 3 * enabled);
    for (const QString &name : file.PartNames()) {
        QXmlStreamReader reader(file.PartBytes(name));
        // atEnd() also becomes true after a parsing error, so a malformed part ends the loop and
        // is then told apart by hasError().
        while (!reader.atEnd())
            reader.readNext();
        EXPECT_FALSE(name.endsWith(QLatin1String(".xml")) && reader.hasError()) << name.toStdString();
    }
}

// A recipe whose label shows the daily-intake column gets the panel's fourth
// column from the editor's label.
TEST_F(RecipeTables, ThePanelTakesTheLabelsDailyIntakeColumn)
{
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    ASSERT_FALSE(cancel);
    Doc()->setView(CiboluxCC1::PaneFoodItems);
    FooditemsArray *items = Doc()->FoodItemsGrid();
    ASSERT_TRUE(QTest::qWaitFor([items] { return items->isVisible(); }, 2000));
    AddSampleFood(items, 1, QStringLiteral("egg"), QStringLiteral("Egg,whole,raw,fresh"), QStringLiteral("100"));
    // This recipe is never saved: the label and the values come from the open document, so waiting
    // for the recalculation is enough.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Doc()->IsRecalculating(); }, 5000));

    // Both settings are tried on the same open recipe. Package, source and values are made anew in
    // each round, so the second panel is again table 0 of an empty file and takes nothing from the
    // first.
    for (const bool shown : {false, true}) {
        Doc()->DocC()->setIsShowDIInNIP(shown);
        Docx::DocxPackage package;
        package.CreateEmpty(false);
        EditorFieldValueSource source(*Doc());
        PackageVariables variables(package);
        FieldValueTable values;
        BuildFieldValues(source, variables, values);
        WorkingDocument document{package, values, false};
        TableProgress progress;
        ASSERT_EQ(InsertNIP(document, source, {0, 0}, progress).table, 0);
        Docx::DocxPackage file;
        ASSERT_TRUE(file.ReadBytes(package.Bytes()));
        const auto tables = file.Body().Tables();
        ASSERT_EQ(tables.size(), 1u);
        // Row 4 is the first nutrient row and exists only if the label has a nutrient; the check
        // keeps the index below in range.
        ASSERT_GT(tables[0].firstParagraphs.size(), 4u);
        EXPECT_EQ(int(tables[0].firstParagraphs[4].size()), shown ? 4 : 3) << "daily intake shown: " << shown;
    }
}

} // namespace
} // namespace a_saved_recipes_panel_and_nutrient_table_hold_its_values_gui_test
