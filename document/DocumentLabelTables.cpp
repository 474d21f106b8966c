// The label and layout parts of a document in their child tables: the label
// nutrient lists (DocNutLabelDefs), the characterising-ingredient names, the
// nutrient goals, the panes' captions and visibility (a template's own), the
// food-items grid's columns with the per-template width settings, and cell formats.
#include "document/DocumentClass.h"

#include "document/ChildRows.h"

#include "common/CxError.h"
#include "common/GlobalConstants.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"

#include <vector>

namespace {

using DocumentRows::ListColumn;
using DocumentRows::RowAdder;
using DocumentRows::RowReader;

// Accepts the Integer and Long kinds alone, so an Empty value or a Double such as 3.0 fails the
// check. Its callers use it in assertions just before a goal, pane flag or width is written.
bool isWholeNumberLabelKind(const Variant &v)
{
    return v.Type() == VarType::Integer || v.Type() == VarType::Long;
}

// For template 12 this gives Templates\12\FoodItemGridCols. ReadGridColumns and
// WriteTemplateColumnWidths both build their section here, and saved widths are found again only
// while the two agree.
QString columnWidthsSection(int32_t templateId)
{
    return QStringLiteral("Templates\\") + QString::number(templateId) + QStringLiteral("\\FoodItemGridCols");
}

} // namespace

// ---- Label nutrients

void DocumentClass::WriteLabelNutrients(int32_t docId, const QString &key)
{
    // The key names the property that holds the list. It is not written to the rows:
    // ReadLabelNutrients sorts them into lists again by the nutrient's own flag.
    const Variant value = DataProperty(key);
    if (value.IsNull())
        return;
    // A value that is present but yields no NutList is an error, unlike a null one, which simply
    // means that there is nothing to write.
    const auto list = value.IsObject() ? value.ObjectAs<NutList>() : nullptr;
    if (!list)
        throw CxError(CxErr::TypeMismatch, QString(), QStringLiteral("Cibolux.Document"));
    // Leaving before the table is opened makes an empty list leave the same trace as none at all:
    // no rows.
    if (list->count() == 0)
        return;
    RowAdder table(boundSession(), QStringLiteral("DocNutLabelDefs"));
    for (int32_t i = 0; i < list->count(); ++i) {
        table.AddNew();
        GlobalDBFunctions::SetFieldLong(*table.Field(QStringLiteral("DocID")), docId);
        GlobalDBFunctions::SetFieldLong(*table.Field(QStringLiteral("NutID")), list->NutId(i));
        table.Store();
    }
}

// Rebuilds both nutrient lists from the one table in a single pass. Both properties are set at the
// end even when no row was found, so afterwards they hold empty lists rather than null, and
// NutLabelDefs2 then builds its panel from the mandatory nutrients alone.
void DocumentClass::ReadLabelNutrients(int32_t docId)
{
    auto panel = std::make_shared<NutList>();
    auto components = std::make_shared<NutList>();
    DBClass &db = boundSession();
    NutrientsRef nutrients = db.Nutrients();
    RowReader rows(db, QStringLiteral("SELECT * FROM DocNutLabelDefs WHERE DocID=") + QString::number(docId) +
                           QLatin1Char(';'));
    while (!rows->EOF_()) {
        const int32_t id = rows->FValue(QStringLiteral("NutID")).ToInt32();
        // An id the nutrient collection does not know is dropped here without a message. Without a
        // collection no id can be placed, and both lists stay empty.
        if (nutrients && nutrients->Exists2(id)) {
            // The nutrient's own flag decides the list, whichever list it was saved from.
            const auto nutrient = nutrients->Item2(id);
            NutList &target = nutrient && nutrient->IsCharacterisingComponent ? *components : *panel;
            // A nutrient saved from both lists has two rows with the same NutID. Both rows lead to
            // the same target, so the second is passed over.
            if (!target.Exists(id))
                target.Add(id);
        }
        rows->MoveNext();
    }
    setDataProperty(QStringLiteral("NutLabelDefs"), Variant(std::shared_ptr<CxObject>(panel)));
    setDataProperty(QStringLiteral("CharacterisingComponentsDefs"), Variant(std::shared_ptr<CxObject>(components)));
}

