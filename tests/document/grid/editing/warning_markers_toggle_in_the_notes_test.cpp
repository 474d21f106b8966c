// The post-interview warning commands mark a row's note "$$ok" (resolved) or
// "$$resolve" (follow-up required) and take the marks away again; they save no
// undo step, but the changed notes are the document's and mark the grid
// modified. F9 with no warnings collected says so.
#include "EditingFixture.h"

#include <QSignalSpy>

namespace FoodGridEditingTest {
namespace {

class WarningMarkers : public EditingGrid {
protected:
    void SetUp() override
    {
        EditingGrid::SetUp();
        WriteRows(*grid, {{QStringLiteral("Carrot")}, {QStringLiteral("Milk")}, {QStringLiteral("Bread")},
                          {QStringLiteral("Jam")}});
        // Writing the rows is setup, so the flag is cleared and a later set flag comes from the
        // command under test.
        grid->SetDirty(false);
    }
    void SetNotes(const QStringList &notes)
    {
        // Entry 0 goes to row 1. Rows beyond the end of the list keep the note they have.
        for (int32_t row = 1; row <= notes.size(); ++row)
            cells().SetTextMatrix(row, Column::Note, notes[row - 1]);
    }
    QStringList Notes() const
    {
        QStringList notes;
        for (int32_t row = 1; row <= 4; ++row)
            notes << grid->FoodNote(row);
        return notes;
    }
};

TEST_F(WarningMarkers, ResolvedTogglesTheOkMarkerOfTheCursorRow)
{
    // The marker is found in whatever case it is written, each occurrence goes together with its
    // spare space, and a new one is added in lower case: "$$ok check $$Ok" becomes "check".
    const struct {
        const char *note;
        const char *after;
    } cases[] = {{"check $$OK", "check"}, {"check", "check $$ok"}, {"$$ok check $$Ok", "check"}};
    for (const auto &c : cases) {
        SetNotes({QString(), QString::fromLatin1(c.note)});
        Place(2, Column::Food);
        editor().PIPShowAsResolvedToggle_Click();
        EXPECT_EQ(grid->FoodNote(2), QString::fromLatin1(c.after)) << c.note;
    }
    EXPECT_EQ(grid->FoodNote(1), QString());
    EXPECT_TRUE(grid->Dirty());
    EXPECT_EQ(editor().UndoHistory().UndoCount(), 0);
}

TEST_F(WarningMarkers, FollowUpMarksTheSelectedRowsThatLackItOrClearsAllWhenTheCursorRowHasIt)
{
    SetNotes({QString(), QStringLiteral("x $$resolve"), QStringLiteral("soft"), QStringLiteral("y")});
    // The cursor is in row 3 and the selection reaches up to row 1. Row 3 lacks the marker, so the
    // command adds it: row 1 gets it without a leading space, row 2 is not marked twice, and row 4
    // lies outside.
    Place(3, Column::Food, 1, Column::Food);
    editor().PIPFollowupToggle_Click();
    EXPECT_EQ(Notes(), (QStringList{QStringLiteral("$$resolve"), QStringLiteral("x $$resolve"),
                                     QStringLiteral("soft $$resolve"), QStringLiteral("y")}));
    EXPECT_TRUE(grid->Dirty());

    grid->SetDirty(false);
    // Now the cursor row 2 has the marker, so it is removed from rows 2 to 4. Row 1 keeps its
    // marker because it is not selected.
    Place(2, Column::Food, 4, Column::Food);
    editor().PIPFollowupToggle_Click();
    EXPECT_EQ(Notes(), (QStringList{QStringLiteral("$$resolve"), QStringLiteral("x"), QStringLiteral("soft"),
                                     QStringLiteral("y")}));
    EXPECT_TRUE(grid->Dirty());
    EXPECT_EQ(editor().UndoHistory().UndoCount(), 0);
}

TEST_F(WarningMarkers, ResolveDoesNothingAndF9WithoutWarningsSaysSo)
{
    SetNotes({QStringLiteral("a"), QStringLiteral("b $$ok")});
    Place(2, Column::Food);
    // The command leaves even the cursor row's existing "$$ok" alone, and the grid stays
    // unmodified.
    editor().PIPResolveCmd_Click();
    EXPECT_EQ(Notes(), (QStringList{QStringLiteral("a"), QStringLiteral("b $$ok"), QString(), QString()}));
    EXPECT_FALSE(grid->Dirty());

    QStringList statuses;
    QObject::connect(grid.get(), &FoodItemsGridCore::StatusMsgChanged, [&](QString &text) { statuses << text; });
    editor().GotoNextWarningCmd_Click();
    EXPECT_TRUE(statuses.contains(QStringLiteral("No warnings."))) << statuses.join('|').toStdString();
    EXPECT_EQ(cells().Row(), 2);
}

TEST_F(WarningMarkers, AHighlightedRowIsGreyInItsFoodToNoteCellsAndBroughtIntoView)
{
    WriteRows(*grid, QVector<GridRow>(40, GridRow{QStringLiteral("Rice")}));
    // Redrawing is on beforehand, so the check below shows that highlighting leaves it on.
    grid->SetGridRedraw(true);
    editor().HighlightRow(3);
    for (int32_t row : {1, 3, 40}) {
        for (int32_t col = Column::Description; col <= Column::Note; ++col) {
            // The loop begins at Description to show that the grey starts only at Food.
            const bool grey = row == 3 && col >= Column::Food && col <= Column::Note;
            EXPECT_EQ(cells().CellBackColor(row, col), grey ? QColor(230, 230, 230) : QColor()) << row << "," << col;
        }
    }
    EXPECT_TRUE(grid->IsGridRedraw());
    // Row 3 is already in view, so the grid does not scroll.
    EXPECT_EQ(grid->Screen().TopRow(), 1);

    editor().HighlightRow(30);
    EXPECT_EQ(cells().CellBackColor(3, Column::Food), QColor());
    // Row 30 was out of view; scrolling to it leaves five rows, 25 to 29, above it.
    EXPECT_EQ(grid->Screen().TopRow(), 25);
    // A row of -1 highlights nothing and only clears the previous highlight.
    editor().HighlightRow(-1);
    EXPECT_EQ(cells().CellBackColor(30, Column::Food), QColor());
}

} // namespace
} // namespace FoodGridEditingTest
