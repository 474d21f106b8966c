// The last column of the grid: one chosen nutrient of every row's composition
// (subtotals in bold on day and meal headings), set up on a timer that gives
// way to typing, and the shading of the rows whose ingredients hold a name
// picked in the summary's ingredient view.
#include "document/gridcalc/FoodItemsGridCore.h"

#include "common/InputProbe.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "dbcontrol/DBCC.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/model/Nutrients.h"
#include "values/NutValText.h"

#include <cstdlib>

namespace {

const QString kGridNutrientColumnModule = QStringLiteral("FooditemsArray");
constexpr int32_t kProcNutrientTimer = 882141;

constexpr int32_t kDefaultNutColWidth = 750;
const QColor kIngredientHighlight(200, 200, 150);

// Redraw is off for the scope and back as it was afterwards.
class RedrawOff {
public:
    // The old state is read in the initialiser list, before the body switches redraw off. A nested
    // scope therefore reads false and leaves redraw off, and the outermost one brings the painting
    // back.
    explicit RedrawOff(FoodItemsRowModel &rows) : mRows(rows), mWas(rows.Redraw()) { mRows.SetRedraw(false); }
    ~RedrawOff() { mRows.SetRedraw(mWas); }

private:
    FoodItemsRowModel &mRows;
    bool mWas;
};

// Runs several text tests in turn and stops at the first hit. The name must not be empty, since
// every declared name starts with an empty string; HighlightIngredient tests for that before
// calling.
bool IngredientsHold(::IList &list, const QString &name, const QString &key)
{
    const QString &declared = list.DeclarationName();
    if (declared.startsWith(name, Qt::CaseInsensitive))
        return true;
    // A name of only a bracketed part has no key to look for.
    if (key.isEmpty())
        return list.Exists2(name);
    // The key is the name without its bracketed part: for "Flour [Wheat]" it is "Flour", so a row
    // declared as "Flour, white" matches here though it failed the full name above.
    if (declared.startsWith(key, Qt::CaseInsensitive))
        return true;
    if (list.listing(0, false, nullptr, 100, QString()).contains(key, Qt::CaseInsensitive))
        return true;
    return list.Exists2(name) || list.Exists2(key);
}

} // namespace

// ---- The selected nutrient and its timer

GridTimer &FoodItemsGridCore::NutrientTimer()
{
    // Created on first use, so the timeout is connected exactly once however often the timer is
    // asked for.
    if (!mNutrientTimer) {
        mNutrientTimer = MakeTimer();
        mNutrientTimer->SetInterval(200);
        connect(mNutrientTimer.get(), &GridTimer::Timeout, this, &FoodItemsGridCore::NutrientTimer_Timer);
    }
    return *mNutrientTimer;
}

// Only records the choice and restarts the timer; the column itself is filled when the timer
// fires. Choosing again before that restarts the wait, so the last choice is the one that gets
// filled. An id of -2 is stored as -1, and a negative id hides the column.
void FoodItemsGridCore::setNutrient(int32_t NutId)
{
    if (NutId == mNutrient)
        return;
    mNutrient = NutId == -2 ? -1 : NutId;
    NutrientTimer().Stop();
    NutrientTimer().Start(10);
}

void FoodItemsGridCore::NutrientTimer_Timer()
{
    // Stopped before the work, not after it: SetupNutrientColumn may start the timer again for an
    // interrupted fill, and a later stop would cancel that retry.
    NutrientTimer().Stop();
    DebugMod::RunEntryPoint(kProcNutrientTimer, kGridNutrientColumnModule, QStringLiteral("NutrientTimer_Timer"), [this] {
        if (mNutrient < 0) {
            SetColumnVisible(SelectedNutrient, false, -1);
            Relayout();
        } else {
            SetupNutrientColumn();
        }
        // Emitted after an interrupted fill too, so listeners can receive the same id again when
        // the retry runs.
        const int32_t id = mNutrient;
        emit SelectedNutrientChanged(id);
    });
}

// ---- The column

void FoodItemsGridCore::SetupNutrientColumn()
{
    DBCC *db = DB();
    QString caption = QStringLiteral("?");
    if (BoundDocumentControl() && db) {
        const std::shared_ptr<::Nutrients> nutrients = db->Nutrients();
        if (!nutrients) {
            caption.clear();
        } else if (mNutrient >= 0 && nutrients->Exists2(mNutrient)) {
            const NutrientRef nutrient = nutrients->Item2(mNutrient);
            if (nutrient) {
                caption = nutrient->Abbreviation + QLatin1Char(' ');
                mRows.SetColAlignment(SelectedNutrient, int(Qt::AlignRight | Qt::AlignVCenter));
            }
        }
    }
    if (mRows.TextMatrix(0, SelectedNutrient) != caption)
        mRows.SetTextMatrix(0, SelectedNutrient, caption);

    if (mNutrient < 0)
        return;
    const int32_t id = mNutrient;
    bool stopped = false;
    {
        const Win32API::InputWatch pass;
        RedrawOff redraw(mRows);
        const int32_t used = UsedRowCount();
        for (int32_t row = 1; row < used; ++row) {
            // Asked before each row, so typing waits for one row's work at most.
            if (Win32API::IsInputPending()) {
                stopped = true;
                break;
            }
            WriteNutrientCell(row, id);
        }
    }
    // By now the inner scope has ended and redraw is restored. Starting over costs little, because
    // WriteNutrientCell leaves cells alone that already hold the right text.
    if (stopped) {
        // Filled again from the start on a later tick.
        NutrientTimer().Start(NutrientTimer().Interval());
        return;
    }
    int32_t width = kDefaultNutColWidth;
    if (db && db->DBClass())
        width = std::abs(db->GetUserSettingLong(QStringLiteral("FIA"), QStringLiteral("NutCol"), kDefaultNutColWidth));
    SetColumnVisible(SelectedNutrient, true, width);
    FitNoteColumn(-1);
}

