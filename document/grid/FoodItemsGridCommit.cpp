// Committing a cell edit: the in-cell editor's text turned into the cell's value
// by the rules of its column, under one undo step, with what follows from it
// (an own row for a typed day or time, the food key, the row's calculation, the
// row-kind marker), then the editor closed, the outline rebuilt and Change raised
// once. The small members beside it: joining and splitting quantities, inserting
// a row with an undo step and the review flags of a meal.
#include "document/grid/FoodItemsGridEditor.h"

#include "common/TextConversions.h"
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "datasources/RecipeInfoClass.h"
#include "datasources/Server.h"
#include "dbcontrol/DBCC.h"
#include "dbcontrol/Importers.h"
#include "document/widgets/DocumentControl.h"
#include "document/grid/FooditemsArrayCore.h"
#include "session/DBClass.h"
#include "ui/grid/GridModel.h"
#include "values/NutValText.h"

#include <QSignalBlocker>

namespace {

using Col = FoodItemsGridCore::Column;

const QString kTyping = QStringLiteral("Typing");

// The interview's flag bits a commit touches.
constexpr int32_t BeforeMealQuestion = 1;
constexpr int32_t MealReviewDue = 2;
constexpr int32_t AfterLastMealQuestion = 4;
constexpr int32_t BrandProbe = 512;
constexpr int32_t HowMadeProbe = 4096;
constexpr int32_t AdditionsProbe = 8192;
constexpr int32_t TimePending = 16384;
constexpr int32_t AnythingElseProbe = 32768;
// The recall step of the detail probes; a commit never leaves a later one.
constexpr int32_t DetailProbePass = 4096;

bool startsWithSign(const QString &text)
{
    return text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'));
}

} // namespace

void FoodItemsGridEditor::CommitCellEdit(bool cancel)
{
    CommitCellEdit(&cancel);
}

void FoodItemsGridEditor::CommitCellEdit(bool *Cancel)
{
    if (!mIsEditing)
        return;
    bool cancel = Cancel ? *Cancel : false;
    FocusGrid();
    bool recalculate = false;
    try {
        writeEditedCell(cancel, recalculate);
    } catch (...) {
        // The editor closes before the error goes on: left open, no cell could
        // be edited again, and every later command (the save too) would commit
        // first and meet the same error. What was written stays under its step.
        try {
            closeCommit(recalculate);
        } catch (...) {
            // The first error is the one the caller hears of.
        }
        if (Cancel)
            *Cancel = cancel;
        throw;
    }
    if (Cancel)
        *Cancel = cancel;
    closeCommit(recalculate);
}

