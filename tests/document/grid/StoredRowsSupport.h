// A record's rows as the document's "Foods" value stores them, for tests that
// load a grid from stored rows: one element a row, the texts of columns 2 to 17
// joined by TAB.
#pragma once

#include "FoodGridFixture.h"

#include <QStringList>

#include <map>

namespace FoodGridTest {

inline QString storedRow(const std::map<int32_t, QString> &cells)
{
    QStringList fields;
    for (int32_t col = Column::Spare; col <= Column::SelectedNutrient; ++col) {
        const auto it = cells.find(col);
        fields << (it == cells.end() ? QString() : it->second);
    }
    return fields.join(QLatin1Char('\t'));
}

inline Variant foodsValue(const QStringList &elements)
{
    VariantArray array(VarType::String, 0, int32_t(elements.size()) - 1);
    for (qsizetype i = 0; i < elements.size(); ++i)
        array.Set(int32_t(i), Variant(elements[i]));
    return Variant(std::move(array));
}

} // namespace FoodGridTest