// ---- Characterising ingredients

void DocumentClass::WriteCharacterisingIngredients(int32_t docId)
{
    const Variant value = DataProperty(QStringLiteral("BaseCI"));
    // SetBaseCharacterisingIngredients stores Null for an empty collection, so a document without
    // names ends here and gets no rows.
    if (value.IsNull())
        return;
    WER::ReportAssert(value.IsArray() && value.Array().ElementType() == VarType::String, QStringLiteral("DC3950"));
    const VariantArray &names = value.Array();
    RowAdder table(boundSession(), QStringLiteral("DocCharacterisingIngredients"));
    // The loop follows the array's own bounds instead of assuming that it starts at 0.
    for (int32_t i = names.LBound(); i <= names.UBound(); ++i) {
        table.AddNew();
        GlobalDBFunctions::SetFieldLong(*table.Field(QStringLiteral("DocID")), docId);
        WriteTextField(*table.Field(QStringLiteral("CharacterisingIngredient")), names.At(i).ToString());
        table.Store();
    }
}

void DocumentClass::ReadCharacterisingIngredients(int32_t docId)
{
    RowReader rows(boundSession(),
                   QStringLiteral("SELECT CharacterisingIngredient FROM DocCharacterisingIngredients WHERE DocId=") +
                       QString::number(docId),
                   RecordsetType::Snapshot);
    std::vector<QString> names;
    while (!rows->EOF_()) {
        names.push_back(GlobalX::NullToText(rows->FValue(QStringLiteral("CharacterisingIngredient"))));
        rows->MoveNext();
    }
    // Without rows BaseCI is left untouched, which avoids an array with bounds 0 to -1 where the
    // rest of the class expects Null for no names.
    if (names.empty())
        return;
    // Three names give the bounds 0 to 2, the same shape that SetBaseCharacterisingIngredients
    // stores.
    VariantArray value(VarType::String, 0, int32_t(names.size()) - 1);
    for (size_t i = 0; i < names.size(); ++i)
        value.Set(int32_t(i), names[i]);
    setDataProperty(QStringLiteral("BaseCI"), Variant(std::move(value)));
}

// ---- Goals

void DocumentClass::WriteGoals(int32_t docId)
{
    const Variant goals = DataProperty(QStringLiteral("Goals"));
    if (goals.IsNull())
        return;
    // Goals is an array of parallel lists: slot 1 holds the nutrient ids, slot 2 the minimums and
    // slot 3 the maximums. The same index in each belongs to one goal.
    const VariantArray &ids = goals.Array().At(1).Array();
    // Entries count from 1, so an upper bound of 0 means that there are no goals.
    if (ids.UBound() <= 0)
        return;
    const VariantArray &minimums = goals.Array().At(2).Array();
    const VariantArray &maximums = goals.Array().At(3).Array();
    RowAdder table(boundSession(), QStringLiteral("DocGoals"));
    // The ids alone set the number of rows, so the minimums and maximums must reach at least as
    // far as they do.
    for (int32_t i = 1; i <= ids.UBound(); ++i) {
        table.AddNew();
        GlobalDBFunctions::SetFieldLong(*table.Field(QStringLiteral("id")), docId);
        WER::ReportAssert(isWholeNumberLabelKind(ids.At(i)), QStringLiteral("DC3951"));
        GlobalDBFunctions::SetFieldLong(*table.Field(QStringLiteral("Nutrient")), ids.At(i).ToInt32());
        WriteSingleField(*table.Field(QStringLiteral("MinGoal")), minimums.At(i));
        WriteSingleField(*table.Field(QStringLiteral("MaxGoal")), maximums.At(i));
        table.Store();
    }
}

