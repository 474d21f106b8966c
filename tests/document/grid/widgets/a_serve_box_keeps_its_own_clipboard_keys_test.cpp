// The serve, yield and serves-per-pack boxes under the grid keep the desktop's
// clipboard and undo keys for themselves: Ctrl+C, Ctrl+X, Ctrl+V, Shift+Insert,
// Ctrl+Z and their own menu's Paste act on the box, a paste keeps only what the
// box takes typed, and none of them reaches the grid's row commands, which the
// same keys still run while the grid has the focus.
#include "FoodGridControlFixture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

namespace ServeBoxClipboardKeysTest {
namespace {

using namespace FoodGridControlTest;

const char *const kBoxes[] = {"Serves", "Yield", "ServesPerPackBox"};

// The grid's row commands the recording editing side was asked for.
QStringList RowCommands(const FooditemsArray &control)
{
    QStringList found;
    for (const QString &call : Calls(control))
        if (call.startsWith(QStringLiteral("Edit")))
            found << call;
    return found;
}

class ServeBoxKeys : public ShownControl {
protected:
    void SetUp() override
    {
        ShownControl::SetUp();
        if (HasFatalFailure())
            return;
        WriteRows({{QStringLiteral("Flour"), QStringLiteral("100 g"), Flour}});
        // Every box is shown, as in a recipe with packs.
        for (const char *name : kBoxes)
            Box(name)->show();
    }
    QLineEdit *Box(const char *name) const { return OwnPart<QLineEdit>(*foodItems, QLatin1String(name)); }
    // The box given the focus by a click and its text typed, as a user does.
    QLineEdit *Typed(const char *name, const QString &text)
    {
        QLineEdit *box = Box(name);
        QTest::mouseClick(box, Qt::LeftButton);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        return box;
    }
    QString ServeText(const char *name)
    {
        const QString which = QLatin1String(name);
        if (which == QLatin1String("Serves"))
            return core().ServesText();
        if (which == QLatin1String("Yield"))
            return core().YieldText();
        return core().ServesPerPackText();
    }
    static void SetClipboard(const QString &text) { QGuiApplication::clipboard()->setText(text); }
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(ServeBoxKeys, CopyCutPasteAndUndoActOnTheBox)
{
    for (const char *name : kBoxes) {
        SCOPED_TRACE(name);
        QLineEdit *box = Typed(name, QStringLiteral("250"));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Clipboard(), QStringLiteral("250")) << "the box's number, not the grid's food";
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QString());
        EXPECT_EQ(Clipboard(), QStringLiteral("250"));
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QStringLiteral("250")) << "the box's own undo";
        SetClipboard(QStringLiteral("275"));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QStringLiteral("275"));
        EXPECT_EQ(ServeText(name), QStringLiteral("275")) << "the grid hears of the pasted number";
        EXPECT_EQ(RowCommands(*foodItems), QStringList()) << "no key reached the grid's rows";
        EXPECT_EQ(core().Model().TextMatrix(1, Column::Food), QStringLiteral("Flour"));
        EXPECT_EQ(core().Model().TextMatrix(2, Column::Food), QString());
    }
}

TEST_F(ServeBoxKeys, APasteKeepsOnlyWhatTheBoxTakesTyped)
{
    const struct {
        const char *typed;    // the box's text, all of it selected unless told
        bool selectAll;
        const char *pasted;   // the clipboard
        const char *expected; // the box afterwards
    } cases[] = {
        {"", false, "275 g", "275"},
        {"", false, " 80\r\n", "80"},
        {"100", true, "-12.5.3", "12.53"}, // a minus and a second point are refused typed
        {"12.5", false, ".75", "12.575"},  // at the end: the point refused, the digits taken
        {"90", true, "about", "90"},       // nothing it takes: the box as it was, still selected
        {"90", false, "1,5", "901,5"},
    };
    for (const char *name : kBoxes) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(name) + " <- " + c.pasted);
            QLineEdit *box = Typed(name, QLatin1String(c.typed));
            ASSERT_EQ(box->text(), QLatin1String(c.typed));
            if (c.selectAll)
                box->selectAll();
            SetClipboard(QLatin1String(c.pasted));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(box->text(), QLatin1String(c.expected));
            EXPECT_EQ(ServeText(name), QLatin1String(c.expected));
        }
    }
    EXPECT_EQ(RowCommands(*foodItems), QStringList());
}

TEST_F(ServeBoxKeys, ShiftInsertAndTheBoxsOwnMenuPasteByTheSameRule)
{
    QLineEdit *box = Typed("Serves", QString());
    SetClipboard(QStringLiteral("150 g"));
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box->text(), QStringLiteral("150"));

    box->selectAll();
    SetClipboard(QStringLiteral("1/2 cup"));
    // The box's right-click menu, its Paste chosen.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, box->rect().center(), box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &rightClick);
    QMenu *menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = box->findChild<QMenu *>()) && menu->isVisible(); }, 2000))
        << "the box shows its own menu";
    QAction *paste = nullptr;
    for (QAction *item : menu->actions())
        if (item->text().startsWith(QLatin1String("&Paste")))
            paste = item;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(box->text(), QStringLiteral("12")) << "the slash and the measure are refused typed";
    EXPECT_EQ(RowCommands(*foodItems), QStringList());
}

TEST_F(ServeBoxKeys, TextDroppedOnTheBoxIsTakenByTheSameRule)
{
    QLineEdit *box = Typed("Serves", QString());
    QMimeData dragged;
    dragged.setText(QStringLiteral("180 g"));
    // Dragged in from another window: entered, moved over the box, dropped.
    const QPoint at = box->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    EXPECT_EQ(box->text(), QStringLiteral("180"));
    EXPECT_EQ(core().ServesText(), QStringLiteral("180"));
}

TEST_F(ServeBoxKeys, TheGridsRowKeysStillActWhileTheGridHasTheFocus)
{
    QLineEdit *box = Typed("Yield", QStringLiteral("90"));
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_I, Qt::ControlModifier},
                                         std::pair{Qt::Key_Y, Qt::ControlModifier},
                                         std::pair{Qt::Key_Delete, Qt::ShiftModifier}})
        QTest::keyClick(box, key, modifiers);
    EXPECT_EQ(RowCommands(*foodItems), QStringList()) << "insert, redo and cut of rows are the grid's";

    click(1, Column::Food);
    view().setFocus();
    QTest::keyClick(&view(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&view(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(RowCommands(*foodItems), (QStringList{QStringLiteral("EditCopy"), QStringLiteral("EditPaste")}));
}

TEST_F(ServeBoxKeys, TheControlsEditCommandsAreNotTheGridsWhileThePaneHasTheFocus)
{
    SetClipboard(QStringLiteral("275"));
    auto *button = OwnPart<QPushButton>(*foodItems, QStringLiteral("ServesButton"));
    button->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), button);
    EXPECT_FALSE(foodItems->CanPaste());
    EXPECT_FALSE(foodItems->CanInsert());
    foodItems->EditPaste();
    foodItems->EditInsert();
    EXPECT_EQ(RowCommands(*foodItems), QStringList());

    view().setFocus();
    foodItems->EditPaste();
    EXPECT_EQ(RowCommands(*foodItems), QStringList{QStringLiteral("EditPaste")});
}

} // namespace
} // namespace ServeBoxClipboardKeysTest