void FoodItemsGridEditor::writeEditedCell(bool &cancel, bool &recalculate)
{
    FooditemsArrayCore &grid = mGrid;
    const int32_t row = mEditRow;
    const int32_t col = mEditCol;
    // TAB, CR and LF would split the row texts the clipboard and the store join.
    const QString typed = GlobalX::CellTextWithoutSeparators(EditBox().Text());
    const QString trimmed = typed.trimmed();

    if (row == 0) {
        saveStep(kTyping);
        grid.SetHeaderText(col, trimmed);
        markModified();
        return;
    }

    switch (col) {
    case Col::Day:
    case Col::Time: {
        saveStep(col == Col::Day ? QStringLiteral("Day Change") : QStringLiteral("Time Change"));
        // A day or time typed on a food row gets a row of its own above the food;
        // leaving the cell empty adds no empty row.
        if (!trimmed.isEmpty() && rowHoldsAFood(row))
            insertRowQuietly(row);
        Cells().SetTextMatrix(row, col, trimmed);
        updateRowOutlineQuietly(row);
        markModified();
        cancel = false;
        recalculate = true;
        return;
    }
    case Col::Meal: {
        saveStep(QStringLiteral("Meal Change"));
        const QString previous = row > 1 ? grid.FindMealName(row - 1) : QString();
        if (!trimmed.isEmpty() && rowHoldsAFood(row))
            insertRowQuietly(row);
        const bool interview = grid.IsInterviewMode();
        const QString old = Cells().TextMatrix(row, col);
        Cells().SetTextMatrix(row, col, interview ? FooditemsArrayCore::FormatTimeText(trimmed, previous) : trimmed);
        const QString written = Cells().TextMatrix(row, col);
        if (interview && !FooditemsArrayCore::SameCellText(written, old)) {
            if (written.isEmpty())
                SetRowFlags(row, 0);
            else
                SetRowFlags(row, GetRowFlags(row) | BeforeMealQuestion | (grid.RecallPass() < 1024 ? TimePending : 0));
            if (row + 1 < grid.RowCount() && !grid.QuickCode(row + 1).isEmpty())
                SetTimeConfirmed(row + 1, true);
            const int32_t nextMeal = grid.FindNextMealRow(row);
            if (nextMeal != -1)
                ChangeRowFlags(nextMeal, BeforeMealQuestion, true);
        }
        updateRowOutlineQuietly(row);
        grid.SetRecallRunning(false);
        const int32_t parent = grid.ParentFoodRow(row);
        if (parent != -1)
            SetRowFlagsSign(parent, false);
        if (interview) {
            // Several meals typed at once, one header row each.
            QString names = written;
            names = GlobalX::ReplaceUntilStable(names, QStringLiteral(";"), QStringLiteral(","));
            names = GlobalX::ReplaceUntilStable(names, QStringLiteral(",,"), QStringLiteral(","));
            const QStringList parts = SplitNonEmpty(names, QStringLiteral(","));
            if (names.contains(QLatin1Char(',')) && !parts.isEmpty()) {
                mIsEditing = false;
                auto markMeal = [&](const QString &part) {
                    Cells().SetTextMatrix(row, col, FooditemsArrayCore::FormatTimeText(part.trimmed(), QString()));
                    SetTimeConfirmed(row, true);
                    if (row + 1 < grid.RowCount())
                        SetTimeConfirmed(row + 1, true);
                    SetRowFlags(row, BeforeMealQuestion);
                };
                markMeal(parts.last());
                CopyRowsToClipboard(row, row + 1);
                for (qsizetype i = parts.size() - 2; i >= 0; --i) {
                    PasteRows(false);
                    markMeal(parts.at(i));
                }
            }
        }
        markModified();
        cancel = false;
        recalculate = true;
        return;
    }
    case Col::Description: {
        saveStep(kTyping);
        const QString old = grid.FoodDescription(row);
        markModified();
        grid.SetFoodDescription(row, descriptionWithMarker(trimmed, old, row));
        cancel = false;
        grid.SetRecallRunning(false);
        const int32_t parent = grid.ParentFoodRow(row);
        if (parent != -1)
            SetRowFlagsSign(parent, false);
        if (grid.RecallPass() < 1024 || row == 1 || grid.RowIsEmpty3(row - 1))
            SetTimeConfirmed(row, false);
        else
            SetTimeConfirmed(row, IsTimeConfirmed(row - 1));
        return;
    }
    case Col::Food: {
        if (cancel)
            return;
        saveStep(kTyping);
        const bool hadName = !grid.FoodName(row).isEmpty();
        QString name = typed;
        QString key;
        if (!mTypedFoodOnly && FoodList().Visible() && FoodList().ListIndex() >= 1) {
            const QString chosenKey = FoodList().foodid();
            // A "New ..." entry names no food until its document is made: the
            // text typed stands then, as when no entry is chosen.
            if (!chosenKey.isEmpty() || !FoodList().IsWizardSelected()) {
                name = GlobalX::CellTextWithoutSeparators(FoodList().value()).trimmed();
                key = chosenKey;
            }
        }
        // The key goes in with the name: should the local copy below fail, the
        // row names the food it shows.
        grid.SetFoodName(row, name);
        grid.Setfoodid(row, key);
        cancel = false;
        recalculate = hadName;
        DBCC *db = grid.DB();
        if (DBCC::IsDataSourceFoodKey(key) && db && db->DBClass() && db->DBClass()->IsCreateLocalDocsFromFoods()) {
            int32_t localId = 0;
            if (CreateMappedLocalFood(key, name + QStringLiteral(" *"), localId)) {
                key = QString::number(localId);
                grid.Setfoodid(row, key);
            }
        }
        grid.ClearRowMarker(row);
        CloseCellPopups();
        markModified();
        if (DebugMod::DeveloperMode)
            expandRecipe(row, key);
        setFoodQuestionFlags(row, key);
        calcRowNow(row);
        return;
    }
    case Col::Quantity: {
        // Leaving the cell by any route keeps a quantity the user typed, as
        // Enter or a save stores it: dropped, the row would weigh nothing with
        // no word of why. A text left as the cell holds it, or emptied, keeps
        // the cell as it was.
        if (cancel && (trimmed.isEmpty() || trimmed == grid.FoodQty(row)))
            return;
        saveStep(kTyping);
        if (trimmed.startsWith(QLatin1Char('=')) || trimmed.startsWith(QLatin1Char('+'))) {
            grid.SetFoodQty(row, trimmed);
        } else {
            const CalcFunctions::TypedQuantity quantity = CalcFunctions::ReadTypedQuantity(typed);
            const QString listMeasure = MeasuresList().Measure();
            grid.SetFoodQty(row,
                            JoinQuantity(quantity.number, listMeasure.isEmpty() ? quantity.measure : listMeasure));
            if (DBCC *db = grid.DB())
                db->SaveUserSetting(QStringLiteral("FIA"), QStringLiteral("LastMeasure"), Variant(listMeasure));
        }
        markModified();
        cancel = false;
        recalculate = true;
        // Only the percentages that mean all or nothing show a check box.
        const QString stored = Cells().TextMatrix(row, col);
        const int16_t check = stored == QLatin1String("100%") ? GridCodes::Checked
                              : stored == QLatin1String("0%") ? GridCodes::Unchecked
                                                              : GridCodes::NoCheckbox;
        if (Cells().CellChecked(row, col) != check)
            Cells().SetCellChecked(row, col, check);
        if (DBCC::IsDataSourceFoodKey(grid.foodid(row))) {
            calcRowNow(row);
        } else if (row < int32_t(grid.RowCompositions.size())) {
            // A document's row is left to the recalculation pass.
            grid.RowCompositions[size_t(row)].reset();
            grid.UpdateNutrientCell(row);
        }
        return;
    }
    case Col::Freq: {
        if (cancel)
            return;
        saveStep(kTyping);
        markModified();
        grid.SetFoodFreq(row, frequencyText(trimmed));
        cancel = false;
        recalculate = true;
        calcRowNow(row);
        return;
    }
    default:
        // The Note and the hidden columns keep the text as typed.
        saveStep(kTyping);
        markModified();
        Cells().SetTextMatrix(row, col, typed);
        cancel = false;
        return;
    }
}

