// The mapping window: its children in twips, the grid's keys and moves, the
// in-cell editor with the food list below (or above, near the grid's bottom),
// the automatic search that drops the name's first word until the list offers
// two foods or more, and the find box. The window's own changes of the edit box
// and of the current row run under the suppress flag, so that they neither
// search again nor close the editor.
#include "links/widgets/MapIngredientsForm.h"

#include "common/CxError.h"
#include "common/InputProbe.h"
#include "common/VirtualKeys.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/FormsAndBusy.h"
#include "common/widgets/WindowPlacementUi.h"
#include "dbcontrol/DBCC.h"
#include "foods/widgets/FoodList2.h"
#include "links/IngredientMapping.h"
#include "session/DBClass.h"
#include "ui/controls/UserControl.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/FlexArrayFunctions.h"
#include "ui/grid/widgets/GridView.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

// Goes to DebugMod::RunEntryPoint with the procedure name given by each guarded() call, so the
// pair tells which handler was running.
const QString kMapIngredientsModule = QStringLiteral("MapIngredients");
// Form_Load restores under this key and Form_Unload saves under it, so both must go on using the
// same one.
const QString kMapIngredientsPlacement = QStringLiteral("MapIngredients");
// The wait matters less than the return to the event loop: the search starts only after StartEdit
// has shown and focused the editor.
constexpr int kMapIngredientsStartEditMs = 10;
// The edited row is kept at most this many rows below the top row in view.
constexpr int32_t kMapIngredientsRowsAbove = 7;
// Rows are added in blocks while LoadItems fills the grid, and the surplus is cut off at the end.
// With 250 items the grid has 100, then 200, then 300 rows, and is trimmed to 251, the header
// included.
constexpr int32_t kMapIngredientsGrowth = 100;
const QColor kMapIngredientsCurrentName(200, 200, 200);

// The design, in twips: the window's inner size and the bottom bar's children.
const QSize kMapIngredientsClientTwips(7800, 6600);
// The rectangles below are relative to this bar, not to the window. At 96 dpi the 900 twips are 60
// pixels.
constexpr int kMapIngredientsBottomBarTwips = 900;
const QRect kMapIngredientsShowNotMappedTwips(120, 60, 3000, 300);
const QRect kMapIngredientsShowInUseTwips(120, 450, 3000, 300);
const QRect kMapIngredientsFindLabelTwips(3240, 120, 480, 255);
const QRect kMapIngredientsFindBoxTwips(3720, 90, 1800, 315);
const QRect kMapIngredientsInfoTwips(3240, 510, 2280, 255);
const QRect kMapIngredientsRefreshTwips(5640, 90, 1000, 360);
const QRect kMapIngredientsCloseTwips(6720, 90, 1000, 360);

// One hook serves every window of the program. It is a local static, made on first use, and is
// returned by reference so that SetShownHook can replace it.
std::function<void(MapIngredientsForm &)> &mapIngredientsShownHook()
{
    static std::function<void(MapIngredientsForm &)> hook;
    return hook;
}

// Sets a flag for the life of the guard, and puts its old value back.
class MapIngredientsSuppress {
public:
    // The old value is kept, not assumed false, so a guard inside another one leaves the flag set
    // when it ends. The destructor also puts it back when an exception leaves the scope.
    explicit MapIngredientsSuppress(bool &flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~MapIngredientsSuppress() { flag_ = old_; }
    MapIngredientsSuppress(const MapIngredientsSuppress &) = delete;
    MapIngredientsSuppress &operator=(const MapIngredientsSuppress &) = delete;

private:
    bool &flag_;
    bool old_;
};

} // namespace

// build() must come first, because Form_Load already works on the grid. No database is bound yet;
// Init does that.
MapIngredientsForm::MapIngredientsForm(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("MapIngredientsForm"));
    setWindowTitle(QStringLiteral("Map Ingredients/Foods To Foods"));
    build();
    guarded("Form_Load", [this] { Form_Load(); });
}

// Covers a window destroyed without passing through done(), so that its placement is still saved,
// and saved once.
MapIngredientsForm::~MapIngredientsForm()
{
    if (!unloaded_)
        guarded("Form_Unload", [this] { Form_Unload(); });
}

void MapIngredientsForm::SetShownHook(std::function<void(MapIngredientsForm &)> hook)
{
    mapIngredientsShownHook() = std::move(hook);
}

