// Editing the measures tab as a user does: a measure other documents use (or
// any measure of a published document) keeps its name and row, a hidden row
// is not deleted, the weight cell takes numbers only, Enter walks the cells,
// and names of the database's standard units are warned about.
#include "MeasuresTabFixture.h"

#include "session/StandardMeasures.h"

namespace {

using namespace MeasuresTest;

// Drives the measures grid through key presses, mouse clicks and moves of the current cell, then
// checks cell texts, the info box with its colour, the dirty flag and the beep count. SetUp stores
// recipe 600 and its user 601 before the tab opens, so the tests start with one measure in use,
// three free ones and a hidden one. A test picks its cell first and gives the grid focus before
// sending keys, since both the refusals and the edits depend on the current cell. Tests that need
// other units or a published document change that state themselves before they go on.
class EditingMeasures : public MeasuresTabFixture {
protected:
    // Recipe 600 with Cup, Slice, Piece, Spoon and hidden Crumb; recipe 601 uses 600 by the cup.
    void SetUp() override
    {
        MeasuresTabFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the steps below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        // The grid shows these as rows 1 to 5 in this order. The leading underscore marks Crumb as
        // hidden, and the grid shows its name without it.
        AddWithMeasures(600, {{"Cup", 250.0f}, {"Slice", 30.0f}, {"Piece", 80.0f}, {"Spoon", 5.0f},
                              {"_Crumb", 1.0f}});
        // Only Cup is named here, so rows 2 to 4 stay free to rename and delete.
        AddStored(601, {{QStringLiteral("600"), QStringLiteral("2 Cup")}});
        File(601, ProgramDatabase::MyDocumentsFolderId, QStringLiteral("Apple pie"));
        Reread();
        OpenTab(600);
    }

    // Typing into the current cell: the first key opens its editor, which takes the rest.
    void type(const QString &text)
    {
        // Text must not be empty, as its first character is read unchecked. If the cell refuses to
        // open an editor, the remaining characters are not sent anywhere.
        QTest::keyClick(grid(), text.at(0).toLatin1());
        if (auto *editor = grid()->findChild<QLineEdit *>(QStringLiteral("CellEditor")))
            QTest::keyClicks(editor, text.mid(1));
    }

    QColor infoColour() const { return tab()->InfoBox()->palette().color(QPalette::WindowText); }
};

TEST_F(EditingMeasures, AMeasureInUseNamesItsUsersAndRefusesARename)
{
    current(1, 1);
    EXPECT_TRUE(tab()->IsMeasureRowInUse(1));
    // The start and the end of the message are compared, and what stands between "in " and the
    // amount is left open. The amount in brackets is the text that recipe 601 stores for its
    // ingredient.
    EXPECT_TRUE(tab()->InfoBox()->text().startsWith("This measure is used in: \r\n- Apple pie in "))
        << tab()->InfoBox()->text().toStdString();
    EXPECT_TRUE(tab()->InfoBox()->text().endsWith(" [2 Cup]\r\n"));
    EXPECT_EQ(infoColour(), QColor(0, 0, 255));

    // A double click on the name cell is a request to edit it; for a measure in use no editor
    // opens, and the blue list of users gives way to a red refusal.
    const QRect nameCell = grid()->CellRectPixels(1, 1);
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, nameCell.center());
    EXPECT_FALSE(grid()->IsEditing());
    EXPECT_EQ(tab()->InfoBox()->text(), "Cannot rename this measure: it is already in use.");
    EXPECT_EQ(infoColour(), QColor(255, 0, 0));

    // Slice has no users, so moving to its row clears the refusal left by row 1.
    current(2, 1);
    EXPECT_FALSE(tab()->IsMeasureRowInUse(2));
    EXPECT_EQ(tab()->InfoBox()->text(), QString());
}

TEST_F(EditingMeasures, DeleteEmptiesTheWeightOfAMeasureInUseButNotItsName)
{
    // Delete depends on the column: on the weight it empties that one cell, even for a measure in
    // use, while on the name it asks to delete the measure and is refused.
    current(1, 2);
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_EQ(cell(1, 2), QString());
    EXPECT_EQ(cell(1, 1), "Cup");

    current(1, 1);
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_EQ(cell(1, 1), "Cup");
    EXPECT_EQ(tab()->InfoBox()->text(), "Cannot delete this measure: it is already in use.");
}

TEST_F(EditingMeasures, DeleteOverSeveralRowsLooksAtTheCurrentRowOnly)
{
    current(1, 1); // works out row 1's use once, as a user passing by does
    // The current row becomes 4 (Spoon, unused) and the selection reaches up to row 1 (Cup, in
    // use). Use is judged by row 4 alone, so all four rows are emptied, Cup included.
    cells().Select(4, 1, 1, 1);
    ASSERT_EQ(cells().Row(), 4);
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Delete);
    // The rows are emptied in place and lose their checkboxes, but they are not taken out: Crumb
    // is still in row 5 afterwards.
    for (int32_t row = 1; row <= 4; ++row) {
        EXPECT_EQ(cell(row, 1), QString()) << row;
        EXPECT_EQ(cell(row, 2), QString()) << row;
        EXPECT_EQ(check(row), GridCodes::NoCheckbox) << row;
    }
    EXPECT_EQ(cell(5, 1), "Crumb");
    EXPECT_TRUE(tab()->Dirty());
}