void DocumentClass::ReadGoals(int32_t docId)
{
    RowReader rows(boundSession(), QStringLiteral("SELECT * FROM DocGoals WHERE ID=") + QString::number(docId) +
                                       QLatin1Char(';'));
    // Each row adds one value to each of the three columns, which keeps them equally long and
    // aligned by index.
    ListColumn ids{VarType::Long, {}};
    ListColumn minimums{VarType::Single, {}};
    ListColumn maximums{VarType::Single, {}};
    while (!rows->EOF_()) {
        // The 0 is the fallback handed to FieldLong for a row without a usable nutrient id. The
        // row still takes its place, so the three columns stay in step.
        ids.values.push_back(GlobalDBFunctions::FieldLong(*rows.Field(QStringLiteral("Nutrient")), 0));
        minimums.values.push_back(GlobalDBFunctions::FieldNutValue(*rows.Field(QStringLiteral("MinGoal"))));
        maximums.values.push_back(GlobalDBFunctions::FieldNutValue(*rows.Field(QStringLiteral("MaxGoal"))));
        rows->MoveNext();
    }
    // The order of the columns matters: WriteGoals takes ids, minimums and maximums from slots 1,
    // 2 and 3.
    setDataProperty(QStringLiteral("Goals"), DocumentRows::ParallelLists(2, {&ids, &minimums, &maximums}));
}

// ---- Panes

void DocumentClass::WriteTabs(int32_t docId)
{
    const Variant names = DataProperty(QStringLiteral("TabNames"));
    if (names.IsNull())
        return;
    // Visibility is read by the caption's index, so this array must cover every index that
    // TabNames has.
    const Variant visible = DataProperty(QStringLiteral("IsTabVisible"));
    RowAdder table(boundSession(), QStringLiteral("DocTabs"));
    for (int32_t i = 0; i <= names.Array().UBound(); ++i) {
        table.AddNew();
        GlobalDBFunctions::SetFieldLong(*table.Field(QStringLiteral("Id")), docId);
        // SeqNo and TabID both receive the pane's index. ReadTabs uses SeqNo alone to put a row
        // back in its place.
        table.Field(QStringLiteral("SeqNo"))->setValue(Variant(int16_t(i)));
        WriteTextField(*table.Field(QStringLiteral("Caption")), GlobalX::NullToText(names.Array().At(i)));
        table.Field(QStringLiteral("TabID"))->setValue(Variant(int16_t(i)));
        const Variant flag = visible.Array().At(i);
        // A flag may be held as a Boolean or as a whole number, and it is stored as it is, without
        // conversion.
        WER::ReportAssert(flag.Type() == VarType::Boolean || isWholeNumberLabelKind(flag), QStringLiteral("DC3952"));
        table.Field(QStringLiteral("isvisible"))->setValue(flag);
        table.Store();
    }
}

void DocumentClass::ReadTabs(int32_t templateId)
{
    // Both arrays start complete, with nine panes numbered 0 to 8, blank captions and every pane
    // visible. Rows only overwrite their own slots, so a template with no rows still yields usable
    // arrays.
    VariantArray captions(VarType::String, 0, 8);
    VariantArray flags(VarType::Boolean, 0, 8);
    for (int32_t i = 0; i <= 8; ++i) {
        captions.Set(i, QString());
        flags.Set(i, true);
    }
    RowReader rows(boundSession(),
                   QStringLiteral("SELECT * FROM DocTabs WHERE Id=") + QString::number(templateId) +
                       QStringLiteral(" ORDER BY SeqNo;"),
                   RecordsetType::Snapshot);
    while (!rows->EOF_()) {
        const int16_t seqNo = rows->FValue(QStringLiteral("SeqNo")).ToInt16();
        // A row numbered outside 0 to 8 has no slot and is skipped. If two rows share a number,
        // the one read later wins.
        if (seqNo >= 0 && seqNo <= 8) {
            captions.Set(seqNo, GlobalX::NullToText(rows->FValue(QStringLiteral("Caption"))));
            flags.Set(seqNo, rows->FValue(QStringLiteral("isvisible")));
        }
        rows->MoveNext();
    }
    setDataProperty(QStringLiteral("TabNames"), Variant(std::move(captions)));
    setDataProperty(QStringLiteral("IsTabVisible"), Variant(std::move(flags)));
}

