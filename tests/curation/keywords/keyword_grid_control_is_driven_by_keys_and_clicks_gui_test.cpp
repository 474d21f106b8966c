// The keyword grid's control offscreen, driven as a user drives it: typing
// alternatives into a term cell, F8, Ctrl+Z and Ctrl+Y, Ctrl+N and Ctrl+P on
// the grid, the row-marker column, the context menu at the mouse with its
// items and captions, Insert Text, the status box, the recolouring timer, a
// print to a PDF file, and the layout of the grid over its status strip.
#include "tests/curation/keywords/KeywordDatabase.h"

#include "curation/keywords/widgets/KeyWordListGrid.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QTest>

namespace KeywordTest {
namespace {

using namespace KeywordGridColumns;

// Shows a real control over a test database and sends key strokes to its grid view and mouse
// clicks to the view's viewport. The results are read from the model behind the view, from the
// menu's actions and from the status box. Load has to come first, since it stores the names,
// connects the database and then sets the keyword that fills the rows. What depends on events or a
// timer, such as the menu popping up or the recolouring, is waited for and not read at once.
class KeywordGridControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        control.resize(900, 600);
        control.show();
        // Clicks and focus need a window that is really on screen. A failed assertion in SetUp
        // keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    }
    // A menu left open would go on catching the mouse and keys; hiding one that is not open does
    // no harm.
    void TearDown() override { control.ContextMenu()->hide(); }