// Init fills the grid before the modal loop starts, and exec() returns only when the window is
// closed. The form lives on the stack, so nobody may keep a pointer to it or to its children
// afterwards.
void MapIngredientsForm::ShowModal(DBCC &control, QWidget *owner)
{
    MapIngredientsForm form(owner);
    form.Init(&control);
    form.exec();
}

GridModel &MapIngredientsForm::Grid() const
{
    return *Ingredients_->Model();
}

void MapIngredientsForm::build()
{
    // The window is still hidden, so Qt holds back the resize event until it is shown. By then the
    // children that Form_Resize moves exist.
    resize(GlobalX::TwipsRectInPixels(this, QRect(QPoint(0, 0), kMapIngredientsClientTwips)).size());
    const auto name = [](QObject *object, const char *objectName) { object->setObjectName(QLatin1String(objectName)); };

    Ingredients_ = new GridView(this);
    name(Ingredients_, "Ingredients");
    // "Maps to Food" runs on to the grid's right edge, so that the food names
    // and the food list placed over the cell are as wide as the window allows.
    Ingredients_->SetExtendLastCol(true);
    BottomBar_ = new QWidget(this);
    name(BottomBar_, "BottomBar");
    const auto place = [this](QWidget *control, const QRect &twips) {
        control->setGeometry(GlobalX::TwipsRectInPixels(this, twips));
    };
    ShowNotMappedIngredientsToggle_ = new QCheckBox(QStringLiteral("Show Unmapped Items Only"), BottomBar_);
    name(ShowNotMappedIngredientsToggle_, "ShowNotMappedIngredientsToggle");
    ShowNotMappedIngredientsToggle_->setChecked(true);
    place(ShowNotMappedIngredientsToggle_, kMapIngredientsShowNotMappedTwips);
    ShowInUseIngredientsToggle_ = new QCheckBox(QStringLiteral("Show In-Use Items Only"), BottomBar_);
    name(ShowInUseIngredientsToggle_, "ShowInUseIngredientsToggle");
    place(ShowInUseIngredientsToggle_, kMapIngredientsShowInUseTwips);
    FindLabel_ = new QLabel(QStringLiteral("&Find"), BottomBar_);
    name(FindLabel_, "FindLabel");
    place(FindLabel_, kMapIngredientsFindLabelTwips);
    FindBox_ = new QLineEdit(BottomBar_);
    name(FindBox_, "FindBox");
    place(FindBox_, kMapIngredientsFindBoxTwips);
    FindLabel_->setBuddy(FindBox_);
    Info_ = new QLabel(BottomBar_);
    name(Info_, "Info");
    Info_->setTextFormat(Qt::PlainText);
    place(Info_, kMapIngredientsInfoTwips);
    RefreshCmd_ = new QPushButton(QStringLiteral("&Refresh"), BottomBar_);
    name(RefreshCmd_, "RefreshCmd");
    // In a QDialog an auto-default button is pressed by Enter from other fields. Switched off here
    // and for Close, so that Enter in the find box neither reloads the list nor closes the window.
    RefreshCmd_->setAutoDefault(false);
    place(RefreshCmd_, kMapIngredientsRefreshTwips);
    CloseCmd_ = new QPushButton(QStringLiteral("&Close"), BottomBar_);
    name(CloseCmd_, "CloseCmd");
    CloseCmd_->setAutoDefault(false);
    place(CloseCmd_, kMapIngredientsCloseTwips);

    // The editor, the search label and the food list are children of the window, not of the grid,
    // so that they can lie over it. PlaceEditor therefore has to convert cell positions into
    // window positions.
    EditBox_ = new QLineEdit(this);
    name(EditBox_, "EditBox");
    EditBox_->hide();
    // The filter sees a key before the line edit does. Without it Escape would pass on to the
    // dialog and close the whole window instead of just the editor.
    EditBox_->installEventFilter(this);
    Searchlabel_ = new QLineEdit(QStringLiteral("Searching..."), this);
    name(Searchlabel_, "Searchlabel");
    Searchlabel_->setReadOnly(true);
    Searchlabel_->setFocusPolicy(Qt::NoFocus);
    Searchlabel_->hide();
    Foods_ = new FoodList2(this);
    name(Foods_, "Foods");
    Foods_->LoadProperties(PropertyBag());
    Foods_->setRegKey(QStringLiteral("MapIngredientsFoodList"));
    Foods_->hide();
    StartEditTimer_ = new QTimer(this);
    name(StartEditTimer_, "StartEditTimer");
    // A single-shot timer is inactive once it has fired, so AutoSearch can take an active timer as
    // the sign that another search was requested while it ran.
    StartEditTimer_->setSingleShot(true);
    StartEditTimer_->setInterval(kMapIngredientsStartEditMs);

    connect(CloseCmd_, &QPushButton::clicked, this, [this] { guarded("CloseCmd_Click", [this] { close(); }); });
    connect(RefreshCmd_, &QPushButton::clicked, this, [this] { guarded("RefreshCmd_Click", [this] { LoadItems(); }); });
    // clicked comes from the user's click and not from setChecked(), so setting a box from code
    // does not reload the list.
    connect(ShowNotMappedIngredientsToggle_, &QCheckBox::clicked, this,
            [this] { guarded("ShowNotMappedIngredientsToggle_Click", [this] { LoadItems(); }); });
    connect(ShowInUseIngredientsToggle_, &QCheckBox::clicked, this,
            [this] { guarded("ShowInUseIngredientsToggle_Click", [this] { LoadItems(); }); });
    connect(FindBox_, &QLineEdit::textChanged, this, [this] { guarded("FindBox_Change", [this] { FindBox_Change(); }); });
    connect(EditBox_, &QLineEdit::textChanged, this, [this] { guarded("EditBox_Change", [this] { EditBox_Change(); }); });
    // AutoSearch clears this flag before each try and reads it when setSmartFilter returns, so it
    // belongs to that one try.
    connect(Foods_, &FoodList2::SmartFilterComplete, this, [this](QString &) { smartTryFound_ = true; });
    connect(Foods_, &FoodList2::Click, this, [this] { guarded("Foods_Click", [this] { Foods_Click(); }); });
    connect(StartEditTimer_, &QTimer::timeout, this, [this] {
        StartEditTimer_->stop();
        guarded("StartEditTimer_Timer", [this] { AutoSearch(); });
    });
    // The key travels by reference: a handler that sets it to 0 hands that 0 back to the grid as
    // the key.
    connect(Ingredients_, &GridView::KeyDown, this, [this](int &keyCode, int shift) {
        guarded("Ingredients_KeyDown", [&] { Ingredients_KeyDown(keyCode, shift); });
    });
    connect(Ingredients_, &GridView::KeyPress, this,
            [this](int &keyAscii) { guarded("Ingredients_KeyPress", [&] { Ingredients_KeyPress(keyAscii); }); });
    GridModel *model = Ingredients_->Model();
    // The row being left is noted before the move, because Ingredients_RowColChange needs it to
    // take the highlight off. The arguments are not used and the move is not cancelled.
    connect(model, &GridModel::BeforeRowColChange, this, [this](int32_t, int32_t, int32_t, int32_t, bool &) {
        guarded("Ingredients_LeaveCell", [this] { Ingredients_LeaveCell(); });
    });
    connect(model, &GridModel::RowColChange, this,
            [this] { guarded("Ingredients_RowColChange", [this] { Ingredients_RowColChange(); }); });
}