void FoodItemsGridEditor::closeCommit(bool recalculate)
{
    FooditemsArrayCore &grid = mGrid;
    mIsEditing = false;
    CloseCellPopups();
    grid.HideCalendar();
    {
        // A header the rebuild gives its blank row marks the grid modified too;
        // Change comes once, below.
        const QSignalBlocker quiet(&grid);
        grid.UpdateTree();
    }
    if (recalculate) {
        grid.WatchRowMark(mEditRow);
        grid.ShowRowCountInfo();
        grid.RefreshAfterCommit();
    }
    emit grid.Change();
    FocusGrid();
    UpdateMealFlags(mEditRow);
    if (grid.RecallPass() > DetailProbePass)
        grid.SetRecallPass(DetailProbePass);
    RefreshPIPWarnings();
}

void FoodItemsGridEditor::saveStep(const QString &caption)
{
    UndoHistory().SaveState(Cells(), caption);
}

void FoodItemsGridEditor::markModified()
{
    const QSignalBlocker quiet(&mGrid);
    mGrid.SetDirty(true);
}

void FoodItemsGridEditor::insertRowQuietly(int32_t row)
{
    const QSignalBlocker quiet(&mGrid);
    mGrid.Insert(row);
}

bool FoodItemsGridEditor::rowHoldsAFood(int32_t row) const
{
    return !mGrid.FoodName(row).isEmpty() || !mGrid.FoodQty(row).isEmpty() || !mGrid.FoodDescription(row).isEmpty();
}

