// Clicks, drags and keys move the grid's cursor and selection through the model,
// so that code and user raise the same events and a cancelling handler keeps
// both where they were; keys walk over shown rows and visible columns only, and
// key handlers see the keyboard's codes and can stop the grid's own action.
#include "tests/common/CommonTestSupport.h"
#include "tests/ui/grid/widgets/GridInputTestSupport.h"

#include <QSignalSpy>

namespace GridClicksAndKeysMoveTheCursorTest {

using GridInputTest::ShownGrid;

namespace {

// The cursor cell and the opposite end of the selection, kept as one value so that a single
// comparison checks both. The two are equal when just one cell is selected.
struct Corner {
    int32_t row, col, rowSel, colSel;
    bool operator==(const Corner &) const = default;
};

Corner cornersOf(const GridModel &m) { return {m.Row(), m.Col(), m.RowSel(), m.ColSel()}; }

// Lets a failed check print both corners as "(3,2)-(5,2)" instead of raw bytes.
std::ostream &operator<<(std::ostream &out, const Corner &c)
{
    return out << "(" << c.row << "," << c.col << ")-(" << c.rowSel << "," << c.colSel << ")";
}

} // namespace

TEST(GridClicksAndKeys, ACursorSetByCodeRaisesTheChangeEventOnceAsAClickOrKeyDoes)
{
    ShownGrid s;
    GridModel &m = s.model();
    QSignalSpy changes(&m, &GridModel::RowColChange);
    QSignalSpy after(&m, &GridModel::AfterRowColChange);

    // The spies are connected before this first move, so it counts as one and every later move
    // adds exactly one.
    m.SetRow(3);
    EXPECT_EQ(changes.count(), 1);
    s.click(5, 2);
    // The click changes row and column together, from 3 to 5 and to column 2, and still raises a
    // single event, not one for each.
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(cornersOf(m), (Corner{5, 2, 5, 2}));
    s.key(Qt::Key_Down);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(cornersOf(m), (Corner{6, 2, 6, 2}));
    ASSERT_EQ(after.count(), 3);
    // The first argument is the old row and the third the new one: 5 to 6 for the Down key.
    EXPECT_EQ(after.at(2).at(0).toInt(), 5);
    EXPECT_EQ(after.at(2).at(2).toInt(), 6);
    // A click on the cursor cell moves nothing and raises nothing.
    s.click(6, 2);
    EXPECT_EQ(changes.count(), 3);
}

TEST(GridClicksAndKeys, ACancellingBeforeEventLeavesCursorAndSelectionWhereTheyWere)
{
    // Which question the handler says no to: the cursor's move or the change of the selection.
    // Refusing either must keep both, so a plain click with only the selection refused may not
    // move the cursor.
    enum class Refuse { Cursor, Selection };
    struct Case {
        const char *what;
        Refuse refuse;
        std::function<void(ShownGrid &)> act;
    };
    const Case cases[] = {
        {"click, cursor refused", Refuse::Cursor, [](ShownGrid &s) { s.click(5, 3); }},
        {"arrow key, cursor refused", Refuse::Cursor, [](ShownGrid &s) { s.key(Qt::Key_Right); }},
        {"Ctrl+End, cursor refused", Refuse::Cursor, [](ShownGrid &s) { s.key(Qt::Key_End, Qt::ControlModifier); }},
        {"click, selection refused", Refuse::Selection, [](ShownGrid &s) { s.click(5, 3); }},
        {"shift-click, selection refused", Refuse::Selection,
         [](ShownGrid &s) { s.click(5, 3, Qt::ShiftModifier); }},
        {"shift-arrow, selection refused", Refuse::Selection,
         [](ShownGrid &s) { s.key(Qt::Key_Down, Qt::ShiftModifier); }},
        {"drag, selection refused", Refuse::Selection,
         [](ShownGrid &s) { s.drag(s.centre(2, 2), s.centre(4, 4)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ShownGrid s;
        GridModel &m = s.model();
        // The selection covers two cells, so an action that merely collapsed it onto the cursor
        // would be noticed as well.
        m.Select(2, 2, 3, 2);
        const Corner before = cornersOf(m);
        // The refusing handler is connected after the starting selection is made, since it would
        // otherwise refuse that too.
        if (c.refuse == Refuse::Cursor)
            QObject::connect(&m, &GridModel::BeforeRowColChange,
                             [](int32_t, int32_t, int32_t, int32_t, bool &cancel) { cancel = true; });
        else
            QObject::connect(&m, &GridModel::BeforeSelChange,
                             [](int32_t, int32_t, int32_t, int32_t, bool &cancel) { cancel = true; });
        QSignalSpy changes(&m, &GridModel::RowColChange);
        QSignalSpy selChanges(&m, &GridModel::SelChange);
        // The change events belong to completed moves, so a refused action must leave both spies
        // empty.
        c.act(s);
        EXPECT_EQ(cornersOf(m), before);
        EXPECT_EQ(changes.count(), 0);
        EXPECT_EQ(selChanges.count(), 0);
    }
}

TEST(GridClicksAndKeys, KeysWalkOverShownRowsAndVisibleColumnsOnly)
{
    // The expected corner holds the cursor first and the far end second. A Shift key moves the far
    // end alone: Shift+Right on (3,2)-(5,2) takes it from column 2 over the hidden 3 to 4. A plain
    // arrow starts from the cursor: Down on (3,2)-(6,4) leads to row 5, not 7.
    struct Case {
        const char *what;
        Corner start;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Corner expected;
    };
    // Row 4 and column 3 are hidden, column 5 has no width.
    const Case cases[] = {
        {"down over a hidden row", {3, 2, 3, 2}, Qt::Key_Down, {}, {5, 2, 5, 2}},
        {"up over a hidden row", {5, 2, 5, 2}, Qt::Key_Up, {}, {3, 2, 3, 2}},
        {"right over a hidden column", {3, 2, 3, 2}, Qt::Key_Right, {}, {3, 4, 3, 4}},
        {"right at the last visible column stays", {3, 4, 3, 4}, Qt::Key_Right, {}, {3, 4, 3, 4}},
        {"left stops at the first scrollable column", {3, 1, 3, 1}, Qt::Key_Left, {}, {3, 1, 3, 1}},
        {"up stops at the first scrollable row", {1, 2, 1, 2}, Qt::Key_Up, {}, {1, 2, 1, 2}},
        {"home", {6, 4, 6, 4}, Qt::Key_Home, {}, {6, 1, 6, 1}},
        {"end", {6, 1, 6, 1}, Qt::Key_End, {}, {6, 4, 6, 4}},
        {"ctrl+home", {6, 4, 6, 4}, Qt::Key_Home, Qt::ControlModifier, {1, 1, 1, 1}},
        {"ctrl+end", {6, 1, 6, 1}, Qt::Key_End, Qt::ControlModifier, {19, 4, 19, 4}},
        {"shift+down extends", {3, 2, 3, 2}, Qt::Key_Down, Qt::ShiftModifier, {3, 2, 5, 2}},
        {"shift+right extends further", {3, 2, 5, 2}, Qt::Key_Right, Qt::ShiftModifier, {3, 2, 5, 4}},
        {"shift+ctrl+end", {3, 2, 3, 2}, Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier, {3, 2, 19, 4}},
        {"a plain arrow collapses the selection", {3, 2, 6, 4}, Qt::Key_Down, {}, {5, 2, 5, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ShownGrid s;
        GridModel &m = s.model();
        // Hidden rows, hidden columns and columns of zero width must all be stepped over. As
        // column 5 has no width, column 4 is the last one that End and Right can reach.
        m.SetRowHidden(4, true);
        m.SetColHidden(3, true);
        m.SetColWidth(5, 0);
        m.Select(c.start.row, c.start.col, c.start.rowSel, c.start.colSel);
        s.key(c.key, c.modifiers);
        EXPECT_EQ(cornersOf(m), c.expected);
    }
}

TEST(GridClicksAndKeys, PageDownMovesAPageAndBringsTheCursorIntoView)
{
    ShownGrid s;
    GridModel &m = s.model();
    // Enough rows for two pages down without running into the end, which would cut the second step
    // short.
    m.SetRows(200);
    // Every row as tall as the first twenty, so that a page holds as many rows
    // wherever it starts, whatever the font.
    for (int32_t r = 0; r < m.Rows(); ++r)
        m.SetRowHeight(r, 300);
    // The distance from the top row to the bottom one, so the old bottom row becomes the next
    // position: with rows 1 to 12 in view a page is 11 and the cursor goes from 1 to 12, then 23.
    const int32_t page = s.grid.BottomRow() - s.grid.TopRow();
    // With a page of only a few rows the checks below would tell little about paging.
    ASSERT_GT(page, 3);
    s.key(Qt::Key_PageDown);
    EXPECT_EQ(m.Row(), 1 + page);
    s.key(Qt::Key_PageDown);
    EXPECT_EQ(m.Row(), 1 + 2 * page);
    // The key moves the cursor and scrolls after it; the top row must have left its starting place
    // too.
    EXPECT_TRUE(s.grid.RowIsVisible(m.Row()));
    EXPECT_GT(s.grid.TopRow(), 1);
    s.key(Qt::Key_PageUp);
    EXPECT_EQ(m.Row(), 1 + page);
    s.key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(m.Row(), 199);
    EXPECT_TRUE(s.grid.RowIsVisible(199));
}

TEST(GridClicksAndKeys, KeyHandlersSeeTheKeyboardsCodesAndAZeroStopsTheGrid)
{
    ShownGrid s;
    GridModel &m = s.model();
    std::vector<std::pair<int, int>> downs;
    std::vector<int> presses;
    std::vector<std::pair<int, int>> ups;
    bool swallowDown = false;
    // The modifier keys themselves are keys too; these checks leave them out.
    auto isModifier = [](int keyCode) { return keyCode >= 16 && keyCode <= 18; };
    // The code is recorded before it may be zeroed, so the list shows what the grid sent, not what
    // the handler made of it.
    QObject::connect(&s.grid, &GridView::KeyDown, [&](int &keyCode, int shift) {
        if (!isModifier(keyCode))
            downs.emplace_back(keyCode, shift);
        if (swallowDown)
            keyCode = 0;
    });
    QObject::connect(&s.grid, &GridView::KeyPress, [&](int &keyAscii) { presses.push_back(keyAscii); });
    QObject::connect(&s.grid, &GridView::KeyUp, [&](int &keyCode, int shift) {
        if (!isModifier(keyCode))
            ups.emplace_back(keyCode, shift);
    });

    // The one key in this series that changes the selection: it stretches it from row 1 to row 2,
    // and the keys after it must leave it so.
    s.key(Qt::Key_Down, Qt::ShiftModifier);
    s.key(Qt::Key_A);
    s.key(Qt::Key_Return);
    s.key(Qt::Key_C, Qt::ControlModifier);
    s.key(Qt::Key_E, Qt::ControlModifier);
    s.key(Qt::Key_Delete);
    s.key(Qt::Key_F2, Qt::AltModifier);
    using P = std::pair<int, int>;
    // The second number adds up the modifiers: 1 for Shift, 2 for Ctrl, 4 for Alt. The codes name
    // keys, so the letter A gives 65 here although the character it types is a small "a".
    EXPECT_EQ(downs, (std::vector<P>{{40, 1}, {65, 0}, {13, 0}, {67, 2}, {69, 2}, {46, 0}, {113, 4}}));
    EXPECT_EQ(ups, downs);
    // Characters: "a", Enter, Ctrl+E; Ctrl+C is the desktop's Copy and, as the
    // arrow, Delete and F2, types none.
    EXPECT_EQ(presses, (std::vector<int>{'a', 13, 5}));
    EXPECT_EQ(cornersOf(m), (Corner{1, 1, 2, 1}));

    swallowDown = true;
    // The same key without Shift would move the cursor and collapse the selection. The zero from
    // the handler stops that, so the corners stay as before.
    s.key(Qt::Key_Down);
    EXPECT_EQ(cornersOf(m), (Corner{1, 1, 2, 1}));
}

TEST(GridClicksAndKeys, KeysTheGridDoesNotUseGoOnToItsWindow)
{
    ShownGrid s;
    struct Case {
        Qt::Key key;
        bool used;
    };
    // Letters go on to the window as well, because this grid is not editable and has no use for
    // them.
    const Case cases[] = {{Qt::Key_Return, false}, {Qt::Key_Escape, false}, {Qt::Key_Down, true}, {Qt::Key_A, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        QKeyEvent event(QEvent::KeyPress, c.key, Qt::NoModifier, c.key == Qt::Key_A ? QStringLiteral("a") : QString());
        // The event is built and sent by hand because its accepted flag has to be read afterwards.
        // That flag decides whether Qt offers the key to the parent widget.
        QApplication::sendEvent(&s.grid, &event);
        EXPECT_EQ(event.isAccepted(), c.used);
    }
}

TEST(GridClicksAndKeys, MouseEventsGiveTwipsAndTheCellUnderTheMouse)
{
    ShownGrid s;
    std::vector<QList<QVariant>> downs, ups;
    int clicks = 0, doubleClicks = 0;
    // The mouse cell and the cursor row are read inside the handler, since what counts is their
    // value at the time of the event.
    QObject::connect(&s.grid, &GridView::MouseDown, [&](int b, int sh, double x, double y) {
        downs.push_back({b, sh, x, y, s.grid.MouseRow(), s.grid.MouseCol(), s.model().Row()});
    });
    QObject::connect(&s.grid, &GridView::MouseUp,
                     [&](int b, int sh, double x, double y) { ups.push_back({b, sh, x, y}); });
    QObject::connect(&s.grid, &GridView::Click, [&] { ++clicks; });
    QObject::connect(&s.grid, &GridView::DblClick, [&] { ++doubleClicks; });

    const QPoint at = s.centre(3, 2);
    QTest::mouseClick(s.viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0][0].toInt(), 1);
    EXPECT_EQ(downs[0][1].toInt(), 2);
    // Positions arrive in twips, 15 to the pixel, so a point at x = 200 is reported as 3000.
    EXPECT_DOUBLE_EQ(downs[0][2].toDouble(), at.x() * 15.0);
    EXPECT_DOUBLE_EQ(downs[0][3].toDouble(), at.y() * 15.0);
    EXPECT_EQ(downs[0][4].toInt(), 3);
    EXPECT_EQ(downs[0][5].toInt(), 2);
    // MouseDown comes after the grid has moved its cursor.
    EXPECT_EQ(downs[0][6].toInt(), 3);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0][0].toInt(), 1);
    EXPECT_EQ(clicks, 1);

    QTest::mouseClick(s.viewport(), Qt::RightButton, {}, s.centre(6, 4));
    // The right button is reported as 2 and raises MouseDown, but neither moves the cursor nor
    // counts as a Click.
    EXPECT_EQ(downs.back()[0].toInt(), 2);
    EXPECT_EQ(s.model().Row(), 3); // the right button does not move the cursor
    EXPECT_EQ(clicks, 1);

    // A double-click: press and release, then the second press as a double-click, and its release.
    QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, s.centre(4, 1));
    QTest::mouseDClick(s.viewport(), Qt::LeftButton, {}, s.centre(4, 1));
    // The second press arrives as a double-click event and needs its own release to complete the
    // sequence.
    QTest::mouseRelease(s.viewport(), Qt::LeftButton, {}, s.centre(4, 1));
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(clicks, 2); // the first click of the pair, not the second
    // One release each for the Ctrl+click and the right click, then two for the double-click pair.
    EXPECT_EQ(ups.size(), 4u);

    s.hover(s.centre(7, 4));
    EXPECT_EQ(s.grid.MouseRow(), 7);
    EXPECT_EQ(s.grid.MouseCol(), 4);
    s.hover(s.centre(0, 0));
    EXPECT_EQ(s.grid.MouseRow(), 0);
    EXPECT_EQ(s.grid.MouseCol(), 0);
    // Sent by hand, as no real pointer leaves the window in a test. It must clear the remembered
    // cell, which would otherwise stay at 0,0.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(s.viewport(), &leave);
    EXPECT_EQ(s.grid.MouseRow(), -1);
    EXPECT_EQ(s.grid.MouseCol(), -1);
}

TEST(GridClicksAndKeys, ACancelledMouseDownStopsEverythingOfThatPress)
{
    ShownGrid s;
    GridModel &m = s.model();
    bool refuse = true;
    // The handler reads the flag by reference on each press, so the test can allow presses again
    // without reconnecting.
    QObject::connect(&s.grid, &GridView::BeforeMouseDown,
                     [&](int, int, double, double, bool &cancel) { cancel = refuse; });
    QSignalSpy downs(&s.grid, &GridView::MouseDown);
    QSignalSpy ups(&s.grid, &GridView::MouseUp);
    QSignalSpy clicks(&s.grid, &GridView::Click);
    QSignalSpy changes(&m, &GridModel::RowColChange);

    // The moves and the release that belong to a refused press must be silent too: no selection
    // from the drag, no MouseUp and no Click.
    s.drag(s.centre(3, 2), s.centre(6, 4));
    s.click(5, 3);
    EXPECT_EQ(cornersOf(m), (Corner{1, 1, 1, 1}));
    EXPECT_EQ(downs.count(), 0);
    EXPECT_EQ(ups.count(), 0);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(changes.count(), 0);

    // An allowed press right after the refused ones works in full, which shows that the refusal
    // ended with its own press.
    refuse = false;
    s.click(5, 3);
    EXPECT_EQ(cornersOf(m), (Corner{5, 3, 5, 3}));
    EXPECT_EQ(downs.count(), 1);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(GridClicksAndKeys, PressesAndDragsSelectCellsRowsAndColumns)
{
    struct Case {
        const char *what;
        std::function<void(ShownGrid &)> act;
        Corner expected;
    };
    // The cursor stays on the pressed cell and the far end follows the mouse, so dragging up from
    // 6,3 gives (6,3)-(2,1) with the ends in that order. Headers select from the first cell after
    // the fixed ones to the last: columns 1 to 5, or rows 1 to 19.
    const Case cases[] = {
        {"a drag selects a block from the pressed cell",
         [](ShownGrid &s) { s.drag(s.centre(2, 2), s.centre(5, 4)); }, {2, 2, 5, 4}},
        {"a drag back up", [](ShownGrid &s) { s.drag(s.centre(6, 3), s.centre(2, 1)); }, {6, 3, 2, 1}},
        {"shift-click extends from the cursor",
         [](ShownGrid &s) {
             s.click(2, 2);
             s.click(4, 4, Qt::ShiftModifier);
         },
         {2, 2, 4, 4}},
        {"a row header selects the whole row", [](ShownGrid &s) { s.click(3, 0); }, {3, 1, 3, 5}},
        {"a drag down the row headers selects whole rows",
         [](ShownGrid &s) { s.drag(s.centre(3, 0), s.centre(5, 0)); }, {3, 1, 5, 5}},
        {"a column header selects the whole column", [](ShownGrid &s) { s.click(0, 2); }, {1, 2, 19, 2}},
        {"the corner selects nothing", [](ShownGrid &s) { s.click(0, 0); }, {1, 1, 1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ShownGrid s;
        c.act(s);
        EXPECT_EQ(cornersOf(s.model()), c.expected);
    }
}

TEST(GridClicksAndKeys, ListBoxModeTogglesRowsWithCtrlAndExtendsWithShift)
{
    ShownGrid s;
    GridModel &m = s.model();
    m.SetSelectionMode(3);
    // Lists the selected rows after the fixed ones, in rising order. In this mode they need not be
    // neighbours, so the two corners could not describe them.
    auto selectedRows = [&] {
        std::vector<int32_t> rows;
        for (int32_t r = m.FixedRows(); r < m.Rows(); ++r)
            if (m.IsRowSelected(r))
                rows.push_back(r);
        return rows;
    };
    s.click(3, 1);
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{3}));
    // Ctrl adds row 6 and leaves row 3 selected, with the rows between them untouched.
    s.click(6, 1, Qt::ControlModifier);
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{3, 6}));
    s.click(3, 2, Qt::ControlModifier);
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{6}));
    // The Ctrl+click took row 3 out of the selection and still moved the cursor onto it. So the
    // cursor's row can be unselected, and the next Shift+click starts from it.
    EXPECT_EQ(m.Row(), 3);
    s.click(5, 1, Qt::ShiftModifier);
    // The range from the cursor at 3 to the clicked row 5 replaces the former selection, so row 6
    // is gone.
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{3, 4, 5}));
    // Down goes on from row 5, the end of the range just made, and leaves row 6 as the only one
    // selected.
    s.key(Qt::Key_Down);
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{6}));
    // A selected row is selected across its columns, not just in the clicked one.
    EXPECT_TRUE(m.IsSelected(6, 4));
    s.key(Qt::Key_Down, Qt::ShiftModifier);
    s.key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selectedRows(), (std::vector<int32_t>{6, 7, 8}));
    // Here the cursor travels with the end of the range, unlike in the ordinary mode, where Shift
    // keeps it in place and moves the far end.
    EXPECT_EQ(m.Row(), 8);
}

