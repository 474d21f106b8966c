// What the user does to the control, handed to the core: the grid view's clicks,
// keys, cursor and selection moves and column resizes; the control-level keys,
// seen before the focused child; keys typed into the serve and yield boxes;
// the focus leaving the control; the right-click menus; the tip of a food name
// its cell cuts. The grid's row commands are the grid's only while the pane
// under it does not hold the focus.
#include "document/grid/widgets/FooditemsArray.h"

#include "document/grid/FoodItemsGridEditor.h"
#include "ui/grid/widgets/GridKeys.h"
#include "ui/grid/widgets/GridView.h"

#include "common/diagnostics/DebugMod.h"

#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace {

const QString kFooditemsArrayEventsModule = QStringLiteral("FooditemsArray");

} // namespace

void FooditemsArray::connectGrid()
{
    FooditemsArrayCore &core = Core();
    connect(mGrid, &GridView::Click, this, [this] { Core().FoodItemsGrid_Click(mGrid->MouseRow(), mGrid->MouseCol()); });
    connect(mGrid, &GridView::KeyDown, &core, &FooditemsArrayCore::FoodItemsGrid_KeyDown);
    connect(mGrid, &GridView::KeyPress, &core, &FooditemsArrayCore::FoodItemsGrid_KeyPress);
    connect(mGrid, &GridView::AfterUserResize, &core, &FooditemsArrayCore::FoodItemsGrid_AfterUserResize);
    connect(mGrid, &GridView::MouseUp, this, &FooditemsArray::gridMouseUp);
    // The core hears its model's cursor and selection changes itself.
}

// ---- Keys seen before the focused child

void FooditemsArray::watchChildren(QObject *object)
{
    // Menus pop up over the control; their keys are the menu's.
    if (qobject_cast<QMenu *>(object))
        return;
    object->installEventFilter(this);
    for (QObject *child : object->children())
        if (child->isWidgetType())
            watchChildren(child);
}

bool FooditemsArray::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded: {
        // Children made later (the grid's editor, a pop-up's parts) are watched too.
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            watchChildren(child);
        break;
    }
    case QEvent::FocusIn:
        // The grid that gets the focus while a cell is being edited hands it on
        // to the edit box, once the step that focused the grid is over (it may
        // close the edit itself).
        if (watched == mGrid) {
            QPointer<FooditemsArray> self(this);
            QTimer::singleShot(0, this, [self] {
                if (self && self->mGrid->hasFocus() && self->mEditCtrl->isVisible())
                    DebugMod::RunEntryPoint(-1, QStringLiteral("FooditemsArray"), QStringLiteral("FoodItemsGrid_GotFocus"),
                                            [self] { self->mEditCtrl->setFocus(Qt::OtherFocusReason); });
            });
        }
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // A character the editor changed, on its way into the edit box.
        if (mForwardingKey && watched == mEditCtrl)
            break;
        // A key a child leaves goes on to its parent: the control has seen it
        // already. Only a parent of the child that saw it is passed over: a new
        // key at the same widget may come with the same address and time (as
        // synthetic keys do), and is a key of its own.
        if (mKeySeen.event == key && mKeySeen.key == key->key() && mKeySeen.timestamp == key->timestamp() &&
            mKeySeen.receiver && watched != mKeySeen.receiver && qobject_cast<QWidget *>(watched) &&
            static_cast<QWidget *>(watched)->isAncestorOf(mKeySeen.receiver))
            break;
        mKeySeen = {key, key->key(), key->timestamp(), qobject_cast<QWidget *>(watched)};
        if (controlKey(key, qobject_cast<QWidget *>(watched)))
            return true;
        if (watched == mEditCtrl && editBoxKey(key))
            return true;
        if (auto *box = qobject_cast<QLineEdit *>(watched); box && box->property("ServeBox").isValid()) {
            const int typed = GridInput::CharacterOf(key);
            const auto which = FoodItemsGridCore::ServeBox(box->property("ServeBox").toInt());
            if (typed != 0 && !Core().IsBoxKeyAllowed(which, int16_t(typed)))
                return true;
        }
        break;
    }
    case QEvent::Resize:
        // The layout pass fits the Note column before the grid takes its new size,
        // and a grid laid out while hidden learns its size only when shown: the
        // Note column fills the width the grid has now.
        if (watched == mGrid->viewport() && Core().BoundDocumentControl())
            DebugMod::RunEntryPoint(-1, kFooditemsArrayEventsModule, QStringLiteral("FoodItemsGrid_Resize"),
                                    [this] { Core().FitNoteColumn(FoodItemsGridCore::Day); });
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool FooditemsArray::controlKey(QKeyEvent *event, QWidget *receiver)
{
    int keyCode = GridInput::VirtualKeyOf(event);
    if (keyCode == 0)
        return false;
    const int shift = GridInput::ShiftStateOf(event->modifiers());
    Core().UserControl_KeyDown(keyCode, shift, isInPane(receiver));
    return keyCode == 0;
}

bool FooditemsArray::isInPane(const QWidget *widget) const
{
    return widget && (widget == mPane || mPane->isAncestorOf(widget));
}

bool FooditemsArray::isGridsEdit() const
{
    return !isInPane(QApplication::focusWidget());
}

void FooditemsArray::simulateDownKey()
{
    // Posted, so that the key that asked for it finishes first, as a key the user
    // pressed next would.
    QCoreApplication::postEvent(mGrid, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    QCoreApplication::postEvent(mGrid, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier));
}

// ---- Focus

void FooditemsArray::commitWhenFocusLeaves()
{
    DebugMod::RunEntryPoint(-1, kFooditemsArrayEventsModule, QStringLiteral("UserControl_ExitFocus"),
                            [this] { Core().Editing().CommitCellEdit(true); });
}

// ---- The right-click menus

void FooditemsArray::gridMouseUp(int button, int shift, double x, double y)
{
    DebugMod::RunEntryPoint(-1, kFooditemsArrayEventsModule, QStringLiteral("FoodItemsGrid_MouseUp"), [&] {
        // The editor decides, and has set the items of the menu it chose.
        switch (Core().Editor().FoodItemsGrid_MouseUp(button, shift, mGrid->MouseRow(), mGrid->MouseCol())) {
        case FoodItemsGridEditor::MenuToPop::Columns:
            mirrorMenuItems();
            popMenu(mColumnsMenu, x, y);
            break;
        case FoodItemsGridEditor::MenuToPop::Edit:
            mirrorMenuItems();
            popMenu(mEditMenu, x, y);
            break;
        case FoodItemsGridEditor::MenuToPop::None:
            break;
        }
    });
}

void FooditemsArray::popMenu(QMenu *menu, double x, double y)
{
    const QPoint at(mGrid->TwipsToPixelsX(x), mGrid->TwipsToPixelsY(y));
    menu->popup(mGrid->viewport()->mapToGlobal(at));
}
