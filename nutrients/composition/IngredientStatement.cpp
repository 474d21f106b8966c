// The ingredient statement of an ingredient list: ingredients by descending ingoing
// weight, compound ingredients with their own ingredients or replacement statement
// in brackets, characterising ingredients with their percentage, processing aids
// and inedible components only when they carry an allergen, added water under 5 %
// left out, allergen keywords in braces and unknown proportions in "{?" and "?}".
// Also the smaller readings: one ingredient's line and the sets of names and groups.
#include "nutrients/composition/IList.h"

#include "common/TextConversions.h"
#include "nutrients/composition/AllergenKeywordModule.h"
#include "values/NutValText.h"

#include <cmath>

using namespace CalcFunctions;

namespace {

// The allergen presences that calculated nutrient 1121 combines.
constexpr int32_t ListedAllergens[] = {204, 208, 206, 210, 212, 214, 216, 218, 220, 226, 228, 222, 224, 230};

// The ingredient contains an allergen: one of the listed allergens that the open
// database enables says Yes. An allergen the database does not use reads unknown
// and so counts for nothing either way; it must not hide another allergen's Yes.
bool ContainsAllergen(const Composition &ingredient)
{
    for (int32_t id : ListedAllergens)
        if (ingredient.Nutrient(id) == NV::Yes)
            return true;
    return false;
}

bool SameText(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

void CollectNames(IList &list, KeyedCollection<QString> &names)
{
    list.SortOn(0);
    for (int32_t i = 0; i < list.count(); ++i) {
        const QString name = list.iname(i);
        if (names.Contains(name))
            continue;
        names.Add(name, QString());
        const IListRef own = list.Item(i)->IList();
        if (own && own->count() > 0)
            CollectNames(*own, names);
    }
}

} // namespace

QString IList::listing(int32_t SortNut, bool IsSHowPercent, const KeyedCollection<QString> *CharacterisingIngredients,
                       NutVal StartPercent, const QString &parentname)
{
    SortOn(SortNut);

    // A statement that replaces the listing of the ingredients.
    QString replacement;
    if (!lt5_.isEmpty() && !IsUnknownNutVal(StartPercent) && StartPercent < 5) {
        if (!lt5_.startsWith(QLatin1Char('-'))) {
            replacement = lt5_;
            if (!replacement.startsWith(QLatin1String("Contains "), Qt::CaseInsensitive))
                replacement = QLatin1String("Contains ") + replacement;
        }
    } else {
        replacement = ge5_;
    }
    if (!replacement.isEmpty())
        return replacement;

    const NutVal total = Total(SortNut);
    QString statement;
    for (int32_t i = 0; i < count(); ++i) {
        const CompositionRef x = Item(i);
        QString name = iname(i);
        const NutVal percent = MultNutVal(DivNutVal(x->Nutrient(SortNut), total), StartPercent);

        if (!name.isEmpty() && SameText(name, parentname))
            continue;
        // Added water under 5 % of the food is not declared.
        if (SameText(name, QLatin1String("Water")) && !IsUnknownNutVal(percent) && NutValMagnitude(percent) < 5)
            continue;
        if (name.isEmpty())
            name = QStringLiteral("??");
        const bool allergen = ContainsAllergen(*x);
        const IListRef own = x->IList();
        const int32_t type = own->IngredientType();
        if ((type == IngredientKind::ProcessingAid || type == IngredientKind::InedibleComponent) && !allergen)
            continue;

        QString sub = own->listing(0, false, CharacterisingIngredients, percent, QString());
        if (SameText(sub, name))
            sub.clear();
        if (allergen) {
            if (!sub.isEmpty())
                AllergenKeywordModule::MarkAllergenKeyword(sub, false);
            else
                AllergenKeywordModule::MarkAllergenKeyword(name, true);
        }
        if (!sub.isEmpty())
            sub = QLatin1String(" (") + sub + QLatin1String(")");

        QString plain = name;
        AllergenKeywordModule::StripAllergenKeywordMarks(plain);
        const bool characterising =
            CharacterisingIngredients && !IsSHowPercent
            && (CharacterisingIngredients->Contains(plain) || CharacterisingIngredients->Contains(plain + QLatin1String("s"))
                || (plain.endsWith(QLatin1Char('s'), Qt::CaseInsensitive)
                    && CharacterisingIngredients->Contains(plain.chopped(1))));
        QString item;
        if (characterising) {
            NutVal shown = percent;
            item = name + QLatin1String(" (") + PercentText(shown) + QLatin1String("%)") + sub;
        } else {
            item = name + sub;
        }
        if (IsUnknownNutVal(percent))
            item = QLatin1String("{?") + item + QLatin1String("?}");

        // An additive class lists its codes once each, however many of its members
        // carry the same code.
        const QString joined = statement + item;
        if (ingredientType_ == IngredientKind::Additive && joined.contains(QLatin1Char(','))
            && !joined.contains(QLatin1Char('[')) && !joined.contains(QLatin1Char('('))) {
            const QString listed = GlobalX::ReplaceAll(QLatin1String(",") + statement + QLatin1String(","),
                                                       QStringLiteral(" "), QString());
            for (const QString &part : item.split(QLatin1Char(','))) {
                const QString p = part.trimmed();
                if (listed.contains(p, Qt::CaseInsensitive))
                    continue;
                if (!statement.isEmpty())
                    statement += QLatin1String(", ");
                statement += p;
            }
        } else {
            if (!statement.isEmpty())
                statement += QLatin1String(", ");
            statement += item;
        }
    }
    return statement;
}

QString IList::PercentText(NutVal &percent)
{
    int16_t decimals = 0;
    // Under 5 % a percentage is shown to the nearest half.
    if (IsKnownNutVal(percent) && NutValMagnitude(percent) < 5) {
        const float whole = std::floor(NutValMagnitude(percent));
        const NutVal fraction = SubNutVal(percent, whole);
        if (fraction < 0.25f) {
            percent = whole;
        } else if (fraction <= 0.75f) {
            percent = whole + 0.5f;
            decimals = 1;
        } else {
            percent = whole + 1;
        }
    }
    return FormatNutVal(percent, QStringLiteral("?"), decimals, -1);
}

QString IList::iName2(int32_t position, const KeyedCollection<QString> *CharacterisingIngredients)
{
    QString name = iname(position);
    const IListRef own = Item(position)->IList();
    if (own && own->count() > 0)
        name += QLatin1String(" (") + own->listing(0, false, CharacterisingIngredients, 100, QString())
                + QLatin1String(")");
    name = name.trimmed();
    if (name.contains(QLatin1Char(','))) {
        QStringList parts = name.split(QLatin1Char(','));
        for (QString &p : parts)
            p = p.trimmed();
        name = parts.join(QLatin1String(", "));
    }
    return name;
}

KeyedCollection<QString> IList::Listing3()
{
    KeyedCollection<QString> names(true);
    CollectNames(*this, names);
    return names;
}

KeyedCollection<QString> IList::LabelGroups()
{
    KeyedCollection<QString> groups(true);
    SortOn(0);
    for (int32_t i = 0; i < count(); ++i) {
        const QString group = IGroup(i);
        if (!group.isEmpty() && !groups.Contains(group))
            groups.Add(group, QString());
    }
    return groups;
}
