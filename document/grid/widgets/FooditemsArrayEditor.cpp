// The in-cell editor as the user meets it: the core's editor works through the
// control's own widgets (the text box laid over the cell, the food and measures
// lists and the calendar under it, the application's clipboard), hears their
// keys, typing and clicks and the grid's events, and paints its marks over the
// cells. The edit protocol hosts call by name forwards to the editor, and the
// application hub's notices reach it.
#include "document/grid/widgets/FooditemsArray.h"

#include "document/grid/FoodItemsGridEditor.h"
#include "document/grid/widgets/FoodSearchListPort.h"
#include "document/grid/widgets/GridViewEditPorts.h"
#include "document/grid/widgets/PromptBarPort.h"
#include "document/grid/widgets/VerbatimDialogPort.h"
#include "document/gridcalc/widgets/MeasuresListBox.h"
#include "foods/widgets/FoodList2.h"
#include "ui/grid/widgets/GridKeys.h"
#include "ui/grid/widgets/GridView.h"
#include "ui/support/DrawFunctions.h"

#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <cmath>

namespace {

const QString kFooditemsArrayEditorModule = QStringLiteral("FooditemsArray");
constexpr int kRightButton = 2;

// The widgets live as the control's children; the editor only borrows them.
template <class Widget>
std::shared_ptr<Widget> borrowed(Widget *widget)
{
    return std::shared_ptr<Widget>(widget, [](Widget *) {});
}

} // namespace

// ---- The editor's controls

void FooditemsArray::installEditPorts()
{
    const auto toPixels = [this](const QRect &twips) { return this->toPixels(twips); };
    const auto toTwips = [this](const QRect &pixels) { return this->toTwips(pixels); };
    mEditBoxPort = std::make_shared<GridViewEditBox>(*mEditCtrl, toPixels);
    mCalendarPort = std::make_shared<GridViewCalendar>(*mCalendar, toPixels, toTwips);
    mClipboardPort = std::make_shared<GridViewClipboard>();
    mFoodListPort = std::make_shared<FoodSearchListPort>(mFoodList, toPixels);
    mPromptBarPort = std::make_shared<PromptBarPort>(mPrompt, toPixels);
    mPromptBarPort->ButtonClick = [this](int16_t index) { Core().Prompt_ButtonClick(index); };
    mVerbatimPort = std::make_shared<VerbatimDialogPort>(this);
    mMeasures->SetTwipsToPixels(toPixels);
    // The calendar keeps the size it asks for; a click in it leaves the focus in
    // the edit box, as the lists do.
    mCalendar->resize(mCalendar->sizeHint());
    mCalendar->setFocusPolicy(Qt::NoFocus);
    for (QWidget *part : mCalendar->findChildren<QWidget *>())
        part->setFocusPolicy(Qt::NoFocus);

    FoodItemsGridEditor &editor = Core().Editor();
    editor.SetEditBox(mEditBoxPort);
    editor.SetFoodList(mFoodListPort);
    editor.SetMeasuresList(borrowed<GridMeasuresList>(mMeasures));
    editor.SetCalendar(mCalendarPort);
    editor.SetClipboard(mClipboardPort);
    editor.SetPromptBar(mPromptBarPort);
    editor.SetVerbatimDialog(mVerbatimPort);
}

void FooditemsArray::removeEditPorts()
{
    // The editor goes back to its forms in memory before the widgets go.
    FoodItemsGridEditor &editor = Core().Editor();
    disconnect(&editor, nullptr, this, nullptr);
    editor.SetEditBox(nullptr);
    editor.SetFoodList(nullptr);
    editor.SetMeasuresList(nullptr);
    editor.SetCalendar(nullptr);
    editor.SetClipboard(nullptr);
    editor.SetPromptBar(nullptr);
    editor.SetVerbatimDialog(nullptr);
}

QRect FooditemsArray::toTwips(const QRect &pixels) const
{
    const auto twips = [](double value) { return int(std::lround(value)); };
    const int left = twips(mGrid->PixelsToTwipsX(pixels.left()));
    const int top = twips(mGrid->PixelsToTwipsY(pixels.top()));
    const int right = twips(mGrid->PixelsToTwipsX(pixels.left() + pixels.width()));
    const int bottom = twips(mGrid->PixelsToTwipsY(pixels.top() + pixels.height()));
    return QRect(left, top, right - left, bottom - top);
}