    void Load(const QString &keyword, const QStringList &names)
    {
        // The names have to be stored before the keyword is set, as the rows are expected in the
        // grid as soon as SetBaseKeyWord returns.
        db.AddNames(names);
        control.SetDB(&db.Session());
        control.SetBaseKeyWord(keyword);
    }
    GridModel &g() { return control.Model().Grid(); }
    GridView &view() { return *control.Grid(); }
    QStringList Names()
    {
        QStringList names;
        for (int32_t r = 1; r < g().Rows(); ++r)
            names << KeywordGridRows::RowName(g(), r);
        // The grid keeps spare empty rows at its end, and these are dropped. An empty row between
        // two names stays in the list, so a stray gap still shows up in a comparison.
        while (!names.isEmpty() && names.last().isEmpty())
            names.removeLast();
        return names;
    }
    // A click on the cell as a user clicks it (scrolled into view first).
    void Click(int32_t row, int32_t col, Qt::MouseButton button = Qt::LeftButton)
    {
        // A cell outside the visible part has no usable rectangle to click on.
        view().ShowCell(row, col);
        const QRect cell = view().CellRectPixels(row, col);
        // In a helper the assertion returns from the helper only: the failure is recorded, but the
        // calling test goes on.
        ASSERT_FALSE(cell.isEmpty());
        QTest::mouseClick(view().viewport(), button, {}, cell.center());
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(&view(), key, modifiers);
    }
    // Types into the grid: the first character opens the editor, the rest goes
    // into it, Enter ends the edit.
    void Type(const QString &text)
    {
        // Needs a text that is not empty and starts with a Latin-1 character, as the key click
        // takes a single char.
        QTest::keyClick(&view(), text.at(0).toLatin1());
        // The editor is found through the focus, so this also checks that the first key moved the
        // focus into it.
        QWidget *editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && editor->objectName() == QLatin1String("CellEditor"));
        QTest::keyClicks(editor, text.mid(1));
        // Enter commits the text, and with it any splitting at slashes.
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // Members are destroyed in reverse order, so the control goes before the database whose
    // session it was given.
    KeywordDatabase db;
    SessionTest::Boxes boxes;
    KeyWordListGrid control;
};

TEST_F(KeywordGridControl, TypingAlternativesIntoATermCellGivesARowEach)
{
    Load(QStringLiteral("Fish"), {QStringLiteral("Fish,x"), QStringLiteral("Fish,Smoked")});
    // Loading sorts the names, so "Fish,Smoked" is in row 1 and "Fish,x" in row 2, although they
    // were added the other way round.
    Click(2, FirstTerm + 1);
    Type(QStringLiteral("Boiled/Fried"));
    // The typed text replaces "x": the first alternative takes row 2 and the second a new row 3
    // below it.
    EXPECT_EQ(Names(),
              QStringList({QStringLiteral("Fish,Smoked"), QStringLiteral("Fish,Boiled"), QStringLiteral("Fish,Fried")}));
    EXPECT_TRUE(control.Model().Dirty());
    // The cursor stays where the edit was; the new row keeps no document.
    EXPECT_EQ(KeywordGridRows::RowDocId(g(), 3), -1);
    // The first alternative stays in the edited row and so keeps its document.
    EXPECT_NE(KeywordGridRows::RowDocId(g(), 2), -1);
    EXPECT_EQ(g().Row(), 2);
    EXPECT_EQ(g().Col(), FirstTerm + 1);
}

TEST_F(KeywordGridControl, F8StrikesARowAndCtrlZCtrlYWalkBackAndForth)
{
    Load(QStringLiteral("Fish"), {QStringLiteral("Fish,Baked"), QStringLiteral("Fish,Fried")});
    Click(2, FirstTerm);
    Key(Qt::Key_F8);
    EXPECT_TRUE(KeywordGridRows::IsRowDeleted(g(), 2));
    // No text changes when a row is struck, so undo and redo have to carry the mark itself and not
    // just the contents of cells.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(KeywordGridRows::IsRowDeleted(g(), 2));
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(KeywordGridRows::IsRowDeleted(g(), 2));
    // F8 again on the struck row takes the mark away.
    Click(2, FirstTerm);
    Key(Qt::Key_F8);
    EXPECT_FALSE(KeywordGridRows::IsRowDeleted(g(), 2));
}

TEST_F(KeywordGridControl, CtrlNCopiesTheRowAndCtrlPDoesNothing)
{
    Load(QStringLiteral("Fish"), {QStringLiteral("Fish,Baked"), QStringLiteral("Fish,Fried")});
    int printed = 0;
    // Stands in for the real printing, so that a call would be counted and no printer touched. It
    // is set before any key is sent.
    control.SetPrintRunner([&](GridView &, const QString &) { return ++printed > 0; });
    Click(1, FirstTerm + 1);
    Key(Qt::Key_N, Qt::ControlModifier);
    // The copy goes directly below the current row, so "Fish,Baked" appears in rows 1 and 2 and
    // "Fish,Fried" moves to row 3.
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Fish,Baked"), QStringLiteral("Fish,Baked"), QStringLiteral("Fish,Fried")}));
    // Taken after the copy, so that the comparison below sees the effect of Ctrl+P alone. The menu
    // shows that key beside Print, but pressed on the grid it must neither print nor open the menu
    // nor change a row.
    const int16_t slot = control.Model().UndoSlot();
    const int32_t rows = g().Rows();
    Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printed, 0);
    EXPECT_FALSE(control.ContextMenu()->isVisible());
    EXPECT_EQ(control.Model().UndoSlot(), slot);
    EXPECT_EQ(g().Rows(), rows);
}

TEST_F(KeywordGridControl, TheRowMarkerSelectsWholeRowsWhichDeleteStrikes)
{
    Load(QStringLiteral("Fish"), {QStringLiteral("Fish,Baked"), QStringLiteral("Fish,Fried"), QStringLiteral("Fish,Raw")});
    Click(2, Marker);
    // The selection starts at SourceDocId and not at the marker column that was clicked. A block
    // from there to the last column is what Delete takes as whole rows.
    EXPECT_EQ(control.Model().SelLeftCol(), SourceDocId);
    EXPECT_EQ(control.Model().SelRightCol(), g().Cols() - 1);
    EXPECT_EQ(control.Model().SelTopRow(), 2);
    Key(Qt::Key_Delete);
    EXPECT_TRUE(KeywordGridRows::IsRowDeleted(g(), 2));
    EXPECT_FALSE(KeywordGridRows::IsRowDeleted(g(), 1));
    // On term cells Delete clears them instead.
    Click(3, FirstTerm + 1);
    Key(Qt::Key_Delete);
    EXPECT_EQ(KeywordGridRows::RowName(g(), 3), QStringLiteral("Fish"));
    EXPECT_FALSE(KeywordGridRows::IsRowDeleted(g(), 3));
}