void FoodItemsGridEditor::updateRowOutlineQuietly(int32_t row)
{
    // A header given its blank row above marks the grid modified.
    const QSignalBlocker quiet(&mGrid);
    mGrid.UpdateRowOutline(row);
}

void FoodItemsGridEditor::calcRowNow(int32_t row)
{
    mGrid.CalcRow(mGrid.DB(), row, true, false);
    mGrid.UpdateNutrientCell(row);
}

QString FoodItemsGridEditor::descriptionWithMarker(const QString &typed, const QString &old, int32_t row) const
{
    if (startsWithSign(typed))
        return typed.left(1) + QLatin1Char(' ') + typed.mid(1).trimmed();
    // Editing an addition or an ingredient keeps its kind.
    if (startsWithSign(old))
        return old.left(1) + QLatin1Char(' ') + typed;
    // A new text under a food whose questions are still open takes the kind the
    // interview asks for; no flags are stored outside an interview.
    const int32_t parent = mGrid.ParentFoodRow(row);
    if (old.isEmpty() && parent != -1) {
        if (ParentProbeCategories(row) == AdditionsProbe)
            return QStringLiteral("+ ") + typed;
        if (HasPendingProbes(parent))
            return QStringLiteral("- ") + typed;
    }
    return typed;
}

QString FoodItemsGridEditor::frequencyText(const QString &typed)
{
    // A plain number is times a week.
    if (typed.isEmpty() || !Variant(typed).IsNumeric() || !typed.back().isDigit())
        return typed;
    bool ok = false;
    const double number = QLocale::c().toDouble(typed, &ok);
    return ok && number != 0 ? typed + QLatin1Char('W') : typed;
}

void FoodItemsGridEditor::expandRecipe(int32_t row, const QString &foodKey)
{
    Server *server = SharedServer();
    if (!server || foodKey.isEmpty())
        return;
    const std::shared_ptr<RecipeInfoClass> recipe = server->GetRecipeInfo(foodKey);
    if (!recipe)
        return;
    // Each ingredient row comes with its own undo step; the commit raises Change.
    const QSignalBlocker quiet(&mGrid);
    int32_t at = row;
    while (!recipe->AtEnd()) {
        QString description;
        QString name;
        QString key;
        QString quantity;
        QString profile;
        QString note;
        recipe->GetIngredient(description, name, key, quantity, profile, note);
        ++at;
        InsertRowWithUndo(int16_t(at));
        mGrid.SetFoodDescription(at, QStringLiteral("- ") + GlobalX::CellTextWithoutSeparators(description));
        mGrid.SetFoodName(at, GlobalX::CellTextWithoutSeparators(name));
        mGrid.Setfoodid(at, key);
        mGrid.SetFoodQty(at, GlobalX::CellTextWithoutSeparators(quantity));
        mGrid.SetFoodNote(at, GlobalX::CellTextWithoutSeparators(note));
    }
}

void FoodItemsGridEditor::setFoodQuestionFlags(int32_t row, const QString &foodKey)
{
    // The flags are stored only in an interview: outside one there is nothing to ask.
    if (!mGrid.IsInterviewMode() || mGrid.IsAddition(row) || mGrid.IsIngredient(row))
        return;
    if (!foodKey.isEmpty()) {
        Server *server = SharedServer();
        const int32_t questions = server ? server->GetQuestions(foodKey) : 0;
        SetRowFlags(row, (questions & ~(BrandProbe | HowMadeProbe | AnythingElseProbe)) | AdditionsProbe);
    } else {
        SetRowFlags(row, AdditionsProbe);
        SetRowFlags(row, GetRowFlags(row) | HomemadeProbeFlag(mGrid.FoodName(row)));
    }
}

