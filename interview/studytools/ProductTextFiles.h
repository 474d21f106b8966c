// How a product file reads: a tab-separated text whose cell A1 holds "PIF",
// one product a row from row 3, the product's description in column AP, which
// gives a short food name, and three columns kept with it. The Data Manager
// writes one document row a name (DataManager.h).
#pragma once

#include "interview/studytools/ProductDescriptions.h"

#include <QString>

namespace ProductTextFile {

inline const QString Marker = QStringLiteral("PIF");
constexpr int FirstProductRow = 3;
// The rows a product description is looked for in, from the last up.
constexpr int LastRowSought = 30000;
constexpr int DescriptionColumn = 42; // AP
constexpr int DescriptionTextColumn = 3; // C, into Description
constexpr int SourceIdColumn = 14;    // N, into sourceid
constexpr int SourceId2Column = 43;   // AQ, into SourceID2

// A product's short food name (ProductDescriptions.h); a name left as one
// word with no unit is "" (a brand or a bare count), and its row is skipped.
inline QString CleanProductDescription(const QString &text)
{
    return ProductDescriptions::CleanProductDescription(text, ProductDescriptions::SingleWord::Dropped);
}

} // namespace ProductTextFile