TEST_F(KeywordGridControl, TheContextMenuPopsUpAtTheMouseWithItsItemsInOrder)
{
    Load(QStringLiteral("Fish"), {QStringLiteral("Fish,Baked")});
    // The click has to return while the menu is open; a menu that ran its own blocking loop would
    // stop the test here.
    Click(1, FirstTerm + 1, Qt::RightButton);
    QMenu *menu = control.ContextMenu();
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    EXPECT_EQ(menu->objectName(), QStringLiteral("ContextMenu"));
    // The click went to the centre of the cell, so the same point in screen coordinates is where
    // the menu should be. Two pixels are allowed for rounding.
    const QPoint at = view().viewport()->mapToGlobal(view().CellRectPixels(1, FirstTerm + 1).center());
    EXPECT_LE((menu->pos() - at).manhattanLength(), 2);
    QStringList items;
    // In a Qt menu the text after a tab is drawn as the shortcut column, so the key names are part
    // of the action's text.
    for (QAction *action : menu->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->objectName() + QLatin1Char('=') + action->text());
    EXPECT_EQ(items, QStringList({QStringLiteral("EditCopyAndNew=Copy Row\tCtrl+C"),
                                  QStringLiteral("EditPaste=Paste\tCtrl+V"),
                                  QStringLiteral("EditDelete=Delete\tDel"),
                                  QStringLiteral("EditDeleteRows=Delete Row\tF8"),
                                  QStringLiteral("EditUndeleteRow=Undelete Row\tF9"),
                                  QStringLiteral("EditInsert=Insert Cells\tCtrl+Ins"),
                                  QStringLiteral("EditInsertRow=Insert Row\tShift+Ins"),
                                  QStringLiteral("InsertTextmenu=Insert Text"),
                                  QStringLiteral("EditClearCells=Clear Cells"),
                                  QStringLiteral("EditDeleteDKFoods=Delete DK Foods\tF11"),
                                  QStringLiteral("-"),
                                  QStringLiteral("EditSwapLeft=Swap Left\tCtrl+L"),
                                  QStringLiteral("EditSwapRight=Swap Right\tCtrl+R"),
                                  QStringLiteral("-"),
                                  QStringLiteral("EditUndo=Undo\tCtrl+Z"),
                                  QStringLiteral("EditRedo=Redo\tCtrl+Y"),
                                  QStringLiteral("-"),
                                  QStringLiteral("Print=Print\tCtrl+P"),
                                  QStringLiteral("EditSort=Sort\tF12"),
                                  QStringLiteral("EditSave=Save\tCtrl+S")}));
    // The lookup goes by object name and type, which tells the submenu from the action of the same
    // name that opens it.
    QMenu *submenu = menu->findChild<QMenu *>(QStringLiteral("InsertTextmenu"));
    ASSERT_TRUE(submenu);
    QStringList inserts;
    for (QAction *action : submenu->actions())
        inserts << action->objectName() + QLatin1Char('=') + action->text();
    EXPECT_EQ(inserts, QStringList({QStringLiteral("InsertTextPrep=Raw~Boiled~etc"),
                                    QStringLiteral("InsertTextHomemadeTCR=Homemade~Packaged~TRC")}));
    // The keys are shown, not bound.
    for (QAction *action : menu->findChildren<QAction *>())
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->objectName().toStdString();
    // A chosen item runs its command.
    menu->findChild<QAction *>(QStringLiteral("EditCopyAndNew"))->trigger();
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Fish,Baked"), QStringLiteral("Fish,Baked")}));
}

