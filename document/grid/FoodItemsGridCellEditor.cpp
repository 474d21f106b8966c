// The in-cell editor: how an edit begins on the cursor cell (a new row under a
// day or meal header first), the text box laid inside the cell's grid lines with
// the cell's look, what the food list, the measures list and the calendar are
// told before they open, where a pop-up goes under or over the cell, and what
// the pop-ups' events do to the text box and the row. Sizes are in twips.
#include "document/grid/FoodItemsGridEditor.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "dbcontrol/DBCC.h"
#include "document/grid/FooditemsArrayCore.h"
#include "session/DBClass.h"
#include "values/NutValText.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

const QString kFoodItemsGridCellEditorModule = QStringLiteral("FooditemsArray");

// The pop-ups keep this far from the grid's right edge.
constexpr int32_t RightMargin = 100;
// A pop-up squeezed under a cell near the bottom leaves this much below it.
constexpr int32_t BottomMargin = 280;
// The rows a pop-up falls back to when its own height does not fit above the cell.
constexpr int32_t FallbackLines = 10;

// Raises the grid's change-suppression counter for the life of the scope, so the
// grid's own cursor handlers stay quiet while the editor moves the cursor.
class QuietMove {
public:
    explicit QuietMove(int16_t &count) : mCount(count) { ++mCount; }
    ~QuietMove() { --mCount; }
    QuietMove(const QuietMove &) = delete;
    QuietMove &operator=(const QuietMove &) = delete;

private:
    int16_t &mCount;
};

int32_t roundHalfEven(double value)
{
    return int32_t(std::nearbyint(value));
}

// What a text box takes beside its text: frame, margins and the caret, in pixels.
constexpr int32_t EditBoxChromePixels = 16;

// The widest of the day names a Day cell takes, in the grid's font (twips).
int32_t LongestDayNameWidth(const FoodItemsGridScreen &screen)
{
    int32_t widest = 0;
    for (const char *name : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
        widest = std::max(widest, screen.TextWidth(QString::fromLatin1(name)));
    return widest;
}

// A click or double click on the measures list: the grid takes the focus and a
// typed amount is written, the cursor going on to the next cell to fill.
void commitChosenMeasure(FoodItemsGridEditor &editor)
{
    editor.FocusGrid();
    if (!editor.EditBox().Text().trimmed().isEmpty()) {
        editor.CommitCellEdit(false);
        editor.MoveToNextEntryCell();
    }
}

} // namespace

// ---- Beginning an edit

void FoodItemsGridEditor::BeginCellEdit(const QString &startText, bool forceList)
{
    QString text = startText;
    BeginCellEdit(text, forceList);
}

