// The list-shaped parts of a document in their child tables: the food rows
// ("Foods", TAB-separated row texts, DocFoods), the document's own measures
// (DocMeasures), the overridden nutrient values (DocNutrients) and the five
// nutrient groups' calculation methods (DocOverrideMappings).
#include "document/DocumentClass.h"

#include "document/ChildRows.h"
#include "document/NutrientGroups.h"

#include "common/CxError.h"
#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "datasources/Server.h"
#include "session/DBClass.h"
#include "values/NutVal.h"

#include <vector>

namespace {

using DocumentRows::ListColumn;
using DocumentRows::RowAdder;
using DocumentRows::RowReader;

// Turns a database Null into an empty string. ReadOverrideMappings needs this because
// WriteOverrideMappings throws when a group's mapped food id is Null, so a Null taken over from
// the table would make the next save fail.
Variant textOrNullValue(const Variant &v)
{
    return v.IsNull() ? Variant(QString()) : v;
}

// Compared with the trimmed second field of a version 1 row. Only a match lets the row's numeric
// key count as a food id; otherwise the food is looked up by its name.
const QString kVersion1Marker = QStringLiteral("1515151819");

} // namespace

// ---- Food rows

void DocumentClass::WriteFoodRows(int32_t docId)
{
    // Element 0 of "Foods" holds the version text, element 1 is not read here, and the food rows
    // start at element 2. ReadFoodRows puts two empty elements in front for the same reason, so an
    // index means the same in both directions.
    const Variant foods = DataProperty(QStringLiteral("Foods"));
    const VariantArray &rows = foods.Array();
    // Version 1 rows differ in two ways below: amount and measure are separate fields to be
    // joined, and the food key carries no data source of its own.
    const bool isVersion1 = GlobalX::NullToText(rows.At(0)) == QLatin1String("1");
    RowAdder table(boundSession(), QStringLiteral("DocFoods"));
    // An empty day or meal means "same as the row above", so the last non-empty text is carried
    // along and each stored row is complete. Days "1", "", "2" are stored as 1, 1, 2. The two
    // carry independently: a new day does not clear the last meal.
    QString lastDay;
    QString lastMeal;
    // Sequence numbers are 16-bit (the save refuses a longer record before it
    // starts); the count runs wider, so that the last number ends the loop.
    const int32_t last = rows.UBound();
    // Tested before the first AddNew, so an overlong list writes no rows at all. An upper bound of
    // 32767 still passes; 32768 would not fit the int16_t cast used for SeqNo.
    if (last > INT16_MAX)
        throw CxError(CxErr::Overflow);
    // With an upper bound of 1 or less there are no food rows and the loop does not run. The first
    // row stored gets SeqNo 2, its index in the array.
    for (int32_t i = 2; i <= last; ++i) {
        table.AddNew();
        GlobalDBFunctions::SetFieldLong(*table.Field(QStringLiteral("Id")), docId);
        table.Field(QStringLiteral("SeqNo"))->setValue(Variant(int16_t(i)));

        // Each call of next() cuts one field off the front of the row text, so the order of the
        // calls below is the row format. It must match the field list in ReadFoodRows; a call
        // added, dropped or moved shifts every field after it.
        QString rest = GlobalX::NullToText(rows.At(i));
        const QString tab = QStringLiteral("\t");
        auto next = [&] { return GlobalX::TakeToken(rest, tab); };
        // A field is cut at TABs; a line break left in one is blanked as the grid
        // blanks it, so every row text reads back with its fields in place.
        auto asText = [&](const char *column, const QString &value) {
            WriteTextField(*table.Field(QLatin1String(column)), GlobalX::CellTextWithoutSeparators(value));
        };

        asText("Reserved1", next());
        // The marker is not written to the table; it is only consulted in the version 1 branch
        // further down.
        const Variant marker = GlobalX::TrimOrNull(next());
        const QString key = next();
        const QString retention = next();
        // An empty or non-numeric retention text is stored as Null instead of being converted. The
        // text was put in a variable first because it is used three times, while next() gives each
        // field only once.
        table.Field(QStringLiteral("RetentionFactorID"))
            ->setValue(Variant(retention).IsNumeric() && !retention.isEmpty() ? Variant(Variant(retention).ToInt32())
                                                                               : Variant::Null());
        // Skips the weight field. Its text is not kept, and the column is set to Null, but the
        // call must stay or the day would be read from the weight's position.
        next();
        table.Field(QStringLiteral("Weight"))->setValue(Variant::Null());
        QString day = next();
        if (day.isEmpty())
            day = lastDay;
        else
            lastDay = day;
        asText("Day", day);
        QString meal = next();
        if (meal.isEmpty())
            meal = lastMeal;
        else
            lastMeal = meal;
        asText("Meal", meal);
        asText("time", next());
        asText("Reserved4", next());
        asText("Reserved5", next());
        const QString foodName = next();
        asText("FoodName", foodName);
        asText("Qty", next());
        // Taken from the row for every version to keep the position right, but used only for
        // version 1.
        const QString measure = next();
        if (isVersion1) {
            // Older rows keep amount and measure apart: stored together, as the grid shows them.
            const QString stored = GlobalX::NullToText(table.Field(QStringLiteral("Qty"))->value());
            asText("Qty", stored + measure);
        }
        asText("Freq", next());
        asText("Note", next());

        auto dsidField = table.Field(QStringLiteral("FoodDSID"));
        auto foodIdField = table.Field(QStringLiteral("FoodID"));
        if (!isVersion1) {
            // A key is either "source:food" or a bare food id. "7:1234" gives FoodDSID 7 and
            // FoodID 1234, together with the present revision of source 7. "1234" gives FoodID
            // 1234 with source and revision Null, and an empty key leaves all three Null.
            const int colon = key.indexOf(QLatin1Char(':'));
            if (colon >= 0) {
                const int32_t dsid = Variant(key.left(colon)).ToInt32();
                dsidField->setValue(Variant(dsid));
                foodIdField->setValue(Variant(Variant(key.mid(colon + 1)).ToInt32()));
                table.Field(QStringLiteral("FoodDSRevision"))->setValue(Variant(DataSourceRevision(dsid)));
            } else {
                foodIdField->setValue(Variant(key).IsNumeric() && !key.isEmpty() ? Variant(Variant(key).ToInt32())
                                                                                 : Variant::Null());
                dsidField->setValue(Variant::Null());
                table.Field(QStringLiteral("FoodDSRevision"))->setValue(Variant::Null());
            }
        } else {
            // Version 1 keys name no data source, so the default source for the user's country
            // stands in for it.
            const Variant defaultSource = CountryDataSourceID(UserCountryCode());
            Variant foodId = Variant::Null();
            Variant dsid = Variant::Null();
            if (Variant(key).IsNumeric() && !key.isEmpty() && GlobalX::NullToText(marker) == kVersion1Marker) {
                foodId = Variant(key).ToInt32();
                dsid = defaultSource;
            }
            // Runs only when the key gave no id. The food name is then searched in the default
            // source; without a server or a match, both id and source stay Null and the row is
            // still stored with its name.
            if (foodId.IsNull() && !defaultSource.IsNull()) {
                Server *server = SharedServer();
                const QString found = server ? server->foodid(foodName, defaultSource.ToString()) : QString();
                if (!found.isEmpty()) {
                    foodId = Variant(found).ToInt32();
                    dsid = defaultSource;
                }
            }
            foodIdField->setValue(foodId);
            dsidField->setValue(dsid);
        }
        table.Store();
    }
}

