// The value rules of published label rows and lines: texts trimmed at the end,
// cut to their column and Null when empty; the source references and panel line
// names as they stand (a name cut to its 50 characters); numbers rounded halves
// to even and Null when unknown; the file lines untouched.
#include "labelpublishing/LabelRows.h"

#include "common/CxError.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "document/DocumentClass.h"
#include "labels/LabelSpec.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "values/NutValText.h"

#include <QDateTime>

namespace LabelRows {
namespace {

// Turns one document's label into table rows and into tab-separated lines. AddLabelRow writes a
// single wide row with three columns per labelling nutrient, while AddNutrientRows writes one row
// for each line of the nutrition panel. LabelsLine and LabelNutrientsLines give much the same
// values as text, in the order of their headers. All draw on the same Source: the query record for
// references and names, the LabelSpec for the label texts. The Columns flags say which optional
// columns the caller's table is to receive.
constexpr int kNutrientNameWidth = 50;
const QLatin1Char kTab('\t');

// Held by the caller's full expression: the collection lets go of its items.
std::shared_ptr<MyField> field(MyRecordset &rs, const QString &name)
{
    return rs.Fields()->Item(Variant(name));
}

bool has(MyRecordset &rs, const QString &name)
{
    return GlobalDBFunctions::RecordsetFieldExists(rs, name);
}

void setText(MyRecordset &rs, const QString &name, const QString &text)
{
    GlobalDBFunctions::SetFieldString(*field(rs, name), text);
}

// For columns that some label tables lack; a missing one is passed over, where setText needs the
// column to be there.
void setTextIfPresent(MyRecordset &rs, const QString &name, const QString &text)
{
    if (has(rs, name))
        setText(rs, name, text);
}

// Hands over the raw value, so a Null stays Null and text is not trimmed, unlike the string
// QueryText gives.
Variant queryValue(MyRecordset &query, const QString &column)
{
    return query.Fields()->Item(Variant(column))->value();
}

// A nutrient must pass all three flags to get columns in the label row; the rows of
// AddNutrientRows follow the label's own panel lines instead.
bool isLabellingNutrient(const Nutrient &n)
{
    return n.IsMandatoryNutrient && n.IsEnabledForDB && n.IsEnabledForView;
}

float rounded(float value, int32_t decimals)
{
    return CalcFunctions::RoundNutVal(value, decimals);
}

} // namespace

QString QueryText(MyRecordset &query, const QString &column)
{
    // Program databases of some versions carry no third or fourth reference.
    if (!has(query, column))
        return {};
    return GlobalDBFunctions::FieldString(*query.Fields()->Item(Variant(column)), QString());
}

// The row is built in the recordset's edit buffer and reaches the table only at Update, so an
// exception on the way, such as the one for a missing nutrient column, stores no part of it.
void AddLabelRow(DBClass &session, MyRecordset &labels, const Source &source, const Columns &columns)
{
    LabelSpec &label = source.label;
    MyRecordset &query = source.query;
    labels.AddNew();
    GlobalDBFunctions::SetFieldLong(*field(labels, QStringLiteral("DocID")), source.docId);
    setText(labels, QStringLiteral("RefID"), QueryText(query, QStringLiteral("sourceid")));
    setText(labels, QStringLiteral("RefID2"), QueryText(query, QStringLiteral("SourceID2")));
    if (columns.laterReferences) {
        setTextIfPresent(labels, QStringLiteral("RefID3"), QueryText(query, QStringLiteral("SourceID3")));
        setTextIfPresent(labels, QStringLiteral("RefID4"), QueryText(query, QStringLiteral("SourceID4")));
    }
    // The caller must ask for the date and the table must have the column; either one missing
    // skips it.
    if (columns.datePublished && has(labels, QStringLiteral("DatePublished")))
        GlobalDBFunctions::SetFieldDate(*field(labels, QStringLiteral("DatePublished")),
                                        DateValue::FromDateTime(QDateTime::currentDateTime()));
    setText(labels, QStringLiteral("DocName"), QueryText(query, QStringLiteral("Name")));
    if (columns.folder)
        setText(labels, QStringLiteral("Folder"), QueryText(query, QStringLiteral("FolderName")));
    setText(labels, QStringLiteral("LabelName"), label.LabelName());
    setText(labels, QStringLiteral("ServeSize"), label.ServeSize());
    setText(labels, QStringLiteral("ServesPerPack"), label.ServesPerPack());
    GlobalDBFunctions::SetFieldBoolean(*field(labels, QStringLiteral("IsPer100ML")), label.IsShowPer100ml());
    setText(labels, QStringLiteral("IngredientStatement"), label.IngredientStatement(false));
    setText(labels, QStringLiteral("StorageInstructions"), label.StorageInstructions());
    setText(labels, QStringLiteral("AdvisoryStatements"), label.WarningsAndAdvisoriesStatement());
    setText(labels, QStringLiteral("ContainsAllergensStatement"), label.ContainsAllergenStatement(false));
    setText(labels, QStringLiteral("ContaminantsStatement"), label.ContaminantsStatement(false));
    setTextIfPresent(labels, QStringLiteral("Description"), label.LabelDescription());
    setTextIfPresent(labels, QStringLiteral("Footer"), label.LabelFootnotes());
    setTextIfPresent(labels, QStringLiteral("PreparationInstructions"), label.PreparationInstructions());

    // Without a nutrient catalogue the row is still written, only without its nutrient columns.
    if (NutrientsRef nutrients = session.Nutrients()) {
        for (int16_t i = 0; i < nutrients->count(); ++i) {
            const NutrientRef n = nutrients->items(i);
            if (!n || !isLabellingNutrient(*n))
                continue;
            QString stem = n->OriginalName.trimmed();
            // Picks the name the table's columns were made with. For a nutrient with OriginalName
            // "Fat, total" and Name "Fat", originalNameFirst tries "Fat, total_PerServe" and falls
            // back to "Fat_PerServe" when that column is absent. Without the flag Name is always
            // used.
            if (!columns.originalNameFirst || !has(labels, stem + QStringLiteral("_PerServe")))
                stem = n->Name.trimmed();
            // A column that is missing is the table's fault, not the label's.
            if (!has(labels, stem + QStringLiteral("_PerServe")))
                throw CxError(DaoErr::ItemNotFound,
                              QStringLiteral("Item not found in this collection: ") + stem + QStringLiteral("_PerServe"),
                              QStringLiteral("DAO"));
            // Only the _PerServe column was probed; the other two are expected beside it. These
            // values are looked up by nutrient id, and both the 100 g and the 100 ml figures are
            // written whatever IsShowPer100ml says.
            setText(labels, stem + QStringLiteral("_PerServe"), label.NutrientPerServeValue2(n->id));
            setText(labels, stem + QStringLiteral("_Per100g"), label.NutrientPer100gValue2(n->id));
            setText(labels, stem + QStringLiteral("_Per100ml"), label.NutrientPer100mlValue2(n->id));
        }
    }
    labels.Update();
}

// Writes the panel as it stands, line by line, each stored by its own Update. An exception part
// way therefore leaves the earlier lines in the table, and a label without nutrient lines adds
// nothing.
void AddNutrientRows(MyRecordset &nutrients, const Source &source, const Columns &columns)
{
    LabelSpec &label = source.label;
    MyRecordset &query = source.query;
    const bool per100ml = label.IsShowPer100ml();
    const bool dailyIntake = label.IsShowDailyIntakeColumn();
    // Asked once, since the columns stay the same for every row. Here the column alone decides
    // whether the date is written; columns.datePublished is not consulted.
    const bool hasDate = has(nutrients, QStringLiteral("DatePublished"));
    std::shared_ptr<Composition> analysis;
    NutrientsRef definitions;
    // The analysis and the definitions are fetched only when numbers are wanted. Either may still
    // be null, which the known test below allows for.
    if (columns.numericValues) {
        analysis = source.document.Analysis();
        if (DBClass *db = source.document.db2())
            definitions = db->Nutrients();
    }
    const int32_t count = label.NutrientCount();
    for (int32_t i = 0; i < count; ++i) {
        nutrients.AddNew();
        GlobalDBFunctions::SetFieldLong(*field(nutrients, QStringLiteral("DocID")), source.docId);
        // The references are copied as raw values, so spaces at the end survive and Null stays
        // Null.
        field(nutrients, QStringLiteral("RefID"))->setValue(queryValue(query, QStringLiteral("sourceid")));
        field(nutrients, QStringLiteral("RefID2"))->setValue(queryValue(query, QStringLiteral("SourceID2")));
        if (columns.laterReferences) {
            setTextIfPresent(nutrients, QStringLiteral("RefID3"), QueryText(query, QStringLiteral("SourceID3")));
            setTextIfPresent(nutrients, QStringLiteral("RefID4"), QueryText(query, QStringLiteral("SourceID4")));
        }
        if (hasDate)
            GlobalDBFunctions::SetFieldDate(*field(nutrients, QStringLiteral("DatePublished")),
                                            DateValue::FromDateTime(QDateTime::currentDateTime()));
        // The name keeps its indentation; only what the column cannot hold goes.
        const QString name = label.NutrientName(i);
        field(nutrients, QStringLiteral("NutrientName"))
            ->setValue(name.isEmpty() ? Variant::Null() : Variant(name.left(kNutrientNameWidth)));
        // Numbers the lines from 1, while the label counts them from 0.
        field(nutrients, QStringLiteral("SeqNo"))->setValue(Variant(int16_t(i + 1)));
        setText(nutrients, QStringLiteral("PerServe"), label.NutrientPerServeValue(i));
        // A panel shows either 100 g or 100 ml, never both; the column not in use gets an empty
        // text, which is stored as Null. The text lines of LabelNutrientsLines follow the same
        // choice.
        setText(nutrients, QStringLiteral("Per100g"), per100ml ? QString() : label.NutrientPer100gValue(i));
        setText(nutrients, QStringLiteral("Per100ml"), per100ml ? label.NutrientPer100mlValue(i) : QString());
        setText(nutrients, QStringLiteral("DailyIntakePercent"),
                dailyIntake ? label.NutrientDailyIntakePercent(i) : QString());
        if (columns.numericValues) {
            const int32_t id = label.NutrientId(i);
            NutrientRef definition;
            // An id outside 0 to 5000 is not looked up; its line keeps its texts but counts as
            // unknown for the amounts.
            if (definitions && id >= 0 && id <= 5000)
                definition = definitions->Item2(id);
            // Keeps two places more than the label prints: a nutrient shown with 1 decimal is
            // stored with 3, so 0.12345 becomes 0.123.
            const int32_t decimals = (definition ? definition->ANZFALabelDecimalPlaces : 0) + 2;
            // Tables without the numeric columns are served too, as each missing one is skipped.
            const auto setValue = [&](const QString &column, float value) {
                if (has(nutrients, column))
                    GlobalDBFunctions::SetFieldNutValue(*field(nutrients, column), value);
            };
            // A status (Trace and the like) is not an amount, though scaling
            // turns it into a number.
            const bool known = analysis && definition && !CalcFunctions::IsStatusNutVal(analysis->Nutrient(id));
            // -32 is passed in place of an amount whenever there is none to give, here and in the
            // three calls that follow.
            setValue(QStringLiteral("PerServeValue"), known ? rounded(analysis->NutrientPerServe(id), decimals) : -32.0f);
            setValue(QStringLiteral("Per100gValue"), known ? rounded(analysis->NutrientPer100G(id), decimals) : -32.0f);
            setValue(QStringLiteral("Per100mlValue"), known ? rounded(analysis->NutrientPer100ML(id), decimals) : -32.0f);
            // Comes from the label line and not from the analysis, so it depends only on whether
            // the label shows the column and not on known. It is kept to one decimal: 12.34
            // becomes 12.3.
            setValue(QStringLiteral("DailyIntakePercentValue"),
                     dailyIntake ? rounded(label.NutrientDailyIntakePercent3(i), 1) : -32.0f);
        }
        nutrients.Update();
    }
}

// Names 17 columns in the order in which LabelsLine lists its values; a column added or moved here
// must change there as well. The text carries no line end.
QString LabelsHeader()
{
    return QStringLiteral("ID\tRefID\tRefID2\tDocName\tLabelName\tFolder\tServeSize\tServesPerPack\tIsPer100ML\t"
                          "IngredientStatement\tStorageInstructions\tAdvisoryStatements\tContainsAllergensStatement\t"
                          "ContaminantsStatement\tDescription\tFooter\tPreparationInstructions");
}

// Its nine names match the three leading references and six panel values that LabelNutrientsLines
// puts on each line.
QString LabelNutrientsHeader()
{
    return QStringLiteral("ID\tRefID\tRefID2\tNutrientName\tIndex\tNutrientPerServeValue\tNutrientPer100gValue\t"
                          "NutrientPer100mlValue\tNutrientDailyIntakePercent\t");
}

// An empty value still takes its place between two tabs, so the later columns never shift. No line
// end is added.
QString LabelsLine(const Source &source)
{
    LabelSpec &label = source.label;
    MyRecordset &query = source.query;
    const QStringList values{
        QString::number(source.docId),
        QueryText(query, QStringLiteral("sourceid")),
        QueryText(query, QStringLiteral("SourceID2")),
        QueryText(query, QStringLiteral("Name")),
        label.LabelName(),
        QueryText(query, QStringLiteral("FolderName")),
        label.ServeSize(),
        label.ServesPerPack(),
        label.IsShowPer100ml() ? QStringLiteral("TRUE") : QStringLiteral("FALSE"),
        label.IngredientStatement(false),
        label.StorageInstructions(),
        label.WarningsAndAdvisoriesStatement(),
        label.ContainsAllergenStatement(false),
        label.ContaminantsStatement(false),
        label.LabelDescription(),
        label.LabelFootnotes(),
        label.PreparationInstructions(),
    };
    return values.join(kTab);
}

QStringList LabelNutrientsLines(const Source &source)
{
    LabelSpec &label = source.label;
    MyRecordset &query = source.query;
    const bool per100ml = label.IsShowPer100ml();
    const bool dailyIntake = label.IsShowDailyIntakeColumn();
    // The three references are the same on every line of the document, so they are built once,
    // with the tab that leads into the nutrient's name.
    const QString start = QString::number(source.docId) + kTab + QueryText(query, QStringLiteral("sourceid")) + kTab +
                          QueryText(query, QStringLiteral("SourceID2")) + kTab;
    QStringList lines;
    const int32_t count = label.NutrientCount();
    for (int32_t i = 0; i < count; ++i) {
        // The join runs first and the prefix is then added, so each nutrient appends one string.
        // Document 7 with references "A1" and nothing gives a first line that starts with 7, A1,
        // an empty field, the nutrient's name and 1.
        lines << start + QStringList{label.NutrientName(i),
                                     QString::number(i + 1),
                                     label.NutrientPerServeValue(i),
                                     per100ml ? QString() : label.NutrientPer100gValue(i),
                                     per100ml ? label.NutrientPer100mlValue(i) : QString(),
                                     dailyIntake ? label.NutrientDailyIntakePercent(i) : QString()}
                                 .join(kTab);
    }
    return lines;
}

} // namespace LabelRows
