// The overrides pane's grid: the nutrient tree written into the program grid,
// the widths and folds it keeps per database, typing into the Override and Note
// cells, Delete and Enter, the trace of a derived value and its lanes painted
// over the Result cells, and the presence-code letters and pickers.
#include "overrides/widgets/Overrides.h"

#include "common/IdPairs.h"
#include "common/ProductVariant.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/FormsAndBusy.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "ui/grid/GridColourScheme.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/Nutrients.h"
#include "overrides/DerivationTrace.h"
#include "overrides/LaneStrokes.h"
#include "overrides/NutrientTree.h"
#include "overrides/OverrideEditing.h"
#include "overrides/PresenceCodes.h"
#include "session/DBClass.h"
#include "ui/controls/ListBoxEx.h"
#include "ui/grid/widgets/FlexArrayFunctions.h"
#include "ui/grid/widgets/GridView.h"

#include <QPainter>
#include <QPolygon>

namespace {

using namespace NutrientTree;

// The grid's Result cells as the trace reads and writes them.
class GridLaneCells : public LaneCells {
public:
    // Keeps a reference only, so the model must outlive the adapter; the callers here build one on
    // the stack for a single call.
    explicit GridLaneCells(GridModel &model) : model_(model) {}
    int32_t rowCount() const override { return model_.Rows(); }
    int32_t rowData(int32_t row) const override
    {
        // A row whose data is no number reads as a category, so the trace does not take it for a
        // nutrient.
        const Variant data = model_.RowData(row);
        return data.IsNumeric() ? data.ToInt32() : CategoryRowData;
    }
    QVector<int32_t> marks(int32_t row) const override
    {
        const Variant data = model_.CellData(row, ColResult);
        QVector<int32_t> out;
        // Marks are kept as an array of Long in the Result cell's data; anything else there, an
        // empty Variant included, reads as no marks.
        if (!data.IsArray() || data.Array().ElementType() != VarType::Long)
            return out;
        const VariantArray &a = data.Array();
        for (int32_t i = a.LBound(); i <= a.UBound(); ++i)
            out << a.At(i).ToInt32();
        return out;
    }
    void setMarks(int32_t row, const QVector<int32_t> &marks) override
    {
        // No marks means an empty Variant rather than an empty array, so marks() and drawCell see
        // the cell as it was before any trace.
        if (marks.isEmpty()) {
            model_.SetCellData(row, ColResult, Variant());
            return;
        }
        // The upper bound is inclusive: three marks give an array from 0 to 2.
        VariantArray a(VarType::Long, 0, int32_t(marks.size()) - 1);
        for (int32_t i = 0; i < marks.size(); ++i)
            a.Set(i, Variant(marks[i]));
        model_.SetCellData(row, ColResult, Variant(std::move(a)));
    }
    void setOverrideBold(int32_t row) override { model_.SetCellFontBold(row, ColOverride, true); }

private:
    GridModel &model_;
};

// Gives the nutrient id held in the row's data, or CategoryRowData when that is not numeric. The
// handlers below take a negative id to mean "no nutrient on this row" and test for it before they
// touch the set or the catalogue.
int32_t RowId(const GridModel &model, int32_t row)
{
    const Variant data = model.RowData(row);
    return data.IsNumeric() ? data.ToInt32() : CategoryRowData;
}

} // namespace

// ---- The tree

void Overrides::restoreWidths()
{
    ::DBClass *session = DocDBClass();
    if (!session)
        return;
    GridModel *model = grid_->Model();
    for (int32_t c = 0; c < model->Cols(); ++c) {
        // The present width is handed over as the default, so a column with nothing saved keeps
        // the width it has.
        const int32_t width = session->GetUserSettingLong(WidthsSection, WidthKey(c), model->ColWidth(c));
        model->SetColWidth(c, width);
    }
}

// Saves all columns, not just the one dragged, under the keys that restoreWidths and
// BuildNutrientTree read back.
void Overrides::afterUserResize()
{
    ::DBClass *session = DocDBClass();
    if (!session)
        return;
    GridModel *model = grid_->Model();
    for (int32_t c = 0; c < model->Cols(); ++c)
        session->SaveUserSetting(WidthsSection, WidthKey(c), model->ColWidth(c));
}

