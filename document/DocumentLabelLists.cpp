// What a food label needs of a document besides its values: the characterising
// ingredients with the word forms they are recognised under, the groups of the
// ingredient statement, the chosen characterising components and panel
// nutrients, and the panel's rows resolved against the database's label tree.
#include "document/DocumentClass.h"

#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"
#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"

namespace {

const QString BaseCIKey = QStringLiteral("BaseCI");
const QString IngredientGroupsKey = QStringLiteral("IngredientGroups");
const QString CharacterisingComponentsKey = QStringLiteral("CharacterisingComponentsDefs");
const QString NutLabelDefsKey = QStringLiteral("NutLabelDefs");

// Names are unique without regard to case: of two that differ only in case the
// first is kept, where the collection itself would refuse the second.
void AddName(KeyedCollection<QString> &names, const QString &name)
{
    if (!names.Contains(name))
        names.Add(name, name);
}

// The list under a key; null when the key holds none.
std::shared_ptr<NutList> StoredList(const Variant &value)
{
    return value.IsObject() ? value.ObjectAs<NutList>() : nullptr;
}

bool IsArrayOfTexts(const Variant &value)
{
    if (!value.IsArray() || value.Array().Dimensions() != 1)
        return false;
    for (const Variant &element : value.Array().Items())
        if (element.Type() != VarType::String)
            return false;
    return true;
}

// Adds the singular and plural of every name, in capitals, then every entry in
// angle brackets. Entries added on the way are not visited again.
void AddIngredientNameForms(KeyedCollection<QString> *names)
{
    WER::ReportAssert(names != nullptr, QStringLiteral("DC-NameForms"));
    if (!names)
        return;
    const int named = names->Count();
    for (int i = 0; i < named; ++i) {
        const QString s = names->KeyAt(i).toUpper();
        if (s.size() > 1) {
            const QChar last = s.back();
            AddName(*names, last != QLatin1Char('S') ? s + QLatin1Char('S') : s.chopped(1));
            if (last == QLatin1Char('Y'))
                AddName(*names, s.chopped(1) + QStringLiteral("IES"));
        }
        if (s.size() > 4 && s.endsWith(QStringLiteral("IES")))
            AddName(*names, s.chopped(3) + QLatin1Char('Y'));
    }
    const int formed = names->Count();
    for (int i = 0; i < formed; ++i)
        AddName(*names, QLatin1Char('<') + names->At(i) + QLatin1Char('>'));
}

bool IsPanelRow(const Nutrient &nutrient, int32_t parentId, const NutList *chosen)
{
    return nutrient.LabelParentNutID == parentId
        && ((chosen && chosen->Exists(nutrient.id)) || nutrient.IsMandatoryNutrient)
        && nutrient.IsEnabledForView && nutrient.IsEnabledForDB;
}

// Adds the panel rows under one nutrient, each followed at once by its own.
// A nutrient already on the panel is passed over, so that label parents that
// loop back can neither repeat a row nor recurse without end.
void AddLabelChildNutrients(int32_t parentId, NutList &panel, const NutList *chosen, const Nutrients &nutrients)
{
    const NutListRef labelNuts = nutrients.LabelNuts();
    for (int32_t id : labelNuts->Ids()) {
        // An id the collection does not define cannot be shown; it is left out.
        if (!nutrients.Exists2(id))
            continue;
        const NutrientRef nutrient = nutrients.Item2(id);
        if (!IsPanelRow(*nutrient, parentId, chosen) || panel.Exists(nutrient->id))
            continue;
        panel.Add(nutrient->id);
        AddLabelChildNutrients(nutrient->id, panel, chosen, nutrients);
    }
}

} // namespace

KeyedCollection<QString> DocumentClass::BaseCharacterisingIngredients(bool IsAllForms)
{
    KeyedCollection<QString> names(true);
    const Variant stored = DataProperty(BaseCIKey);
    if (!stored.IsNull()) {
        const bool isTexts = IsArrayOfTexts(stored);
        WER::ReportAssert(isTexts, QStringLiteral("DC-BaseCI"));
        if (isTexts)
            for (const Variant &element : stored.Array().Items())
                AddName(names, element.ToString());
    }
    if (IsAllForms)
        AddIngredientNameForms(&names);
    return names;
}

KeyedCollection<QString> DocumentClass::CharacterisingIngredientsWithAutoNames(bool IsAllForms)
{
    // The document's name contributes nothing, whatever IsAutoUseDocNameInCI says.
    KeyedCollection<QString> names = BaseCharacterisingIngredients(false);
    if (IsAllForms)
        AddIngredientNameForms(&names);
    return names;
}

void DocumentClass::SetBaseCharacterisingIngredients(const KeyedCollection<QString> &names)
{
    if (names.IsEmpty()) {
        setDataProperty(BaseCIKey, Variant::Null());
        return;
    }
    VariantArray keys(VarType::String, 0, names.Count() - 1);
    for (int i = 0; i < names.Count(); ++i)
        keys.Set(i, names.KeyAt(i));
    setDataProperty(BaseCIKey, Variant(std::move(keys)));
}

KeyedCollection<QString> DocumentClass::IngredientGroups()
{
    KeyedCollection<QString> groups(true);
    const QStringList parts = GlobalX::NullToText(DataProperty(IngredientGroupsKey)).split(QLatin1Char(';'));
    for (const QString &part : parts) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            AddName(groups, name);
    }
    return groups;
}

void DocumentClass::setIngredientGroups(const KeyedCollection<QString> &groups)
{
    QString text;
    for (int i = 0; i < groups.Count(); ++i)
        text += groups.At(i) + QLatin1Char(';');
    setDataProperty(IngredientGroupsKey, text);
}

DocumentClass::NutListPtr DocumentClass::CharacterisingComponentsDefs()
{
    if (NutListPtr stored = StoredList(DataProperty(CharacterisingComponentsKey)))
        return stored;
    return std::make_shared<NutList>();
}

void DocumentClass::setCharacterisingComponentsDefs(NutListPtr list)
{
    setDataProperty(CharacterisingComponentsKey,
                    list ? Variant(std::static_pointer_cast<CxObject>(std::move(list))) : Variant::Null());
}

DocumentClass::NutListPtr DocumentClass::NutLabelDefs()
{
    return StoredList(DataProperty(NutLabelDefsKey));
}

void DocumentClass::setNutLabelDefs(NutListPtr list)
{
    setDataProperty(NutLabelDefsKey, list ? Variant(std::static_pointer_cast<CxObject>(std::move(list))) : Variant::Null());
    mNutLabelDefs2.reset();
}

DocumentClass::NutListPtr DocumentClass::NutLabelDefs2()
{
    if (mNutLabelDefs2)
        return mNutLabelDefs2;
    const NutrientsRef nutrients = mDb2 ? mDb2->Nutrients() : nullptr;
    if (!nutrients)
        throw CxError(CxErr::ObjectNotSet, QStringLiteral("The document is not bound to an open database."),
                      QStringLiteral("Cibolux.Document"));
    // A document without a choice of panel nutrients shows the mandatory ones.
    const NutListPtr chosen = NutLabelDefs();
    auto panel = std::make_shared<NutList>();
    AddLabelChildNutrients(-1, *panel, chosen.get(), *nutrients);
    mNutLabelDefs2 = panel;
    return panel;
}
