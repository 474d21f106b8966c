// What Enter (or a double click in the food list) does with the in-cell editor:
// the edit committed as suits its column and the cursor moved on, in a recall
// interview after the food's detail questions are answered into the row's note;
// the local food documents that stand for data-source foods; and the small
// helpers beside them: the same food above or below, a food copied with its
// parts, tagged entries of a row's note and the text of a row's probe categories.
#include "document/grid/FoodItemsGridEditor.h"

#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "datasources/BrandDS.h"
#include "datasources/Server.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/grid/FooditemsArrayCore.h"
#include "session/DBClass.h"
#include "ui/grid/GridModel.h"
#include "values/NutValText.h"

#include <algorithm>

namespace {

using Col = FoodItemsGridCore::Column;

// The recall step of the detail probes; the quick-list column never leaves a later one.
constexpr int32_t AcceptDetailProbePass = 4096;

// The probe categories the detail questions ask about.
constexpr int32_t AcceptAddedFatProbe = 1;
constexpr int32_t AcceptIngredientsProbe = 2;
constexpr int32_t AcceptBrandProbe = 512;
constexpr int32_t AcceptHowMadeProbe = 4096;
constexpr int32_t AcceptAnythingElseProbe = 0x8000;

// The tags under which the answers are filed in the row's note.
const QString kAcceptBrandTag = QStringLiteral("BRAND");
const QString kAcceptAnythingElseTag = QStringLiteral("ANYTHING_ELSE");

// The answer for a brand the interviewee does not know.
const QString kAcceptUnknownBrand = QStringLiteral("DK");

bool isNotKnownAnswer(const QString &text)
{
    return text.compare(QLatin1String("NA"), Qt::CaseInsensitive) == 0 ||
           text.compare(QLatin1String("DK"), Qt::CaseInsensitive) == 0;
}

QString anythingElseQuestion(const QString &foodWord)
{
    return QStringLiteral("Is there anything else you can tell me about the ") + foodWord + QLatin1Char('?');
}

// A tag composed of several probes' tags, "_" between them.
void appendProbeTag(QString &tag, const QString &part)
{
    if (!tag.isEmpty())
        tag += QLatin1Char('_');
    tag += part;
}

// The user is told why the row keeps the data-source food.
void tellNoLocalFood(const QString &name, const QString &reason)
{
    GlobalX::WarningBox(QStringLiteral("Unable to create the local food \"%1\": %2\r\n\r\n"
                                       "The row keeps the food of the data source.")
                            .arg(name, reason));
}

} // namespace

// ---- Mapped local foods

bool FoodItemsGridEditor::CreateMappedLocalFood(const QString &foodKey, const QString &name, int32_t &id)
{
    id = 0;
    DBCC *db = mGrid.DB();
    DBClass *session = db ? db->DBClass() : nullptr;
    if (!session)
        return false;
    // A missing template or folder is the database's set-up, not a fault of the
    // program: the pick goes on with the data-source food.
    const int32_t templateId = session->DefaultLocalDocsTemplate();
    if (templateId == -1 || !db->DocExists(templateId)) {
        tellNoLocalFood(name, QStringLiteral("the database has no default local document template."));
        return false;
    }
    const int32_t folderId = session->DefaultLocalDocsFolder();
    if (folderId == -1 || !db->FolderExists2(folderId)) {
        tellNoLocalFood(name, QStringLiteral("the database has no default local document folder."));
        return false;
    }

    const int32_t existing = db->docid(name, folderId);
    if (existing != -1) {
        id = existing;
    } else {
        DocumentClass doc;
        doc.SetDB(db);
        bool opened = false;
        doc.OpenDoc(templateId, true, true, opened);
        if (!opened) {
            tellNoLocalFood(name, QStringLiteral("its template could not be opened."));
            return false;
        }
        doc.setFolderID(folderId);
        doc.setDocName(name);
        doc.setDataProperty(QStringLiteral("MapToID"), Variant(foodKey));
        doc.setDataProperty(QStringLiteral("CalcMethod"), Variant(int16_t(1)));
        doc.SetMeasuresTo(foodKey, QString());
        doc.SetIListInfo(foodKey);
        bool saved = false;
        doc.SaveAs(name, folderId, saved);
        if (!saved) {
            tellNoLocalFood(name, QStringLiteral("it could not be saved."));
            return false;
        }
        id = db->docid(name, folderId);
    }
    // The row's next calculation must see the document.
    session->RequeryCaches();
    return id != -1;
}

// ---- The accept action