// Signal and event handlers go through here, so their errors meet in one place. A new handler
// should be connected the same way.
void MapIngredientsForm::guarded(const char *procedure, const std::function<void()> &body)
{
    DebugMod::RunEntryPoint(-1, kMapIngredientsModule, QLatin1String(procedure), body);
}

void MapIngredientsForm::Form_Load()
{
    GlobalX::PrepareDialog(this);
    Win32API::RestoreWindowPlacement(this, kMapIngredientsPlacement);
    vsFlexArrayFunctions::SetRedraw(*Ingredients_, true);
}

// The flag is set before the saving, so that an error while saving does not make the destructor
// run this a second time.
void MapIngredientsForm::Form_Unload()
{
    unloaded_ = true;
    Win32API::SaveWindowPlacement(this, kMapIngredientsPlacement);
}

// Accepting, rejecting and closing a visible QDialog all end here. The placement is saved first,
// while the window is still on screen; QDialog::done then hides it.
void MapIngredientsForm::done(int result)
{
    if (!unloaded_)
        guarded("Form_Unload", [this] { Form_Unload(); });
    QDialog::done(result);
}

// The hook is queued, so it runs from the event loop after the show event has finished, which
// under ShowModal means inside exec(). It may therefore act on the window as a user would, even
// close it.
void MapIngredientsForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (mapIngredientsShownHook())
        QMetaObject::invokeMethod(
            this, [this] { mapIngredientsShownHook()(*this); }, Qt::QueuedConnection);
}

void MapIngredientsForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    guarded("Form_Resize", [this] { Form_Resize(); });
}