void FoodItemsGridEditor::BeginCellEdit(QString &text, bool forceList)
{
    FooditemsArrayCore &grid = Grid();
    GridModel &cells = Cells();
    grid.CheckGridFonts();
    if (mIsEditing)
        return;
    HidePrompt();

    const int32_t col = cells.Col();
    if (col > FoodItemsGridCore::Note || col < FoodItemsGridCore::Day)
        return;

    // Typing on a day or meal header fills a new row under it, not the header.
    auto newRowUnder = [&] {
        const int32_t row = cells.Row();
        UndoHistory().SaveState(cells, QStringLiteral("New row"));
        grid.Insert(row + 1);
        QuietMove quiet(grid.ChangeSuppressCount);
        cells.SetRow(row + 1);
    };
    if (cells.Row() > 0) {
        if (col != FoodItemsGridCore::Day && col != FoodItemsGridCore::Note && !grid.dayname(cells.Row()).isEmpty())
            newRowUnder();
        // After a day header's insert the current row is the new, empty one.
        if (col != FoodItemsGridCore::Meal && col != FoodItemsGridCore::Note && !grid.MealName(cells.Row()).isEmpty())
            newRowUnder();
    }

    mEditRow = cells.Row();
    mEditCol = col;
    if (mEditRow == 0) {
        // Renaming a column edits its caption.
        ShowEditBox(text);
        return;
    }

    switch (mEditCol) {
    case FoodItemsGridCore::Day:
        ShowEditBox(text);
        ShowCalendar(cells.Row());
        break;
    case FoodItemsGridCore::Food: {
        const int32_t row = mEditRow;
        if (grid.IsInterviewMode() && grid.QuickCode(row).isEmpty())
            return;
        if (!DropDownButtonMode || forceList)
            grid.ShowFoodListPopup();
        GridFoodList &list = FoodList();
        list.setIsShowWizards(true);
        const bool plainFood = !grid.IsAddition(row) && !grid.IsIngredient(row);
        list.setIsSetAsAbove(plainFood && FindSameFoodAbove(row) >= 0);
        if (!list.isSetAsAbove())
            list.setIsSetAsBelow(plainFood && FindSameFoodBelow(row) >= 0);

        if (text.trimmed().isEmpty()) {
            const QString key = grid.CurrentRowFoodID().trimmed();
            if (!key.isEmpty()) {
                DBCC *db = grid.DB();
                ::DBClass *session = db ? db->DBClass() : nullptr;
                // Without a database only the name the row shows is known.
                text = session ? session->FoodDisplayName(key, false) : grid.FoodName(row);
            } else {
                if (grid.IsAddition(row))
                    text = grid.AdditionText(row);
                else if (grid.IsIngredient(row))
                    text = grid.IngredientText(row);
                else
                    text = grid.QuickCode(row);
                if (!text.isEmpty())
                    text += QLatin1Char(' ');
            }
        } else {
            text = TextBeforeDoubleDash(text);
        }
        ShowEditBox(text);
        list.setHeaderPrompt(grid.FindMealName(mEditRow));
        EditBox().SetFocus();
        break;
    }
    case FoodItemsGridCore::Quantity: {
        GridMeasuresList &list = MeasuresList();
        if (list.Visible())
            return;
        const int32_t row = mEditRow;
        list.setIsButtonStyle(false);
        QString measure = CalcFunctions::ReadTypedQuantity(text).measure;
        // A digit typed over "2 cup" keeps "cup" as the measure to offer.
        const QString present = grid.FoodQty(row);
        if (text.size() == 1 && !FooditemsArrayCore::SameCellText(text, present) && !present.isEmpty() &&
            measure.isEmpty()) {
            measure = CalcFunctions::ReadTypedQuantity(present).measure;
        }
        list.setIsShowPercentOnly(grid.IsPercentRecipe());
        list.setIsAllowPercents(grid.Style() == 0 && grid.AllQuantitiesPercent());
        list.setIsIncludeCommonMeasures(true);
        list.setIsShowCommonMeasuresFirst(grid.Style() == 1);
        list.setfoodid(grid.foodid(row));
        list.setFilter(measure);

        // The questions the list shows during a recall interview.
        const QString name = grid.QuickCode(row).isEmpty() ? TextBeforeComma(grid.FoodName(row)) : grid.QuickCode2(row);
        QString prompt = QStringLiteral("For the ") + name;
        if (row != 1 && !grid.MealName(row - 1).isEmpty())
            prompt += QStringLiteral(" at ") + grid.FindMealName(row);
        QString question;
        if (grid.IsIngredient(row)) {
            prompt += QStringLiteral(" how much was used in the recipe?");
            question = QStringLiteral("How much was used in the recipe?");
        } else {
            prompt += QStringLiteral(" how much did you have?");
            question = QStringLiteral("How much did you have?");
        }
        list.setPrompt(prompt);
        list.setHowMuchPrompt(prompt);
        list.setHowManyPrompt(question);

        grid.ShowMeasuresPopup();
        ShowEditBox(text);
        // The box passed its own measure part on as the filter; the measure kept
        // from the cell is the one to offer.
        if (list.Filter() != measure)
            list.setFilter(measure);
        list.Find(measure);
        if (text.size() == 1 && text != QLatin1String(" "))
            EditBox().SetSelection(1, 0);
        else
            EditBox().SetSelection(0, int32_t(text.size()));
        break;
    }
    default:
        ShowEditBox(text);
        break;
    }
}

// ---- The text box

