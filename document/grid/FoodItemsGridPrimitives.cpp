// The row primitives the editing side stands on: inserting an empty row with the
// row compositions moving along, removing a row's marker, the cursor row's food
// key and whether it names a document, the typed time of an interview record
// made regular, and the column steps of the editor and the grid's keys.
#include "document/grid/FooditemsArrayCore.h"

#include "common/CxError.h"
#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"
#include "dbcontrol/DBCC.h"
#include "document/widgets/DocumentControl.h"

#include <QLocale>

void FooditemsArrayCore::Insert(int32_t row)
{
    const int32_t before = RowCount();
    Grid().InsertRow(row);
    const int32_t after = RowCount();
    WER::ReportAssert(after == before + 1, QStringLiteral("M878090"));

    // Each row keeps its own composition; the new row has none.
    RowCompositions.resize(size_t(after));
    CellRefreshMarks.resize(after);
    for (int32_t r = after - 1; r > row && r > 0; --r) {
        RowCompositions[size_t(r)] = RowCompositions[size_t(r - 1)];
        CellRefreshMarks[r] = CellRefreshMarks[r - 1];
    }
    if (row >= 0 && row < after) {
        RowCompositions[size_t(row)].reset();
        CellRefreshMarks[row] = 0;
    }

    ShadeNutrientColumn(-1);
    SetDirty(true);
}

void FooditemsArrayCore::ClearRowMarker(int32_t row)
{
    GridModel &m = Model();
    if (Food < m.Cols() && row >= 0 && row < m.Rows())
        m.SetCellPicture(row, Food, QImage());
}

QString FooditemsArrayCore::CurrentRowFoodID() const
{
    return Model().TextMatrix(Model().Row(), FoodKey);
}

bool FooditemsArrayCore::IsCurrentRowDocument() const
{
    if (!BoundDocumentControl())
        return false;
    const Variant key(CurrentRowFoodID());
    DBCC *db = DB();
    if (!key.IsNumeric() || !db)
        return false;
    try {
        return db->DocExists(key.ToInt32());
    } catch (const CxError &) {
        // A number too large for a document id names no document.
        return false;
    }
}

namespace {

// "0.00", or "0" when the decimals are both 0.
QString timeNumberText(double value)
{
    const QString twoDecimals = QString::number(value, 'f', 2);
    return twoDecimals.endsWith(QLatin1String(".00")) ? QString::number(value, 'f', 0) : twoDecimals;
}

bool endsWithNoCase(const QString &text, const QString &tail)
{
    return text.endsWith(tail, Qt::CaseInsensitive);
}

} // namespace

QString FooditemsArrayCore::FormatTimeText(const QString &text, const QString &reference)
{
    // Several times typed at once become one comma-separated list.
    static const std::pair<const char *, const char *> listRules[] = {
        {" a", "a"}, {" p", "p"}, {";", ","}, {" ", ","}, {",,", ","}};
    QString list = text;
    for (QString previous; previous != list;) {
        previous = list;
        for (const auto &[sought, replacement] : listRules)
            list = GlobalX::ReplaceUntilStable(list, QString::fromLatin1(sought), QString::fromLatin1(replacement));
    }
    if (list.contains(QLatin1Char(',')))
        return list;

    const bool amMark = endsWithNoCase(text, QStringLiteral("am")) || endsWithNoCase(text, QStringLiteral("a"));
    const bool pmMark = endsWithNoCase(text, QStringLiteral("pm")) || endsWithNoCase(text, QStringLiteral("p"));
    QString rest = text;
    if (endsWithNoCase(rest, QStringLiteral("p")) || endsWithNoCase(rest, QStringLiteral("a")))
        rest.chop(1);
    else if (endsWithNoCase(rest, QStringLiteral("pm")) || endsWithNoCase(rest, QStringLiteral("am")))
        rest.chop(2);
    rest = rest.replace(QLatin1Char(':'), QLatin1Char('.')).trimmed();

    bool isNumber = false;
    double value = QLocale::c().toDouble(rest, &isNumber);
    if (!isNumber || value < 0 || value > 24)
        return text;

    QString number = timeNumberText(value);
    bool pm = pmMark;
    if (!amMark && !pmMark) {
        if (value >= 13) {
            value -= 12;
            number = timeNumberText(value);
            pm = true;
        } else if (value >= 12) {
            pm = !reference.isEmpty();
        } else {
            pm = endsWithNoCase(reference, QStringLiteral(" pm"));
        }
    }
    QString result = number + (pm ? QStringLiteral(" pm") : QStringLiteral(" am"));
    return result.replace(QLatin1Char('.'), QLatin1Char(':'));
}

// The column steps of the editor and the grid's keys. Only the hidden flag
// counts: a column of width 0 that is not hidden is a place to move to. The
// backward searches never return column 0, the row markers.
int32_t FooditemsArrayCore::NextVisibleCol(int32_t col) const
{
    const GridModel &m = Model();
    const int32_t cols = m.Cols();
    for (int32_t c = std::max(col + 1, 0); c < cols; ++c)
        if (!m.ColHidden(c))
            return c;
    for (int32_t c = std::min(col, cols - 1); c >= 1; --c)
        if (!m.ColHidden(c))
            return c;
    WER::ReportAssert(false, QStringLiteral("FIA9829823"));
    return -1;
}

int32_t FooditemsArrayCore::PrevVisibleCol(int32_t col) const
{
    const GridModel &m = Model();
    const int32_t cols = m.Cols();
    for (int32_t c = std::min(col - 1, cols - 1); c >= 1; --c)
        if (!m.ColHidden(c))
            return c;
    for (int32_t c = std::max(col, 1); c < cols; ++c)
        if (!m.ColHidden(c))
            return c;
    WER::ReportAssert(false, QStringLiteral("FIA9829823"));
    return -1;
}