void FoodItemsGridEditor::SetBrandFinder(std::shared_ptr<GridBrandFinder> finder)
{
    mBrandFinder = finder ? std::move(finder) : std::make_shared<GridBrandFinder>();
}

void FoodItemsGridEditor::ProbeFood(bool &acceptedNothing)
{
    acceptedNothing = false;
    FooditemsArrayCore &grid = mGrid;
    switch (Cells().Col()) {
    case Col::Food:
        acceptFoodColumn(acceptedNothing);
        return;
    case Col::Description:
        CommitCellEdit(false);
        FocusGrid();
        moveDownInColumn();
        if (grid.RecallPass() > AcceptDetailProbePass)
            grid.SetRecallPass(AcceptDetailProbePass);
        grid.KickPromptTimer();
        reopenUnresolvedFood();
        return;
    case Col::Quantity:
        acceptQuantityColumn(acceptedNothing);
        return;
    case Col::Day: {
        if (Calendar().Visible() && EditBox().Text().trimmed().isEmpty()) {
            EditBox().SetText(MediumDate(Calendar().value()));
            grid.HideCalendar();
        }
        CommitCellEdit(false);
        FocusGrid();
        MoveToNextEntryCell();
        const int32_t row = Cells().Row();
        if (!mIsEditing && Cells().Col() == Col::Food && grid.foodid(row).isEmpty() &&
            !grid.FoodName(row).isEmpty())
            BeginCellEdit(grid.FoodName(row), true);
        reopenUnresolvedFood();
        return;
    }
    default: {
        const int32_t editRow = mEditRow;
        CommitCellEdit(false);
        FocusGrid();
        MoveToNextEntryCell();
        if (grid.IsInterviewMode())
            GotoNextQuestion(editRow);
        reopenUnresolvedFood();
        return;
    }
    }
}

void FoodItemsGridEditor::acceptFoodColumn(bool &acceptedNothing)
{
    GridFoodList &list = FoodList();
    if (list.IsWizardSelected()) {
        // A "New ..." entry: the "Create New" dialog makes the document, and
        // the commit takes it as the row's food. A cancelled dialog leaves the
        // row as it was and the edit open on what was typed. A click in the
        // list has already run the dialog when the list holds the new food.
        if (list.foodid().isEmpty() && list.OpenWizard().isEmpty()) {
            acceptedNothing = true;
            return;
        }
        CommitCellEdit(false);
        FocusGrid();
        MoveToNextEntryCell();
        reopenUnresolvedFood();
        return;
    }
    if (!list.Visible() || list.ListIndex() < 1) {
        if (mGrid.IsInterviewMode() || DebugMod::DeveloperMode) {
            acceptedNothing = true;
            return;
        }
        CommitCellEdit(false);
        FocusGrid();
        moveDownInColumn();
        reopenUnresolvedFood();
        return;
    }
    const QString foodKey = list.foodid();
    if (!foodKey.isEmpty() || list.TType() != FoodListEntry::WordChoiceKind) {
        // A food, or a description of a known kind: in an interview its
        // questions are answered before the row takes it.
        if (mGrid.IsInterviewMode()) {
            const bool answered =
                foodKey.isEmpty() ? askDescriptionEntryProbes(list.value()) : askFoodDetailProbes(foodKey);
            if (!answered) {
                acceptedNothing = true;
                EditBox().SetFocus();
                return;
            }
        }
        const int32_t editRow = mEditRow;
        CommitCellEdit(false);
        FocusGrid();
        if (mGrid.IsInterviewMode())
            GotoNextQuestion(editRow);
        else
            MoveToNextEntryCell();
        reopenUnresolvedFood();
        return;
    }
    const QString value = list.value().trimmed();
    const bool above = value.compare(QLatin1String("Same As Above"), Qt::CaseInsensitive) == 0;
    const bool below = value.compare(QLatin1String("Same As Below"), Qt::CaseInsensitive) == 0;
    if (above || below) {
        copySameFood(above);
        reopenUnresolvedFood();
        return;
    }
    // Any other entry narrows the search; the edit stays open.
    FoodListSelectionName();
    acceptedNothing = true;
}

void FoodItemsGridEditor::copySameFood(bool above)
{
    CommitCellEdit(true);
    const int32_t row = mEditRow;
    const int32_t source = above ? FindSameFoodAbove(row) : FindSameFoodBelow(row);
    WER::ReportAssert(source != -1, QStringLiteral("FIA8733298"));
    if (source == -1)
        return;
    CopyFoodBlockToClipboard(source, true);
    UndoHistory().SaveState(Cells(), QStringLiteral("Copy As Above"));
    mGrid.RemoveGridRow(row);
    PasteRows(false);
    FocusGrid();
    Cells().SetCol(Col::Quantity);
}