// The bar keeps its height at the bottom and the grid takes the rest. With a 60 pixel bar, a
// window 440 pixels high gives the grid 380. In a window lower than the bar, barTop stays at 0 and
// the grid gets no height.
void MapIngredientsForm::Form_Resize()
{
    const int barHeight = GlobalX::TwipsRectInPixels(this, QRect(0, 0, 1, kMapIngredientsBottomBarTwips)).height();
    const int barTop = std::max(0, height() - barHeight);
    BottomBar_->setGeometry(0, barTop, width(), barHeight);
    Ingredients_->setGeometry(0, 0, width(), barTop);
}

// db_ must be set before LoadItems, which reaches the database through session(). This is not run
// through guarded(), so error 91 for a missing database goes to the caller, and ShowModal then
// never opens the window.
void MapIngredientsForm::Init(DBCC *db)
{
    Searchlabel_->hide();
    db_ = db;
    Foods_->SetDatabaseControl(db_);
    LoadItems();
    setTabOrder(Ingredients_, ShowNotMappedIngredientsToggle_);
    Ingredients_->setFocus();
    GridModel &grid = Grid();
    // With no items only the header row is left, and the cursor is not set to a row that does not
    // exist.
    if (grid.Rows() > 1)
        grid.SetRow(1);
    grid.SetCol(MapsToFoodCol);
}

// Disabling the window already blocks its children, but disabling each one explicitly keeps it
// disabled even if the window is enabled again. UserControl children get their own DisableUI
// first.
void MapIngredientsForm::DisableUI()
{
    setEnabled(false);
    for (QWidget *child : findChildren<QWidget *>()) {
        try {
            if (auto *control = qobject_cast<UserControl *>(child))
                control->DisableUI();
            child->setEnabled(false);
        } catch (...) {
            // One control that cannot be disabled leaves the others to do.
        }
    }
}

// Reads the letter shown in the grid, not the database, so the result is as current as the last
// load or stored choice.
int32_t MapIngredientsForm::GetRowCalcMethod(int32_t row) const
{
    return IngredientMapping::MethodOfLetter(Grid().TextMatrix(row, CalcCol));
}

// Rebuilds the whole grid from the database. Row numbers held from before are no longer valid
// afterwards, because items may have been added, removed or filtered out by the two check boxes.
void MapIngredientsForm::LoadItems()
{
    Foods_->setSearchIncludeStatusSettings(1);
    Foods_->setSearchExcludeStatusSettings(0);
    GridModel &grid = Grid();
    grid.Clear();
    grid.SetRows(kMapIngredientsGrowth);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetCols(4);
    grid.SetColWidth(IdCol, 0);
    grid.SetColWidth(IngredientCol, 4000);
    grid.SetColWidth(CalcCol, 500);
    grid.SetColWidth(MapsToFoodCol, 2000);
    // The id column is hidden but needed: SetMapping reads the document's id back from it.
    grid.SetColHidden(IdCol, true);
    grid.SetColAlignment(CalcCol, Qt::AlignLeft | Qt::AlignVCenter);
    grid.SetTextMatrix(0, IngredientCol, QStringLiteral("Ingredient"));
    grid.SetTextMatrix(0, CalcCol, QStringLiteral("Calc"));
    grid.SetTextMatrix(0, MapsToFoodCol, QStringLiteral("Maps to Food"));

    GlobalX::SetBusy(this, true);
    IngredientMapping::LoadOptions options;
    options.unmappedOnly = ShowNotMappedIngredientsToggle_->isChecked();
    options.inUseOnly = ShowInUseIngredientsToggle_->isChecked();
    std::vector<IngredientMapping::Item> items;
    // The busy state must be ended before the error goes on to the caller, or the window would
    // stay busy after a failed load.
    try {
        items = IngredientMapping::LoadItems(session(), options);
    } catch (...) {
        GlobalX::SetBusy(this, false);
        throw;
    }
    // Drawing is off while the rows are filled, so that the grid is not repainted for every cell,
    // and is turned on again once the surplus rows are gone.
    vsFlexArrayFunctions::SetRedraw(*Ingredients_, false);
    int32_t row = 1;
    for (const IngredientMapping::Item &item : items) {
        if (row >= grid.Rows())
            grid.SetRows(grid.Rows() + kMapIngredientsGrowth);
        grid.SetTextMatrix(row, IngredientCol, item.name);
        grid.SetTextMatrix(row, IdCol, QString::number(item.id));
        grid.SetTextMatrix(row, CalcCol, IngredientMapping::MethodLetter(item.calcMethod));
        grid.SetTextMatrix(row, MapsToFoodCol, item.foodName);
        ++row;
    }
    Ingredients_->AutoSize(IngredientCol);
    Ingredients_->AutoSize(CalcCol);
    // row is now one past the last item, which equals the number of rows with the header. Without
    // items it is still 1, so just the header remains and HasCurrentItem is false.
    grid.SetRows(row);
    vsFlexArrayFunctions::SetRedraw(*Ingredients_, true);
    ShowPosition();
    GlobalX::SetBusy(this, false);
}