// Looks each row's fold up by its id and name instead of its position, so a fold finds its row
// again after a rebuild has moved the rows. Row 0, the header, is skipped.
void Overrides::restoreFolds()
{
    ::DBClass *session = DocDBClass();
    if (!session)
        return;
    GridModel *model = grid_->Model();
    for (int32_t r = 1; r < model->Rows(); ++r) {
        TreeRow row;
        row.rowData = RowId(*model, r);
        row.name = model->TextMatrix(r, ColName);
        // Zero is the default and stands for nothing saved: such a row stays as it was built.
        const int16_t stored = int16_t(session->GetUserSettingLong(FoldSection, FoldKey(row), 0));
        if (stored == 0)
            continue;
        const int16_t wanted = FoldedFromStored(stored) ? GridCodes::OutlineCollapsed : GridCodes::OutlineExpanded;
        if (model->IsCollapsed(r) != wanted)
            model->SetIsCollapsed(r, wanted);
    }
}

// Saves the new state under the same key that restoreFolds builds, then places the pickers again,
// since folding shifts the rows under them.
void Overrides::afterCollapse(int32_t row, int16_t state)
{
    // While BuildNutrientTree puts the folds back, a collapse is not the user's doing: it is
    // neither saved again nor allowed to move the pickers.
    if (restoringFolds_)
        return;
    if (::DBClass *session = DocDBClass()) {
        GridModel *model = grid_->Model();
        TreeRow key;
        key.rowData = RowId(*model, row);
        key.name = model->TextMatrix(row, ColName);
        session->SaveUserSetting(FoldSection, FoldKey(key), int32_t(state));
    }
    PlacePickers();
}

// Empties the grid down to its header and writes it anew from the catalogue and the override set,
// then puts back widths, folds and scroll position. The Default and Result cells of nutrient rows
// are not written here.
void Overrides::BuildNutrientTree()
{
    GridModel *model = grid_->Model();
    // Read before the row count drops to 1, which loses the scroll position; -1 records that there
    // were no rows below the header.
    const int32_t oldTop = model->Rows() > 1 ? grid_->TopRow() : -1;
    // Redraw stays off until the rows and folds are in place. Any way out of this method has to
    // turn it on again, as the early return below does.
    vsFlexArrayFunctions::SetRedraw(*grid_, false);
    model->SetRows(1);
    model->SetFixedRows(1);
    model->SetCols(ColumnCount);
    restoreWidths();
    // These three replace whatever restoreWidths set. They last only when there is no catalogue,
    // because the widths from WidthsAfterBuild are later set on all columns.
    model->SetColWidth(ColHidden, 0);
    model->SetColWidth(ColNote, 10);
    model->SetColWidth(ColName, 2500);
    grid_->SetExtendLastCol(true);
    model->SetOutlineBar(5);
    model->SetOutlineCol(ColName);

    const std::array<QString, ColumnCount> headers = HeaderTexts(MainModule::IsMenuvo());
    for (int32_t c = 0; c < ColumnCount; ++c)
        model->SetTextMatrix(0, c, headers[size_t(c)]);
    for (int32_t c : {ColDefault, ColOverride, ColResult})
        model->SetColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    model->SetColAlignment(ColNote, Qt::AlignLeft | Qt::AlignVCenter);

    const std::shared_ptr<::Nutrients> catalogue = DocNutrients();
    if (!catalogue) {
        model->SetColHidden(ColUnit, true);
        vsFlexArrayFunctions::SetRedraw(*grid_, true);
        return;
    }
    categories_->Clear();
    const Tree tree = NutrientTree::BuildNutrientTree(catalogue.get(), set_);
    // One row more than the tree has, for the header: tree row 0 goes to grid row 1, and so on.
    model->SetRows(int32_t(tree.rows.size()) + 1);
    int32_t headerHeight = model->RowHeight(0);
    // Zero or less means the model holds no height for the header, so the drawn height is measured
    // and turned from pixels into twips, the unit SetRowHeight is given below.
    if (headerHeight <= 0)
        headerHeight = int32_t(std::lround(grid_->PixelsToTwipsY(grid_->RowHeightPixels(0))));
    const QColor categoryColour = QColor::fromRgb(QRgb(CategoryTextColour | 0xFF000000u));
    for (size_t i = 0; i < tree.rows.size(); ++i) {
        const TreeRow &row = tree.rows[i];
        const int32_t r = int32_t(i) + 1;
        model->SetRowData(r, Variant(row.rowData));
        model->SetTextMatrix(r, ColName, row.name);
        model->SetRowOutlineLevel(r, row.level);
        // Nutrient rows are marked as well as categories, so both kinds take part in the outline
        // at the level set above.
        model->SetIsSubtotal(r, true);
        if (row.IsCategory()) {
            model->SetCellFontBold(r, ColName, true);
            model->SetCellForeColor(r, ColName, categoryColour);
            model->SetRowHeight(r, CategoryRowHeight(headerHeight));
        } else {
            model->SetTextMatrix(r, ColUnit, row.unit);
            model->SetTextMatrix(r, ColOverride, row.overrideText);
            model->SetTextMatrix(r, ColNote, row.note);
            model->SetRowHeight(r, headerHeight);
        }
    }
    for (const QString &category : tree.categories)
        categories_->AddItem(category);

    // -1 means "nothing saved". With no session the whole array stays at -1, so WidthsAfterBuild
    // can tell a saved width from none in either case.
    std::array<int32_t, ColumnCount> saved;
    saved.fill(-1);
    if (::DBClass *session = DocDBClass())
        for (int32_t c = 0; c < ColumnCount; ++c)
            saved[size_t(c)] = session->GetUserSettingLong(WidthsSection, WidthKey(c), -1);
    const std::array<int32_t, ColumnCount> widths = WidthsAfterBuild(saved);
    for (int32_t c = 0; c < ColumnCount; ++c)
        model->SetColWidth(c, widths[size_t(c)]);
    model->SetColHidden(ColUnit, true);
    grid_->SetExtendLastCol(true);

    // The flag has to enclose the call: afterCollapse tests it to tell these changes from the
    // user's.
    restoringFolds_ = true;
    restoreFolds();
    restoringFolds_ = false;
    vsFlexArrayFunctions::SetRedraw(*grid_, true);

    // The range starts at row 1, so it needs at least one row below the header; the other colour
    // schemes get no shading from here.
    if (GridColourScheme::Current() == 0 && model->Rows() > 1) {
        const QColor shade = QColor::fromRgb(QRgb(ShadeColour | 0xFF000000u));
        for (int32_t c = 1; c < ColumnCount; ++c)
            if (IsShadedColumn(c))
                model->SetRangeBackColor(1, c, model->Rows() - 1, c, shade);
    }
    // RestoredTopRow weighs the old position against the new row count, which may be smaller. A
    // result of 0 or less leaves the scrolling alone.
    const int32_t top = RestoredTopRow(oldTop, model->Rows());
    if (top > 0)
        grid_->SetTopRow(top);
}