// ---- Food-items grid columns

void DocumentClass::WriteGridColumns(int32_t docId)
{
    const Variant widths = DataProperty(QStringLiteral("FoodGridColWidths"));
    if (widths.IsNull())
        return;
    const Variant captions = DataProperty(QStringLiteral("FoodGridColNames"));
    // The adder is made when the first column qualifies, so a grid with nothing to store never
    // opens the table.
    std::unique_ptr<RowAdder> table;
    for (int32_t i = 1; i <= widths.Array().UBound(); ++i) {
        const Variant element = widths.Array().At(i);
        WER::ReportAssert(element.IsEmpty() || isWholeNumberLabelKind(element), QStringLiteral("DC3953"));
        const int32_t width = element.ToInt32();
        // Column 1, columns of zero width and fixed columns get no row. The fixed-column test
        // counts from one lower than this array, so element 5 is asked about as 4. ReadGridColumns
        // fills the gaps with width 0, so a hidden column comes back hidden.
        if (i == 1 || width == 0 || GlobalConstants::IsFixedFoodGridColumn(int16_t(i - 1)))
            continue;
        if (!table)
            table = std::make_unique<RowAdder>(boundSession(), QStringLiteral("DocFoodItemsGridCols"));
        table->AddNew();
        GlobalDBFunctions::SetFieldLong(*table->Field(QStringLiteral("Id")), docId);
        table->Field(QStringLiteral("ColNo"))->setValue(Variant(int16_t(i)));
        table->Field(QStringLiteral("colid"))->setValue(Variant(int16_t(i)));
        GlobalDBFunctions::SetFieldLong(*table->Field(QStringLiteral("Width")), width);
        // A column the captions do not reach keeps the grid's own caption.
        const bool named = captions.IsArray() && i >= captions.Array().LBound() && i <= captions.Array().UBound();
        WriteTextField(*table->Field(QStringLiteral("Caption")),
                       named ? GlobalX::NullToText(captions.Array().At(i)).trimmed() : QString());
        table->Store();
    }
}

void DocumentClass::ReadGridColumns(int32_t docId, int32_t templateId)
{
    DBClass &db = boundSession();
    std::vector<int32_t> widths;
    std::vector<QString> captions;
    // The document's own rows are tried first and the template's only if there are none. The two
    // sets are never merged: one row of the document's own is enough to set the template's rows
    // aside.
    for (const int32_t owner : {docId, templateId}) {
        // With the highest column first, the first row already sizes both vectors. Columns 7, 5
        // and 2 give eight slots at once, and slots 0, 1, 3, 4 and 6 keep width 0 and a blank
        // caption.
        RowReader rows(db, QStringLiteral("SELECT * FROM DocFoodItemsGridCols WHERE Id=") + QString::number(owner) +
                               QStringLiteral(" ORDER BY ColNo DESC;"));
        if (rows->EOF_())
            continue;
        while (!rows->EOF_()) {
            const int16_t column = rows->FValue(QStringLiteral("ColNo")).ToInt16();
            if (column >= 0 && size_t(column) >= widths.size()) {
                widths.resize(size_t(column) + 1, 0);
                captions.resize(size_t(column) + 1);
            }
            // A negative column number would turn into a huge index once cast to size_t, so such a
            // row is passed over.
            if (column >= 0) {
                widths[size_t(column)] = GlobalDBFunctions::FieldLong(*rows.Field(QStringLiteral("Width")), 0);
                captions[size_t(column)] = GlobalX::NullToText(rows->FValue(QStringLiteral("Caption")));
            }
            rows->MoveNext();
        }
        break;
    }

    // The template's last saved widths win for every column that is shown.
    const QString section = columnWidthsSection(templateId);
    for (size_t i = 0; i < widths.size(); ++i) {
        // The default of -1 stands for no saved width, and the test for a positive setting below
        // rejects it.
        const int32_t setting = GlobalX::LongOrDefault(
            db.GetUserSetting(section, QStringLiteral("Col") + QString::number(i), int32_t(-1), 3, false), -1);
        // Both widths must be positive. A row width of 60 with a setting of 90 becomes 90, while a
        // row width of 0 stays 0, so a saved setting cannot bring back a hidden column.
        if (setting > 0 && widths[i] > 0)
            widths[i] = setting;
        // This comes after the setting is applied, so a fixed column ends at 0 whatever the rows
        // or settings hold. The index is shifted by one, as in WriteGridColumns.
        if (GlobalConstants::IsFixedFoodGridColumn(int16_t(int32_t(i) - 1)))
            widths[i] = 0;
    }

    // If neither the document nor its template has rows, the bounds are 0 to -1 and the loop in
    // WriteGridColumns, which starts at 1, has nothing to do.
    VariantArray widthArray(VarType::Long, 0, int32_t(widths.size()) - 1);
    VariantArray captionArray(VarType::String, 0, int32_t(captions.size()) - 1);
    for (size_t i = 0; i < widths.size(); ++i) {
        widthArray.Set(int32_t(i), widths[i]);
        captionArray.Set(int32_t(i), captions[i]);
    }
    setDataProperty(QStringLiteral("FoodGridColWidths"), Variant(std::move(widthArray)));
    setDataProperty(QStringLiteral("FoodGridColNames"), Variant(std::move(captionArray)));
}