// Row 0 is the header, so an item needs a row from 1 to Rows - 1. Code that stores a choice checks
// this first, because SetMapping reads the id from the current row without a check of its own.
bool MapIngredientsForm::HasCurrentItem() const
{
    const GridModel &grid = Grid();
    return grid.Rows() > 1 && grid.Row() >= 1 && grid.Row() < grid.Rows();
}

void MapIngredientsForm::ShowPosition()
{
    // Without items the grid's cursor may stand before its header row.
    Info_->setText(IngredientMapping::PositionText(std::max(0, Grid().Row()), std::max(0, Grid().Rows() - 1)));
}

// The open database is asked for on every call and not kept, so the window does not hold on to one
// that the control has since closed or replaced.
DBClass &MapIngredientsForm::session() const
{
    ::DBClass *open = db_ ? db_->DBClass() : nullptr;
    if (!open)
        throw CxError(91); // no database control, or no database open on it
    return *open;
}

// An item without a food has an empty key and gets an empty cell, without a database access.
QString MapIngredientsForm::PlainFoodName(const QString &key) const
{
    if (key.isEmpty())
        return {};
    return session().FoodDisplayName(key, false);
}

// On success, stored is the method that was really saved, and callers show its letter rather than
// that of the method they asked for. On false the grid has been rebuilt and the editor closed, so
// the caller must not write to the row it had in mind.
bool MapIngredientsForm::SetMapping(int32_t method, const QString &key, int32_t &stored)
{
    const int32_t id = Grid().TextMatrix(Grid().Row(), IdCol).toInt();
    const std::optional<int32_t> result = IngredientMapping::SetMapping(session(), id, method, key);
    if (!result) {
        // Another user deleted the document: the list shows what is left.
        EndEdit();
        LoadItems();
        return false;
    }
    stored = *result;
    return true;
}

// Leaves room below the edited row for the food list. With top row 1 and current row 12, 12 is
// more than 1 + 7, so row 5 becomes the top. A row above the view is left to ShowCell in
// PlaceEditor.
void MapIngredientsForm::KeepWithinView()
{
    const int32_t row = Grid().Row();
    if (row > Ingredients_->TopRow() + kMapIngredientsRowsAbove)
        Ingredients_->SetTopRow(row - kMapIngredientsRowsAbove);
}

// Text given, be it a typed letter, the item's name or its present food, is searched for directly.
// Empty text starts the automatic search for the item's name instead.
void MapIngredientsForm::StartEdit(const QString &startText)
{
    // With no item listed there is nothing to map: the editor stays closed.
    if (!HasCurrentItem())
        return;
    KeepWithinView();
    PlaceEditor();
    Foods_->Clear();
    if (!startText.trimmed().isEmpty()) {
        EditBox_->setText(startText);
        // setText reports a change only when the text differs. The explicit call makes the cleared
        // list search again even when the box already held this text.
        Foods_->setFilter(EditBox_->text());
        EditBox_->deselect();
        // The cursor goes behind the text, so that after a first letter typed on the grid the next
        // letters continue the word instead of replacing it.
        EditBox_->setCursorPosition(int(EditBox_->text().size()));
    } else {
        StartEditTimer_->stop();
        StartEditTimer_->start();
        // Emptying the box must not start a search for nothing, since the timer is about to start
        // the real one.
        MapIngredientsSuppress quiet(suppress_);
        EditBox_->clear();
    }
    EditBox_->show();
    Foods_->show();
    EditBox_->raise();
    Foods_->raise();
    EditBox_->setFocus();
}

