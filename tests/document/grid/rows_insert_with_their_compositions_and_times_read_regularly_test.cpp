// The row primitives: an inserted row moves the compositions below it along and
// marks the grid changed once, the row count keeps one composition per row, the
// row marker comes off, the cursor row names a document only when the open
// database holds it, typed times come out regular, and the least forms of the
// column moves skip hidden columns.
#include "FoodGridFixture.h"

#include "tests/common/CommonTestSupport.h"

#include "nutrients/composition/Composition.h"

#include <QSignalSpy>

namespace FoodGridTest {
namespace {

// Exercises the basic row and column operations one by one on a fixture grid. Most of the row
// tests rest on one invariant: RowCompositions has exactly one slot per grid row, at the same
// index, so inserting or resizing must change texts and slots together. The remaining tests cover
// the row marker, the check that a key names a document, the rewriting of typed times and the
// search for a neighbouring visible column.
TEST_F(FoodItemsView, InsertMovesTheCompositionsBelowAndChangesOnce)
{
    grid->SetRowCount(10);
    auto third = std::make_shared<Composition>();
    auto fifth = std::make_shared<Composition>();
    grid->RowCompositions[3] = third;
    grid->RowCompositions[5] = fifth;
    grid->SetFoodName(5, QStringLiteral("Milk"));
    QSignalSpy changes(grid.get(), &FoodItemsGridCore::Change);

    // Rows from 3 on move down by one: the composition of row 3 goes to 4, and that of row 5 goes
    // to 6 together with its text Milk.
    grid->Insert(3);

    EXPECT_EQ(grid->RowCount(), 11);
    EXPECT_EQ(grid->RowCompositions.size(), 11u);
    EXPECT_EQ(grid->RowCompositions[3], nullptr) << "the new row has none";
    EXPECT_EQ(grid->RowCompositions[4], third);
    EXPECT_EQ(grid->RowCompositions[6], fifth);
    EXPECT_EQ(grid->FoodName(6), QStringLiteral("Milk")) << "the row's text went with it";
    EXPECT_TRUE(grid->Dirty());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(grid->Model().CellBackColor(7, Column::SelectedNutrient), QColor(247, 247, 247))
        << "the nutrient column is shaded again";
}

TEST_F(FoodItemsView, TheRowCountKeepsOneCompositionPerRow)
{
    grid->SetRowCount(10);
    grid->RowCompositions[8] = std::make_shared<Composition>();
    grid->RowCompositions[2] = std::make_shared<Composition>();
    // This extra pointer allows a check by identity: row 2 must keep the very same object, not an
    // equal one made anew.
    const auto kept = grid->RowCompositions[2];
    grid->SetRowCount(5);
    EXPECT_EQ(grid->RowCompositions.size(), 5u);
    // Growing back from 5 to 10 rows adds empty slots; the composition once held in row 8 must not
    // come back.
    grid->SetRowCount(10);
    EXPECT_EQ(grid->RowCompositions[8], nullptr) << "dropped with its row";
    EXPECT_EQ(grid->RowCompositions[2], kept);

    CommonTest::ExpectReports reports;
    // Zero is reported and leaves the grid as it was, with its 10 rows, rather than being raised
    // to the nearest allowed count.
    grid->SetRowCount(0);
    EXPECT_TRUE(reports.Has(QStringLiteral("A-FIA98982938")));
    EXPECT_EQ(grid->RowCount(), 10) << "a grid of no rows is refused";
}

TEST_F(FoodItemsView, TheRowMarkerComesOffAndRowsOutsideAreIgnored)
{
    grid->SetRowCount(5);
    QImage marker(8, 8, QImage::Format_ARGB32);
    marker.fill(Qt::red);
    grid->Model().SetCellPicture(2, Column::Food, marker);
    grid->ClearRowMarker(2);
    EXPECT_TRUE(grid->Model().CellPicture(2, Column::Food).isNull());
    // With five rows the valid indexes are 0 to 4, so -1 and 5 lie just outside at either end.
    grid->ClearRowMarker(-1);
    grid->ClearRowMarker(5);
}

TEST_F(BoundFoodItemsView, OnlyAStoredDocumentsKeyNamesADocument)
{
    AddDocument(60, {});
    AddDocument(61, {});
    Reread();
    // Key 61 did name a document until this deletion, so a key that merely looks right is not
    // enough; the document has to be stored now.
    database.Execute(QStringLiteral("DELETE FROM Documents WHERE ID=61"));
    Reread();
    view->SetRowCount(10);
    // The false cases differ in kind: a food's key, no key, the key of a deleted document, and a
    // number too large for 32 bits, which must give false rather than an error or a cut-off key.
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("60"), true},
        {CalcTest::Flour, false},
        {QString(), false},
        {QStringLiteral("61"), false},
        {QStringLiteral("99999999999"), false},
    };
    for (const auto &[key, isDocument] : cases) {
        SCOPED_TRACE(key.toStdString());
        view->Model().SetTextMatrix(4, Column::FoodKey, key);
        view->Model().SetRow(4);
        // The key comes back exactly as the cell holds it, even when it names no document.
        EXPECT_EQ(view->CurrentRowFoodID(), key);
        EXPECT_EQ(view->IsCurrentRowDocument(), isDocument);
    }
    view->BindDocumentControl(nullptr);
    // Key 60 gave true above, so the missing document control is the only thing that can make the
    // answer false.
    view->Model().SetTextMatrix(4, Column::FoodKey, QStringLiteral("60"));
    EXPECT_FALSE(view->IsCurrentRowDocument()) << "no document control";
}

