// The grid's eighteen columns: their captions, default widths and shown states,
// the Note column that always fills the room the others leave, the widths and
// captions the document keeps, and the "Columns" header menu that shows, hides
// and renames a column.
#include "document/grid/FooditemsArrayCore.h"

#include "common/GlobalConstants.h"
#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

struct ColumnSetup {
    int32_t width;
    bool shown;
};

// Widths and shown states after setup; the Note column's width is fitted.
constexpr ColumnSetup kSetup[18] = {
    {200, true},   // Marker
    {0, false},    // ErrorCol
    {0, false},    // Spare
    {0, false},    // LegacySource
    {0, false},    // FoodKey
    {0, false},    // ProfileID
    {0, false},    // Weight
    {500, true},   // Day
    {500, true},   // Meal
    {500, true},   // Time
    {0, false},    // CompoundFlag
    {2000, true},  // Description
    {2500, true},  // Food
    {1500, true},  // Quantity: "1 1/2 cup, chopped" whole
    {0, false},    // LegacyMeasure
    {500, false},  // Freq
    {0, true},     // Note
    {550, false},  // SelectedNutrient
};

// The columns of the menu's show items 0 to 6; items 7 and 8 carry no command.
constexpr int32_t kShowItemColumn[] = {FoodItemsGridCore::Day,         FoodItemsGridCore::Meal,
                                       FoodItemsGridCore::Time,        FoodItemsGridCore::Description,
                                       FoodItemsGridCore::Food,        FoodItemsGridCore::Quantity,
                                       FoodItemsGridCore::Freq};

// A column stored with width 0 comes back hidden at this width, for when it is shown.
constexpr int32_t kHiddenColumnWidth = 1440;
constexpr int32_t kMarkerWidth = 200;
constexpr int32_t kLeastShownWidth = 100;
constexpr int32_t kLeastNoteWidth = 10;
constexpr int32_t kLeastNoteWidthAfterDrag = 50;
constexpr int32_t kLeastNutrientWidth = 20;
constexpr int32_t kColumnArrayUpper = 17;

QString showItem(int index)
{
    return QStringLiteral("FoodItemsHeaderShowCmd(%1)").arg(index);
}

// Element i of a stored array, or Empty where the array does not reach.
Variant element(const Variant &value, int32_t i)
{
    const VariantArray &array = value.Array();
    if (array.Dimensions() != 1 || i < array.LBound() || i > array.UBound())
        return Variant();
    return array.At(i);
}

} // namespace

QString FooditemsArrayCore::DefaultColCaption(int32_t col)
{
    switch (col) {
    case Day: return QStringLiteral("Day");
    case Meal: return QStringLiteral("Meal");
    case Time: return QStringLiteral("Time");
    case Description: return QStringLiteral("Description");
    case Food: return QStringLiteral("Food");
    case Quantity: return QStringLiteral("Quantity");
    case Freq: return QStringLiteral("Freq");
    case Note: return QStringLiteral("Note");
    default: return QString();
    }
}

void FooditemsArrayCore::SetupColumns()
{
    // Stretching the last column, user resizing and the spilling of long texts
    // (MergeableColumns) are the control's settings of its grid view.
    SetRowCount(250);
    Model().SetCols(18);
    ShadeNutrientColumn(-1);
    for (int32_t col = 0; col < 18; ++col) {
        Model().SetColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
        if (col != Note)
            Model().SetColWidth(col, kSetup[col].width);
        Model().SetColHidden(col, !kSetup[col].shown);
        // A grid that has loaded no document yet shows the standard captions.
        Model().SetTextMatrix(0, col, DefaultColCaption(col));
    }
    FitNoteColumn(-1);
}

int32_t FooditemsArrayCore::WidthBeforeNote() const
{
    int32_t width = 0;
    const int32_t last = std::min<int32_t>(Note, Model().Cols());
    for (int32_t col = 0; col < last; ++col)
        if (!Model().ColHidden(col))
            width += Model().ColWidth(col);
    return width;
}

int32_t FooditemsArrayCore::NutrientColWidth() const
{
    WER::ReportAssert(Model().Cols() > SelectedNutrient, QStringLiteral("FIA.NutrientColWidth"));
    if (Model().Cols() <= SelectedNutrient || Model().ColHidden(SelectedNutrient))
        return 0;
    return Model().ColWidth(SelectedNutrient);
}

void FooditemsArrayCore::FitNoteColumn(int16_t col)
{
    GridModel &m = Model();
    const int32_t client = Screen().ClientWidth();
    // A notice for the nutrient column itself refits as after any other change:
    // it stretches to the right edge, so only the Note column's border resizes it.
    if (col <= Freq || col == SelectedNutrient) {
        const int32_t width = std::max(kLeastNoteWidth, client - (NutrientColWidth() + WidthBeforeNote()));
        if (m.ColWidth(Note) != width)
            m.SetColWidth(Note, width);
        if (m.ColHidden(Note))
            m.SetColHidden(Note, false);
    } else if (col == Note) {
        const int32_t overflow = m.ColWidth(Note) + NutrientColWidth() + WidthBeforeNote() - client;
        const int32_t nutrientWidth = NutrientColWidth() - overflow;
        if (nutrientWidth >= kLeastNutrientWidth)
            m.SetColWidth(SelectedNutrient, nutrientWidth);
        else
            m.SetColHidden(SelectedNutrient, true);
        m.SetColWidth(Note,
                      std::max(kLeastNoteWidthAfterDrag, client - (NutrientColWidth() + WidthBeforeNote())));
    }
    emit Change();
}

QString FooditemsArrayCore::HeaderText(int32_t col) const
{
    return Model().TextMatrix(0, col).trimmed();
}

