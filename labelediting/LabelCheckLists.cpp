// The check lists' merges: the characterising-ingredient list keeps its entries
// where it can so the user's place in it survives a refresh; the group list is
// simply rebuilt. A stored plural ticks its singular, as older labels stored it.
#include "labelediting/LabelCheckLists.h"

#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/Nutrients.h"

// The match runs one way only: a stored "Nuts" ticks the entry "Nut", but a stored "Nut" does not
// tick the entry "Nuts".
bool IsStoredName(const KeyedCollection<QString> &stored, const QString &name)
{
    return stored.Contains(name) || stored.Contains(name + QLatin1Char('s'));
}

std::vector<CheckEntry> MergeCharacterisingIngredients(const std::vector<QString> &currentTexts,
                                                       const KeyedCollection<QString> &names,
                                                       const KeyedCollection<QString> &stored)
{
    std::vector<CheckEntry> entries;
    // Both loops together add at most this many entries, so the vector never reallocates while it
    // is filled.
    entries.reserve(size_t(names.Count() + stored.Count()));
    for (int i = 0; i < names.Count(); ++i) {
        const QString name = names.KeyAt(i);
        QString text = name;
        // Old text is matched by position, not searched for. With present texts "SUGAR", "Salt"
        // and names "Sugar", "Cocoa", "Salt", row 0 keeps "SUGAR", row 1 becomes "Cocoa", and row
        // 2 lies past the present texts and takes the recipe's "Salt". The size test must come
        // first, as the recipe may have more names than the list has rows.
        if (size_t(i) < currentTexts.size() && currentTexts[size_t(i)].compare(name, Qt::CaseInsensitive) == 0)
            text = currentTexts[size_t(i)];
        // The tick is looked up by the recipe's name, so keeping an old spelling in the row has no
        // effect on it.
        entries.push_back({text, IsStoredName(stored, name)});
    }
    for (int i = 0; i < stored.Count(); ++i) {
        const QString key = stored.KeyAt(i);
        if (!names.Contains(key))
            entries.push_back({key, true});
    }
    return entries;
}

std::vector<CheckEntry> BuildIngredientGroupEntries(const KeyedCollection<QString> &groups,
                                                    const KeyedCollection<QString> &stored)
{
    std::vector<CheckEntry> entries;
    entries.reserve(size_t(groups.Count() + stored.Count()));
    for (int i = 0; i < groups.Count(); ++i) {
        const QString group = groups.KeyAt(i);
        entries.push_back({group, IsStoredName(stored, group)});
    }
    for (int i = 0; i < stored.Count(); ++i) {
        const QString key = stored.KeyAt(i);
        if (!groups.Contains(key))
            entries.push_back({key, true});
    }
    return entries;
}

KeyedCollection<QString> TickedNames(const std::vector<CheckEntry> &entries)
{
    KeyedCollection<QString> names(false);
    // Two ticked entries may carry the same text; the first one adds the key and later ones are
    // skipped, so no key is added twice.
    for (const CheckEntry &entry : entries)
        if (entry.Ticked && !names.Contains(entry.Text))
            names.Add(entry.Text, entry.Text);
    return names;
}

QString LabelNutrientRowText(int level, const QString &labelName)
{
    // Level 0 gives an empty indent and no dash. "Sugars" at level 2 becomes four blanks, then "-
    // Sugars".
    QString text = QString(2 * level, QLatin1Char(' '));
    if (level >= 1)
        text += QStringLiteral("- ");
    return text + labelName;
}

namespace {

bool IsListed(const Nutrient &nutrient)
{
    return nutrient.IsEnabledForView && nutrient.IsEnabledForDB;
}

// The label nutrients by position, looked up once: a walk for every row's
// children then reads a vector instead of the catalogue.
struct LabelNutrient {
    int32_t id;
    // The nutrient's LabelParentNutID; -1 marks a top row.
    int32_t parent;
    // An unlisted nutrient stays in the vector but gets no row, and the walk never goes down into
    // its children.
    bool listed;
    QString name;
};

void AddChildren(const std::vector<LabelNutrient> &all, int32_t parentId, int level,
                 std::vector<LabelNutrientRow> &rows)
{
    for (const LabelNutrient &n : all)
        if (n.parent == parentId && n.listed) {
            // The row goes in before the recursion, which puts a parent directly above its own
            // subtree. Each call scans the whole vector from the start, so siblings keep their
            // label order.
            rows.push_back({n.id, level, LabelNutrientRowText(level, n.name)});
            AddChildren(all, n.id, level + 1, rows);
        }
}

} // namespace

std::vector<LabelNutrientRow> LabelNutrientOutline(const Nutrients &catalogue)
{
    std::vector<LabelNutrient> all;
    // With no label list the vector stays empty and so does the outline.
    if (const NutListRef labelNuts = catalogue.LabelNuts()) {
        all.reserve(size_t(labelNuts->count()));
        for (int32_t id : labelNuts->Ids()) {
            // An id in the label list that the catalogue does not know is passed over.
            const NutrientRef nutrient = catalogue.Exists2(id) ? catalogue.Item2(id) : nullptr;
            if (nutrient)
                all.push_back({id, nutrient->LabelParentNutID, IsListed(*nutrient), nutrient->LabelName});
        }
    }
    std::vector<LabelNutrientRow> rows;
    // For ids 1, 2, 3, 4 with parents -1, 1, -1, 2, all listed, the rows come out as 1, 2, 4, 3 at
    // levels 0, 1, 2, 0.
    for (const LabelNutrient &n : all)
        if (n.parent == -1 && n.listed) {
            rows.push_back({n.id, 0, LabelNutrientRowText(0, n.name)});
            AddChildren(all, n.id, 1, rows);
        }
    return rows;
}

std::shared_ptr<NutList> CheckedNutList(const std::vector<int32_t> &tickedIds)
{
    auto list = std::make_shared<NutList>();
    // The first occurrence fixes the place: 5, 3, 5 gives 5, 3.
    for (int32_t id : tickedIds)
        if (!list->Exists(id))
            list->Add(id);
    return list;
}
