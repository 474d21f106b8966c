// What the keyword grid shows beside the editing: sorting the names by their
// terms, the grid cut to its names for a print and made whole again, the
// details of the current row for the status box, and the recolouring of terms
// (repeated groups, suspicious names, "other" and "DK", deleted rows), run once
// 100 ms after a burst of changes.
#include "curation/keywords/KeywordGrid.h"

#include "common/TextConversions.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"
#include "ui/grid/GridModel.h"

#include <QDateTime>
#include <QLocale>
#include <vector>

using namespace KeywordGridColumns;

namespace {

bool lookRowIsEmpty(const GridModel &grid, int32_t row)
{
    for (int32_t c = 0; c < grid.Cols(); ++c) {
        QString text = grid.TextMatrix(row, c);
        text.remove(QLatin1Char('\t'));
        if (!text.isEmpty())
            return false;
    }
    return true;
}

bool lookColumnIsEmpty(const GridModel &grid, int32_t col)
{
    for (int32_t r = 1; r < grid.Rows(); ++r) {
        const QString text = grid.TextMatrix(r, col);
        for (const QChar c : text)
            if (c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
                return false;
    }
    return true;
}

// The term cells' texts read once for a pass; a cell outside the grid reads
// as the empty text.
class LookTexts {
public:
    explicit LookTexts(const GridModel &grid) : rows_(grid.Rows()), cols_(grid.Cols())
    {
        texts_.resize(size_t(rows_) * size_t(cols_));
        for (int32_t r = 0; r < rows_; ++r)
            for (int32_t c = FirstTerm - 1; c < cols_; ++c)
                texts_[index(r, c)] = grid.TextMatrix(r, c);
    }
    const QString &At(int32_t row, int32_t col) const
    {
        static const QString empty;
        if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
            return empty;
        return texts_[index(row, col)];
    }

private:
    size_t index(int32_t row, int32_t col) const { return size_t(row) * size_t(cols_) + size_t(col); }
    int32_t rows_;
    int32_t cols_;
    std::vector<QString> texts_;
};

bool lookStartsGroup(const LookTexts &texts, int32_t row, int32_t col)
{
    if (row == 1)
        return true;
    if (col == FirstTerm)
        return false;
    if (!KeywordGridRows::SameText(texts.At(row, col), texts.At(row - 1, col)))
        return true;
    for (int32_t c = col - 1; c >= FirstTerm; --c)
        if (!KeywordGridRows::SameText(texts.At(row, c), texts.At(row - 1, c)))
            return true;
    return false;
}

} // namespace

// ---- Rows and columns around a print or a sort

void KeywordGrid::DropEmptyTrailingRows()
{
    GridModel &g = *grid_;
    int32_t rows = g.Rows();
    while (rows > 0 && lookRowIsEmpty(g, rows - 1))
        --rows;
    if (rows != g.Rows())
        g.SetRows(rows);
}

void KeywordGrid::AddSpareRows()
{
    DropEmptyTrailingRows();
    appendSpareRows(SpareRows);
}

void KeywordGrid::DropEmptyTrailingColumns()
{
    GridModel &g = *grid_;
    if (g.Cols() == 1)
        return;
    // The first term column stays, so that the data columns keep their widths
    // and stay hidden even in a grid without names.
    int32_t cols = g.Cols();
    while (cols > FirstTerm + 1 && lookColumnIsEmpty(g, cols - 1))
        --cols;
    if (cols != g.Cols())
        g.SetCols(cols);
}

void KeywordGrid::RestoreColumnCount()
{
    while (grid_->Cols() < MinimumCols)
        addTermColumn();
}

void KeywordGrid::PrepareForPrint()
{
    DropEmptyTrailingRows();
    DropEmptyTrailingColumns();
}

void KeywordGrid::RestoreAfterPrint()
{
    AddSpareRows();
    RestoreColumnCount();
}

QString KeywordGrid::PrintDocumentName(const QDateTime &when) const
{
    return baseKeyWord_ + QLatin1Char(' ') + QLocale().toString(when, QLocale::ShortFormat);
}

// ---- Sort

void KeywordGrid::SortRows()
{
    GridModel &g = *grid_;
    const int32_t row = g.Row();
    const int32_t col = g.Col();
    DropEmptyTrailingRows();
    if (g.Rows() > 1 && g.Cols() > FirstTerm && g.Row() >= 0) {
        int32_t firstKey = FirstTerm;
        int32_t lastKey = g.Cols() - 1;
        if (g.Row() == 1 && g.RowSel() == g.Rows() - 1) {
            firstKey = SelLeftCol();
            lastKey = SelRightCol();
        } else {
            g.SetCol(FirstTerm);
            g.SetColSel(g.Cols() - 1);
        }
        // Only the names take part: the header row stays on top even where it
        // is not a fixed row (a keyword without documents).
        const int32_t fixedRows = g.FixedRows();
        if (fixedRows == 0)
            g.SetFixedRows(1);
        try {
            g.Sort(GridCodes::SortStringAscending, firstKey, lastKey);
        } catch (...) {
            g.SetFixedRows(fixedRows);
            throw;
        }
        g.SetFixedRows(fixedRows);
    }
    AddSpareRows();
    if (row >= 0 && row < g.Rows())
        g.SetRow(row);
    if (col >= 0 && col < g.Cols())
        g.SetCol(col);
    SaveUndoStep();
}

// ---- Row details

QString KeywordGrid::RowDetails()
{
    GridModel &g = *grid_;
    const int32_t row = g.Row();
    const int32_t col = g.Col();
    if (row <= 0 || col <= 0 || row >= g.Rows() || col >= g.Cols())
        return {};
    const QString sourceDoc = g.TextMatrix(row, SourceDocId);
    const QString mapTo = g.TextMatrix(row, MapTo);
    const QString sourceFood = g.TextMatrix(row, SourceId2);
    const QString crlf = QStringLiteral("\r\n");
    QString text = RowName(row).toUpper() + crlf;
    text += QStringLiteral("    orig name: ") + g.TextMatrix(row, LoadedName) + QStringLiteral(" [") + sourceDoc +
            QStringLiteral("]") + crlf;
    const QString basedOn = db_ && !mapTo.isEmpty() ? db_->FoodDisplayName(mapTo, true) : QString();
    text += QStringLiteral("    based on: ") + basedOn + QStringLiteral(" [") + mapTo + QStringLiteral("]") + crlf;
    text += QStringLiteral("    tolm food: ");
    if (db_ && db_->TableExists(QStringLiteral("DocumentsFromTolmOriginal"))) {
        const std::shared_ptr<MyRecordset> rs =
            db_->OpenRecordset(QStringLiteral("SELECT Name FROM DocumentsFromTolmOriginal WHERE SourceID2 = ?;"),
                               QVector<Variant>{Variant(sourceFood)});
        for (; !rs->EOF_(); rs->MoveNext())
            text += GlobalX::NullToText(rs->FValue(QStringLiteral("Name"))) + QStringLiteral("; ");
        rs->CloseRS();
        text += QStringLiteral(" [") + sourceFood + QStringLiteral("]");
    } else {
        text += sourceFood;
    }
    return text;
}

// ---- Recolouring

void KeywordGrid::StartRecolourTimer()
{
    if (!recolourTimer_.isActive())
        recolourTimer_.start();
}

void KeywordGrid::onRecolourTimer()
{
    recolourTimer_.stop();
    RecolourTerms();
}

bool KeywordGrid::StartsGroup(int32_t row, int32_t col) const { return lookStartsGroup(LookTexts(*grid_), row, col); }

void KeywordGrid::RecolourTerms()
{
    GridModel &g = *grid_;
    if (g.Rows() == 0 || g.Cols() == 0)
        return;
    const LookTexts texts(g);
    const QColor gridText;
    const QColor repeated = KeywordGridColours::RepeatedGroup();
    const QColor suspicious = KeywordGridColours::Suspicious();
    const QColor otherOrDK = KeywordGridColours::OtherOrDK();
    const QColor deleted = KeywordGridColours::DeletedRow();
    QColor c = QColor(Qt::black);
    for (int32_t col = FirstTerm; col < g.Cols(); ++col) {
        for (int32_t row = 1; row < g.Rows(); ++row) {
            const QString &t = texts.At(row, col);
            if (!t.isEmpty()) {
                const bool rightEmpty = texts.At(row, col + 1).isEmpty();
                if (row > 1 && !lookStartsGroup(texts, row, col)) {
                    // A name that ends while the row above carries on with the same terms.
                    c = rightEmpty ? suspicious : repeated;
                } else {
                    // A last term whose parent term stands in this row only.
                    const QString &left = texts.At(row, col - 1);
                    const bool loneParent = !KeywordGridRows::SameText(left, texts.At(row - 1, col - 1))
                                         && !KeywordGridRows::SameText(left, texts.At(row + 1, col - 1));
                    c = loneParent && rightEmpty ? suspicious : gridText;
                }
            }
            if (KeywordGridRows::SameText(t, QStringLiteral("other")) || KeywordGridRows::SameText(t, QStringLiteral("DK")))
                c = otherOrDK;
            if (g.CellFontStrikethru(row, col))
                c = deleted;
            if (g.CellForeColor(row, col) != c)
                g.SetCellForeColor(row, col, c);
        }
    }
}
