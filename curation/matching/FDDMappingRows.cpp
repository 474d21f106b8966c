// Mapping rows written through the window's DocFoods recordset, the key of a
// stored row read back, and the batch's success line.
#include "curation/matching/FDDMappingRows.h"

#include "common/IdPairs.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

namespace {

// A key part as the column's value: Null for an empty part.
Variant mappingRowsKeyPart(const QString &part)
{
    // An empty part must not reach the conversion, since Null marks "no source", which a number
    // such as 0 would not.
    return part.isEmpty() ? Variant::Null() : Variant(Variant(part).ToInt32());
}

} // namespace

namespace FDDMappingRows {

void AddMappingRow(MyRecordset &docFoods, int32_t docId, int32_t seqNo, const QString &foodName,
                   const QString &foodKey, const QString &note)
{
    QString dataSourceId, foodId;
    GlobalX::SplitPair(foodKey, dataSourceId, foodId);
    // The row is begun here and stored by Update once its fields are set, so each call adds
    // exactly one row and leaves the recordset open for the caller's next one.
    docFoods.AddNew();
    const auto fields = docFoods.Fields();
    fields->Item(QStringLiteral("Id"))->setValue(Variant(docId));
    // The cast narrows to 16 bits, so seqNo has to lie within -32768 to 32767.
    fields->Item(QStringLiteral("SeqNo"))->setValue(Variant(static_cast<int16_t>(seqNo)));
    GlobalDBFunctions::SetFieldString(*fields->Item(QStringLiteral("FoodName")), foodName);
    fields->Item(QStringLiteral("FoodDSId"))->setValue(mappingRowsKeyPart(dataSourceId));
    fields->Item(QStringLiteral("FoodId"))->setValue(mappingRowsKeyPart(foodId));
    fields->Item(QStringLiteral("Qty"))->setValue(Variant(MappingQty));
    GlobalDBFunctions::SetFieldString(*fields->Item(QStringLiteral("Note")), note);
    docFoods.Update();
}

QString RowFoodKey(const Variant &foodDSId, const Variant &foodId)
{
    // Null and Empty both become empty text: a Null source with food 12 gives ":12", source 30
    // with food 12 gives "30:12".
    const auto part = [](const Variant &value) { return value.IsNull() || value.IsEmpty() ? QString() : value.ToString(); };
    return part(foodDSId) + QLatin1Char(':') + part(foodId);
}

bool HasMappingRows(DBClass &session, int32_t docId)
{
    const auto rs = session.OpenRecordset(QStringLiteral("SELECT Id FROM DocFoods WHERE Id=") + QString::number(docId),
                                          RecordsetType::Snapshot);
    // The answer is taken before the recordset is closed.
    const bool any = !rs->EOF_();
    rs->CloseRS();
    return any;
}

QString SuccessLine(int32_t successCount, int32_t processedCount)
{
    int64_t percent = 0;
    if (processedCount > 0) {
        // Widened before multiplying, so that a large count times 100 cannot overflow 32 bits.
        const int64_t scaled = int64_t(successCount) * 100;
        percent = scaled / processedCount;
        // Doubling the remainder compares it with one half without floating point: 2 of 3 gives 66
        // rest 2, and 4 > 3 lifts it to 67; 1 of 8 gives 12 rest 4, a tie that stays at 12; 3 of 8
        // gives 37 rest 4, a tie that goes to 38.
        const int64_t twiceRest = 2 * (scaled % processedCount);
        if (twiceRest > processedCount || (twiceRest == processedCount && percent % 2 != 0))
            ++percent;
    }
    return QStringLiteral("success=") + QString::number(percent) + QStringLiteral("% (") +
           QString::number(successCount) + QStringLiteral(" of ") + QString::number(processedCount) +
           QLatin1Char(')');
}

} // namespace FDDMappingRows