TEST_F(KeywordGridControl, InsertTextOpensTheEditorWithTheAlternatives)
{
    Load(QStringLiteral("Fish"), {QStringLiteral("Fish,Baked")});
    Click(1, FirstTerm + 1);
    // The menu need not be open for this: its actions exist and can be triggered while it is
    // hidden.
    control.ContextMenu()->findChild<QAction *>(QStringLiteral("InsertTextHomemadeTCR"))->trigger();
    // Asserted, because the key sent further down goes to the focused widget, which has to be the
    // editor.
    ASSERT_TRUE(view().IsEditing());
    EXPECT_EQ(view().EditText(), QStringLiteral("Homemade/Packaged/Takeaway-Restaurant-Cafe"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Homemade/Packaged/Takeaway-Restaurant-Cafe"));
    // Until Enter is pressed the alternatives are only text in the editor. The commit replaces
    // "Baked" and splits at the slashes into three rows; the hyphens of the last alternative do
    // not split it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Fish,Homemade"), QStringLiteral("Fish,Packaged"),
                                    QStringLiteral("Fish,Takeaway-Restaurant-Cafe")}));
}

TEST_F(KeywordGridControl, ShiftEnterEndsTheEditOnTheSameCell)
{
    Load(QStringLiteral("Fish"), {QStringLiteral("Fish,Baked"), QStringLiteral("Fish,Fried")});
    Click(1, FirstTerm + 1);
    // The first character replaces the old text, so the result is "Roast" and not something added
    // to "Baked".
    QTest::keyClick(&view(), 'R');
    QWidget *editor = QApplication::focusWidget();
    QTest::keyClicks(editor, QStringLiteral("oast"));
    QTest::keyClick(editor, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_FALSE(view().IsEditing());
    EXPECT_EQ(KeywordGridRows::RowName(g(), 1), QStringLiteral("Fish,Roast"));
    // There is a second row below, so a cursor that moved down after the edit would be noticed.
    EXPECT_EQ(g().Row(), 1);
    EXPECT_EQ(g().Col(), FirstTerm + 1);
}

TEST_F(KeywordGridControl, TheStatusBoxFollowsTheCurrentRowAndTheColoursFollowChanges)
{
    // Added directly and not through Load, because the id is needed for the status text below.
    const int32_t id = db.Add(Doc{QStringLiteral("Fish,Baked"), QStringLiteral("F")});
    control.SetDB(&db.Session());
    control.SetBaseKeyWord(QStringLiteral("Fish"));
    Click(1, FirstTerm + 1);
    // The first line is the current name in capitals, the next one the stored name with its
    // document id. The brackets after "based on" stay empty, as the row was not copied from
    // another document.
    EXPECT_EQ(control.StatusBox()->toPlainText(),
              QStringLiteral("FISH,BAKED\n    orig name: Fish,Baked [%1]\n    based on:  []\n    tolm food: ").arg(id));
    EXPECT_TRUE(control.StatusBox()->isReadOnly());
    // With one name loaded, row 3 is a spare row: its name is empty, so the text begins with the
    // line break, and there is no id in the brackets.
    Click(3, FirstTerm);
    EXPECT_TRUE(control.StatusBox()->toPlainText().startsWith(QStringLiteral("\n    orig name:  []")));
    // A lone name's last term turns red once the timer has run.
    QTRY_COMPARE(g().CellForeColor(1, FirstTerm + 1), QColor(255, 0, 0));
    Click(1, FirstTerm + 1);
    Type(QStringLiteral("DK"));
    // A last term of "DK" gets a colour of its own, other than the one for a lone name. The row is
    // still the only name, so this shows that the DK colour wins.
    QTRY_COMPARE(g().CellForeColor(1, FirstTerm + 1), QColor(255, 55, 110));
}

TEST_F(KeywordGridControl, APrintGoesToThePrinterWithTheNamesOnlyAndLeavesTheGridWhole)
{
    // The first name has nine terms and so decides how many term columns the print needs.
    Load(QStringLiteral("Fish"), {QStringLiteral("Fish,b,c,d,e,f,g,h,Nine"), QStringLiteral("Fish,Fresh")});
    const QString pdf = db.FolderPath() + QStringLiteral("/keywords.pdf");
    int32_t colsPrinted = 0;
    int32_t rowsPrinted = 0;
    QString printedName;
    control.SetPrintRunner([&](GridView &grid, const QString &documentName) {
        // The sizes are read inside the runner, since the cut-down grid exists only while
        // printing; afterwards the full grid is checked.
        colsPrinted = grid.Model()->Cols();
        rowsPrinted = grid.Model()->Rows();
        printedName = documentName;
        QPrinter printer(QPrinter::HighResolution);
        // Writing to a PDF file needs no printer and no dialog.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return grid.PrintGridTo(printer, documentName, 0, 750, 750, 750, 750);
    });
    const int16_t slot = control.Model().UndoSlot();
    control.ContextMenu()->findChild<QAction *>(QStringLiteral("Print"))->trigger();
    // The columns before the terms plus the nine term columns in use. The three rows are the
    // heading and the two names, without the spare rows.
    EXPECT_EQ(colsPrinted, FirstTerm + 9);
    EXPECT_EQ(rowsPrinted, 3);
    // Only the beginning is compared: the keyword and a space.
    EXPECT_TRUE(printedName.startsWith(QStringLiteral("Fish ")));
    EXPECT_EQ(g().Cols(), MinimumCols);
    // The heading, the two names and the spare rows: nothing that was left out of the print is
    // missing from the grid afterwards.
    EXPECT_EQ(g().Rows(), 3 + SpareRows);
    // Cutting the grid down for the print must not show up as an edit, neither as an undo step nor
    // as a change to be saved.
    EXPECT_EQ(control.Model().UndoSlot(), slot);
    EXPECT_FALSE(control.Model().Dirty());
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess text;
    // Needs the pdftotext program on the machine; the final "-" sends the text to standard output.
    // If it cannot be started, the wait below returns false and the test fails there.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Nine"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Term 9")));
    // Together with "Term 9" above, this shows that the print stops at the last column in use.
    EXPECT_FALSE(printed.contains(QStringLiteral("Term 10")));
}

TEST_F(KeywordGridControl, TheGridTakesWhatTheStatusStripLeaves)
{
    const struct {
        int height;
        // The strip is always 64 high and the grid gets the rest, but never less than 0: 600
        // leaves 536, while 64 and 30 both leave 0. At 30 the strip keeps its full height and
        // reaches below the control's edge.
        int gridHeight;
    } cases[] = {{600, 600 - 64}, {64, 0}, {30, 0}};
    for (const auto &c : cases) {
        control.resize(500, c.height);
        QWidget *strip = control.findChild<QWidget *>(QStringLiteral("bframe"));
        ASSERT_TRUE(strip);
        EXPECT_EQ(view().geometry(), QRect(0, 0, 500, c.gridHeight)) << c.height;
        EXPECT_EQ(strip->geometry(), QRect(0, c.gridHeight, 500, 64)) << c.height;
        // Measured inside the strip, so the top stays 0 wherever the strip itself lies.
        EXPECT_EQ(control.StatusBox()->geometry(), QRect(0, 0, 500, 64)) << c.height;
    }
}

TEST_F(KeywordGridControl, DisableUISwitchesEverythingOff)
{
    control.DisableUI();
    EXPECT_FALSE(control.isEnabled());
    // In Qt a disabled parent disables its child widgets as well, so this holds whether the parts
    // are switched off one by one or through the control.
    EXPECT_FALSE(view().isEnabled());
    EXPECT_FALSE(control.StatusBox()->isEnabled());
}

} // namespace
} // namespace KeywordTest