void DocumentClass::WriteCellFormats(int32_t docId)
{
    // Cell formats are written in developer mode only; otherwise the property is ignored and no
    // row is added.
    if (!DebugMod::DeveloperMode)
        return;
    const Variant formats = DataProperty(QStringLiteral("DocCellFormats"));
    if (formats.IsNull())
        return;
    const VariantArray &cells = formats.Array();
    RowAdder table(boundSession(), QStringLiteral("DocCellFormats"));
    // The order of the names is the order of the array's second dimension, which counts from 1:
    // Status, at index 2, is filled from element 3 of each row.
    static const char *const kColumns[] = {"RowNo", "ColNo", "Status", "ForeColor", "BackColor"};
    for (int32_t k = 1; k <= cells.UBound(1); ++k) {
        table.AddNew();
        GlobalDBFunctions::SetFieldLong(*table.Field(QStringLiteral("DocID")), docId);
        for (int32_t c = 0; c < 5; ++c)
            table.Field(QLatin1String(kColumns[c]))->setValue(cells.At({k, c + 1}));
        table.Store();
    }
}

void DocumentClass::WriteTemplateColumnWidths(int32_t docId, bool ownsLayout)
{
    const Variant widths = DataProperty(QStringLiteral("FoodGridColWidths"));
    if (widths.IsNull())
        return;
    // A document that owns its layout saves the widths under its own id; any other saves them
    // under the template it is based on, where they also affect other documents that use that
    // template.
    const int32_t templateId = ownsLayout ? docId : DataProperty(QStringLiteral("BasedOnTemplateID")).ToInt32();
    WER::ReportAssert(templateId >= 0, QStringLiteral("DC3954"));
    DBClass &db = boundSession();
    const QString section = columnWidthsSection(templateId);
    // The last element is the grid's own last column, which keeps its width.
    for (int32_t i = 1; i <= widths.Array().UBound() - 1; ++i) {
        // With an upper bound of 9, the columns considered are 1 to 8, less the fixed ones.
        if (GlobalConstants::IsFixedFoodGridColumn(int16_t(i - 1)))
            continue;
        // Zero widths are saved here too, unlike in WriteGridColumns. ReadGridColumns ignores a
        // setting that is not positive, so they do not hide a column there.
        db.SaveUserSetting(section, QStringLiteral("Col") + QString::number(i),
                           GlobalX::NullToText(widths.Array().At(i)));
    }
}
