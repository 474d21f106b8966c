// The measures tab's rows and the "Measures" value they load from and store
// into. The value is version 1 with three parallel arrays whose element 0 is a
// placeholder; hidden measures carry a leading underscore there.
#include "measures/MeasureRows.h"

#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"
#include "values/NutValText.h"

#include <QLocale>

namespace MeasureRows {

namespace {

const QLatin1Char kHiddenMark('_');

// Element i of one of the value's arrays, or nothing when the array is missing
// or shorter.
Variant element(const VariantArray &value, int32_t part, int32_t i)
{
    // A value may hold fewer than its three arrays; a missing one reads as an empty Variant, which
    // textOf turns into "" and weightOf into -32.
    if (part > value.UBound())
        return {};
    const Variant &list = value.At(part);
    // The names array sets how many rows there are, so the weights or descriptions may run out
    // earlier. Both bounds are tested before At is called.
    if (!list.IsArray() || list.Array().Dimensions() != 1 || i > list.Array().UBound() ||
        i < list.Array().LBound())
        return {};
    return list.Array().At(i);
}

QString textOf(const Variant &v)
{
    // Kinds without a plain text form are caught before ToString and read as empty text.
    if (v.IsEmpty() || v.IsNull() || v.IsArray() || v.IsObject())
        return {};
    return v.ToString();
}

float weightOf(const Variant &v)
{
    // A weight that is absent or not numeric becomes -32, the encoded blank, and not 0, which
    // would be a real weight.
    if (v.IsEmpty() || v.IsNull() || !v.IsNumeric())
        return -32.0f;
    return v.ToSingle();
}

} // namespace

// Two passes over the names put the shown measures first: the stored names "", "cup", "_slice",
// "piece" give the rows cup, piece, slice. Storing these rows again keeps the new order.
QVector<Row> FromValue(const Variant &value)
{
    QVector<Row> rows;
    // At(1) below needs a one-dimensional array that reaches index 1.
    if (!value.IsArray() || value.Array().Dimensions() != 1 || value.Array().UBound() < 1)
        return rows;
    const VariantArray &parts = value.Array();
    const Variant &names = parts.At(1);
    if (!names.IsArray() || names.Array().Dimensions() != 1)
        return rows;
    const int32_t n = names.Array().UBound();
    for (const bool hiddenPass : {false, true}) {
        // Counting starts at 1 to pass over the placeholder in element 0.
        for (int32_t i = 1; i <= n; ++i) {
            const QString stored = textOf(names.Array().At(i));
            if (stored.startsWith(kHiddenMark) != hiddenPass)
                continue;
            Row row;
            // The underscore is dropped here and put back by ToValue; the row tells hidden
            // measures by its show state alone.
            row.name = hiddenPass ? stored.mid(1, kHiddenNameLength) : stored;
            row.show = hiddenPass ? ShowState::Hidden : ShowState::Shown;
            row.weight = WeightText(weightOf(element(parts, 2, i)));
            row.description = textOf(element(parts, 3, i));
            rows.push_back(row);
        }
    }
    return rows;
}

// A row typed since the last load has the show state None and is stored like a shown one, because
// only Hidden adds the underscore.
Variant ToValue(const QVector<Row> &rows)
{
    // Each list starts with its placeholder, so the first measure lands at index 1. Without any
    // named row the arrays still have element 0, and FromValue reads that back as no rows.
    QStringList names{QString()};
    QVector<float> weights{0.0f};
    QStringList descriptions{QString()};
    const int32_t last = LastUsedRow(rows);
    for (int32_t i = 0; i < last; ++i) {
        const Row &row = rows[i];
        // The row is skipped before anything is appended; the three lists must grow together or
        // weights would slip to other names.
        if (row.name.isEmpty())
            continue;
        names << (row.IsHidden() ? QString(kHiddenMark) + row.name : row.name);
        weights << WeightFromText(row.weight);
        descriptions << row.description;
    }
    const auto upper = int32_t(names.size() - 1);
    VariantArray nameArray(VarType::String, 0, upper);
    VariantArray weightArray(VarType::Single, 0, upper);
    VariantArray descriptionArray(VarType::String, 0, upper);
    for (int32_t i = 0; i <= upper; ++i) {
        nameArray.Set(i, names[i]);
        weightArray.Set(i, weights[i]);
        descriptionArray.Set(i, descriptions[i]);
    }
    VariantArray value(VarType::Variant, 0, 3);
    value.Set(0, int16_t(1));
    value.Set(1, Variant(std::move(nameArray)));
    value.Set(2, Variant(std::move(weightArray)));
    value.Set(3, Variant(std::move(descriptionArray)));
    return Variant(std::move(value));
}

int32_t GridRowCount(int32_t measureCount)
{
    // The header is counted in. 9 measures make n = 10 and 15 rows; 10 make n = 11 and 16 rows,
    // which leaves five empty ones in both cases.
    const int32_t n = measureCount + 1;
    return n > 10 ? n + 5 : 15;
}

int32_t LastUsedRow(const QVector<Row> &rows)
{
    // Searching from the end lets empty rows between used ones count: with only rows 1 and 4
    // filled the result is 4. A show mark alone does not make a row used.
    for (auto i = int32_t(rows.size()); i >= 1; --i)
        if (rows[i - 1].IsUsed())
            return i;
    return 0;
}

QString WeightText(float weight)
{
    return CalcFunctions::NutValToText(weight, QString(), QString(), -1, QLocale());
}

float WeightFromText(const QString &text)
{
    const float value = CalcFunctions::NutValFromText(GlobalX::TrimBlanks(text), QLocale());
    // "0" stays a weight of 0, while "-5" becomes the blank -32.
    return value < 0 ? -32.0f : value;
}

bool IsAcceptableWeightText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return true;
    bool ok = false;
    QLocale().toDouble(trimmed, &ok);
    // The second try uses the C locale, so "1.5" passes even where the user's locale writes a
    // decimal comma.
    if (!ok)
        QLocale::c().toDouble(trimmed, &ok);
    return ok;
}