void FoodItemsGridCore::UpdateNutrientCell(int32_t row)
{
    // The caption row holds no value, and a negative id must stop here because NutrientCellText
    // reports -1 as fatal.
    if (row == 0 || mNutrient < 0)
        return;
    WriteNutrientCell(row, mNutrient);
}

void FoodItemsGridCore::WriteNutrientCell(int32_t row, int32_t NutId)
{
    const QString text = NutrientCellText(row, NutId);
    if (row < 1 || row >= mRows.Rows())
        return;
    if (mRows.TextMatrix(row, SelectedNutrient) != text)
        mRows.SetTextMatrix(row, SelectedNutrient, text);
    // Day and meal headings show their subtotals in bold.
    const bool heading = mRows.RowOutlineLevel(row) != 0;
    if (mRows.CellFontBold(row, SelectedNutrient) != heading)
        mRows.SetCellFontBold(row, SelectedNutrient, heading);
}

QString FoodItemsGridCore::NutrientCellText(int32_t row, int32_t NutId) const
{
    if (NutId == -1) {
        WER::ReportFatal(QStringLiteral("FIA892378732"));
        return QString();
    }
    return NutrientValueText(row, NutId);
}

QString FoodItemsGridCore::NutrientValueText(int32_t row, int32_t NutId) const
{
    const bool inRange = row >= 0 && size_t(row) < RowCompositions.size();
    WER::ReportAssert(inRange, QStringLiteral("FIA9889832-%1/%2").arg(row).arg(mRows.Rows() - 1));
    // A row outside the compositions is reported above, whereas a row that merely has no
    // composition yields a blank cell without a report.
    if (!inRange || !RowCompositions[size_t(row)])
        return QString();
    // Cell texts are stored with the rows: written the same in every locale.
    return CalcFunctions::FormatNutVal(RowCompositions[size_t(row)]->Nutrient(NutId), QStringLiteral("?"), 2, -1,
                                       QLocale::c());
}

// ---- Ingredient highlighting

void FoodItemsGridCore::HighlightIngredient(const QString &name)
{
    RedrawOff redraw(mRows);
    const QString wanted = name.trimmed();
    const qsizetype bracket = wanted.indexOf(QLatin1Char('['));
    const QString key = bracket < 0 ? wanted : wanted.left(bracket).trimmed();

    int32_t firstMatch = 0;
    bool matchInView = false;
    bool anyOther = false;
    const int32_t used = UsedRowCount();
    for (int32_t row = 1; row < used; ++row) {
        bool match = false;
        // A blank name names no ingredient: it clears the shading.
        if (!wanted.isEmpty() && size_t(row) < RowCompositions.size() && RowCompositions[size_t(row)]) {
            // The local pointer keeps the list alive while IngredientsHold works on the reference.
            const std::shared_ptr<::IList> list = RowCompositions[size_t(row)]->IList();
            match = list && IngredientsHold(*list, wanted, key);
        }
        if (match) {
            for (int32_t col = Food; col <= SelectedNutrient; ++col)
                if (mRows.CellBackColor(row, col) != kIngredientHighlight)
                    mRows.SetCellBackColor(row, col, kIngredientHighlight);
            if (firstMatch == 0)
                firstMatch = row;
            if (row >= mRows.TopRow() && row <= mRows.BottomRow())
                matchInView = true;
        } else {
            // The row's own background (the view paints alternate rows).
            for (int32_t col = Food; col <= Note; ++col)
                if (mRows.CellBackColor(row, col).isValid())
                    mRows.SetCellBackColor(row, col, QColor());
            anyOther = true;
        }
    }
    // The clearing loop stops at Note, so the nutrient column's shading is left to this one call
    // after all rows are done.
    if (anyOther)
        ShadeNutrientColumn();
    // Scrolls only when no match is already in view, leaving some rows above the first one: a
    // match in row 10 gives top row 5, one in row 3 gives 1. Without a match firstMatch is 0 and
    // the grid returns to row 1.
    if (!matchInView)
        mRows.SetTopRow(std::max(firstMatch - 6, 0) + 1);
}