void FoodItemsGridEditor::acceptQuantityColumn(bool &acceptedNothing)
{
    FooditemsArrayCore &grid = mGrid;
    QString listText = MeasuresList().Measure();
    const CalcFunctions::TypedQuantity typed = CalcFunctions::ReadTypedQuantity(EditBox().Text());
    const QString &amount = typed.number;
    const QString &measure = typed.measure;

    // A measure that still needs its amount ("cup…", "slice...").
    const bool ellipsis = listText.endsWith(QChar(0x2026));
    if (ellipsis || listText.endsWith(QLatin1String("..."))) {
        listText.chop(ellipsis ? 1 : 3);
        setBoxText((amount.isEmpty() ? QString() : amount + QLatin1Char(' ')) + listText + QLatin1Char(' '));
        EditBox().SetSelection(int32_t(EditBox().Text().size()), 0);
        acceptedNothing = true;
        return;
    }
    if (!isNotKnownAnswer(listText) && !isNotKnownAnswer(measure) && amount.isEmpty()) {
        // A measure without an amount: the amount is asked for in front of it.
        if (listText.contains(measure, Qt::CaseInsensitive)) {
            setBoxText(listText + QLatin1Char(' '));
            EditBox().SetSelection(0, 0);
            MeasuresList().setPrompt(grid.IsIngredient(mEditRow) ? QStringLiteral("How much was used in the recipe?")
                                                                 : QStringLiteral("How many did you have?"));
        }
        acceptedNothing = true;
        return;
    }
    if (listText.isEmpty() && (measure.isEmpty() || (MeasuresList().OffersMeasuresForTheTyping() && !amount.isEmpty()))) {
        // A measure must be chosen first, and the list says so.
        MeasuresList().SayChoiceNeeded();
        acceptedNothing = true;
        return;
    }
    const int32_t editRow = mEditRow;
    // A food made from the ingredients below it: how much of the whole was eaten.
    if (grid.IsInterviewMode() && editRow >= 1 && editRow < grid.RowCount() && !grid.IsIngredient(editRow) &&
        !grid.IsAddition(editRow) && IsIngredientBelow(editRow)) {
        bool cancelled = false;
        const QString note = AskVerbatimResponse(QStringLiteral("How much of the total recipe was that?"),
                                                 grid.FoodNote(editRow), QStringLiteral("HOW_MUCH"), false, cancelled);
        if (cancelled) {
            acceptedNothing = true;
            EditBox().SetFocus();
            return;
        }
        grid.SetFoodNote(editRow, note);
    }
    CommitCellEdit(false);
    FocusGrid();
    if (grid.IsInterviewMode()) {
        GotoNextQuestion(editRow);
    } else {
        MoveToNextEntryCell();
        const int32_t row = Cells().Row();
        if (!mIsEditing && Cells().Col() == Col::Food && grid.FoodName(row).isEmpty() && !grid.QuickCode(row).isEmpty())
            BeginCellEdit(grid.FoodName(row), true);
    }
    reopenUnresolvedFood();
}

// ---- The detail questions of an interview