namespace {

// Serves both public tests, with volume choosing which flag of the unit must be set. A unit "cup"
// matches "Cup" and "CUPS"; other plural forms are not derived.
bool isReference(const QVector<StandardMeasure> &units, const QString &name, bool volume)
{
    if (name.isEmpty())
        return false;
    for (const StandardMeasure &unit : units) {
        if ((volume ? unit.isVolume : unit.isWeight) &&
            (unit.name.compare(name, Qt::CaseInsensitive) == 0 ||
             (unit.name + QLatin1Char('s')).compare(name, Qt::CaseInsensitive) == 0))
            return true;
    }
    return false;
}

} // namespace

bool IsVolumeReferenceMeasure(const QVector<StandardMeasure> &units, const QString &name)
{
    return isReference(units, name, true);
}

bool IsWeightReferenceMeasure(const QVector<StandardMeasure> &units, const QString &name)
{
    return isReference(units, name, false);
}

QString ReferenceMeasureWarning(const QVector<StandardMeasure> &units, const QString &name)
{
    QString shown = name;
    // Volume is tested first, so a unit flagged as both volume and weight gets the advice about
    // density.
    if (IsVolumeReferenceMeasure(units, name))
        return QStringLiteral("Warning: ") + GlobalX::SentenceCase(shown) +
               QStringLiteral(" is already defined as a volume reference measure. Define the density instead "
                              "using the Volume (mL,g) boxes.");
    if (IsWeightReferenceMeasure(units, name))
        return QStringLiteral("Warning: ") + GlobalX::SentenceCase(shown) +
               QStringLiteral(" is already defined as a reference measure. You do not need to specify weights here.");
    return {};
}

QString UsageText(const KeyedCollection<QString> &usage)
{
    if (usage.IsEmpty())
        return {};
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("This measure is used in: ") + crlf;
    // Each use goes on its own line in the collection's order, and the text ends with a line
    // break.
    for (int i = 0; i < usage.Count(); ++i)
        text += QStringLiteral("- ") + usage.At(i) + crlf;
    return text;
}

bool InUseFromRowData(const Variant &data)
{
    if (data.IsEmpty() || data.IsNull())
        return false;
    // Values are not converted: a numeric 1 is reported and counts as false, not as true.
    if (data.Type() != VarType::Boolean) {
        WER::ReportAssert(false, QStringLiteral("MDG787832737"));
        return false;
    }
    return data.ToBool();
}

} // namespace MeasureRows