// Lays the editor over the current cell and the list next to it. It must run again whenever the
// current row or the scroll position changes, because the editor does not move with the grid.
void MapIngredientsForm::PlaceEditor()
{
    GridView &grid = *Ingredients_;
    grid.ApplyPendingResize();
    const GridModel &model = Grid();
    // Scrolling moves the cell, so the cell is brought into view before its rectangle is read.
    grid.ShowCell(model.Row(), model.Col());
    // The cell within the grid, in pixels; the grid's place within the window.
    const QRect cellInViewport = grid.CellRectPixels(model.Row(), model.Col());
    // The rectangle is relative to the scrolling viewport. mapTo adds the viewport's offset inside
    // the grid, and gridLeft and gridTop below add the grid's offset inside the window.
    const QPoint cellInGrid = grid.viewport()->mapTo(&grid, cellInViewport.topLeft());
    const int cellLeft = cellInGrid.x();
    const int cellTop = cellInGrid.y();
    const int cellWidth = cellInViewport.width();
    const int cellHeight = cellInViewport.height();
    const int gridLeft = grid.x();
    const int gridTop = grid.y();
    const int gap = grid.TwipsToPixelsX(40);
    const int gapY = grid.TwipsToPixelsY(40);
    const int below = grid.TwipsToPixelsY(20);

    const QRect editRect(gridLeft + cellLeft + gap, gridTop + cellTop + gapY, std::max(0, cellWidth - gap),
                         std::max(0, cellHeight - gapY));
    EditBox_->setGeometry(editRect);
    Searchlabel_->setGeometry(editRect);
    EditBox_->raise();

    // Example with the grid at 0, 380 high, a cell at 300 that is 20 high, and below = 1: the list
    // would run from 321 to 511, past the bottom. It goes above instead, 190 high, from 111 down
    // to 301. For a cell at 100 it runs from 121 to 311 and stays below.
    int listTop = gridTop + cellTop + cellHeight + below;
    Foods_->setGeometry(gridLeft + cellLeft + gap, listTop, std::max(0, cellWidth - gap), grid.height() / 2);
    // Read back from the widget, because its size limits can make it differ from the height just
    // asked for.
    int listHeight = Foods_->height();
    if (grid.height() <= listTop + listHeight) {
        // Near the grid's bottom the list goes above the cell.
        listHeight = std::min(listHeight, cellTop - cellHeight * 3 / 2);
        // Close to the grid's top the space comes out negative, for instance 20 - 30 = -10 for a
        // cell at 20 that is 20 high; the height is then 0.
        listHeight = std::max(0, listHeight);
        listTop = gridTop + cellTop + below - listHeight;
        Foods_->setGeometry(Foods_->x(), listTop, Foods_->width(), listHeight);
    }
}

// Closes the editor without storing anything; choices are stored by Return and by a click in the
// list. The timer is stopped so that a search still waiting does not run for a closed editor.
void MapIngredientsForm::EndEdit()
{
    EditBox_->hide();
    Foods_->hide();
    StartEditTimer_->stop();
    Ingredients_->setFocus();
}

// For example, if "chopped red onion" finds one food, the first word goes and "red onion" is
// tried; if that finds five, the loop ends and the list keeps them. Since the word is cut off
// after each try, an empty text means that the last word has been tried too.
void MapIngredientsForm::AutoSearch()
{
    const GridModel &grid = Grid();
    if (grid.Col() != MapsToFoodCol || grid.Row() < 1 || !HasCurrentItem())
        return;
    // The tries go on until a key typed while they run, not one typed before.
    const Win32API::InputWatch pass;
    Searchlabel_->show();
    Searchlabel_->raise();
    // Painted at once, because the tries below run without going back to the event loop, which
    // would otherwise paint the label too late.
    Searchlabel_->repaint();
    QString text = grid.TextMatrix(grid.Row(), IngredientCol);
    // One row of the list is not a food, so the hits are one fewer than the rows.
    const auto hits = [this] { return Foods_->ListCount() - 1; };
    // The list's relaxed search runs each of its tries to the end, but leaves
    // its own complete flag cleared after a successful try (a later pass of its
    // filter timer sets it). A try is therefore finished once it returns, and
    // the list holds that try's hits when the try was successful; after a try
    // that found nothing the list waits to search the plain text again.
    bool found = false;
    do {
        Searchlabel_->setText(QStringLiteral("Searching..."));
        smartTryFound_ = false;
        Foods_->setSmartFilter(text);
        found = smartTryFound_ || Foods_->IsFilterComplete();
        IngredientMapping::Str_Extract2(text, IngredientMapping::AutoSearchDelimiters);
    } while (hits() < 2 && !text.isEmpty() && !Win32API::IsInputPending() && !StartEditTimer_->isActive());
    if (hits() < 1 || !found) {
        EditBox_->clear();
        // Clearing an empty box changes nothing: the list's search text empties all the same.
        Foods_->setFilter(EditBox_->text());
    } else {
        // The list already holds the hits. Without the guard the new text would start another
        // search and replace them.
        MapIngredientsSuppress quiet(suppress_);
        EditBox_->setText(Foods_->Filter() + QLatin1Char(' '));
    }
    // With everything selected, the first key the user types replaces the suggested search text.
    EditBox_->selectAll();
    Searchlabel_->hide();
}