bool FoodItemsGridEditor::askFoodDetailProbes(const QString &foodKey)
{
    FooditemsArrayCore &grid = mGrid;
    const int32_t row = mEditRow;
    if (row < 1 || row >= grid.RowCount())
        return true;
    Server *server = SharedServer();
    const int32_t flags = server ? server->GetQuestions(foodKey) : 0;
    const QString quickText = grid.QuickCode(row);
    const QString foodWord = FooditemsArrayCore::ProbeFoodWord(quickText);
    const auto questionOf = [&](int32_t category) {
        return grid.ProbeQuestionText(category, quickText, grid.FoodName(row), true);
    };
    QString question;
    QString tag;
    bool ask = false;

    if (flags & AcceptBrandProbe) {
        tag = kAcceptBrandTag;
        QString rest;
        QString known;
        TakeNoteEntry(kAcceptBrandTag, grid.FoodNote(row), rest, known);
        if (known.compare(kAcceptUnknownBrand, Qt::CaseInsensitive) == 0)
            known.clear();
        GridBrandFinder &finder = BrandFinder();
        finder.ShowFindDlg(known, true);
        if (finder.IsCancelled())
            return false;
        QString brand = finder.BrandName().trimmed();
        if (brand.isEmpty())
            brand = kAcceptUnknownBrand;
        // Stored at once: a later question that is cancelled keeps it.
        grid.SetFoodNote(row, SetNoteEntry(kAcceptBrandTag, brand, grid.FoodNote(row)));
        if (brand.compare(kAcceptUnknownBrand, Qt::CaseInsensitive) == 0) {
            tag = kAcceptAnythingElseTag;
            ask = true;
        } else {
            const std::shared_ptr<BrandDS> brands = server ? server->BrandsDS() : nullptr;
            ask = !brands || !brands->BrandExists(brand);
        }
    }
    if (flags & AcceptAnythingElseProbe) {
        tag = kAcceptAnythingElseTag;
        ask = true;
    }
    if (flags & AcceptHowMadeProbe) {
        question += QLatin1Char(' ') + questionOf(AcceptHowMadeProbe);
        tag = QStringLiteral("HOW_MADE");
        ask = true;
    }
    // What went into it is asked of the parts of a food, not of the food.
    if (grid.IsIngredient(row) || grid.IsAddition(row)) {
        if (flags & AcceptIngredientsProbe) {
            question += QLatin1Char(' ') + questionOf(AcceptIngredientsProbe);
            appendProbeTag(tag, QStringLiteral("INGREDIENTS"));
            ask = true;
        }
        if (flags & AcceptAddedFatProbe) {
            question += QLatin1Char(' ') + questionOf(AcceptAddedFatProbe);
            appendProbeTag(tag, QStringLiteral("ADDED_FAT"));
            ask = true;
        }
    }
    question = question.trimmed();
    QString prompt;
    if (question.isEmpty()) {
        prompt = anythingElseQuestion(foodWord);
        tag = kAcceptAnythingElseTag;
    } else {
        prompt = question + QStringLiteral(" (") + anythingElseQuestion(foodWord) + QLatin1Char(')');
    }
    return askAndStoreProbeAnswer(prompt, tag, ask);
}

bool FoodItemsGridEditor::askDescriptionEntryProbes(const QString &entry)
{
    const int32_t row = mEditRow;
    if (row < 1 || row >= mGrid.RowCount())
        return true;
    const QString foodWord = FooditemsArrayCore::ProbeFoodWord(mGrid.QuickCode(row));
    QString prompt;
    QString tag;
    if (entry.contains(QLatin1String("commercial"), Qt::CaseInsensitive)) {
        prompt = QStringLiteral("Do you know the brand or product name? (") + anythingElseQuestion(foodWord) +
                 QLatin1Char(')');
        tag = QStringLiteral("BRAND2");
    } else if (entry.contains(QLatin1String(",other"), Qt::CaseInsensitive) ||
               entry.contains(QLatin1String(",dk"), Qt::CaseInsensitive)) {
        prompt = anythingElseQuestion(foodWord) +
                 QStringLiteral(" (Brand?, How was it made?, If homemade, what were the ingredients?, Was fat added?)");
        tag = kAcceptAnythingElseTag;
    } else if ((mGrid.IsIngredient(row) || mGrid.IsAddition(row)) &&
               entry.contains(QLatin1String(",homemade"), Qt::CaseInsensitive)) {
        prompt = QStringLiteral("Do you know the ingredients in the ") + foodWord + QLatin1Char('?');
        tag = QStringLiteral("INGREDIENTS");
    }
    // An entry no rule asks about has no entry of the note to take an answer:
    // nothing is asked, whatever the note holds.
    if (tag.isEmpty())
        return true;
    return askAndStoreProbeAnswer(prompt, tag, true);
}

bool FoodItemsGridEditor::askAndStoreProbeAnswer(const QString &prompt, const QString &tag, bool ask)
{
    const int32_t row = mEditRow;
    const QString note = mGrid.FoodNote(row);
    QString rest;
    QString brand;
    TakeNoteEntry(kAcceptBrandTag, note, rest, brand);
    if (rest.isEmpty() && !ask)
        return true;
    bool cancelled = false;
    const QString answered = AskVerbatimResponse(prompt, note, tag, true, cancelled);
    if (cancelled)
        return false;
    // The brand was answered in its own dialog; this one cannot change it.
    mGrid.SetFoodNote(row, SetNoteEntry(kAcceptBrandTag, brand, answered));
    return true;
}

void FoodItemsGridEditor::moveDownInColumn()
{
    FooditemsArrayCore &grid = mGrid;
    const int32_t row = Cells().Row();
    if (row >= grid.RowCount() - 1)
        grid.SetRowCount(grid.RowCount() + 10);
    Cells().SetRow(row + 1);
    ShowRowsAround(row + 1);
    if (InsertMode) {
        EditInsert();
        InsertedRowMark = true;
    }
}