// ---- Editing

void Overrides::beforeEdit(int32_t row, int32_t col, bool &cancel)
{
    // The row is checked before its data is read; the header and rows out of range count as
    // categories.
    const int32_t id = row > 0 && row < grid_->Model()->Rows() ? RowId(*grid_->Model(), row) : CategoryRowData;
    // Cancel is only ever raised, never lowered, so a refusal made before this handler stands.
    if (!OverrideEditing::CanEdit(row, col, id, IsCodeRow(row)))
        cancel = true;
}

// Setting the key to 0 drops the character. The text typed so far goes along, so a key can be
// judged by what already stands in the editor.
void Overrides::keyPressEdit(int32_t row, int32_t col, int &keyAscii)
{
    if (!OverrideEditing::KeyAllowed(col, int16_t(keyAscii), grid_->EditText(), IsCodeRow(row)))
        keyAscii = 0;
}

void Overrides::keyDownEdit(int32_t row, int32_t col, int &keyCode, int shift)
{
    (void)shift;
    // The grid ends an Escape edit without AfterEdit: the bold goes here.
    if (keyCode == 27)
        grid_->Model()->SetCellFontBold(row, col, false);
}

// Takes the finished text of an Override or Note cell into the set, marks the set as changed and
// recalculates. Text in any other column changes nothing but the cell's bold.
void Overrides::afterEdit(int32_t row, int32_t col)
{
    GridModel *model = grid_->Model();
    // Done before the checks below, so the bold goes even when nothing is stored.
    model->SetCellFontBold(row, col, false);
    const int32_t id = RowId(*model, row);
    if (id < 0)
        return;
    const QString text = model->TextMatrix(row, col);
    if (col == ColOverride) {
        const OverrideEditing::TypedValue typed = OverrideEditing::ReadTyped(text);
        // The value goes to the set in either case; keepText decides only whether the typed text
        // may stay in the cell.
        setNutrientValue(id, -1, typed.value);
        if (!typed.keepText)
            model->SetTextMatrix(row, col, QString());
    } else if (col == ColNote) {
        setNutrientNote(id, text);
    } else {
        // Leaves before the dirty flag and the recalculation, as nothing was stored.
        return;
    }
    set_.setDirty(true);
    RecalcBoundGrids();
}