// ---- Their events, and the grid's

void FooditemsArray::connectEditor()
{
    FoodItemsGridEditor &editor = Core().Editor();
    // Each event runs as the editor's handler of it, reported under that name.
    const auto handler = [](const QString &name, auto &&body) {
        DebugMod::RunEntryPoint(-1, kFooditemsArrayEditorModule, name, body);
    };

    connect(mEditCtrl, &QLineEdit::textEdited, this, [this, handler] {
        handler(QStringLiteral("FIGridEditCtrl_Change"), [this] { Core().Editor().FIGridEditCtrl_Change(); });
    });
    connect(&editor, &FoodItemsGridEditor::SyntheticTab, this, &FooditemsArray::sendSyntheticTab);
    connect(&editor, &FoodItemsGridEditor::SyntheticDown, this, &FooditemsArray::postSyntheticDown);

    connect(mFoodList, &FoodList2::Click, this, [this, handler] {
        handler(QStringLiteral("FIEditLB_Click"), [this] { Core().Editor().FIEditLB_Click(); });
    });
    connect(mFoodList, &FoodList2::DblClick, this, [this, handler] {
        handler(QStringLiteral("FIEditLB_DblClick"), [this] { Core().Editor().FIEditLB_DblClick(); });
    });
    connect(mFoodList, &FoodList2::AfterScroll, this, [this, handler] {
        handler(QStringLiteral("FIEditLB_AfterScroll"), [this] { Core().Editor().FIEditLB_AfterScroll(); });
    });
    connect(mFoodList, &FoodList2::MouseUp, this, [this, handler] {
        handler(QStringLiteral("FIEditLB_MouseUp"), [this] { Core().Editor().FIEditLB_MouseUp(); });
    });
    // The list's QlistClick names no word: the word is its current item.
    connect(mFoodList, &FoodList2::QlistClick, this, [this, handler] {
        handler(QStringLiteral("FIEditLB_QlistClick"),
                [this] { Core().Editor().FIEditLB_QlistClick(mFoodList->ListItem()); });
    });
    connect(mFoodList, &FoodList2::SmartFilterComplete, this, [this, handler](QString &filter) {
        handler(QStringLiteral("FIEditLB_SmartFilterComplete"),
                [this, &filter] { Core().Editor().FIEditLB_SmartFilterComplete(filter); });
    });
    connect(mMeasures, &MeasuresListBox::Click, this, [this, handler] {
        handler(QStringLiteral("FIMeasuresLB_Click"), [this] { Core().Editor().FIMeasuresLB_Click(); });
    });
    connect(mMeasures, &MeasuresListBox::DblClick, this, [this, handler] {
        handler(QStringLiteral("FIMeasuresLB_DblClick"), [this] { Core().Editor().FIMeasuresLB_DblClick(); });
    });
    connect(mMeasures, &MeasuresListBox::AmountChanged, this, [this, handler](const QString &text) {
        handler(QStringLiteral("FIMeasuresLB_AmountChanged"),
                [this, &text] { Core().Editor().FIMeasuresLB_AmountChanged(text); });
    });
    connect(mCalendar, &QCalendarWidget::clicked, this, [this, handler] {
        handler(QStringLiteral("Calendar_DateClick"), [this] { Core().Editor().Calendar_DateClick(); });
    });

    // The grid's events before its own actions, its double click and key release.
    connect(mGrid, &GridView::BeforeMouseDown, this,
            [this, handler](int button, int, double, double, bool &cancel) {
                handler(QStringLiteral("FoodItemsGrid_BeforeMouseDown"), [&] {
                    bool refused = false;
                    Core().Editor().FoodItemsGrid_BeforeMouseDown(mGrid->MouseRow(), mGrid->MouseCol(), refused);
                    // The grid refuses a press with its release. A right press has no
                    // action of its own to refuse, and its release opens the menus.
                    if (refused && !(button & kRightButton))
                        cancel = true;
                });
            });
    connect(&Core().Model(), &GridModel::BeforeRowColChange, this,
            [this, handler](int32_t, int32_t oldCol, int32_t, int32_t, bool &) {
                handler(QStringLiteral("FoodItemsGrid_BeforeRowColChange"),
                        [&] { Core().Editor().FoodItemsGrid_BeforeRowColChange(oldCol); });
            });
    connect(mGrid, &GridView::BeforeScroll, this, [this, handler](int32_t, int32_t, int32_t, int32_t, bool &) {
        handler(QStringLiteral("FoodItemsGrid_BeforeScroll"), [this] { Core().Editor().FoodItemsGrid_BeforeScroll(); });
    });
    connect(mGrid, &GridView::BeforeUserResize, this, [this, handler](int32_t row, int32_t col, bool &cancel) {
        if (row >= 0 || col < 0)
            return;
        handler(QStringLiteral("FoodItemsGrid_BeforeUserResize"),
                [&] { Core().Editor().FoodItemsGrid_BeforeUserResize(col, cancel); });
    });
    connect(mGrid, &GridView::DblClick, this, [this, handler] {
        handler(QStringLiteral("FoodItemsGrid_DblClick"),
                [this] { Core().Editor().FoodItemsGrid_DblClick(mGrid->MouseRow(), mGrid->MouseCol()); });
    });
    connect(mGrid, &GridView::KeyUp, this, [this, handler](int &keyCode, int shift) {
        handler(QStringLiteral("FoodItemsGrid_KeyUp"), [&] { Core().Editor().FoodItemsGrid_KeyUp(keyCode, shift); });
    });
    connect(mGrid, &GridView::DrawCell, this,
            [this](QPainter *painter, int32_t row, int32_t col, int left, int top, int right, int bottom, bool &) {
                drawCellMarks(painter, row, col, left, top, right, bottom);
            });
    // The marks are painted over the cells the grid has painted.
    mGrid->SetOwnerDraw(true);
}