void FoodItemsGridEditor::ShowEditBox(const QString &text)
{
    FooditemsArrayCore &grid = Grid();
    FoodItemsGridScreen &screen = grid.Screen();
    GridModel &cells = Cells();
    const int32_t row = cells.Row();
    const int32_t col = cells.Col();

    // An unset colour, font name or size leaves the grid's own.
    EditBoxLook look;
    const QColor back = cells.CellBackColor(row, col);
    if (back.isValid() && back.rgb() != QColor(Qt::black).rgb())
        look.back = back;
    const QString fontName = cells.CellFontName(row, col);
    look.fontName = screen.IsFontInstalled(fontName) ? fontName : screen.FontName();
    look.fontSize = cells.CellFontSize(row, col);
    look.fore = cells.CellForeColor(row, col);
    look.bold = row == 0 || cells.CellFontBold(row, col);

    // Inside the cell's grid lines.
    const QRect cell = screen.CellRect(row, col);
    const int32_t px = screen.PixelX();
    const int32_t py = screen.PixelY();
    QRect box(screen.GridLeft() + cell.left() + px, cell.top() + py, std::max(0, cell.width() - 2 * px),
              std::max(0, cell.height() - 2 * py));
    // The Day column is narrower than most day names: its box is as wide as
    // the longest, so that a name being typed shows whole, not its last letters.
    if (col == FoodItemsGridCore::Day && row > 0)
        box.setWidth(std::max(box.width(), LongestDayNameWidth(screen) + EditBoxChromePixels * px));
    EditBox().Show(box, look);
    mEditStartText = text;
    setBoxText(text);
    EditBox().SetSelection(int32_t(EditBox().Text().size()), 0);
    EditBox().SetFocus();
    mIsEditing = true;
}

void FoodItemsGridEditor::HideEditBox()
{
    EditBox().Hide();
    mIsEditing = false;
}

void FoodItemsGridEditor::setBoxText(const QString &text)
{
    EditBox().SetText(text);
    FIGridEditCtrl_Change();
}

void FoodItemsGridEditor::FocusGrid()
{
    // A grid that cannot take the focus (hidden, disabled) leaves it where it is.
    if (Grid().Screen().FocusGrid())
        EditBox().LoseFocus();
}

QString FoodItemsGridEditor::SafeMid(const QString &text, int32_t start, int32_t length)
{
    if (start < 1 || length < 1)
        return QString();
    return text.mid(start - 1, length);
}

// ---- Placing the pop-ups

void FoodItemsGridEditor::PlacePopup(const QString &popup, int32_t leastWidth, int32_t lines, int32_t width)
{
    PlacePopup(popup, leastWidth, lines, 0, width);
}

void FoodItemsGridEditor::PlacePopup(const QString &popup, int32_t minWidth, int32_t lines, int32_t reserved,
                                     int32_t &width)
{
    (void)reserved;
    FoodItemsGridScreen &screen = Grid().Screen();
    GridModel &cells = Cells();
    const QRect cell = screen.CellRect(cells.Row(), cells.Col());
    const int32_t T = cell.top();
    const int32_t Hc = cell.height();
    const int32_t H = screen.ControlHeight();
    const int32_t W = screen.ClientWidth();
    const int32_t h = screen.TextHeight(QStringLiteral("A"));

    // Under the cell; shrunk to the room below it; over it only when the cell's
    // lower edge is below the control's bottom.
    int32_t height = lines * h;
    int32_t top = T + Hc;
    if (top + height > H) {
        height = std::max(0, H - top - BottomMargin);
        if (top + height > H) {
            height = lines * h;
            top = T - height;
            if (top < 0) {
                height = FallbackLines * h;
                top = T - height;
                if (top < 0) {
                    if (H / 2.0 > T) {
                        top = T + Hc;
                        height = std::max(0, H - (T + Hc));
                    } else {
                        top = 0;
                        height = T;
                    }
                }
            }
        }
    }

    int32_t left = cell.left() + Hc;
    const int32_t rightEdge = W - RightMargin;
    if (width == -1)
        width = std::max(0, rightEdge - left);
    if (left + width > rightEdge) {
        const int32_t room = std::max(0, rightEdge - left);
        if (room >= minWidth) {
            width = room;
        } else {
            left = std::max(0, rightEdge - minWidth);
            width = minWidth;
            if (left + minWidth > rightEdge)
                width = std::max(0, rightEdge - left);
        }
    }

    if (cells.Col() == FoodItemsGridCore::Meal) {
        // No pop-up belongs to the Meal column.
        WER::ReportFatal(QStringLiteral("FIA9872372387"));
        return;
    }
    const QRect place(left, top, width, height);
    if (popup == QLatin1String("FIEditLB")) {
        FoodList().Place(place);
        FoodList().setVisible(true);
    } else if (popup == QLatin1String("FIMeasuresLB")) {
        MeasuresList().Place(place);
        MeasuresList().setVisible(true);
    }
}

