// Editing goals in the goals grid as a user does: typing into a goal cell opens
// the text box over it, Enter and the grid taking the focus commit what was
// typed (text that is no number clears the goal), Escape commits the cell's
// earlier text again, a second click opens the text box, and the keys that
// move between cells.
#include "GoalsPaneFixture.h"

#include <QSignalSpy>

namespace the_goals_grid_edits_a_goal_by_keys_and_clicks_gui_test {

using GoalsPaneTest::GoalsPaneFixture;

// The two goal columns, captioned Goal-Min and Goal-Max, which are the ones that open the text
// box.
constexpr int32_t kMinCol = 8;
constexpr int32_t kMaxCol = 9;

class GoalEditing : public GoalsPaneFixture {
protected:
    void SetUp() override
    {
        GoalsPaneFixture::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function only, so this one has
        // to stop by itself.
        if (HasFatalFailure())
            return;
        Place();
        Load();
        // Row 0 holds the captions; more than three rows means that nutrient rows 1 to 3, which
        // the tests use by number, exist.
        ASSERT_GT(Model().Rows(), 3);
    }
    // Types into whatever has the focus, key by key, as the keyboard does.
    void Type(const QString &text)
    {
        // The focus is asked for again at each key because it moves: the first key goes to the
        // grid and opens the text box, the following ones go to the text box.
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    int32_t IdAt(int32_t row) const { return Model().RowData(row).ToInt32(); }
};

TEST_F(GoalEditing, TextThatIsNoNumberClearsTheGoalOnEnterAndTheCursorMovesDown)
{
    QSignalSpy changes(pane, &GoalsGrid::Change);
    const int32_t id = IdAt(2);
    pane->SetMinGoal(id, 40);
    // Setting the goal from code may leave the pane dirty; the flag is reset so that what is read
    // later comes from the edit.
    pane->setDirty(false);
    GoTo(2, kMinCol);
    Type(QStringLiteral("abc"));
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(Editor().text(), QStringLiteral("abc"));
    EXPECT_EQ(QApplication::focusWidget(), &Editor());
    Press(Qt::Key_Return);

    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(Model().TextMatrix(2, kMinCol), QString());
    // -32 is what a goal reads as when there is none. The entry itself stays, so the count is
    // still 1 after the clearing.
    EXPECT_FLOAT_EQ(pane->MinGoal(id), -32);
    EXPECT_EQ(pane->MinGoalCount(), 1) << "a cleared goal is still an entry";
    EXPECT_TRUE(pane->Dirty2());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(Model().Row(), 3);
    EXPECT_EQ(Model().Col(), kMinCol);
    EXPECT_EQ(QApplication::focusWidget(), &Grid());
}

TEST_F(GoalEditing, NumbersAreTakenAsTypedWithoutARangeTest)
{
    // The cell keeps the text as typed, while the goal is its number: 1,000 stays with its comma
    // and gives 1000. 1e39 is beyond what a float can hold, about 3.4e38, and ends like text that
    // is no number, with an empty cell and -32.
    struct Case {
        int32_t col;
        const char *typed;
        const char *cell;
        float goal;
    } cases[] = {
        {kMinCol, "-5", "-5", -5},       {kMaxCol, "0", "0", 0},          {kMinCol, "2.5", "2.5", 2.5f},
        {kMinCol, "1e6", "1e6", 1e6f},   {kMaxCol, "1,000", "1,000", 1000}, {kMinCol, "1e39", "", -32},
    };
    const int32_t id = IdAt(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        GoTo(1, c.col);
        Type(QString::fromLatin1(c.typed));
        Press(Qt::Key_Return);
        EXPECT_EQ(Model().TextMatrix(1, c.col), QString::fromLatin1(c.cell));
        EXPECT_FLOAT_EQ(c.col == kMinCol ? pane->MinGoal(id) : pane->MaxGoal(id), c.goal);
    }
    // A minimum above the maximum is accepted as typed.
    GoTo(1, kMinCol);
    Type(QStringLiteral("500"));
    Press(Qt::Key_Return);
    EXPECT_FLOAT_EQ(pane->MinGoal(id), 500);
    EXPECT_FLOAT_EQ(pane->MaxGoal(id), 1000);
}

TEST_F(GoalEditing, EscapeCommitsTheCellsEarlierTextAgain)
{
    const int32_t id = IdAt(3);
    GoTo(3, kMaxCol);
    Type(QStringLiteral("75"));
    Press(Qt::Key_Return);
    ASSERT_FLOAT_EQ(pane->MaxGoal(id), 75);
    pane->setDirty(false);
    // The spy is made after the first commit, so the one signal counted comes from the Escape.
    QSignalSpy changes(pane, &GoalsGrid::Change);

    GoTo(3, kMaxCol);
    Type(QStringLiteral("9"));
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(Model().TextMatrix(3, kMaxCol), QStringLiteral("75"));
    EXPECT_FLOAT_EQ(pane->MaxGoal(id), 75);
    EXPECT_TRUE(pane->Dirty2()) << "the same goal, committed again";
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(Model().Row(), 3) << "Escape stays on the row";
}

TEST_F(GoalEditing, EnterOnTheLastRowCommitsAndStaysThere)
{
    const int32_t last = Model().Rows() - 1;
    GoTo(last, kMinCol);
    Type(QStringLiteral("12"));
    Press(Qt::Key_Return);
    EXPECT_FLOAT_EQ(pane->MinGoal(IdAt(last)), 12);
    EXPECT_EQ(Model().Row(), last);
}

TEST_F(GoalEditing, ASecondClickOnTheSameCellOpensTheEditorWithItsText)
{
    GoTo(2, kMinCol);
    Type(QStringLiteral("30"));
    Press(Qt::Key_Up); // commits and moves up a row
    ASSERT_EQ(Model().Row(), 1);

    ClickCell(2, kMinCol);
    EXPECT_FALSE(Editor().isVisible()) << "the first click only moves the cursor";
    ClickCell(2, kMaxCol);
    EXPECT_FALSE(Editor().isVisible()) << "a click on another cell moves it again";
    // The cursor is in the other goal column by now: the first of these clicks brings it back, and
    // the second finds it there and opens the text box.
    ClickCell(2, kMinCol);
    ClickCell(2, kMinCol);
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(Editor().text(), QStringLiteral("30"));
    EXPECT_EQ(Editor().cursorPosition(), 2);
    const QRect cell = Grid().CellRectPixels(2, kMinCol);
    EXPECT_EQ(Editor().geometry().topLeft(), Grid().viewport()->mapTo(pane, cell.topLeft()));
    EXPECT_LE(Editor().width(), cell.width());

    // A click in the grid commits the open edit.
    Type(QStringLiteral("5"));
    ClickCell(3, kMaxCol);
    EXPECT_FALSE(Editor().isVisible());
    // The caret stood behind 30, so the 5 was added to it and did not replace it.
    EXPECT_FLOAT_EQ(pane->MinGoal(IdAt(2)), 305);
}

TEST_F(GoalEditing, KeysThatOpenTheEditorOnlyInTheGoalColumns)
{
    struct Case {
        const char *what;
        int32_t col;
        Qt::Key key;
        bool opens;
        const char *text;
    } cases[] = {
        {"F2 keeps the text", kMinCol, Qt::Key_F2, true, "44"},
        {"Delete starts empty", kMinCol, Qt::Key_Delete, true, ""},
        {"Backspace starts empty", kMinCol, Qt::Key_Backspace, true, ""},
        {"Space starts empty", kMaxCol, Qt::Key_Space, true, ""},
        {"a letter in the name column", 1, Qt::Key_A, false, ""},
        {"F2 in a reference column", 4, Qt::Key_F2, false, ""},
    };
    GoTo(1, kMinCol);
    Type(QStringLiteral("44"));
    Press(Qt::Key_Escape);
    ASSERT_EQ(Model().TextMatrix(1, kMinCol), QString()) << "Escape puts back the cell's text";
    // After the Escape the cell is empty again, so 44 is typed a second time and committed with
    // Tab; the cases below need it as the text to keep or to drop.
    GoTo(1, kMinCol);
    Type(QStringLiteral("44"));
    Press(Qt::Key_Tab);
    ASSERT_FLOAT_EQ(pane->MinGoal(IdAt(1)), 44);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GoTo(1, c.col);
        Press(c.key);
        EXPECT_EQ(Editor().isVisible(), c.opens);
        if (c.opens) {
            EXPECT_EQ(Editor().text(), QString::fromLatin1(c.text));
        }
        // Escape commits the earlier text, so 44 is still there for the next case even after
        // Delete or Backspace emptied the text box. Where no text box opened, the key goes to the
        // grid and leaves the column as it is.
        Press(Qt::Key_Escape);
        EXPECT_FALSE(Editor().isVisible());
        EXPECT_EQ(Model().Col(), c.col);
    }