// Changing the row normally closes the editor through Ingredients_RowColChange; the guard prevents
// that. SetRow must come before KeepWithinView and PlaceEditor, which both work on the current
// row.
void MapIngredientsForm::MoveEditTo(int32_t row)
{
    {
        MapIngredientsSuppress quiet(suppress_);
        EditBox_->clear();
        Grid().SetRow(row);
        KeepWithinView();
        PlaceEditor();
    }
    const QString text = Grid().TextMatrix(row, MapsToFoodCol);
    if (!text.isEmpty()) {
        // Outside the guard on purpose: this change has to start the search for the row's food. As
        // the box was just emptied, it counts as a change even when two rows in turn map to the
        // same food.
        EditBox_->setText(text);
        EditBox_->selectAll();
    } else {
        StartEditTimer_->stop();
        StartEditTimer_->start();
    }
}

// Returns true for a key dealt with here, which then does not reach the line edit. Up and Down
// move the list's selection while the focus stays in the box, so the user can go on typing.
bool MapIngredientsForm::EditBox_KeyDown(int keyCode, Qt::KeyboardModifiers modifiers)
{
    switch (keyCode) {
    case Qt::Key_Escape:
        EndEdit();
        return true;
    case Qt::Key_Down:
        Foods_->setListIndex(Foods_->ListIndex() + 1);
        return true;
    case Qt::Key_Up:
        Foods_->setListIndex(Foods_->ListIndex() - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (!HasCurrentItem())
            return true;
        // Return with Shift, Ctrl or Alt goes on to the next item without storing the selection.
        const bool held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        // More than one row means that at least one food was found. A selected row without a food
        // id is accepted too, and stores Unknown with no food.
        if (!held && Foods_->ListCount() > 1 && Foods_->ListIndex() >= 0) {
            const QString key = Foods_->foodid();
            const int32_t method =
                key.isEmpty() ? IngredientMapping::CalcMethod::Unknown : IngredientMapping::CalcMethod::Mapped;
            int32_t stored = method;
            if (!SetMapping(method, key, stored))
                return true;
            GridModel &grid = Grid();
            grid.SetTextMatrix(grid.Row(), MapsToFoodCol, PlainFoodName(key));
            grid.SetTextMatrix(grid.Row(), CalcCol, IngredientMapping::MethodLetter(stored));
        }
        // On the last item there is no next row, and the editor stays open where it is.
        if (Grid().Row() < Grid().Rows() - 1)
            MoveEditTo(Grid().Row() + 1);
        return true;
    }
    default:
        return false;
    }
}

void MapIngredientsForm::EditBox_Change()
{
    if (!suppress_)
        Foods_->setFilter(EditBox_->text());
}

void MapIngredientsForm::Foods_Click()
{
    // Row 0 of the list is not taken as a choice here, unlike with Return.
    if (Foods_->ListIndex() > 0 && HasCurrentItem()) {
        const QString key = Foods_->foodid();
        GridModel &grid = Grid();
        grid.SetTextMatrix(grid.Row(), MapsToFoodCol, PlainFoodName(key));
        int32_t stored = IngredientMapping::CalcMethod::Mapped;
        if (SetMapping(IngredientMapping::CalcMethod::Mapped, key, stored)) {
            grid.SetTextMatrix(grid.Row(), CalcCol, IngredientMapping::MethodLetter(stored));
            EndEdit();
            // The editor is closed before the move and opened again for the new row with that
            // row's food, or with the automatic search if it has none. On the last row it reopens
            // on the same item.
            if (grid.Row() < grid.Rows() - 1)
                grid.SetRow(grid.Row() + 1);
            StartEdit(grid.TextMatrix(grid.Row(), MapsToFoodCol));
        }
    }
    Ingredients_->setFocus();
}

