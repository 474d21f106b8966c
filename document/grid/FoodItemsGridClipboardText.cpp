// The plain text in which the grid exchanges rows and cells with the clipboard:
// whole rows under a fixed header line of 15 names, several columns under their
// captions, one column alone; and the members that recognise and count pasted text.
#include "document/grid/FooditemsArrayCore.h"

#include "common/TextConversions.h"

#include <QStringList>
#include <algorithm>

namespace {

// Fifteen names over fourteen fields, "Reserved2" twice: other programs and
// older copies recognise whole rows by exactly this line.
const QString &wholeRowHeader()
{
    static const QString header = QStringList{QStringLiteral("FoodID"),    QStringLiteral("Reserved1"),
                                              QStringLiteral("Weight"),    QStringLiteral("Day"),
                                              QStringLiteral("Meal"),      QStringLiteral("Time"),
                                              QStringLiteral("Reserved2"), QStringLiteral("Reserved2"),
                                              QStringLiteral("Food"),      QStringLiteral("Amount"),
                                              QStringLiteral("Reserved3"), QStringLiteral("Freq"),
                                              QStringLiteral("Note"),      QStringLiteral("Reserved4"),
                                              QStringLiteral("Reserved5")}
                                      .join(QLatin1Char('\t'));
    return header;
}

} // namespace

QString FooditemsArrayCore::ClipboardHeader(int32_t first, int32_t last) const
{
    if (first == -1)
        return wholeRowHeader();
    QStringList captions;
    for (int32_t col = first; col <= last; ++col)
        captions << GlobalX::CellTextWithoutSeparators(ColHeader(int16_t(col)));
    return captions.join(QLatin1Char('\t'));
}

bool FooditemsArrayCore::HasClipboardHeader(const QString &text)
{
    return text.startsWith(wholeRowHeader(), Qt::CaseInsensitive);
}

int32_t FooditemsArrayCore::ClipboardRowCount(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\r'));
    int32_t count = int32_t(lines.size());
    // A text that ends with a line break has no empty last row.
    if (count > 0 && lines.last().isEmpty())
        --count;
    if (HasClipboardHeader(text))
        --count;
    return count;
}

QString FooditemsArrayCore::StripClipboardHeader(const QString &text)
{
    if (!HasClipboardHeader(text))
        return text;
    return text.mid(wholeRowHeader().size() + 1);
}

QString FooditemsArrayCore::WholeRowsText(int32_t firstRow, int32_t lastRow) const
{
    return ClipboardHeader(-1, -1) + QLatin1Char('\r') + UsedCellsText(firstRow, FoodKey, lastRow, SelectedNutrient);
}

QString FooditemsArrayCore::ColumnsText(int32_t row1, int32_t col1, int32_t row2, int32_t col2) const
{
    const QString cells = UsedCellsText(row1, col1, row2, col2);
    if (col1 == col2)
        return cells;
    return ClipboardHeader(std::min(col1, col2), std::max(col1, col2)) + QStringLiteral("\r\n") + cells;
}

QString FooditemsArrayCore::UsedCellsText(int32_t row1, int32_t col1, int32_t row2, int32_t col2) const
{
    if (row1 > row2)
        std::swap(row1, row2);
    if (col1 > col2)
        std::swap(col1, col2);
    // Rows below the last used row are not copied.
    row2 = std::min(row2, UsedRowCount() - 1);
    QString cells;
    for (int32_t row = row1; row <= row2; ++row) {
        if (row > row1)
            cells += QLatin1Char('\r');
        for (int32_t col = col1; col <= col2; ++col) {
            if (col > col1)
                cells += QLatin1Char('\t');
            cells += GlobalX::CellTextWithoutSeparators(Model().TextMatrix(row, col));
        }
    }
    return cells;
}