    // Delete over several cells leaves the editor shut.
    Grid().setFocus();
    Model().Select(1, kMinCol, 2, kMaxCol);
    Press(Qt::Key_Delete);
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_FLOAT_EQ(pane->MinGoal(IdAt(1)), 44);
}

TEST_F(GoalEditing, ArrowsStopAtTheGoalColumnsAndTabLeavesThem)
{
    GoTo(2, kMinCol);
    // Left from column 8 and Right from column 9 go nowhere, which keeps the arrows within the
    // goal columns; Tab does go on to column 10.
    Press(Qt::Key_Left);
    EXPECT_EQ(Model().Col(), kMinCol);
    Press(Qt::Key_Right);
    EXPECT_EQ(Model().Col(), kMaxCol);
    Press(Qt::Key_Right);
    EXPECT_EQ(Model().Col(), kMaxCol);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Model().Col(), 10);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Model().Col(), kMaxCol);
    Press(Qt::Key_Return);
    EXPECT_EQ(Model().Row(), 3);
}

TEST_F(GoalEditing, KeysInTheEditorCommitAndMoveTheCursor)
{
    struct Case {
        const char *what;
        int32_t col;
        Qt::Key key;
        int32_t row;
        int32_t colAfter;
    } cases[] = {
        {"Down", kMinCol, Qt::Key_Down, 3, kMinCol},
        {"Up", kMinCol, Qt::Key_Up, 1, kMinCol},
        {"Tab", kMinCol, Qt::Key_Tab, 2, kMaxCol},
        {"Right at the end", kMinCol, Qt::Key_Right, 2, kMaxCol},
        {"Left at the start", kMaxCol, Qt::Key_Left, 2, kMinCol},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GoTo(2, c.col);
        // Typing replaces what the cell held. In the second case it already holds 7 from the
        // first, and the result is still 7, not 77.
        Type(QStringLiteral("7"));
        // Typing leaves the caret at the end, where Right leaves the cell at once; Left does so
        // only from the start of the text.
        if (c.key == Qt::Key_Left)
            Editor().setCursorPosition(0);
        Press(c.key);
        EXPECT_FALSE(Editor().isVisible());
        EXPECT_EQ(Model().TextMatrix(2, c.col), QStringLiteral("7"));
        EXPECT_EQ(Model().Row(), c.row);
        EXPECT_EQ(Model().Col(), c.colAfter);
    }

    // Inside the text the arrows move the caret.
    GoTo(2, kMinCol);
    Type(QStringLiteral("12"));
    Press(Qt::Key_Left);
    EXPECT_TRUE(Editor().isVisible());
    Press(Qt::Key_Right);
    EXPECT_TRUE(Editor().isVisible());
    EXPECT_EQ(Editor().text(), QStringLiteral("12"));

    // Page Down commits and pages the grid down.
    Press(Qt::Key_PageDown);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Editor().isVisible());
    // The edit was on row 2, so a row beyond 3 tells paging from a single step down.
    EXPECT_GT(Model().Row(), 3);
}

