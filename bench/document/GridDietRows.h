// What the food-items grid's benchmarks share: the editor as the grid sees it,
// and the week's diet record of the calculation benchmarks as the grid's rows,
// a day's name on a heading row of its own above its rows, as the grid keeps it.
#pragma once

#include "common/TextConversions.h"
#include "common/Variant.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "document/widgets/DocumentControl.h"

#include <QStringList>
#include <QVector>

class BenchEditor : public DocumentEditorHost {
public:
    DocumentControl *DocControl() const override { return doc; }
    DBCC *DB() const override { return db; }
    bool IsLoading() const override { return false; }
    DocumentControl *doc = nullptr;
    DBCC *db = nullptr;
};

// The texts of columns 2 to 17 of every grid row from row 1 on; dataRows counts
// the document's own rows among them.
inline QVector<QStringList> DietGridRows(DocumentControl &doc, int32_t &dataRows)
{
    const VariantArray &foods = doc.DataProperty(QStringLiteral("Foods")).Array();
    QVector<QStringList> lines;
    dataRows = 0;
    for (int32_t i = 2; i <= foods.UBound(); ++i) {
        QStringList cells = GlobalX::NullToText(foods.At(i)).split(QLatin1Char('\t'));
        while (cells.size() < 16)
            cells << QString();
        const QString day = cells[FoodItemsGridCore::Day - 2].trimmed();
        if (!day.isEmpty()) {
            QStringList heading(16);
            heading[FoodItemsGridCore::Day - 2] = day;
            lines << heading;
            cells[FoodItemsGridCore::Day - 2].clear();
        }
        lines << cells;
        ++dataRows;
    }
    return lines;
}
