// Support members of the food-items grid: redraw around bulk changes, where the
// Nutrient column stands, the developer check of cell fonts, whether the
// selection may be edited, widening columns to their captions, and highlighting
// the rows that use a food.
#include "document/grid/FooditemsArrayCore.h"

#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/Publics.h"
#include "common/diagnostics/DebugMod.h"
#include "dbcontrol/DBCC.h"
#include "session/DBClass.h"

namespace {

const QColor FoundFoodRow(220, 200, 20);

} // namespace

void FooditemsArrayCore::SetGridRedraw(bool on)
{
    Grid().SetRedraw(on);
}

bool FooditemsArrayCore::IsGridRedraw() const
{
    return Grid().Redraw();
}

int32_t FooditemsArrayCore::LastColLeft() const
{
    const GridModel &m = Model();
    int32_t left = Screen().GridLeft();
    for (int32_t col = Marker; col < Note; ++col)
        if (!m.ColHidden(col))
            left += m.ColWidth(col);
    // The Note column counts even while hidden: the Nutrient column's place
    // does not jump when the Note column is switched off.
    return left + m.ColWidth(Note);
}

bool FooditemsArrayCore::LastColHidden() const
{
    return Model().ColHidden(SelectedNutrient);
}

int32_t FooditemsArrayCore::LastColWidth() const
{
    return Model().ColWidth(SelectedNutrient);
}

void FooditemsArrayCore::CheckGridFonts()
{
    if (MainModule::BetaNumber() == 0 && !DebugMod::DeveloperMode)
        return;
    GridModel &m = Model();
    const int32_t rows = m.Rows();
    const int32_t cols = m.Cols();
    if (cols == 0 || rows <= 1)
        return;
    // A cell without a font name of its own shows the grid's font.
    const QString gridFont = Screen().FontName();
    auto differs = [&](int32_t row, int32_t col) {
        const QString name = m.CellFontName(row, col);
        return !name.isEmpty() && !SameCellText(name, gridFont);
    };
    if (!differs(1, 0)) {
        bool anyDiffers = false;
        for (int32_t row = 1; row < rows && !anyDiffers; ++row)
            for (int32_t col = 0; col < cols && !anyDiffers; ++col)
                anyDiffers = differs(row, col);
        if (!anyDiffers)
            return;
    }

    if (DebugMod::DeveloperMode && DebugMod::IdeMode) {
        Publics::BreakInIDE();
        for (int32_t row = 1; row < rows; ++row)
            for (int32_t col = 0; col < cols; ++col) {
                m.SetCellFontName(row, col, QString());
                m.SetCellFontSize(row, col, 0);
            }
        return;
    }
    for (int32_t row = 1; row < rows; ++row)
        for (int32_t col = 0; col < cols; ++col) {
            if (!differs(row, col))
                continue;
            GlobalX::ErrorBox(QStringLiteral("Invalid font at row ") + QString::number(row) +
                              QStringLiteral(" col ") + QString::number(col));
            for (int32_t r = 0; r < rows; ++r)
                for (int32_t c = 0; c < cols; ++c)
                    m.SetCellFontName(r, c, QString());
            return;
        }
}

bool FooditemsArrayCore::IsEditableSelection() const
{
    const GridModel &m = Model();
    return !(m.Col() == m.ColSel() && m.Col() > Note);
}

void FooditemsArrayCore::FitColumnsToCaptions()
{
    GridModel &m = Model();
    for (int32_t col = 0; col < m.Cols(); ++col) {
        const int32_t needed = Screen().TextWidth(m.TextMatrix(0, col) + QStringLiteral("   "));
        if (m.ColWidth(col) < needed)
            m.SetColWidth(col, needed);
    }
}

void FooditemsArrayCore::FindFood(const QString &foodKey)
{
    DBCC *db = DB();
    ::DBClass *session = db ? db->DBClass() : nullptr;
    if (!session)
        return;
    const QString name = session->FoodDisplayName(foodKey, false).trimmed();
    // A key that names no food matches no row, not every row without a food.
    if (name.isEmpty())
        return;
    bool first = true;
    const int32_t used = UsedRowCount();
    for (int32_t row = 0; row < used; ++row) {
        if (!SameCellText(FoodName(row), name))
            continue;
        Model().SetRangeBackColor(row, Marker, row, Note, FoundFoodRow);
        if (first)
            Screen().ShowCell(row, Food);
        first = false;
    }
}