// Rebuilds "Foods" from the table. With readFoodRows false no query is made and the property
// becomes just the two leading empty elements. Rows are placed by reading order, not by their
// stored number: SeqNo 2 and 5 come back as elements 2 and 3, and the next save numbers them anew.
void DocumentClass::ReadFoodRows(int32_t docId, bool readFoodRows)
{
    std::vector<QString> texts{QString(), QString()};
    if (readFoodRows) {
        RowReader rows(boundSession(), QStringLiteral("SELECT * FROM DocFoods WHERE Id=") + QString::number(docId) +
                                           QStringLiteral(" ORDER BY SeqNo ASC;"));
        // A TAB or line break stored inside a field (by another program) would
        // shift the fields of the row text after it: blanked, as the grid does.
        auto column = [&](const char *name) {
            return GlobalX::CellTextWithoutSeparators(GlobalX::NullToText(rows->FValue(QLatin1String(name))));
        };
        while (!rows->EOF_()) {
            const Variant dsid = rows->FValue(QStringLiteral("FoodDSID"));
            // The reverse of the key split in WriteFoodRows: source 7 and food 1234 give "7:1234",
            // a Null source gives "1234", and a row with both Null gives an empty key.
            const QString key = (dsid.IsNull() ? QString() : dsid.ToString() + QLatin1Char(':')) + column("FoodID");
            // Sixteen fields in the order in which WriteFoodRows takes them. The empty last one
            // only adds a TAB after the note. Weight and Reserved2 are passed on from the table
            // although a save does not write their texts back.
            const QStringList fields{column("Reserved1"), column("Reserved2"), key,
                                     column("RetentionFactorID"), column("Weight"), column("Day"),
                                     column("Meal"), column("time"), column("Reserved4"),
                                     column("Reserved5"), column("FoodName"), column("Qty"),
                                     column("Reserved6"), column("Freq"), column("Note"),
                                     QString()};
            texts.push_back(fields.join(QLatin1Char('\t')));
            rows->MoveNext();
        }
    }
    // There are always at least the two leading elements, so the upper bound is never below 1 and
    // WriteFoodRows can read element 0.
    VariantArray foods(VarType::String, 0, int32_t(texts.size()) - 1);
    for (size_t i = 0; i < texts.size(); ++i)
        foods.Set(int32_t(i), texts[i]);
    setDataProperty(QStringLiteral("Foods"), Variant(std::move(foods)));
}