void FooditemsArray::connectAppEvents()
{
    if (mAppEvents)
        disconnect(mAppEvents, nullptr, this, nullptr);
    mAppEvents = AppEventHub;
    if (!mAppEvents)
        return;
    connect(mAppEvents, &AppEvents::MainWindowUnloaded, this, [this] {
        DebugMod::RunEntryPoint(-1, kFooditemsArrayEditorModule, QStringLiteral("mAppEvents_MainWindowUnloaded"),
                                [this] { Core().Editor().mAppEvents_MainWindowUnloaded(); });
    });
    connect(mAppEvents, qOverload<bool &>(&AppEvents::IsInterviewInProgress), this, [this](bool &answer) {
        DebugMod::RunEntryPoint(-1, kFooditemsArrayEditorModule, QStringLiteral("mAppevents_IsInterviewInProgress"),
                                [&] { Core().Editor().mAppevents_IsInterviewInProgress(answer); });
    });
}

// ---- The edit box's keys: the editor's key-down, then its key-press; a key it
// sets to 0 is swallowed, a character it changes is typed in its place.

bool FooditemsArray::editBoxKey(QKeyEvent *event)
{
    bool used = false;
    DebugMod::RunEntryPoint(-1, kFooditemsArrayEditorModule, QStringLiteral("FIGridEditCtrl_KeyDown"), [&] {
        FoodItemsGridEditor &editor = Core().Editor();
        int keyCode = GridInput::VirtualKeyOf(event);
        if (keyCode != 0) {
            editor.FIGridEditCtrl_KeyDown(keyCode, GridInput::ShiftStateOf(event->modifiers()));
            if (keyCode == 0) {
                used = true;
                return;
            }
        }
        const int typed = GridInput::CharacterOf(event);
        if (typed == 0)
            return;
        int keyAscii = typed;
        editor.FIGridEditCtrl_KeyPress(keyAscii);
        if (keyAscii == typed)
            return;
        used = true;
        if (keyAscii < 32 || mEditCtrl->isHidden())
            return;
        // The changed character is typed as the box types any other.
        const QString text{QChar(char16_t(keyAscii))};
        QKeyEvent replaced(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        mForwardingKey = true;
        QApplication::sendEvent(mEditCtrl, &replaced);
        mForwardingKey = false;
    });
    return used;
}

void FooditemsArray::sendSyntheticTab()
{
    // The editor has given the grid the focus: the Tab moves its cursor there
    // before the editor goes on.
    if (mSendingTab)
        return;
    QWidget *target = QApplication::focusWidget();
    if (!target || target == mEditCtrl || !isAncestorOf(target))
        target = mGrid;
    mSendingTab = true;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    mSendingTab = false;
}

void FooditemsArray::postSyntheticDown()
{
    // Posted to the part that has the focus now (the edit box while a frequency
    // is typed), so that the key that asked for it is typed first.
    QWidget *target = QApplication::focusWidget();
    if (!target || !isAncestorOf(target))
        target = mGrid;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier));
}

