// The food search list's hit grid: the columns of each mode, the hit rows as
// rows sourced from the searched name arrays (no per-cell copies), the value
// cells and their timer, the status line under the grid, the layout in twips,
// the hover colour, sorting by a header click and the drag of the current food.
#include "foods/widgets/FoodList2.h"

#include "common/InputProbe.h"
#include "common/OLEDragDropObject.h"
#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"
#include "dbcontrol/DBCC.h"
#include "foods/FoodSearch.h"
#include "ui/controls/DragPayloadMime.h"
#include "ui/grid/widgets/GridView.h"
#include "ui/support/OmImageList.h"
#include "values/NutValText.h"

#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

// Valid column indexes run from 0 to 8. setUpColumns also takes any other column count as the sign
// that the grid has not been made up yet.
constexpr int32_t kCols = 9;
const QString kAmount100g = QStringLiteral("100G");

// The hit rows' cells, read from the name arrays at the row's position: the
// name with its icon (column 1), the source text (2) and the food key (3). The
// source keeps the arrays of the pass that wrote the rows (the text lists are
// shared, not copied), so rows read later never see a cache rebuilt meanwhile.
class HitRowSource : public GridRowSource {
public:
    // The lists and icon numbers are held by value but the image list only by reference, so the
    // control's imageList_ must outlive every row source made from it.
    HitRowSource(const Publics::FoodNameArrays &arrays, const OmImageList &images)
        : names_(arrays.names), keys_(arrays.keys), folders_(arrays.folders), dataSources_(arrays.dataSources),
          icons_(arrays.icons), images_(images)
    {
    }
    QString Text(int32_t key, int32_t col) const override
    {
        // Keys are positions counted from 1. AddGroupRow gives its rows the key -1, which ends
        // here as empty text instead of a lookup.
        if (key < 1)
            return QString();
        switch (col) {
        case 1:
            return names_.value(key);
        case 2:
            return FoodSearch::SourceText(folders_.value(key), dataSources_.value(key));
        case 3:
            return keys_.value(key);
        default:
            return QString();
        }
    }
    QImage Picture(int32_t key, int32_t col) const override
    {
        // The bounds test must come before the icon is read. Icon numbers count from 1 and images
        // from 0, so icon 3 draws image 2, and a number below 1 gives a null image.
        if (col != 1 || key < 1 || size_t(key) >= icons_.size() || icons_[size_t(key)] < 1)
            return {};
        return images_.ImageAt(icons_[size_t(key)] - 1);
    }
    QColor ForeColor(int32_t key, int32_t col) const override
    {
        (void)key;
        return col == 1 ? QColor(Qt::black) : QColor();
    }

private:
    const QStringList names_;
    const QStringList keys_;
    const QStringList folders_;
    const QStringList dataSources_;
    const std::vector<int32_t> icons_;
    const OmImageList &images_;
};

FoodList2::DragRunner &dragRunner()
{
    // One runner serves every list in the process. While it is empty, startRowDrag runs a real
    // QDrag.
    static FoodList2::DragRunner runner;
    return runner;
}

QString valueText(float value) { return CalcFunctions::NutValToText(value, QStringLiteral("?"), QStringLiteral("0.00"), -1); }

} // namespace

void FoodList2::SetDragRunner(DragRunner runner) { dragRunner() = std::move(runner); }

int FoodList2::twipsToPixels(double twips) const { return int(std::lround(twips * logicalDpiX() / 1440.0)); }

double FoodList2::pixelsToTwips(int pixels) const { return pixels * 1440.0 / logicalDpiX(); }

void FoodList2::useRowSource(const Publics::FoodNameArrays &arrays)
{
    // Hit rows store only a position, so the source has to hold the same arrays those positions
    // were counted in; with other arrays the rows would show other foods.
    foods_->Model()->SetRowSource(std::make_shared<HitRowSource>(arrays, *imageList_));
}

// ---- Columns