// Handles Delete, Enter and the presence-code letters while no editor is open. A key set to 0 here
// goes no further; the others are left for the grid.
void Overrides::gridKeyDown(int &keyCode, int shift)
{
    if (shift & (2 | 4))
        return;
    GridModel *model = grid_->Model();
    const int32_t row = model->Row();
    const int32_t col = model->Col();
    if (keyCode == 46) {
        const int32_t id = row > 0 ? RowId(*model, row) : CategoryRowData;
        // Delete clears one cell at a time and only in the two columns the user can fill. A larger
        // selection, a category row or another column is left as it is.
        if (vsFlexArrayFunctions::IsSingleCellSelected(*grid_) && id >= 0 && (col == ColOverride || col == ColNote)) {
            // -32 is the value stored for a deleted override, and the one CodeRowsOf gives rows
            // that have no nutrient. A note is cleared with an empty string.
            if (col == ColOverride)
                setNutrientValue(id, -1, -32);
            else
                setNutrientNote(id, QString());
            model->SetTextMatrix(row, col, QString());
            set_.setDirty(true);
            RecalcBoundGrids();
        }
        // Delete is swallowed even when nothing was cleared, so the grid does not act on it in its
        // own way.
        keyCode = 0;
        return;
    }
    if (keyCode == 13) {
        if (OverrideEditing::EnterMovesDown(row, model->Rows()))
            model->SetRow(row + 1);
        return;
    }
    // Swallowed only if a code was really stored; otherwise the letter goes on to the grid like
    // any other key.
    if (codeLetter(keyCode, shift))
        keyCode = 0;
}

// Runs on each move of the cursor: landing on a derived nutrient may start a new trace, and the
// pickers follow the cursor whether or not it does.
void Overrides::rowColChange()
{
    GridModel *model = grid_->Model();
    const int32_t row = model->Row();
    const int32_t id = row > 0 && row < model->Rows() ? RowId(*model, row) : CategoryRowData;
    // The order of the tests matters: IsDerived is asked only when there is an analysis and the
    // row has a nutrient id.
    if (DerivationTrace::StartsTrace(row, model->Col(), id, current_ != nullptr, current_ && id >= 0 && current_->IsDerived(id)))
        TraceDerivation(id, true, true);
    PlacePickers();
}

void Overrides::ClearLaneMarks()
{
    GridLaneCells cells(*grid_->Model());
    // Clearing follows no derivation, so the trace gets a callback that returns an empty list for
    // any nutrient.
    DerivationTrace trace(cells, [](int32_t) { return NutListRef(); });
    trace.ClearLaneMarks();
}

// Walks from one nutrient through the lists of the current analysis and leaves its marks in the
// Result cells, where drawCell picks them up at the next paint. Without an analysis each list is
// empty.
void Overrides::TraceDerivation(int32_t id, bool reset, bool towardSources)
{
    GridLaneCells cells(*grid_->Model());
    // The callback holds its own shared pointer, so the analysis lives until the trace is done
    // even if current_ is replaced meanwhile.
    const std::shared_ptr<Composition> analysis = current_;
    DerivationTrace trace(cells, [analysis](int32_t nutrient) {
        return analysis ? analysis->NutList(nutrient) : NutListRef();
    });
    trace.TraceDerivation(id, reset, towardSources);
    traceDepth_ = trace.depth();
}

