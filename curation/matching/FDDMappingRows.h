// The stored form of a food description's mapping, for the Match FDD Foods
// window: one DocFoods row a base food, "1g" of it, noted "$SOURCE=USER" when
// the editor chose it and "$SOURCE=AUTO" when the best candidates were taken;
// the food key of a stored row; and the success line of a batch of accepts.
#pragma once

#include "common/Variant.h"

#include <QString>
#include <cstdint>

class DBClass;
class MyRecordset;

namespace FDDMappingRows {

inline const QString UserMappingNote = QStringLiteral("$SOURCE=USER");
inline const QString DefaultMappingNote = QStringLiteral("$SOURCE=AUTO");
inline const QString MappingQty = QStringLiteral("1g");

// Adds one mapping row through the recordset (a dynaset over DocFoods): the
// food key's data-source part as FoodDSId (Null when it is empty, as for a
// document food), its food part as FoodId, the name and the note stored
// right-trimmed, Null when empty and cut to the column.
void AddMappingRow(MyRecordset &docFoods, int32_t docId, int32_t seqNo, const QString &foodName,
                   const QString &foodKey, const QString &note);

// The key a stored row names: FoodDSId, ":" and FoodId, a Null part as empty text.
QString RowFoodKey(const Variant &foodDSId, const Variant &foodId);

// Whether the description has any DocFoods row, as the database holds it now.
bool HasMappingRows(DBClass &session, int32_t docId);

// "success=<p>% (<s> of <n>)": the share of the accepted descriptions that had
// best candidates, to the nearest whole percent with a half going to the even
// number; "success=0% (0 of 0)" when none was accepted yet.
QString SuccessLine(int32_t successCount, int32_t processedCount);

} // namespace FDDMappingRows
