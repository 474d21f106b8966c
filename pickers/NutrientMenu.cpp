// The nutrient menu's entries and the nutrient button's caption from the open
// database's nutrient collection.
#include "pickers/NutrientMenu.h"

#include "common/diagnostics/WER.h"
#include "nutrients/model/Nutrients.h"

// Turns the nutrient collection into menu entries and a button caption, and a grid value into a
// nutrient id. Missing collections, unknown ids and unusable values each have their own result, so
// callers need no checks beforehand. Names pass through the ampersand doubling before they are
// compared or returned.
QString NoNutrientsDefinedText()
{
    return QStringLiteral("No nutrients have been defined.");
}

QString DoubledAmpersands(const QString &text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return doubled;
}

std::optional<QVector<NutrientMenuEntry>> NutrientMenuEntries(const Nutrients *nutrients, int32_t currentNutrient)
{
    if (!nutrients)
        return std::nullopt;
    QVector<NutrientMenuEntry> entries;
    const NutrientRef weight = nutrients->Exists2(0) ? nutrients->Item2(0) : NutrientRef();
    // Added even when the collection has no nutrient 0, then with an empty caption, so
    // entries.last() in the loop below always has an entry to read.
    entries.push_back({weight ? DoubledAmpersands(weight->Name) : QString(), 0, currentNutrient == 0});
    const int16_t count = nutrients->count();
    for (int16_t position = 0; position < count; ++position) {
        const NutrientRef n = nutrients->items(position);
        if (!n || n->id == 0 || !n->ShowInSummaryView || !n->IsEnabledForView || !n->IsEnabledForDB ||
            n->IsEnergyRatio || n->IsPMSFatRatio)
            continue;
        // Both sides with their ampersands doubled, so that a name holding one is
        // still seen to equal the name offered just before it.
        const QString caption = DoubledAmpersands(n->Name);
        // Compares with the last entry offered only: Iron, iron, Zinc, Iron gives Iron, Zinc,
        // Iron. When the dropped nutrient is the current one, its id is checked nowhere.
        if (caption.compare(entries.last().caption, Qt::CaseInsensitive) == 0)
            continue;
        entries.push_back({caption, n->id, n->id == currentNutrient});
    }
    return entries;
}

QString NutrientButtonCaption(const Nutrients *nutrients, int32_t id)
{
    WER::ReportAssert(nutrients != nullptr, QStringLiteral("SU87897"));
    if (!nutrients)
        return QString();
    if (nutrients->Exists2(id)) {
        const NutrientRef n = nutrients->Item2(id);
        if (n)
            return DoubledAmpersands(n->FullName);
    }
    if (id != -1 && id != -2)
        return QStringLiteral("Nutrient:") + QString::number(id);
    return QString();
}

std::optional<int32_t> NutrientOfAnalysisRow(const Variant &nutrientId)
{
    if (nutrientId.IsNull() || nutrientId.IsEmpty() || !nutrientId.IsNumeric())
        return std::nullopt;
    const double value = nutrientId.ToDouble();
    // Written as a negated test so that NaN is rejected too; the upper bound is the largest
    // int32_t, which keeps the conversion below in range.
    if (!(value >= 0) || value > 2147483647.0)
        return std::nullopt;
    return nutrientId.ToInt32();
}