TEST(FormatTimeText, TypedTimesComeOutRegular)
{
    struct Case {
        const char *text, *reference, *result;
    };
    // A point separates hours from minutes and a single digit after it means tens, so 7.3 is 7:30
    // and 13.5 is 1:50 pm. Hours from 13 lose 12, so 19 becomes 7 pm. The reference time settles a
    // bare hour: 8 is pm after 7:30 pm but am after 7:30 am. Lists come out joined by commas, and
    // a bare 7;8 gains no am or pm. Numbers outside the day, such as 25 or -1, and plain words
    // come back unchanged.
    const Case cases[] = {
        {"7.3", "", "7:30 am"},
        {"19", "", "7 pm"},
        {"8", "7:30 pm", "8 pm"},
        {"8", "7:30 am", "8 am"},
        {"12", "", "12 am"},
        {"12", "7:30 am", "12 pm"},
        {"7 am 8 pm", "", "7am,8pm"},
        {"7;8", "", "7,8"},
        {"7:45pm", "", "7:45 pm"},
        {"6 a", "", "6 am"},
        {"13.5", "", "1:50 pm"},
        {"24", "", "12 pm"},
        {"25", "", "25"},
        {"-1", "", "-1"},
        {"Breakfast", "", "Breakfast"},
        {"Tea", "", "Tea"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FooditemsArrayCore::FormatTimeText(QString::fromLatin1(c.text), QString::fromLatin1(c.reference)),
                  QString::fromLatin1(c.result));
    }
}

TEST_F(FoodItemsView, ColumnMovesSkipHiddenColumnsAndTurnAtTheEnds)
{
    GridModel &m = grid->Model();
    // Every column starts visible and equally wide, so the results depend only on the columns
    // hidden below and not on the default layout.
    for (int32_t c = 0; c < m.Cols(); ++c) {
        m.SetColWidth(c, 600);
        m.SetColHidden(c, false);
    }
    m.SetColHidden(Column::Quantity, true);
    m.SetColHidden(Column::LegacyMeasure, true);
    m.SetColWidth(Column::Freq, 0);
    EXPECT_EQ(grid->NextVisibleCol(Column::Food), Column::Freq) << "only the hidden flag counts, not the width";
    EXPECT_EQ(grid->PrevVisibleCol(Column::Freq), Column::Food);
    m.SetColHidden(Column::SelectedNutrient, true);
    EXPECT_EQ(grid->NextVisibleCol(Column::Note), Column::Note) << "none after: the last at or before";
    // The loop starts at 1 because column 0 holds the markers: it stays visible, yet a move must
    // never land on it.
    for (int32_t c = 1; c < Column::Day; ++c)
        m.SetColHidden(c, true);
    EXPECT_EQ(grid->PrevVisibleCol(Column::Day), Column::Day) << "none before: the first at or after";
    EXPECT_EQ(grid->PrevVisibleCol(Column::Meal), Column::Day) << "never the markers' column";
    for (int32_t c = 1; c < m.Cols(); ++c)
        m.SetColHidden(c, true);
    // Column 0 is now the only visible one and does not count, so both searches have nowhere to
    // go: they return -1 and a report is raised.
    CommonTest::ExpectReports reports;
    EXPECT_EQ(grid->NextVisibleCol(5), -1);
    EXPECT_EQ(grid->PrevVisibleCol(5), -1);
    EXPECT_TRUE(reports.Has(QStringLiteral("A-FIA9829823")));
}

} // namespace
} // namespace FoodGridTest