TEST_F(GoalEditing, DirtyCommitsAnOpenEditAndDirty2DoesNot)
{
    GoTo(1, kMaxCol);
    Type(QStringLiteral("8"));
    EXPECT_FALSE(pane->Dirty2());
    EXPECT_TRUE(Editor().isVisible());
    // The order counts: reading Dirty closes the text box and commits the 8, so Dirty2, which only
    // reports, has to be asked first.
    EXPECT_TRUE(pane->property("Dirty").toBool());
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_FLOAT_EQ(pane->MaxGoal(IdAt(1)), 8);
}

// A pane that shows the goals it names as its GoalsSource.
class GoalsReader : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString GoalsSource MEMBER goalsSource)
public:
    QString goalsSource;
    int refreshes = 0;
    Q_INVOKABLE void Refresh() { ++refreshes; }
};

TEST_F(GoalEditing, AnEditInTheGridsOwnEditorRefreshesTheGoalsReadersAndRaisesChange)
{
    auto *reader = new GoalsReader;
    reader->setParent(page);
    reader->goalsSource = QStringLiteral("goalsgrid");
    auto *other = new GoalsReader;
    other->setParent(page);
    other->goalsSource = QStringLiteral("OtherGoals");
    QSignalSpy changes(pane, &GoalsGrid::Change);

    GoTo(1, kMinCol);
    ASSERT_TRUE(Grid().EditCell());
    // The grid's own editor is used here, not the text box over the cell; of the two readers the
    // one whose GoalsSource names the grid is refreshed, and once.
    Grid().FinishEditing(true);
    EXPECT_EQ(reader->refreshes, 1);
    EXPECT_EQ(other->refreshes, 0);
    EXPECT_EQ(changes.count(), 1);
}

} // namespace the_goals_grid_edits_a_goal_by_keys_and_clicks_gui_test

#include "the_goals_grid_edits_a_goal_by_keys_and_clicks_gui_test.moc"