// Paints the trace over a Result cell. Marks say which lanes pass through the row, StrokesFor
// turns them into strokes within the cell, and the loop draws these by kind.
void Overrides::drawCell(QPainter *painter, int32_t row, int32_t col, int left, int top, int right, int bottom)
{
    if (col != ColResult || !painter)
        return;
    GridLaneCells cells(*grid_->Model());
    const QVector<int32_t> marks = cells.marks(row);
    if (marks.isEmpty())
        return;
    const int32_t id = RowId(*grid_->Model(), row);
    DocumentControl *doc = DocControl();
    std::shared_ptr<Composition> analysis;
    // Read from the document's live analysis, not from current_, which the trace uses. With no
    // document or analysis the row counts as not derived.
    if (doc && doc->Doc())
        analysis = doc->Doc()->LiveAnalysis();
    const bool derived = analysis && id >= 0 && analysis->IsDerived(id);
    // Pen, brush and hints change below, and the grid goes on using the same painter; the restore
    // at the end must stay paired with this.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    for (const LaneStroke &s : LaneStrokes::StrokesFor(marks, left, top, right, bottom, derived)) {
        const QColor colour = QColor::fromRgb(QRgb(s.colour | 0xFF000000u));
        switch (s.kind) {
        case LaneStroke::Band:
            // A band is one pixel wide and y2 lies just outside it: from 0 to 17 it fills pixel
            // rows 0 to 16, because a QRect made of two points includes both.
            painter->fillRect(QRect(QPoint(s.x1, s.y1), QPoint(s.x1, s.y2 - 1)), colour);
            break;
        case LaneStroke::Line:
            painter->setPen(QPen(colour, 1));
            // The right end is exclusive too: x1 10 and x2 20 draw pixels 10 to 19.
            painter->drawLine(s.x1, s.y1, s.x2 - 1, s.y1);
            break;
        case LaneStroke::Triangle: {
            // The head points right from the middle of the stroke: y1 0 and y2 20 give 10, with
            // corners at heights 7, 10 and 13.
            const int mid = (s.y1 + s.y2) / 2;
            QPolygon head;
            head << QPoint(s.x1, mid - 3) << QPoint(s.x1 + 6, mid) << QPoint(s.x1, mid + 3);
            painter->setPen(Qt::NoPen);
            painter->setBrush(colour);
            painter->drawPolygon(head);
            break;
        }
        }
    }
    painter->restore();
}

// ---- Presence codes

int32_t Overrides::nutrientDataType(int32_t id)
{
    const std::shared_ptr<::Nutrients> catalogue = DocNutrients();
    // A nutrient the catalogue does not know is treated as a plain amount, so no letters or
    // pickers are offered for it.
    if (!catalogue || id < 0 || !catalogue->Exists2(id))
        return PresenceCodes::Amount;
    const NutrientRef nutrient = catalogue->Item2(id);
    return nutrient ? nutrient->DataType : PresenceCodes::Amount;
}

// True for a nutrient of any type but Amount. The row may be any number: callers pass the cursor's
// row unchecked, so the range is tested first.
bool Overrides::IsCodeRow(int32_t row)
{
    GridModel *model = grid_->Model();
    if (row < 0 || row >= model->Rows())
        return false;
    const int32_t id = RowId(*model, row);
    if (id < 0)
        return false;
    const std::shared_ptr<::Nutrients> catalogue = DocNutrients();
    if (!catalogue || !catalogue->Exists2(id))
        return false;
    const NutrientRef nutrient = catalogue->Item2(id);
    return nutrient && nutrient->DataType != PresenceCodes::Amount;
}

// Stores the code that a letter stands for and moves on one row. False means that nothing was done
// and the key is still the grid's to handle.
bool Overrides::codeLetter(int keyCode, int shift)
{
    if (shift & (2 | 4) || keyCode == 32)
        return false;
    GridModel *model = grid_->Model();
    const int32_t row = model->Row();
    if (model->Col() != ColOverride || row <= 0)
        return false;
    const int32_t id = RowId(*model, row);
    if (id < 0)
        return false;
    const int32_t type = nutrientDataType(id);
    // keyCode names the key, not the character, so comparing with capitals covers small letters as
    // well.
    if (!PresenceCodes::IsCodeType(type) || keyCode < 'A' || keyCode > 'Z')
        return false;
    const QChar letter = QChar(char16_t(keyCode));
    // A letter may have a code for one type and none for another; without one the key is handed
    // back.
    const std::optional<NutVal> code = PresenceCodes::CodeForLetter(type, letter);
    if (!code)
        return false;
    storeCode(row, *code);
    if (PresenceCodes::LetterHidesPickers(letter))
        HidePickers();
    // Moving comes after storing, and the move itself brings rowColChange, which places the
    // pickers for the new row.
    vsFlexArrayFunctions::MoveNextRow(*grid_);
    set_.setDirty(true);
    RecalcBoundGrids();
    return true;
}

