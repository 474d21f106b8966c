// The nutrient settings list's rules. The labelling edition hides only the
// glycaemic-index category; every other edition hides the label-only entries
// (statements, allergens, characterising components and the allergen category).
#include "dbadmin/lists/NutListRules.h"

#include "nutrients/model/Nutrients.h"
#include "nutrients/modeldb/NutrientSession.h"
#include "nutrients/modeldb/NutrientsDatabase.h"
#include "session/DBClass.h"

namespace NutListRules {

bool IsAvailable(const Nutrient &nutrient, const NutList *available)
{
    return !available || available->Exists(nutrient.id);
}

bool IsShown(const Nutrient &n, const ShowOptions &options, const QSet<int32_t> &kept)
{
    // This comes first on purpose: a kept check is listed even if the nutrient cannot be enabled
    // or lies outside the available set. Only in this mode can a row get the "*" of RowText, as
    // the test below drops unavailable nutrients.
    if (options.onlyChecked)
        return kept.contains(n.id);
    if (!n.CanBeEnabled || !IsAvailable(n, options.available))
        return false;
    // The return here skips the tests below, so statements, allergens and characterising
    // components stay listed in this edition.
    if (options.edition == LabellingEdition)
        return n.CategoryID != GlycaemicIndexCategory;
    if (n.IsWarningOrAdvisory || n.IsAllergen || n.IsCharacterisingComponent)
        return false;
    return n.CategoryID != AllergenCategory;
}

QString HeaderText(const QString &categoryName)
{
    return QStringLiteral("-- ") + categoryName + QLatin1Char(' ') + QString(120, QLatin1Char('-'));
}

QString RowText(const Nutrient &n, bool available)
{
    // An unavailable nutrient named Iron with the unit mg reads "*Iron (mg)"; without units the
    // parentheses are left out.
    QString text = available ? QString() : QStringLiteral("*");
    text += n.OriginalName;
    if (!n.Units.isEmpty())
        text += QStringLiteral(" (") + n.Units + QLatin1Char(')');
    return text;
}

QString DescriptionOf(const Nutrient &n)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("Name: ") + n.Name + crlf;
    if (n.OriginalName != n.Name)
        text += QStringLiteral("Original Name: ") + n.OriginalName + crlf;
    if (n.ShortName != n.Name)
        text += QStringLiteral("Short Name: ") + n.ShortName + crlf;
    text += crlf;
    if (!n.Description.isEmpty())
        text += n.Description + crlf + crlf;
    if (!n.InFoodsId.isEmpty())
        text += QStringLiteral("TagName: ") + n.InFoodsId;
    return text;
}

Listing BuildListing(const Nutrients &nutrients, const ShowOptions &options, const QSet<int32_t> &kept,
                     QSet<int32_t> &hiddenChecks)
{
    Listing listing;
    QString lastHeader;
    const int16_t count = nutrients.count();
    listing.rows.reserve(size_t(count) + 32);
    for (int16_t position = 0; position < count; ++position) {
        const NutrientRef nutrient = nutrients.items(position);
        const Nutrient &n = *nutrient;
        const bool shown = IsShown(n, options, kept);
        if (shown) {
            // Only the previous shown nutrient's category is compared, so the collection must keep
            // a category's nutrients together; otherwise its header and category entry appear
            // again. Hidden nutrients start no header, so no category is listed empty.
            if (n.CategoryName != lastHeader) {
                lastHeader = n.CategoryName;
                // The added 1 keeps id 0 apart: it gives -1, where a plain minus would give 0, the
                // data of a nutrient row. Id 7 gives -8.
                listing.rows.push_back({HeaderText(n.CategoryName), -(n.id + 1), false});
                listing.categories.push_back({n.CategoryName, n.id});
            }
            // Any one of the three sources checks the row. An enabled nutrient therefore comes
            // back checked even when it is not in kept, unless ApplyChecks has cleared its flag
            // before the refill.
            const bool checked = n.IsEnabledForDB || kept.contains(n.id) || hiddenChecks.contains(n.id);
            listing.rows.push_back({RowText(n, IsAvailable(n, options.available)), n.id, checked});
        }
        // This must follow the reading of hiddenChecks above, or a nutrient that reappears would
        // lose its check. One that is neither kept nor shown keeps its earlier entry.
        if (kept.contains(n.id) && !shown)
            hiddenChecks.insert(n.id);
        else if (shown)
            hiddenChecks.remove(n.id);
    }
    return listing;
}

Span CategoryRowsUnder(const std::vector<int32_t> &itemData, int header)
{
    // With item data -8, 7, 9, -13, 12, header 0 gives [1, 3) and header 3 gives [4, 5). A header
    // in the last row gives an empty span.
    Span span{header + 1, header + 1};
    while (span.end < int(itemData.size()) && itemData[size_t(span.end)] >= 0)
        ++span.end;
    return span;
}

void ApplyChecks(Nutrients &nutrients, const std::vector<std::pair<int32_t, bool>> &rows)
{
    for (const auto &[id, checked] : rows) {
        // Header rows carry negative data and are dropped here, as are ids the collection does not
        // hold.
        if (id < 0 || !nutrients.Exists2(id))
            continue;
        const NutrientRef n = nutrients.Item(QString::number(id));
        if (n)
            n->IsEnabledForDB = checked;
    }
}

void SaveChecks(DBClass &db, Nutrients &nutrients, const std::vector<std::pair<int32_t, bool>> &rows)
{
    // The flags must be set first, because the commit is given the collection and not the rows.
    ApplyChecks(nutrients, rows);
    NutrientSessionOf<DBClass> session(db);
    NutrientsDB::Commit(nutrients, session);
}

} // namespace NutListRules