void FooditemsArrayCore::SetHeaderText(int32_t col, const QString &text)
{
    Model().SetTextMatrix(0, col, GlobalX::CellTextWithoutSeparators(text));
}

Variant FooditemsArrayCore::ColWidthsArray() const
{
    VariantArray widths(VarType::Variant, 0, kColumnArrayUpper);
    for (int32_t col = 0; col <= Note; ++col) {
        const int32_t width = Model().ColWidth(col);
        widths.Set(col + 1, Variant(Model().ColHidden(col) ? -width : width));
    }
    return Variant(std::move(widths));
}

Variant FooditemsArrayCore::ColHeadersArray() const
{
    VariantArray captions(VarType::Variant, 0, kColumnArrayUpper);
    for (int32_t col = 0; col <= Note; ++col)
        captions.Set(col + 1, Variant(ColHeader(int16_t(col))));
    return Variant(std::move(captions));
}

void FooditemsArrayCore::ApplyColWidths(const Variant &value)
{
    // Null (and anything that is no array) leaves the widths of the setup.
    if (!value.IsArray())
        return;
    GridModel &m = Model();
    m.SetColWidth(Marker, kMarkerWidth);
    m.SetColHidden(Marker, false);
    for (int32_t col = 1; col <= Note; ++col) {
        const Variant stored = element(value, col + 1);
        int32_t width = stored.IsNumeric() ? stored.ToInt32() : 0;
        if (width == 0)
            width = -kHiddenColumnWidth;
        m.SetColWidth(col, std::abs(width));
        m.SetColHidden(col, width < 0 || GlobalConstants::IsFixedFoodGridColumn(int16_t(col)));
    }
    m.SetColHidden(SelectedNutrient, true);
    if (!IsInterviewMode()) {
        m.SetColHidden(Food, false);
        m.SetColHidden(Quantity, false);
    }
    FitNoteColumn(-1);
}

void FooditemsArrayCore::ApplyColHeaders(const Variant &value)
{
    if (!value.IsArray())
        return;
    for (int32_t col = 1; col <= Note; ++col) {
        const QString caption = GlobalX::NullToText(element(value, col + 1));
        if (!caption.isEmpty())
            setColHeader(int16_t(col), GlobalX::CellTextWithoutSeparators(caption));
    }
}

void FooditemsArrayCore::BuildColumnsMenu(int32_t mouseCol)
{
    const GridModel &m = Model();
    const bool record = Style() == 1;
    struct ItemState {
        int32_t col;
        bool visible, enabled, checked;
    };
    const ItemState items[] = {
        {Day, record, true, !m.ColHidden(Day)},
        {Meal, record, true, !m.ColHidden(Meal)},
        {Time, record && !m.ColHidden(Time), true, false},
        {Description, true, true, !m.ColHidden(Description)},
        {Food, true, false, true},
        {Quantity, true, false, !m.ColHidden(Quantity)},
        {Freq, record, true, !m.ColHidden(Freq)},
        {Note, true, false, true},
    };
    for (int i = 0; i < 8; ++i) {
        GridMenuItem &item = MenuItem(showItem(i));
        item.caption = m.TextMatrix(0, items[i].col);
        item.visible = items[i].visible;
        item.enabled = items[i].enabled;
        item.checked = items[i].checked;
    }
    MenuItem(showItem(8)).visible = false;

    GridMenuItem &rename = MenuItem(QStringLiteral("FoodItemsHeaderRenameCmd"));
    rename.enabled = mouseCol >= Day && mouseCol <= Note;
    if (mouseCol >= 0 && mouseCol < m.Cols())
        rename.caption = QStringLiteral("&Rename ") + m.TextMatrix(0, mouseCol) + QStringLiteral(" Column");

    for (const char *rowType : {"RowTypeFoods", "RowTypeIngredients", "RowTypeAdditions", "RowTypeSeparator"})
        MenuItem(QLatin1String(rowType)).visible = false;
    mHeaderMenuColumn = mouseCol;
}

void FooditemsArrayCore::FoodItemsHeaderMenu_Click()
{
}

void FooditemsArrayCore::FoodItemsHeaderShowCmd_Click(int16_t index)
{
    if (index < 0 || index >= int16_t(std::size(kShowItemColumn)))
        return;
    const int32_t col = kShowItemColumn[index];
    GridModel &m = Model();
    const bool hide = !m.ColHidden(col);
    UndoRecorder().SaveState((hide ? QStringLiteral("Hide ") : QStringLiteral("Show ")) + HeaderText(col), m.Row(),
                             m.Col());
    m.SetColHidden(col, hide);
    if (hide) {
        // Hiding discards the column's entries; the undo step brings them back.
        for (int32_t row = 1; row < m.Rows(); ++row)
            if (!m.TextMatrix(row, col).isEmpty())
                m.SetTextMatrix(row, col, QString());
        UpdateTree();
    } else if (m.ColWidth(col) < kLeastShownWidth) {
        m.SetColWidth(col, kLeastShownWidth);
    }
    FitNoteColumn(int16_t(col));
    SetDirty(true);
    // The days count only while their column shows, and a hidden column's
    // entries are gone: the figures beside the grid are worked out again.
    Refresh2(true, false);
}

void FooditemsArrayCore::FoodItemsHeaderRenameCmd_Click()
{
    const int32_t col = mHeaderMenuColumn;
    if (col < 0 || col >= Model().Cols())
        return;
    Model().SetRow(0);
    Editing().ShowRowsAround(0);
    Model().SetCol(col);
    Editing().BeginCellEdit(HeaderText(col), false);
}