// ---- The marks over the cells

void FooditemsArray::drawCellMarks(QPainter *painter, int32_t row, int32_t col, int left, int top, int right,
                                   int bottom)
{
    DebugMod::RunEntryPoint(-1, kFooditemsArrayEditorModule, QStringLiteral("FoodItemsGrid_DrawCell"), [&] {
        const QRect cell(left, top, right - left, bottom - top);
        const CellMarks marks = Core().Editor().FoodItemsGrid_DrawCell(row, col, cell);
        if (!marks.any())
            return;
        if (!marks.hintText.isEmpty())
            DrawFunctions::DrawHintText(*painter, left + marks.hintLeft, top, right, bottom, marks.hintText,
                                        QColor(100, 200, 255));
        if (marks.cornerTriangle)
            DrawFunctions::DrawCornerTriangle(*painter, left, top, right, bottom, QColor(150, 0, 0), false);
    });
}

// ---- The edit protocol. Errors go to the caller: the document editor ignores them.
// With the focus in the pane under the grid (a serve box, its button) the grid's
// commands are not offered: they would act on rows the user is not looking at.

void FooditemsArray::EditUndo()
{
    if (isGridsEdit())
        Core().Editing().EditUndo();
}

void FooditemsArray::EditRedo()
{
    if (isGridsEdit())
        Core().Editing().EditRedo();
}

void FooditemsArray::EditCut()
{
    if (isGridsEdit())
        Core().Editing().EditCut();
}

void FooditemsArray::EditCopy()
{
    if (isGridsEdit())
        Core().Editing().EditCopy();
}

void FooditemsArray::EditPaste()
{
    if (isGridsEdit())
        Core().Editing().EditPaste();
}

void FooditemsArray::EditDelete()
{
    if (isGridsEdit())
        Core().Editing().EditDelete();
}

void FooditemsArray::EditDeleteRow()
{
    if (isGridsEdit())
        Core().Editor().EditDeleteRow();
}

void FooditemsArray::EditInsert()
{
    if (isGridsEdit())
        Core().Editing().EditInsert();
}

void FooditemsArray::SortFoodsIntoTimeOrder()
{
    Core().Editor().SortFoodsIntoTimeOrder();
}

void FooditemsArray::RestartInterview()
{
    Core().Editor().RestartInterview();
}

void FooditemsArray::Insert(int row)
{
    Core().Insert(row);
}

void FooditemsArray::DleteRow(int row)
{
    Core().Editor().DleteRow(row);
}

QString FooditemsArray::UndoCaption() const
{
    return Core().Editor().UndoCaption();
}

QString FooditemsArray::RedoCaption() const
{
    return Core().Editor().RedoCaption();
}

bool FooditemsArray::CanUndo() const
{
    return isGridsEdit() && Core().Editor().CanUndo();
}

bool FooditemsArray::CanRedo() const
{
    return isGridsEdit() && Core().Editor().CanRedo();
}

bool FooditemsArray::CanCut() const
{
    return isGridsEdit() && Core().Editor().CanCut();
}

bool FooditemsArray::CanCopy() const
{
    return isGridsEdit() && Core().Editor().CanCopy();
}

bool FooditemsArray::CanPaste() const
{
    return isGridsEdit() && Core().Editor().CanPaste();
}

bool FooditemsArray::CanDelete() const
{
    return isGridsEdit() && Core().Editor().CanDelete();
}

bool FooditemsArray::CanInsert() const
{
    return isGridsEdit() && Core().Editor().CanInsert();
}

bool FooditemsArray::CanInsertRow() const
{
    return isGridsEdit() && Core().Editor().CanInsertRow();
}

bool FooditemsArray::CanDeleteRow() const
{
    return isGridsEdit() && Core().Editor().CanDeleteRow();
}

bool FooditemsArray::ShowMenuBar() const
{
    return Core().Editor().ShowMenuBar();
}

void FooditemsArray::setShowMenuBar(bool value)
{
    Core().Editor().SetShowMenuBar(value);
}