// ---- Measures

void DocumentClass::WriteMeasures(int32_t docId)
{
    // Elements 1, 2 and 3 are parallel lists of names, weights and descriptions: index i in each
    // belongs to the same measure. The names set the count, so the other two must reach at least
    // as far. Index 0 of the lists is not stored.
    const Variant measures = DataProperty(QStringLiteral("Measures"));
    const VariantArray &names = measures.Array().At(1).Array();
    const VariantArray &weights = measures.Array().At(2).Array();
    const VariantArray &descriptions = measures.Array().At(3).Array();
    RowAdder table(boundSession(), QStringLiteral("DocMeasures"));
    for (int32_t i = 1; i <= names.UBound(); ++i) {
        table.AddNew();
        GlobalDBFunctions::SetFieldLong(*table.Field(QStringLiteral("Id")), docId);
        WriteTextField(*table.Field(QStringLiteral("Measure")), GlobalX::NullToText(names.At(i)));
        WriteSingleField(*table.Field(QStringLiteral("EPWeight")), weights.At(i));
        WriteTextField(*table.Field(QStringLiteral("Description")), GlobalX::NullToText(descriptions.At(i)));
        try {
            // Only the duplicate-key error is swallowed, and the loop goes on with a fresh AddNew.
            // Names "cup", "slice", "cup" therefore leave two rows, "cup" with its first weight.
            // Other errors end the save.
            table.Store();
        } catch (const CxError &e) {
            // A second measure of the same name: the first one stays.
            if (e.Number() != DaoErr::DuplicateKey)
                throw;
        }
    }
}