// Writes the code to the set and then fills the cell from what the set returns, so the cell shows
// the value held. Marking the set dirty and recalculating are left to the caller, which lets
// setAllergensToNo store many rows and recalculate once.
void Overrides::storeCode(int32_t row, NutVal code)
{
    GridModel *model = grid_->Model();
    const int32_t id = RowId(*model, row);
    setNutrientValue(id, -1, code);
    model->SetTextMatrix(row, ColOverride, OverrideValues::OverrideText(set_.NutrientValue(id, -1)));
}

void Overrides::HidePickers()
{
    // The pointers are tested because build() puts its event filter on the grid before it makes
    // the pickers.
    for (CodePicker *picker : {yesNoLFTip_, yesNoTip_, noYesTip_})
        if (picker)
            picker->hide();
}

// Shows the picker that suits the cursor's nutrient beside its Override cell, or hides all three.
// Cursor moves, focus, folds and layout changes all call it, so it works everything out afresh
// each time.
void Overrides::PlacePickers()
{
    if (!yesNoLFTip_)
        return;
    GridModel *model = grid_->Model();
    const int32_t row = model->Row();
    const std::shared_ptr<::Nutrients> catalogue = DocNutrients();
    const int32_t id = row > 0 && row < model->Rows() ? RowId(*model, row) : CategoryRowData;
    const int32_t type = id >= 0 ? nutrientDataType(id) : PresenceCodes::Amount;
    // All of this must hold: the cursor in the Override column of a visible row, the grid focused,
    // and a catalogue nutrient with a code type. If one fails, no picker shows.
    if (model->Col() != ColOverride || row <= 0 || !gridHasFocus_ || !catalogue || id < 0 ||
        !PresenceCodes::IsCodeType(type) || !grid_->RowIsVisible(row)) {
        HidePickers();
        return;
    }
    setAllergensToNoCmd_->setEnabled(HasUnknownAllergen());
    const PresenceCodes::Picker wanted = PresenceCodes::PickerFor(type);
    // The order must match PresenceCodes::Picker: the value is used as an index here, and
    // optionClicked turns the index back into a value.
    const QList<CodePicker *> pickers{yesNoLFTip_, yesNoTip_, noYesTip_};
    const QRect cell = grid_->CellRectPixels(row, ColResult);
    // The cell is measured within the grid's viewport, but the pickers are children of the pane,
    // so the point is moved to the pane's coordinates.
    const QPoint cellInPane = grid_->viewport()->mapTo(this, cell.topLeft());
    for (int i = 0; i < pickers.size(); ++i) {
        CodePicker *picker = pickers[i];
        picker->setVisible(i == wanted);
        picker->raise();
        const PresenceCodes::PickerPlace place =
            PresenceCodes::PlacePicker(0, 0, cellInPane.x(), cellInPane.y(), cell.height(), picker->height(), height());
        picker->move(place.left, place.top);
        picker->Shade(model->Text(), -1);
    }
}

void Overrides::optionClicked(CodePicker *picker, int index)
{
    const QList<CodePicker *> pickers{yesNoLFTip_, yesNoTip_, noYesTip_};
    const auto which = PresenceCodes::Picker(pickers.indexOf(picker));
    GridModel *model = grid_->Model();
    const int32_t row = model->Row();
    // The cursor may have come to rest on the header or a category, and neither can hold a code.
    if (index >= 0 && index < picker->Options().size() && row > 0 && RowId(*model, row) >= 0) {
        const std::optional<NutVal> code =
            PresenceCodes::CodeForOption(which, picker->Options()[index]->property("Tag").toString());
        if (code)
            storeCode(row, *code);
    }
    set_.setDirty(true);
    RecalcBoundGrids();
    picker->Shade(model->Text(), index);
}

namespace {

// Takes a snapshot of the rows for the allergen checks. Categories are kept as entries, so that
// entry i is always grid row i + 1.
std::vector<PresenceCodes::CodeRow> CodeRowsOf(GridModel &model, const ::Nutrients *catalogue, const OverrideSet &set)
{
    std::vector<PresenceCodes::CodeRow> rows;
    for (int32_t r = 1; r < model.Rows(); ++r) {
        PresenceCodes::CodeRow row;
        row.rowData = RowId(model, r);
        if (row.rowData >= 0 && catalogue && catalogue->Exists2(row.rowData))
            if (const NutrientRef nutrient = catalogue->Item2(row.rowData))
                row.isAllergen = nutrient->IsAllergen;
        row.overrideText = model.TextMatrix(r, ColOverride);
        row.held = row.rowData >= 0 ? NutVal(set.NutrientValue(row.rowData, -1)) : NutVal(-32);
        rows.push_back(row);
    }
    return rows;
}

} // namespace