// ---- The calendar

QString FoodItemsGridEditor::MediumDate(const QDate &date)
{
    return QLocale::c().toString(date, QStringLiteral("d MMM yyyy"));
}

QDate FoodItemsGridEditor::ReadDate(const QString &text)
{
    const QString t = text.simplified();
    if (t.isEmpty())
        return {};
    // The form the calendar writes, the month written out, and ISO dates.
    static const QString forms[] = {QStringLiteral("d MMM yyyy"), QStringLiteral("d MMMM yyyy")};
    const QLocale c = QLocale::c();
    for (const QString &form : forms) {
        const QDate date = c.toDate(t, form);
        if (date.isValid())
            return date;
    }
    return QDate::fromString(t, Qt::ISODate);
}

void FoodItemsGridEditor::ShowCalendar(int32_t row)
{
    FooditemsArrayCore &grid = Grid();
    FoodItemsGridScreen &screen = grid.Screen();
    GridCalendar &calendar = Calendar();
    const QRect cell = screen.CellRect(Cells().Row(), Cells().Col());
    const int32_t T = cell.top();
    const int32_t Hc = cell.height();
    const int32_t H = screen.ControlHeight();

    const int32_t border = roundHalfEven((screen.GridHeight() - screen.GridClientHeight()) / 2.0);
    int32_t top = border + T + Hc;
    if (top + calendar.Geometry().height() > H) {
        const int32_t fallback = FallbackLines * screen.TextHeight(QStringLiteral("A"));
        if (top + fallback > H)
            top = T - fallback - border;
    }

    // The row's own date, or the day after the nearest day above it; a name that
    // is no date leaves the calendar where it was.
    QDate date;
    const QString day = grid.dayname(row);
    if (!day.isEmpty()) {
        date = ReadDate(day);
    } else {
        const QDate above = ReadDate(grid.FindDayName(row));
        if (above.isValid())
            date = above.addDays(1);
    }
    if (date.isValid()) {
        if (calendar.MinDate() > date)
            calendar.setMinDate(date);
        if (date >= calendar.MinDate() && date <= calendar.MaxDate())
            calendar.setValue(date);
    }

    calendar.Move(cell.left() + 2 * Hc, top);
    calendar.setVisible(true);
}

// ---- The pop-ups' events

void FoodItemsGridEditor::FIEditLB_AfterScroll()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridCellEditorModule, QStringLiteral("FIEditLB_AfterScroll"), [&] { EditBox().SetFocus(); });
}

void FoodItemsGridEditor::FIEditLB_Click()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridCellEditorModule, QStringLiteral("FIEditLB_Click"), [&] {
        EditBox().SetFocus();
        if (FoodList().IsWizardSelected()) {
            FocusGrid();
            CommitCellEdit(false);
            MoveToNextEntryCell();
        }
    });
}

void FoodItemsGridEditor::FIEditLB_DblClick()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridCellEditorModule, QStringLiteral("FIEditLB_DblClick"), [&] {
        bool acceptedNothing = false;
        ProbeFood(acceptedNothing);
    });
}

void FoodItemsGridEditor::FIEditLB_MouseUp()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridCellEditorModule, QStringLiteral("FIEditLB_MouseUp"), [&] { FocusGrid(); });
}