// The query has no ORDER BY, so the order of the measures is whatever the database returns;
// nothing should depend on it matching the order at saving.
void DocumentClass::ReadMeasures(int32_t docId)
{
    RowReader rows(boundSession(), QStringLiteral("SELECT * FROM DocMeasures WHERE Id=") + QString::number(docId) +
                                       QLatin1Char(';'));
    ListColumn names{VarType::String, {}};
    ListColumn weights{VarType::Single, {}};
    ListColumn descriptions{VarType::String, {}};
    while (!rows->EOF_()) {
        names.values.push_back(GlobalDBFunctions::FieldString(*rows.Field(QStringLiteral("Measure")), QString()));
        weights.values.push_back(GlobalDBFunctions::FieldNutValue(*rows.Field(QStringLiteral("EPWeight"))));
        descriptions.values.push_back(
            GlobalDBFunctions::FieldString(*rows.Field(QStringLiteral("Description")), QString()));
        rows->MoveNext();
    }
    // Set even when no rows were found, so measures of an earlier document do not linger. The
    // order of the three lists must stay as WriteMeasures reads them.
    setDataProperty(QStringLiteral("Measures"), DocumentRows::ParallelLists(1, {&names, &weights, &descriptions}));
}

// ---- Nutrient overrides

void DocumentClass::WriteOverrides(int32_t docId)
{
    // Nutrient ids and values are parallel lists in elements 1 and 2, used from index 1 on. The
    // notes in element 3 are optional, so the upper bound is checked before that element is
    // touched.
    const Variant overrides = DataProperty(QStringLiteral("Overrides"));
    const VariantArray &shape = overrides.Array();
    const VariantArray &ids = shape.At(1).Array();
    const VariantArray &values = shape.At(2).Array();
    const bool hasNotes = shape.UBound() >= 3;
    RowAdder table(boundSession(), QStringLiteral("DocNutrients"));
    for (int32_t i = 1; i <= ids.UBound(); ++i) {
        table.AddNew();
        GlobalDBFunctions::SetFieldLong(*table.Field(QStringLiteral("Id")), docId);
        WER::ReportAssert(ids.At(i).Type() == VarType::Integer || ids.At(i).Type() == VarType::Long,
                          QStringLiteral("DC3940"));
        table.Field(QStringLiteral("Nutrient"))->setValue(ids.At(i));
        const float v = values.At(i).ToSingle();
        // Values strictly between -32 and 0 are status codes, not amounts. A value of -3 is stored
        // as Status 3 with a Null Value, and ReadOverrides turns it back into -3. Zero is a real
        // amount and goes into Value, as does anything positive. The range keeps the negated code
        // below 32, so it fits a byte.
        if (v > -32 && v < 0) {
            // A status code lives in its own column.
            table.Field(QStringLiteral("Value"))->setValue(Variant::Null());
            table.Field(QStringLiteral("Status"))->setValue(Variant(Variant(-v).ToByte()));
        } else {
            WriteSingleField(*table.Field(QStringLiteral("Value")), v);
            table.Field(QStringLiteral("Status"))->setValue(Variant::Null());
        }
        if (hasNotes)
            WriteTextField(*table.Field(QStringLiteral("Note")), GlobalX::NullToText(shape.At(3).Array().At(i)));
        table.Store();
    }
}

// Merges the Value and Status columns back into one number per nutrient and always supplies a
// notes list, with an empty text where a row has no note.
void DocumentClass::ReadOverrides(int32_t docId)
{
    RowReader rows(boundSession(), QStringLiteral("SELECT * FROM DocNutrients WHERE Id=") + QString::number(docId) +
                                       QLatin1Char(';'));
    ListColumn ids{VarType::Long, {}};
    ListColumn values{VarType::Single, {}};
    ListColumn notes{VarType::String, {}};
    while (!rows->EOF_()) {
        ids.values.push_back(rows->FValue(QStringLiteral("Nutrient")).ToInt32());
        float value = GlobalDBFunctions::FieldNutValue(*rows.Field(QStringLiteral("Value")));
        const Variant status = rows->FValue(QStringLiteral("Status"));
        // The status counts only when Value holds no known amount; if a row has both, the amount
        // wins. The minus sign restores the form WriteOverrides recognises as a status.
        if (CalcFunctions::IsUnknownNutVal(value) && !status.IsNull())
            value = -float(status.ToInt16());
        values.values.push_back(value);
        notes.values.push_back(GlobalDBFunctions::FieldString(*rows.Field(QStringLiteral("Note")), QString()));
        rows->MoveNext();
    }
    setDataProperty(QStringLiteral("Overrides"), DocumentRows::ParallelLists(1, {&ids, &values, &notes}));
}