TEST_F(EditingMeasures, AHiddenRowIsNotDeleted)
{
    // Recipe 601 does not use Crumb, so this refusal comes from the row being hidden and has its
    // own message.
    current(5, 1);
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_EQ(cell(5, 1), "Crumb");
    EXPECT_EQ(tab()->InfoBox()->text(), "Cannot delete a hidden row.");
}

TEST_F(EditingMeasures, TheWeightCellTakesNumbersAndEmptiesWithABeepWhatIsNone)
{
    current(2, 2);
    grid()->setFocus();
    // The 4 opens the editor, the x is dropped by the key filter and the 5 is appended, which
    // leaves 45.
    type("4x5");
    ASSERT_TRUE(grid()->IsEditing());
    EXPECT_EQ(grid()->EditText(), "45");
    QTest::keyClick(grid()->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(cell(2, 2), "45");
    EXPECT_EQ(beeps, 0);

    current(3, 2);
    ASSERT_TRUE(grid()->EditCell());
    // Setting the text directly skips the key filter, so the check at the end of editing has to
    // catch it. The entry is not cut down to 12: the whole cell is emptied with one beep, and the
    // tab still counts as changed.
    grid()->SetEditText("12abc"); // pasted past the key filter
    grid()->FinishEditing(true);
    EXPECT_EQ(cell(3, 2), QString());
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(tab()->Dirty());
}

TEST_F(EditingMeasures, EnterWalksTheRowAndTheLastRowsDescriptionGoesBackToItsName)
{
    // Rows() counts the heading row 0 too, so the last row that can be edited is one less.
    const int32_t last = cells().Rows() - 1;
    // Enter goes from name to weight to description and then to the next row's name. The last row
    // has no next one, so its description leads back to its own name.
    const struct {
        int32_t row, col, toRow, toCol;
    } cases[] = {{6, 1, 6, 2}, {6, 2, 6, 3}, {6, 3, 7, 1}, {last, 3, last, 1}};
    grid()->setFocus();
    for (const auto &c : cases) {
        current(c.row, c.col);
        QTest::keyClick(grid(), Qt::Key_Return);
        EXPECT_EQ(cells().Row(), c.toRow) << c.row << "," << c.col;
        EXPECT_EQ(cells().Col(), c.toCol) << c.row << "," << c.col;
    }
}

TEST_F(EditingMeasures, NamesOfStandardVolumeUnitsWarnAndStayAsTyped)
{
    // Offers a single enabled volume unit, Cup, so that a warning can only come from a match with
    // that name.
    class CupUnits : public StandardMeasures {
    public:
        QVector<StandardMeasure> Units(DBClass &) override
        {
            StandardMeasure cup;
            cup.name = QStringLiteral("Cup");
            cup.factor = 250;
            cup.isVolume = true;
            cup.enabled = true;
            return {cup};
        }
    };
    // The new source is set before the units are forgotten, so that the next reading asks
    // CupUnits.
    SetStandardMeasures(std::make_shared<CupUnits>());
    ForgetStandardMeasures();
    // The match ignores case and accepts the plural, but a name that merely begins with the unit,
    // such as Cupful, does not warn.
    const struct {
        const char *typed;
        bool warns;
    } cases[] = {{"Cups", true}, {"cup", true}, {"Cupful", false}};
    // Row 6 is the first empty row after Crumb, and each case types into a row of its own.
    int32_t row = 6;
    for (const auto &c : cases) {
        // Messages of the case before would otherwise be counted for this one.
        messages.clear();
        current(row, 1);
        grid()->setFocus();
        type(c.typed);
        QTest::keyClick(grid()->focusWidget(), Qt::Key_Return);
        EXPECT_EQ(cell(row, 1), c.typed);
        QStringList shown = shownMessages();
        for (QString &text : shown)
            text.replace(QLatin1Char('\r'), QLatin1Char(' ')); // the box's line breaks
        // The warning quotes the typed name with a capital first letter, not the unit's name: cup
        // gives "Cup" and Cups gives "Cups". The empty test comes first because front() needs at
        // least one message.
        EXPECT_EQ(!shown.isEmpty() && shown.front().startsWith(QStringLiteral("Warning: ") +
                                                                 QString(c.typed).left(1).toUpper() +
                                                                 QString(c.typed).mid(1).toLower() +
                                                                 " is already defined as a volume reference measure."),
                  c.warns)
            << c.typed << " " << shown.join("|").toStdString();
        ++row;
    }
}

TEST_F(EditingMeasures, EveryMeasureOfAPublishedDocumentIsInUse)
{
    // SetUp has already opened the recipe, so it is read and opened again once the flag is in the
    // database. Row 2 has no users, which leaves publication as the only reason for it to be in
    // use.
    database.Execute(QStringLiteral("UPDATE Documents SET IsPublished = ? WHERE ID = 600"), {true});
    Reread();
    OpenTab(600);
    current(2, 1);
    EXPECT_TRUE(tab()->IsMeasureRowInUse(2));
    EXPECT_EQ(tab()->InfoBox()->text(), "This document has been published.");
}

} // namespace