// Acts in "Maps to Food" alone; elsewhere the key is left to the grid. Delete stores Unknown
// without a food, and F2 opens the editor with the item's own name as the search text.
void MapIngredientsForm::Ingredients_KeyDown(int &keyCode, int shift)
{
    (void)shift;
    if (Grid().Col() != MapsToFoodCol)
        return;
    if (keyCode == VirtualKey::Delete) {
        keyCode = 0;
        if (!HasCurrentItem())
            return;
        int32_t stored = IngredientMapping::CalcMethod::Unknown;
        if (!SetMapping(IngredientMapping::CalcMethod::Unknown, QString(), stored))
            return;
        GridModel &grid = Grid();
        grid.SetTextMatrix(grid.Row(), MapsToFoodCol, QString());
        grid.SetTextMatrix(grid.Row(), CalcCol, IngredientMapping::MethodLetter(stored));
    } else if (keyCode == VirtualKey::F2) {
        keyCode = 0;
        if (HasCurrentItem())
            StartEdit(Grid().TextMatrix(Grid().Row(), IngredientCol));
    }
}

void MapIngredientsForm::Ingredients_KeyPress(int &keyAscii)
{
    const int typed = keyAscii;
    GridModel &grid = Grid();
    if (typed == VirtualKey::Escape) {
        keyAscii = 0;
        return;
    }
    if (typed == VirtualKey::Return) {
        keyAscii = 0;
        if (grid.Row() < grid.Rows() - 1)
            grid.SetRow(grid.Row() + 1);
        return;
    }
    if (grid.Col() == MapsToFoodCol) {
        keyAscii = 0;
        // A space is trimmed to an empty text, so it opens the editor with the automatic search,
        // while a letter becomes the start of the search text.
        StartEdit(QString(QChar(char16_t(typed))).trimmed());
    } else if (grid.Col() == CalcCol) {
        keyAscii = 0;
        const QString letter = QString(QChar(char16_t(typed))).toUpper();
        // Only "0" and "U", in either case, choose a method; -1 marks any other key, which is
        // swallowed without effect.
        int32_t method = -1;
        if (letter == QLatin1String("0"))
            method = IngredientMapping::CalcMethod::Zero;
        else if (letter == QLatin1String("U"))
            method = IngredientMapping::CalcMethod::Unknown;
        if (method < 0 || !HasCurrentItem())
            return;
        int32_t stored = method;
        if (!SetMapping(method, QString(), stored))
            return;
        grid.SetTextMatrix(grid.Row(), CalcCol, IngredientMapping::MethodLetter(stored));
        // Neither of these two methods goes with a food, so the name in the row is removed as
        // well.
        grid.SetTextMatrix(grid.Row(), MapsToFoodCol, QString());
    }
}

// Keeps the cursor off the header and out of the id and name columns: column 1 becomes CalcCol,
// and row 0 becomes 1 if there are items.
void MapIngredientsForm::Ingredients_RowColChange()
{
    GridModel &grid = Grid();
    if (grid.Col() < CalcCol)
        grid.SetCol(CalcCol);
    if (grid.Row() <= 0 && grid.Rows() > 1)
        grid.SetRow(1);
    const int32_t row = grid.Row();
    // Going from row 3 to row 5 clears the colour of row 3 and sets that of row 5; a move within
    // one row changes neither. After a reload the old row may lie beyond the end, hence the check
    // against Rows.
    if (previousRow_ != row && previousRow_ >= 0) {
        if (previousRow_ < grid.Rows())
            grid.SetCellBackColor(previousRow_, IngredientCol, QColor());
        if (row >= grid.FixedRows())
            grid.SetCellBackColor(row, IngredientCol, kMapIngredientsCurrentName);
    }
    if (!suppress_)
        EndEdit();
    ShowPosition();
}

void MapIngredientsForm::Ingredients_LeaveCell()
{
    previousRow_ = Grid().Row();
}

// The names start at row 1, so index 4 of the list is row 5 of the grid. Without a match the
// cursor stays where it is.
void MapIngredientsForm::FindBox_Change()
{
    GridModel &grid = Grid();
    QStringList names;
    for (int32_t row = 1; row < grid.Rows(); ++row)
        names << grid.TextMatrix(row, IngredientCol);
    const int32_t found = IngredientMapping::FindItem(names, FindBox_->text());
    if (found < 0)
        return;
    grid.SetRow(found + 1);
    Ingredients_->ShowCell(found + 1, grid.Col());
    // The row change closes the editor, which puts the focus on the grid. It is taken back here,
    // or the next letter of the search would be typed into the grid.
    FindBox_->setFocus();
}

bool MapIngredientsForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EditBox_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Stays false for keys that EditBox_KeyDown leaves alone, which then go on to the line
        // edit as ordinary typing.
        bool consumed = false;
        guarded("EditBox_KeyDown", [&] { consumed = EditBox_KeyDown(key->key(), key->modifiers()); });
        if (consumed)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