TEST(GridClicksAndKeys, APressOnAnOutlineButtonFoldsTheNodeWithoutMovingTheCursor)
{
    ShownGrid s;
    GridModel &m = s.model();
    m.SetOutlineBar(1);
    m.SetOutlineCol(1);
    m.SetIsSubtotal(2, true);
    m.SetRowOutlineLevel(2, 0);
    // Rows 3 to 5 lie one level below the node in row 2, so folding that node hides them.
    for (int32_t r = 3; r <= 5; ++r)
        m.SetRowOutlineLevel(r, 1);
    int32_t row = -1;
    QPoint button;
    const QRect cell = s.grid.CellRectPixels(2, 1);
    // Searches the cell from its left edge for the first pixel of the button, so the test does not
    // depend on where the button is drawn. The row found also ends the loop. The click then goes
    // two pixels further in, clear of the border.
    for (int x = cell.left(); x <= cell.right() && row < 0; ++x)
        if (s.grid.OutlineButtonAt(QPoint(x, cell.center().y()), row))
            button = QPoint(x + 2, cell.center().y());
    // Without a button the click point would never have been set, and the clicks below would land
    // elsewhere.
    ASSERT_EQ(row, 2);
    QSignalSpy folds(&m, &GridModel::AfterCollapse);

    QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, button);
    EXPECT_EQ(m.IsCollapsed(2), GridCodes::OutlineCollapsed);
    EXPECT_FALSE(m.IsRowShown(4));
    // The press was used up by the button: the node in row 2 was hit, yet the cursor is still on
    // row 1.
    EXPECT_EQ(m.Row(), 1);
    // Folding hides rows below the node and does not move the node itself, so the same point hits
    // the button again and opens it.
    QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, button);
    EXPECT_EQ(m.IsCollapsed(2), GridCodes::OutlineExpanded);
    EXPECT_TRUE(m.IsRowShown(4));
    // AfterCollapse is raised for opening as well as for folding, once each.
    EXPECT_EQ(folds.count(), 2);
}