void FoodItemsGridEditor::FIEditLB_QlistClick(const QString &word)
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridCellEditorModule, QStringLiteral("FIEditLB_QlistClick"), [&] {
        const QString text = EditBox().Text() + QLatin1Char(' ') + word;
        setBoxText(text);
        EditBox().SetSelection(int32_t(text.size() - word.size()), int32_t(word.size()));
    });
}

void FoodItemsGridEditor::FIEditLB_SmartFilterComplete(const QString &filter)
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridCellEditorModule, QStringLiteral("FIEditLB_SmartFilterComplete"), [&] {
        const QString text = filter + QLatin1Char(' ');
        setBoxText(text);
        EditBox().SetSelection(int32_t(text.size()), 0);
    });
}

void FoodItemsGridEditor::FIMeasuresLB_AmountChanged(const QString &text)
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridCellEditorModule, QStringLiteral("FIMeasuresLB_AmountChanged"), [&] { setBoxText(text); });
}

void FoodItemsGridEditor::FIMeasuresLB_Click()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridCellEditorModule, QStringLiteral("FIMeasuresLB_Click"), [&] { commitChosenMeasure(*this); });
}

void FoodItemsGridEditor::FIMeasuresLB_DblClick()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridCellEditorModule, QStringLiteral("FIMeasuresLB_DblClick"), [&] { commitChosenMeasure(*this); });
}

void FoodItemsGridEditor::Calendar_DateClick()
{
    DebugMod::RunEntryPoint(-1, kFoodItemsGridCellEditorModule, QStringLiteral("Calendar_DateClick"), [&] {
        setBoxText(MediumDate(Calendar().value()));
        Grid().HideCalendar();
        CommitCellEdit(false);
        MoveToNextEntryCell();
    });
}

void FoodItemsGridEditor::FoodListSelectionName()
{
    GridFoodList &list = FoodList();
    QString value = list.value().trimmed();
    value.replace(QLatin1Char(' '), QLatin1Char('_'));
    const QString base = list.BaseQName();
    if (!base.isEmpty()) {
        if (value.startsWith(QLatin1Char(';')))
            value.remove(0, 1);
        else if (!value.startsWith(QLatin1Char('=')))
            value.prepend(base);
    }
    const QString text = value + QLatin1Char(' ');
    setBoxText(text);
    EditBox().SetSelection(int32_t(text.size()), 0);
    list.setFilter(EditBox().Text());
}

// ---- Kept with the editor; nothing calls them

void FoodItemsGridEditor::PlaceFoodList(int32_t widthChars, int32_t lines)
{
    FoodItemsGridScreen &screen = Grid().Screen();
    const QRect cell = screen.CellRect(Cells().Row(), Cells().Col());
    const int32_t width = std::max(cell.width(), widthChars * screen.TextWidth(QStringLiteral("A")));
    const int32_t height = lines * screen.TextHeight(QStringLiteral("A"));
    const int32_t border = roundHalfEven((screen.GridHeight() - screen.GridClientHeight()) / 2.0);
    int32_t top = border + cell.top() + cell.height();
    if (height + top > screen.GridHeight())
        top = border + cell.top() - height;
    FoodList().Place(QRect(cell.left() + 25, top, width, height));
    FoodList().setVisible(true);
}

void FoodItemsGridEditor::PlaceMeasuresList(int32_t widthChars, int32_t lines, bool besideCell)
{
    FoodItemsGridScreen &screen = Grid().Screen();
    const QRect cell = screen.CellRect(Cells().Row(), Cells().Col());
    const int32_t left = besideCell ? cell.left() + cell.width() : cell.left();
    const int32_t width = std::max(cell.width(), widthChars * screen.TextWidth(QStringLiteral("A")));
    const int32_t height = lines * screen.TextHeight(QStringLiteral("A"));
    int32_t top = cell.top() + cell.height();
    if (top + height > screen.GridHeight())
        top = cell.top() - height;
    MeasuresList().Place(QRect(left, top, width, height));
    MeasuresList().setVisible(true);
}

QString FoodItemsGridEditor::LeadingNumber(const QString &text)
{
    static const QString digits = QStringLiteral("01234567890.");
    qsizetype n = 0;
    while (n < text.size() && digits.contains(text.at(n)))
        ++n;
    return text.left(n);
}