// ---- Nutrient-group calculation methods

void DocumentClass::SetDocOverrideMapping(int32_t docid, int16_t overridetype, int32_t method,
                                          const QString &maptofoodid)
{
    // Method 0 is expressed by having no row. ReadOverrideMappings sets every group to 0 before
    // reading, so the missing row comes back as 0.
    if (method == 0)
        return;
    RowAdder table(boundSession(), QStringLiteral("DocOverrideMappings"));
    table.AddNew();
    GlobalDBFunctions::SetFieldLong(*table.Field(QStringLiteral("DocID")), docid);
    table.Field(QStringLiteral("Type"))->setValue(Variant(overridetype));
    table.Field(QStringLiteral("CalculationMethod"))->setValue(Variant(Variant(method).ToInt16()));
    // The mapped food id belongs to method 1 only. With another method a given id is not written,
    // and it reads back as an empty text.
    if (method == 1 && !maptofoodid.isEmpty())
        WriteTextField(*table.Field(QStringLiteral("MapFoodID")), maptofoodid);
    table.Store();
}

// Stores up to one row per nutrient group, keyed by the group's code; groups with method 0 are
// skipped inside SetDocOverrideMapping.
void DocumentClass::WriteOverrideMappings(int32_t docId)
{
    for (const NutrientGroups::Group &group : NutrientGroups::kGroups) {
        const Variant method = DataProperty(QLatin1String(group.methodKey));
        const Variant mapped = DataProperty(QLatin1String(group.mapKey));
        // Checked before the method is looked at, so a Null id is refused even for a group with
        // method 0. An empty text is accepted and means no mapped food.
        if (mapped.IsNull())
            throw CxError(CxErr::InvalidUseOfNull, QString(), QStringLiteral("Cibolux.Document"));
        SetDocOverrideMapping(docId, group.code, method.ToInt32(), mapped.ToString());
    }
}

// Every group is first reset to method 0 and no mapped food, because the table has rows only for
// groups with another method. Without the reset, a group lacking a row would keep the settings of
// whatever was loaded before.
void DocumentClass::ReadOverrideMappings(int32_t docId)
{
    for (const NutrientGroups::Group &group : NutrientGroups::kGroups) {
        setDataProperty(QLatin1String(group.methodKey), int16_t(0));
        setDataProperty(QLatin1String(group.mapKey), QString());
    }
    RowReader rows(boundSession(), QStringLiteral("SELECT * FROM DocOverrideMappings WHERE DocID=") +
                                       QString::number(docId) + QLatin1Char(';'));
    while (!rows->EOF_()) {
        const int16_t type = rows->FValue(QStringLiteral("Type")).ToInt16();
        for (const NutrientGroups::Group &group : NutrientGroups::kGroups) {
            // A row whose Type matches no group is passed over without an error. Should two rows
            // have the same Type, the one read last decides.
            if (group.code != type)
                continue;
            setDataProperty(QLatin1String(group.methodKey), rows->FValue(QStringLiteral("CalculationMethod")));
            setDataProperty(QLatin1String(group.mapKey),
                            textOrNullValue(rows->FValue(QStringLiteral("MapFoodID"))).ToString());
        }
        rows->MoveNext();
    }
}