TEST(GridClicksAndKeys, AHandlersErrorIsReportedAndNeverThrownIntoQt)
{
    // Each case pairs a handler that throws with the user action that raises its event. An
    // exception must not pass through Qt's event handling, so the grid has to catch it and turn it
    // into a report.
    struct Case {
        const char *what;
        std::function<void(ShownGrid &)> connectThrower;
        std::function<void(ShownGrid &)> act;
    };
    const Case cases[] = {
        {"MouseDown",
         [](ShownGrid &s) {
             QObject::connect(&s.grid, &GridView::MouseDown, [](int, int, double, double) { throw CxError(5); });
         },
         [](ShownGrid &s) { s.click(3, 3); }},
        {"Click",
         [](ShownGrid &s) { QObject::connect(&s.grid, &GridView::Click, [] { throw CxError(5); }); },
         [](ShownGrid &s) { s.click(3, 3); }},
        {"KeyDown",
         [](ShownGrid &s) { QObject::connect(&s.grid, &GridView::KeyDown, [](int &, int) { throw CxError(5); }); },
         [](ShownGrid &s) { s.key(Qt::Key_Down); }},
        {"the model's cursor event",
         [](ShownGrid &s) { QObject::connect(&s.model(), &GridModel::RowColChange, [] { throw CxError(5); }); },
         [](ShownGrid &s) { s.key(Qt::Key_Down); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A report marks the program as closing; each case starts from a normal run.
        DebugMod::ResetForTests();
        CommonTest::ExpectReports reports;
        ShownGrid s;
        // The thrower is connected just before the action, so nothing done while building the grid
        // can set it off.
        c.connectThrower(s);
        c.act(s);
        // Stops the test unless there is exactly one report, because the next check reads the
        // first entry, which an empty list does not have.
        ASSERT_EQ(reports.Signatures().size(), 1);
        // The report names the grid even when the handler hangs on the model, as it is the grid's
        // handling of the key that led to the event.
        EXPECT_TRUE(reports.Signatures().front().contains(QStringLiteral("GridView")))
            << reports.Signatures().front().toStdString();
    }
    // The last case has left its report behind too; clearing it gives the tests that follow a
    // normal run.
    DebugMod::ResetForTests();
}

} // namespace GridClicksAndKeysMoveTheCursorTest