QString FoodItemsGridEditor::JoinQuantity(const QString &amount, const QString &measure)
{
    if (QString::compare(measure, QStringLiteral("g"), Qt::CaseInsensitive) == 0)
        return (amount + measure).trimmed();
    return (amount + QLatin1Char(' ') + measure).trimmed();
}

void FoodItemsGridEditor::UpdateMealFlags(int32_t row)
{
    bool ok = false;
    const int32_t mealRow = mGrid.FindMealRow(row).toInt(&ok);
    if (!ok || mealRow < 1)
        return;
    ChangeRowFlags(mealRow, AfterLastMealQuestion, false);
    ChangeRowFlags(mealRow, MealReviewDue, IsMealProbingComplete(mealRow));
}

bool FoodItemsGridEditor::IsMealProbingComplete(int32_t mealRow)
{
    int32_t targetRow = -1;
    int32_t targetCol = -1;
    bool addRow = false;
    bool found = false;
    FindNextProbeInMeal(mealRow, targetRow, targetCol, addRow, found, true);
    return !found;
}

bool FoodItemsGridEditor::IsProbingComplete()
{
    int32_t targetRow = -1;
    int32_t targetCol = -1;
    bool addRow = false;
    bool found = false;
    FindNextMealQuestion(1, targetRow, targetCol, addRow, found);
    return !found;
}

void FoodItemsGridEditor::InsertRowWithUndo(int16_t row)
{
    CommitCellEdit(true);
    saveStep(QStringLiteral("Insert Row"));
    mGrid.Insert(row < 0 ? Cells().Row() : row);
    mGrid.UpdateTree();
    // The warnings are kept by row number: the rows below have moved.
    RefreshPIPWarnings();
}

void FoodItemsGridEditor::SplitAmountAndMeasure(const QString &text, QString &amount, QString &measure)
{
    static const QString first = QStringLiteral("1234567890.-,");
    static const QString later = QStringLiteral("1234567890.,");
    const QString t = text.trimmed();
    qsizetype i = 0;
    while (i < t.size() && (i == 0 ? first : later).contains(t.at(i)))
        ++i;
    amount = t.left(i);
    measure = t.mid(i).trimmed();
}

bool FoodItemsGridEditor::IsSameAsNeighbour(const GridModel &grid, int32_t row, int32_t col)
{
    const QString text = grid.TextMatrix(row, col);
    if (text.isEmpty())
        return false;
    if (row >= 2 && FooditemsArrayCore::SameCellText(grid.TextMatrix(row - 1, col), text))
        return true;
    return row < grid.Rows() - 2 && FooditemsArrayCore::SameCellText(grid.TextMatrix(row + 1, col), text);
}

void FoodItemsGridEditor::ImportDocument(DBClass &database, const QString &sourcePath, int32_t docId, int32_t &newId,
                                         bool &done)
{
    newId = 0;
    done = false;
    const std::shared_ptr<MyDatabase> source = DAODBEngine::OpenDatabase(sourcePath, false, false);
    DocumentControl *doc = Grid().BoundDocumentControl();
    int32_t folder = doc ? doc->FolderID() : 0;
    if (folder == database.TemplatesFolderID())
        folder = database.FolderIdFromName(QStringLiteral("Documents"));
    // The importers copy the document and show its progress; without them
    // nothing is copied, and the caller hears so.
    newId = InstalledImporters().ImportDoc(database, *source, docId, folder);
    if (newId <= 0) {
        newId = 0;
        return;
    }
    // Writing the name again files the copy among the documents.
    database.setDocName(newId, database.DocName(newId));
    if (AppEventHub)
        AppEventHub->AdviseDocumentChanged(newId);
    done = true;
}