void FoodItemsGridEditor::reopenUnresolvedFood()
{
    const int32_t row = Cells().Row();
    if (mIsEditing || Cells().Col() != Col::Food || row < 1 || row >= mGrid.RowCount())
        return;
    if ((!mGrid.FoodName(row).isEmpty() || !mGrid.QuickCode(row).isEmpty()) && mGrid.foodid(row).isEmpty())
        BeginCellEdit(QString(), false);
}

// ---- The same food above or below, and a food with its parts

int32_t FoodItemsGridEditor::FindSameFoodAbove(int32_t row) const
{
    if (row < 1 || row >= mGrid.RowCount() || mGrid.IsIngredient(row) || mGrid.IsAddition(row))
        return -1;
    const QString quick = mGrid.QuickCode(row);
    for (int32_t r = 1; r < row; ++r) {
        if (!mGrid.IsIngredient(r) && !mGrid.IsAddition(r) && !mGrid.FoodName(r).isEmpty() &&
            FooditemsArrayCore::SameCellText(mGrid.QuickCode(r), quick))
            return r;
    }
    return -1;
}

int32_t FoodItemsGridEditor::FindSameFoodBelow(int32_t row) const
{
    if (row < 1 || row >= mGrid.RowCount() || mGrid.IsIngredient(row) || mGrid.IsAddition(row))
        return -1;
    const QString quick = mGrid.QuickCode(row);
    const int32_t last = std::min(mGrid.UsedRowCount() - 1, mGrid.RowCount() - 1);
    for (int32_t r = row + 1; r <= last; ++r) {
        if (!mGrid.IsIngredient(r) && !mGrid.IsAddition(r) && !mGrid.FoodName(r).isEmpty() &&
            FooditemsArrayCore::SameCellText(mGrid.QuickCode(r), quick))
            return r;
    }
    return -1;
}

void FoodItemsGridEditor::CopyFoodBlockToClipboard(int32_t row, bool withParts)
{
    int32_t last = row;
    if (withParts) {
        while (last + 1 < mGrid.RowCount() && (mGrid.IsIngredient(last + 1) || mGrid.IsAddition(last + 1)))
            ++last;
    }
    CopyRowsToClipboard(row, last);
}

// ---- Tagged entries of a row's note

void FoodItemsGridEditor::TakeNoteEntry(const QString &tag, const QString &note, QString &rest, QString &value)
{
    value.clear();
    rest = note;
    const QString key = tag + QLatin1Char(':');
    const qsizetype p = note.indexOf(key, 0, Qt::CaseInsensitive);
    if (p < 0)
        return;
    const qsizetype start = p + key.size();
    const qsizetype q = note.indexOf(QLatin1Char(';'), start);
    if (q < 0)
        return;
    value = note.mid(start, q - start);
    rest = (note.left(p) + QLatin1Char(' ') + note.mid(q + 1)).trimmed();
    if (rest.startsWith(QLatin1Char(';')))
        rest = rest.mid(1).trimmed();
}

QString FoodItemsGridEditor::SetNoteEntry(const QString &tag, const QString &value, const QString &note)
{
    QString rest;
    QString old;
    TakeNoteEntry(tag, note, rest, old);
    if (value.isEmpty())
        return rest;
    if (!rest.isEmpty() && !rest.endsWith(QLatin1Char(';')))
        rest += QLatin1Char(';');
    return tag + QLatin1Char(':') + value + QStringLiteral("; ") + rest;
}

QString FoodItemsGridEditor::TextAfterDoubleColon(const QString &text)
{
    const QStringList parts = text.split(QStringLiteral("::"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    return parts.size() == 2 ? parts.at(1) : QString();
}

QString FoodItemsGridEditor::ProbeCategoriesText(int32_t row) const
{
    int32_t flags = 0;
    if (row > 0) {
        const QString key = mGrid.RowFoodID(row);
        Server *server = key.isEmpty() ? nullptr : SharedServer();
        flags = server ? server->GetQuestions(key) : 0;
    }
    QString text;
    for (const int32_t category : mGrid.ProbeOrder) {
        if ((flags & category) == 0)
            continue;
        QString name = mGrid.ProbeCategoryName(category);
        GlobalX::SentenceCase(name);
        text += name.replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(", ");
    }
    if (row > 0 && row < mGrid.RowCount() && !mGrid.FoodName(row).isEmpty() && !mGrid.IsIngredient(row) &&
        !mGrid.IsAddition(row))
        text += QStringLiteral("Anything_Added");
    else if (text.endsWith(QStringLiteral(", ")))
        text.chop(2);
    return text;
}