void FoodList2::setUpColumns()
{
    GridModel &model = *foods_->Model();
    // Headers and starting widths are set once, while the rest of the method runs at each call and
    // adapts the grid to the current mode.
    if (model.Cols() != kCols) {
        // The grid as the control is made: one header row and the nine columns.
        model.SetCols(kCols);
        model.SetRows(1);
        const char *headers[] = {"", "Food", "Source", "Per100g", "100g", "1MJ", "100gDW", ""};
        for (int32_t col = 1; col < 8; ++col)
            model.SetTextMatrix(0, col, QString::fromLatin1(headers[col]));
        model.SetColWidth(1, 2880);
        model.SetColWidth(2, 0);
        model.SetColWidth(3, 0);
        model.SetColWidth(4, 750);
    }
    model.SetFixedRows(1);
    model.SetFixedCols(1);
    model.SetSelectionMode(3);
    foods_->SetGridLines(0);
    if (mode_ != 0) {
        model.SetRows(100);
        // Column 3 has no width but still holds the food key that other methods read. With these
        // widths NutrientColLeft gives 0 + 2880 + 1440 = 4320 and NutrientColRight gives 4320 + 3
        // * 750 = 6570.
        const int32_t widths[] = {0, 2880, 1440, 0, 750, 750, 750, 0};
        for (int32_t col = 0; col < 8; ++col)
            model.SetColWidth(col, widths[col]);
        model.SetRowHeight(0, model.RowHeight(1));
    } else {
        // Hidden columns keep their text: the status line still reads the source from column 2 and
        // the drag reads the key from column 3. Column 1 is left out because Resize works out its
        // width.
        for (int32_t col : {0, 2, 3, 4, 5, 6, 7})
            model.SetColWidth(col, 0);
        model.SetRowHeight(0, 0);
    }
    // Names only: the name column fills the grid, so there is nothing to
    // scroll sideways to.
    foods_->SetScrollBars(mode_ == 0 ? 2 : 3);
    for (int32_t col = 1; col < 8; ++col)
        model.SetColAlignment(col, (col <= 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    // Resize asserts that redraw is not off, so in mode 0 this method has to be called with redraw
    // on.
    if (mode_ == 0)
        Resize();
}

// ---- Rows

void FoodList2::WriteHitRow(int32_t row, int32_t position)
{
    WER::ReportAssert(row != 0, QStringLiteral("FL2HitRow0"));
    if (row <= 0)
        return;
    GridModel &model = *foods_->Model();
    // The grid grows just far enough to hold the row: writing row 12 into a grid of 10 rows makes
    // it 13 rows, header included.
    if (row >= model.Rows())
        model.SetRows(row + 1);
    // A name without an icon number (a document whose template has none) is shown
    // without a picture rather than taken for a caller error.
    model.SetRowData(row, Variant(int32_t(HitRowKind)));
    // This must come before the value cells are filled, because FillNutrientCells reads the key in
    // column 3, and that text is found through this position.
    model.SetRowSourceKey(row, position);
    if (mode_ == 1)
        FillNutrientCells(row);
    selectFirstRowIfDue(true);
}

void FoodList2::selectFirstRowIfDue(bool)
{
    GridModel &model = *foods_->Model();
    if (model.Rows() < 2)
        return;
    const bool noRow = model.Row() < 1;
    // The cursor moves only if no row is current or a first-row selection is still due, and then
    // only if a row had been selected or the option asks for it. Clearing selectFirst_ afterwards
    // keeps later rows of the same pass from pulling the cursor back to row 1.
    if ((noRow || selectFirst_) && (hasSelectedRow_ || IsAutoSelectFirst())) {
        // The grid keeps its cursor inside the rows, so it may stand on row 1
        // already without having moved there: the move's notice is given then.
        if (model.Row() == 1)
            Foods_RowColChange();
        else
            model.SetRow(1);
        foods_->SetTopRow(1);
        selectFirst_ = false;
    }
}

void FoodList2::FillNutrientCells(int32_t row)
{
    GridModel &model = *foods_->Model();
    WER::ReportAssert(row > 0 && row < model.Rows(), QStringLiteral("FL2NutrientRow"));
    if (row <= 0 || row >= model.Rows() || mode_ != 1)
        return;
    // Only an already bound control is used here; DatabaseControl() is not asked to find one.
    // Without it column 4 shows a question mark and columns 5 and 6 stay as they are.
    DBCC *db = database_;
    if (!db) {
        model.SetTextMatrix(row, 4, QStringLiteral("?"));
        return;
    }
    const QString key = model.TextMatrix(row, 3);
    // Group rows have an empty key, so they are passed over and their cells left alone.
    if (key.isEmpty())
        return;
    float per100g = -32, perMJ = -32, per100gDry = -32, perUnit = -32, weightPerUnit = -32, kjPerUnit = -32;
    QString quantity;
    // One call yields all three figures, which go to columns 4, 5 and 6 under the headers 100g,
    // 1MJ and 100gDW.
    db->NutVal(key, nutrientId_, per100g, perMJ, per100gDry, kAmount100g, weightPerUnit, kjPerUnit, quantity);
    (void)perUnit;
    model.SetTextMatrix(row, 4, valueText(per100g));
    model.SetTextMatrix(row, 5, valueText(perMJ));
    model.SetTextMatrix(row, 6, valueText(per100gDry));
}

void FoodList2::NutrientTimer_Timer()
{
    const Win32API::InputWatch pass;
    // The timer is stopped first so that it fires once per request; only an interrupted pass
    // starts it again.
    nutrientTimer_->stop();
    SetGridRedraw(false);
    GridModel &model = *foods_->Model();
    for (int32_t row = 1; row < model.Rows(); ++row) {
        FillNutrientCells(row);
        // Input is tested after a row is filled. If a key arrives at row 30, the pass ends there
        // and a new one begins at row 1 after 200 ms.
        if (Win32API::IsInputPending()) {
            nutrientTimer_->setInterval(200);
            nutrientTimer_->start();
            // Redraw has to be turned on again at each way out, or the grid would stay frozen and
            // the next Resize would report its assertion.
            SetGridRedraw(true);
            return;
        }
        if (row == 50) {
            // The visible rows appear before the rest are filled.
            SetGridRedraw(true);
            foods_->Refresh();
            SetGridRedraw(false);
        }
    }
    SetGridRedraw(true);
}

void FoodList2::AddGroupRow(const QString &text, bool choice, bool heading)
{
    GridModel &model = *foods_->Model();
    const int32_t row = model.Rows();
    model.SetRows(row + 1);
    model.SetRowSourceKey(row, -1);
    model.SetRowData(row, Variant(int32_t(choice ? -1 : -2)));
    QString shown = text;
    // A single replace can leave a new comma and space behind where there were several spaces: a
    // comma with two spaces needs two rounds.
    while (shown.contains(QStringLiteral(", ")))
        shown.replace(QStringLiteral(", "), QStringLiteral(","));
    model.SetTextMatrix(row, 1, shown);
    model.SetTextMatrix(row, 2, QString());
    model.SetTextMatrix(row, 3, QString());
    // A heading takes the dark blue even when it is also a choice; a plain choice takes the text
    // colour, and a confirmation keeps this blue.
    QColor fore(0, 0, 255);
    if (heading)
        fore = QColor(50, 50, 155);
    else if (choice)
        fore = palette().color(QPalette::WindowText);
    model.SetCellForeColor(row, 1, fore);
    model.SetCellPicture(row, 1, QImage());
    CheckGridFonts();
}

void FoodList2::AddCategoryRows()
{
    for (const char *text : {"Recipe,", "Supplement", "Snack Food,", "Cake,", "Cheese,", "Dip,", "Drink,", "Sandwich,",
                             "Sauce,", "Soup,", "Pastry,", "Dessert,", "Cereal,", "Meat,", "Fruit,", "Vegetable", "DK"})
        AddGroupRow(QString::fromLatin1(text), true, true);
}

void FoodList2::SetGridRedraw(bool on)
{
    // Calls do not nest: one call with true turns redraw on however many calls with false came
    // before.
    foods_->Model()->SetRedraw(on ? GridCodes::RedrawBuffered : GridCodes::RedrawOff);
}

// ---- Status line and layout

void FoodList2::UpdateStatusLine()
{
    const GridModel &model = *foods_->Model();
    const int32_t row = currentRow();
    QString text;
    // The order of the tests matters, since an unfinished search hides any row information. Later,
    // in a value mode, row 3 of a grid with 41 rows reads "3 of 40", because the header is not
    // counted.
    if (!searchComplete_)
        text = QStringLiteral(" Searching...");
    else if (row <= 0)
        text = QStringLiteral(" Press Down arrow then Enter to select");
    else if (mode_ != 0)
        text = QStringLiteral(" %1 of %2").arg(row).arg(model.Rows() - 1);
    else if (!foodid().isEmpty())
        text = QLatin1Char(' ') + model.TextMatrix(row, 2);
    else
        text = QStringLiteral(" Press Enter key to select");
    info_->setText(text);
}

void FoodList2::Resize()
{
    // Twips throughout, as the grid keeps them; pixels only when placing.
    const double margin = mode_ == 0 ? 50 : 0;
    const double inset = mode_ == 0 && showBorder_ ? 24 : 0;
    const double scaleWidth = pixelsToTwips(width());
    const double scaleHeight = pixelsToTwips(height());
    auto nonNegative = [](double v) { return v < 0 ? 0.0 : v; };

    rect_->setGeometry(0, 0, width(), height());
    rect_->setVisible(showBorder_);
    rect_->lower();

    const double w = nonNegative(scaleWidth - 2 * margin);
    const double left = margin;
    const double top = margin;

    const bool promptShown = IsInterviewMode() && IsShowKeyWords();
    // The width is fixed before the size is adjusted, so that the label's height is worked out for
    // the width it will really have.
    prompt_->setFixedWidth(twipsToPixels(w));
    prompt_->adjustSize();
    prompt_->move(twipsToPixels(left), twipsToPixels(top));
    prompt_->setVisible(promptShown);

    const double barHeight = pixelsToTwips(bottomFrame_->height());
    // In mode 0 a control 3000 twips high with a bar of 300 puts the bar at 3000 - 100 - 300 =
    // 2600. A very small control stops at 0 instead of going negative.
    const double barTop = nonNegative(scaleHeight - 2 * margin - barHeight);
    bottomFrame_->setGeometry(twipsToPixels(left), twipsToPixels(barTop), twipsToPixels(w), bottomFrame_->height());
    bottomFrame_->raise();

    const bool buttonShown = IsShowOptionsButton();
    optionsCmd_->setVisible(buttonShown);
    optionsCmd_->move(std::max(0, bottomFrame_->width() - optionsCmd_->width()), optionsCmd_->y());
    int infoWidth = bottomFrame_->width() - 2 * twipsToPixels(inset);
    if (buttonShown)
        infoWidth -= optionsCmd_->width();
    info_->setGeometry(twipsToPixels(inset), info_->y(), std::max(0, infoWidth), info_->height());

    WER::ReportAssert(foods_->Model()->Redraw() != GridCodes::RedrawOff, QStringLiteral("FL2LayoutRedraw"));
    double gridTop = margin;
    if (promptShown)
        gridTop += pixelsToTwips(prompt_->y() + prompt_->height()) + 50;
    const int gridLeft = twipsToPixels(left + inset);
    const int gridTopPixels = twipsToPixels(gridTop);
    const int gridWidth = twipsToPixels(nonNegative(w - 2 * inset));
    // The bottom edge is placed exactly: the bar's top less the two insets.
    const int gridBottom = twipsToPixels(barTop - 2 * inset);
    foods_->setGeometry(gridLeft, gridTopPixels, gridWidth, std::max(0, gridBottom - gridTopPixels));
    if (!foods_->isVisible() && isVisible())
        foods_->show();

    // This step must follow setGeometry, because the client width is measured on the grid at its
    // new size.
    if (mode_ == 0) {
        // The grid's client width: inside its frame, less a shown vertical bar.
        int client = foods_->contentsRect().width();
        if (foods_->verticalScrollBar()->isVisible())
            client -= foods_->verticalScrollBar()->width();
        foods_->Model()->SetColWidth(1, int32_t(std::lround(foods_->PixelsToTwipsX(std::max(0, client)))));
    }
}

// ---- Hover, header sort and drag

void FoodList2::Foods_MouseMove(int button, int, double, double)
{
    GridModel &model = *foods_->Model();
    const int32_t row = foods_->MouseRow();
    const int32_t col = foods_->MouseCol();
    // Bit 2 is the right button. The drag carries the food of the current row, which
    // Foods_OLEStartDrag looks up itself.
    if ((button & 2) && row > 0 && row < model.Rows() && (model.IsSelected(row, 1) || row == model.Row()))
        startRowDrag();
    // The old cell is whitened before the new one is greyed, so a pointer resting in one cell
    // leaves it grey. The bounds are tested because the grid may have lost rows since the last
    // move.
    if (hoverRow_ > 0 && hoverRow_ < model.Rows() && hoverCol_ >= 0 && hoverCol_ < model.Cols())
        model.SetCellBackColor(hoverRow_, hoverCol_, QColor(255, 255, 255));
    if (row >= 0 && col >= 0 && row < model.Rows() && col < model.Cols()) {
        model.SetCellBackColor(row, col, QColor(230, 230, 230));
        hoverRow_ = row;
        hoverCol_ = col;
    }
}

void FoodList2::SortByHeader(int32_t col)
{
    // Sorting is refused while a search is unfinished, since rows may still be added by position.
    if (!searchComplete_ || col < 0)
        return;
    GridModel &model = *foods_->Model();
    model.SetCol(col);
    int16_t order = 1;
    // Repeated clicks on one column alternate: the first sorts ascending, the second descending,
    // the third ascending again. Another column starts at ascending.
    if (col == headerSortCol_ && headerSortOrder_ == 1)
        order = 2;
    headerSortCol_ = col;
    headerSortOrder_ = order;
    model.Sort(order == 1 ? GridCodes::SortGenericAscending : GridCodes::SortGenericDescending, col, col);
}

void FoodList2::Foods_OLEStartDrag(QMimeData *data, int &allowedEffects)
{
    DBCC *db = database_;
    const int32_t row = currentRow();
    // Leaving the data without formats is how this method says there is nothing to drag;
    // startRowDrag tests for that.
    if (!db || !data || row <= 0 || row >= foods_->Model()->Rows())
        return;
    const QString key = foods_->Model()->TextMatrix(row, 3).trimmed();
    if (key.isEmpty())
        return;
    OLEDragDropObject payload;
    payload.Setdbpath(db->DatabasePath());
    payload.Add(key);
    // The payload's data object is owned here and its formats are copied over, because the caller
    // keeps ownership of the object it passed in.
    std::unique_ptr<QMimeData> made(DragPayloadMime::StartDrag(payload));
    for (const QString &format : made->formats())
        data->setData(format, made->data(format));
    allowedEffects = Qt::CopyAction;
}

void FoodList2::startRowDrag()
{
    auto data = std::make_unique<QMimeData>();
    int allowed = Qt::CopyAction;
    Foods_OLEStartDrag(data.get(), allowed);
    if (data->formats().isEmpty())
        return;
    if (dragRunner()) {
        // The runner only borrows the data, which is destroyed on return, so it must copy whatever
        // it wants to keep.
        dragRunner()(data.get(), Qt::DropActions(allowed));
        return;
    }
    auto *drag = new QDrag(foods_);
    // QDrag takes ownership of the data, hence the release; deleting it here as well would free it
    // twice.
    drag->setMimeData(data.release());
    drag->exec(Qt::DropActions(allowed) & Qt::CopyAction);
}

void FoodList2::showCurrentRowSelected()
{
    GridModel &model = *foods_->Model();
    const int32_t current = model.Row();
    for (int32_t row = model.FixedRows(); row < model.Rows(); ++row)
        if (model.IsRowSelected(row) != (row == current))
            model.SetIsRowSelected(row, row == current);
}
