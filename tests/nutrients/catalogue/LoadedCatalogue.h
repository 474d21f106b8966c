// The whole built-in catalogue loaded once for the tests that only read it, with
// lookups by key and by row.
#pragma once

#include "tests/common/PrintQString.h"

#include "nutrients/catalogue/CatalogueTables.h"

#include <QString>
#include <QStringList>
#include <ostream>

namespace LoadedCatalogue {
inline const NutrientDictionary &Dictionary()
{
    static const NutrientDictionary loaded = [] {
        NutrientDictionary d = NewNutrientDictionary();
        LoadNutrients(d);
        return d;
    }();
    return loaded;
}

// The record under a key ("2291"); the test fails on a missing key.
inline const Nutrient &ById(int id)
{
    return *Dictionary().Item(QString::number(id));
}

// The record at a row (insertion position).
inline const Nutrient &AtRow(int row)
{
    return *Dictionary().At(row);
}

// The keys from a row on, as many as asked.
inline QStringList KeysFrom(int firstRow, int count)
{
    QStringList keys;
    for (int row = firstRow; row < firstRow + count; ++row)
        keys << Dictionary().KeyAt(row);
    return keys;
}
} // namespace LoadedCatalogue