bool Overrides::HasUnknownAllergen()
{
    const std::shared_ptr<::Nutrients> catalogue = DocNutrients();
    return PresenceCodes::HasUnknownAllergen(CodeRowsOf(*grid_->Model(), catalogue.get(), set_));
}

void Overrides::setAllergensToNo()
{
    const std::shared_ptr<::Nutrients> catalogue = DocNutrients();
    GridModel *model = grid_->Model();
    for (size_t index : PresenceCodes::RowsToSetNo(CodeRowsOf(*model, catalogue.get(), set_))) {
        // Undoes the offset of CodeRowsOf: entry 0 is grid row 1.
        const int32_t row = int32_t(index) + 1;
        storeCode(row, PresenceCodes::No);
        set_.setDirty(true);
    }
    // Asked again after the changes, so the button goes grey once no unknown allergen is left.
    setAllergensToNoCmd_->setEnabled(HasUnknownAllergen());
    RecalcBoundGrids();
}

// ---- Stress-test entries

namespace {

// The two parts are joined as text: 57 and 8 give "57.8", 57 and 42 give "57.42".
QString RandomAmount()
{
    return QString::number(GlobalX::RandomUpTo(200)) + QStringLiteral(".") + QString::number(GlobalX::RandomUpTo(100));
}

} // namespace

// Goes down the Override column and types a fitting random entry in each row through the same keys
// a user would press, so that the handlers above are exercised too.
void Overrides::TestModify()
{
    guarded(QStringLiteral("TestModify"), [&] {
        GridModel *model = grid_->Model();
        if (model->Rows() < 2)
            return;
        model->Select(1, ColOverride, 1, ColOverride);
        for (int32_t step = 0; step < model->Rows() + 1; ++step) {
            grid_->setFocus();
            // Read from the cursor in each step, because the keys sent before have moved it; step
            // only limits the number of rounds.
            const int32_t id = RowId(*model, model->Row());
            QString keys;
            if (id < 0) {
                keys = QStringLiteral("{DOWN}");
            } else {
                switch (nutrientDataType(id)) {
                case PresenceCodes::Amount: keys = RandomAmount() + QStringLiteral("{DOWN}"); break;
                case PresenceCodes::YesNo:
                case PresenceCodes::Suitability:
                    // No {DOWN} follows a letter: codeLetter moves to the next row itself, and a
                    // second move would skip one.
                    keys = GlobalX::RandomUpTo(1) != 0 ? QStringLiteral("Y") : QStringLiteral("N");
                    break;
                case PresenceCodes::Presence: {
                    static const QStringList letters{QStringLiteral("N"), QStringLiteral("Y"), QStringLiteral("F"),
                                                     QStringLiteral("L")};
                    // The clamp keeps the index within the four letters whatever the random call
                    // returns.
                    keys = letters.at(std::clamp(GlobalX::RandomUpTo(3), 0, 3));
                    break;
                }
                default: break;
                }
            }
            if (!keys.isEmpty())
                Publics::Sendkeys2(keys, grid_);
            grid_->setFocus();
        }
    });
}

void Overrides::TestModifyQuick()
{
    guarded(QStringLiteral("TestModifyQuick"), [&] {
        GridModel *model = grid_->Model();
        if (model->Rows() < 2)
            return;
        if (!DebugMod::StressTestRunning)
            return;
        // The first entry goes to the Unit column, which afterEdit does not store; the second
        // sends letters to the Override column, where an amount would be usual.
        model->Select(1, NutrientTree::ColUnit, 1, NutrientTree::ColUnit);
        grid_->setFocus();
        Publics::Sendkeys2(RandomAmount() + QStringLiteral("{DOWN}"), grid_);
        // Asked again between the entries, so a run that ended during the first sends no more
        // keys.
        if (!DebugMod::StressTestRunning)
            return;
        model->Select(1, ColOverride, 1, ColOverride);
        grid_->setFocus();
        Publics::Sendkeys2(GlobalX::RandomLetters(10) + QStringLiteral("{DOWN}"), grid_);
    });
}
