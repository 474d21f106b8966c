// The checks a reviewer runs over a recall's rows once the interview is over:
// each row is tested for the usual slips (notes that point elsewhere, parts
// without a food, ingredients where none belong or missing where they do,
// doubled foods, milk added twice to a milky coffee) and the warnings are kept
// by cell, shaded in the grid and explained on the info line. They run only in
// a database marked for such reviews; the notes' "$$ok" and "$$resolve" record
// the reviewer's decisions.
#include "document/grid/FoodItemsGridEditor.h"

#include "datasources/Server.h"
#include "dbcontrol/DBCC.h"
#include "document/grid/FooditemsArrayCore.h"
#include "session/DBClass.h"

#include <QColor>
#include <vector>

namespace {

using Column = FoodItemsGridCore::Column;

// The warning bits the checks set.
namespace PIPBit {
constexpr int32_t Keyword = 1;
constexpr int32_t NoteWithoutFood = 2;
constexpr int32_t IngredientsNotExpected = 4;
constexpr int32_t IngredientsMissing = 16;
constexpr int32_t PercentageWithoutIngredients = 32;
constexpr int32_t IngredientAfterAddition = 64;
constexpr int32_t PartWithoutFood = 128;
constexpr int32_t SeveralFoods = 256;
constexpr int32_t ShouldBeAddition = 512;
constexpr int32_t DuplicateFood = 2048;
constexpr int32_t DoubleUp = 4096;
constexpr int32_t SpecialCase = 8192;
} // namespace PIPBit

// Probe categories of a data-source food: those that say its ingredients are
// asked for, and those under which ingredient rows may stand at all.
constexpr int32_t kPIPIngredientsExpectedMask = 0x1040A;
constexpr int32_t kPIPIngredientsAllowedMask = 0x105FF;

const QString kPIPNoteKeywords =
    QStringLiteral("below|above|next|previous|without|- to|+ to|split|same|whole recipe|by respondent");
// Coffee drinks that already hold milk.
const QString kPIPMilkyCoffees =
    QStringLiteral("Coffee,Cappuccino|coffee,chai latte|coffee,flat white|coffee,latte");

const QString kPIPResolvedMarker = QStringLiteral("$$ok");
const QString kPIPFollowUpMarker = QStringLiteral("$$resolve");
const QString kPIPIngredientsUnknown = QStringLiteral("INGREDIENTS_DK:");

const QColor kPIPWarnedCell(222, 222, 222);
const QColor kPIPResolvedCell(240, 240, 235);
const QColor kPIPExaminedCell(255, 255, 255);
const QColor kPIPFollowUp(255, 255, 0);
const QColor kPIPAdditionText(0, 150, 0);
const QColor kPIPIngredientText(100, 0, 0);
const QColor kPIPOtherText(0, 0, 0);

bool pipStartsWithAny(const QString &text, std::initializer_list<QLatin1StringView> prefixes)
{
    for (const QLatin1StringView prefix : prefixes)
        if (text.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    return false;
}

// What the checks read of one row, read once: they look at neighbours too.
struct PIPRowFacts {
    QString note;
    QString name;
    QString quick;
    QString quickWithoutMarker;
    bool ingredient = false;
    bool addition = false;
};

// The characters that may stand before a whole word, and after it.
bool pipIsWordStart(QChar c)
{
    return QStringView(u"();:<>,.? ").contains(c);
}

bool pipIsWordEnd(QChar c)
{
    return QStringView(u"[();:<>,.? ").contains(c);
}

} // namespace

bool FoodItemsGridEditor::IsPostInterviewReview() const
{
    DBCC *db = mGrid.DB();
    return db && db->DBClass() && db->DBClass()->IsPostInterviewProcessingDatabase2();
}

QString FoodItemsGridEditor::PIPWarningKey(int32_t row, int32_t col)
{
    return QString::number(row) + QLatin1Char(':') + QString::number(col);
}

bool FoodItemsGridEditor::ContainsKeyword(const QString &text, const QString &wordList)
{
    // The blanks added at both ends let a word open or close the text.
    const QString padded = QLatin1Char(' ') + text + QLatin1Char(' ');
    for (const QString &word : wordList.split(QLatin1Char('|'))) {
        for (qsizetype at = padded.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
             at = padded.indexOf(word, at + 1, Qt::CaseInsensitive)) {
            const qsizetype end = at + word.size();
            if (at >= 1 && end < padded.size() && pipIsWordStart(padded[at - 1]) && pipIsWordEnd(padded[end]))
                return true;
        }
    }
    return false;
}

void FoodItemsGridEditor::AddPIPWarning(std::optional<QHash<QString, int32_t>> &store, int32_t row, int32_t col,
                                        int32_t bits)
{
    if (!store)
        store.emplace();
    (*store)[PIPWarningKey(row, col)] |= bits;
}

bool FoodItemsGridEditor::HasAllBits(int32_t word, int32_t mask)
{
    return (word & mask) == mask;
}

void FoodItemsGridEditor::ShowPIPWarningCell(int32_t row, int32_t col, bool hasWarning, bool resolved)
{
    GridModel &cells = Cells();
    const bool bold = hasWarning && !resolved;
    if (cells.CellFontBold(row, col) != bold)
        cells.SetCellFontBold(row, col, bold);
    const QColor &back = !hasWarning ? kPIPExaminedCell : resolved ? kPIPResolvedCell : kPIPWarnedCell;
    if (cells.CellBackColor(row, col) != back)
        cells.SetCellBackColor(row, col, back);
}

void FoodItemsGridEditor::ShowFollowUpMarker(int32_t row, bool followUp)
{
    GridModel &cells = Cells();
    const QColor back = followUp ? kPIPFollowUp : cells.CellBackColor(0, 0);
    if (cells.CellBackColor(row, 0) != back)
        cells.SetCellBackColor(row, 0, back);
}

void FoodItemsGridEditor::UpdatePIPWarnings(int16_t startrow, int16_t endrow)
{
    // The store's positions are the grid's as it stands: a part of the rows
    // checked again would leave the rest pointing at rows that have moved.
    (void)startrow;
    (void)endrow;
    const int32_t lastRow = Cells().Rows() - 1;
    std::vector<PIPRowFacts> rows(size_t(std::max(lastRow + 1, 1)));
    for (int32_t r = 1; r <= lastRow; ++r) {
        PIPRowFacts &f = rows[size_t(r)];
        f.note = mGrid.FoodNote(r);
        f.name = mGrid.FoodName(r);
        f.quick = mGrid.QuickCode(r);
        f.quickWithoutMarker = mGrid.QuickCode2(r);
        f.ingredient = mGrid.IsIngredient(r);
        f.addition = mGrid.IsAddition(r);
    }

    mPIPWarnings.emplace();
    Server *server = SharedServer();
    bool underBread = false;
    for (int32_t row = 1; row <= lastRow; ++row) {
        const PIPRowFacts &f = rows[size_t(row)];
        const bool part = f.ingredient || f.addition;
        if (!f.ingredient)
            underBread = false;
        const bool resolved = f.note.contains(kPIPResolvedMarker, Qt::CaseInsensitive);
        ShowFollowUpMarker(row, f.note.contains(kPIPFollowUpMarker, Qt::CaseInsensitive));
        bool noteWarned = false, quickWarned = false, nameWarned = false, quantityWarned = false;
        auto warn = [&](int32_t col, int32_t bits, bool &cellWarned) {
            AddPIPWarning(mPIPWarnings, row, col, bits);
            cellWarned = true;
        };

        if (!f.note.isEmpty()) {
            if (ContainsKeyword(f.note, kPIPNoteKeywords))
                warn(Column::Note, PIPBit::Keyword, noteWarned);
            if (f.name.isEmpty())
                warn(Column::Note, PIPBit::NoteWithoutFood, noteWarned);
        }

        if (!f.quick.isEmpty()) {
            if (part) {
                // Row 1 has no row above: nothing it could belong to.
                const PIPRowFacts *above = row > 1 ? &rows[size_t(row - 1)] : nullptr;
                if (f.ingredient && above && above->addition)
                    warn(Column::Description, PIPBit::IngredientAfterAddition, quickWarned);
                else if (!above || above->quick.isEmpty())
                    warn(Column::Description, PIPBit::PartWithoutFood, quickWarned);
            } else {
                // A food of the open database has no stored categories.
                const QString key = mGrid.RowFoodID(row);
                const int32_t categories =
                    server && key.contains(QLatin1Char(':')) ? server->GetQuestions(key) : 0;
                const bool ingredientBelow = row < lastRow && rows[size_t(row + 1)].ingredient;
                if (ingredientBelow) {
                    if ((categories & kPIPIngredientsAllowedMask) == 0)
                        warn(Column::Description, PIPBit::IngredientsNotExpected, quickWarned);
                } else {
                    if ((categories & kPIPIngredientsExpectedMask) != 0 &&
                        !f.note.contains(kPIPIngredientsUnknown, Qt::CaseInsensitive))
                        warn(Column::Description, PIPBit::IngredientsMissing, quickWarned);
                    if (mGrid.FoodQty(row).contains(QLatin1Char('%')))
                        warn(Column::Quantity, PIPBit::PercentageWithoutIngredients, quantityWarned);
                }
            }
        }

        if (part) {
            // The other parts of the same food, then the food itself.
            for (int32_t k = row - 1; k >= 1; --k) {
                const PIPRowFacts &other = rows[size_t(k)];
                if (FooditemsArrayCore::SameCellText(other.quickWithoutMarker, f.quickWithoutMarker))
                    warn(Column::Description, PIPBit::DuplicateFood, quickWarned);
                if (FooditemsArrayCore::SameCellText(other.name, f.name))
                    warn(Column::Food, PIPBit::DuplicateFood, nameWarned);
                if (!other.ingredient && !other.addition)
                    break;
            }
        }

        if (f.quick.contains(QLatin1String(" with "), Qt::CaseInsensitive) || f.quick.contains(QLatin1Char(',')) ||
            f.quick.contains(QLatin1String(" plus "), Qt::CaseInsensitive))
            warn(Column::Description, PIPBit::SeveralFoods, quickWarned);

        if (f.ingredient && underBread)
            warn(Column::Description, PIPBit::ShouldBeAddition, quickWarned);

        if (f.addition && pipStartsWithAny(f.name, {QLatin1StringView("soy milk,"), QLatin1StringView("milk,")})) {
            int32_t k = row - 1;
            while (k >= 1 && rows[size_t(k)].addition)
                --k;
            if (k >= 1 && rows[size_t(k)].name.startsWith(QLatin1String("Coffee,"), Qt::CaseInsensitive) &&
                ContainsKeyword(rows[size_t(k)].name, kPIPMilkyCoffees))
                warn(Column::Description, PIPBit::DoubleUp, quickWarned);
        }

        if (pipStartsWithAny(f.name, {QLatin1StringView("Porridge,"), QLatin1StringView("Pasta,Dish,")}))
            warn(Column::Description, PIPBit::SpecialCase, quickWarned);

        ShowPIPWarningCell(row, Column::Note, noteWarned, resolved);
        ShowPIPWarningCell(row, Column::Description, quickWarned, resolved);
        ShowPIPWarningCell(row, Column::Food, nameWarned, resolved);
        ShowPIPWarningCell(row, Column::Quantity, quantityWarned, resolved);

        // The ingredients of a bread or toast are more likely its spreads.
        if (!part)
            underBread = pipStartsWithAny(
                f.name, {QLatin1StringView("bread roll,"), QLatin1StringView("toast,"), QLatin1StringView("bread,")});
    }
}

void FoodItemsGridEditor::UpdatePIPIngredientAndAdditionColourCoding(int16_t startrow, int16_t endrow)
{
    (void)startrow;
    (void)endrow;
    GridModel &cells = Cells();
    const int32_t lastRow = cells.Rows() - 1;
    for (int32_t row = 1; row <= lastRow; ++row) {
        const QColor &colour = mGrid.IsAddition(row)     ? kPIPAdditionText
                               : mGrid.IsIngredient(row) ? kPIPIngredientText
                                                         : kPIPOtherText;
        if (cells.CellForeColor(row, Column::Description) != colour)
            cells.SetCellForeColor(row, Column::Description, colour);
    }
}

void FoodItemsGridEditor::UpdateFindWordCases(int16_t startrow, int16_t endrow)
{
    (void)startrow;
    (void)endrow;
}

bool FoodItemsGridEditor::ShowPIPWarningInfo(int32_t row, int32_t col)
{
    const QString warnings = PIPWarningText(PIPWarningCode(row, col));
    const QString questions = ProbeCategoriesText(row);
    if (!warnings.isEmpty()) {
        QString text = warnings;
        if (col == Column::Description && !questions.isEmpty())
            text += QStringLiteral(" [Questions: ") + questions + QLatin1Char(']');
        mGrid.ShowInfo(text, true);
        return true;
    }
    if (questions.isEmpty())
        return false;
    mGrid.ShowInfo(QStringLiteral("Questions: ") + questions, false);
    return true;
}

void FoodItemsGridEditor::RefreshPIPWarnings()
{
    if (!IsPostInterviewReview())
        return;
    UpdatePIPWarnings(1, -1);
    UpdatePIPIngredientAndAdditionColourCoding(1, -1);
}
