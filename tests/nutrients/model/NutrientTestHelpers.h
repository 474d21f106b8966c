// Small builders for nutrient definitions and collections, and a recorder of the
// nutrient model's failed checks, shared by the nutrient tests.
#pragma once

#include "nutrients/model/NutrientChecks.h"
#include "nutrients/model/Nutrients.h"

#include <QStringList>
#include <initializer_list>

// A completed definition with the given id and name in an ordinary category.
inline NutrientRef MakeDefinition(int32_t id, const QString &name = {}, const QString &category = QStringLiteral("General"))
{
    auto n = std::make_shared<Nutrient>();
    n->id = id;
    n->Name = name.isEmpty() ? QStringLiteral("N%1").arg(id) : name;
    n->CategoryName = category;
    n->USDANutrientNumber = -1;
    n->ParentNutID = -1;
    n->LabelParentNutID = -1;
    n->BaseNutrientID = -1;
    n->LabelDisplayOrder = -1;
    n->ANZFALabelMinValue = NutrientNoValue;
    n->ANZFALabelDecimalPlaces = -1;
    n->AnzfaDI = NutrientNoValue;
    n->AnzfaRDI = NutrientNoValue;
    n->DataType = NutrientDataType::Amount;
    n->CanBeEnabled = true;
    n->IsEnabledForEdit = true;
    CompleteDefinition(*n, 0);
    return n;
}

inline NutrientDictionary DictionaryOf(std::initializer_list<NutrientRef> definitions)
{
    NutrientDictionary d = NewNutrientDictionary();
    for (const NutrientRef &n : definitions)
        d.Add(NutrientKey(n->id), n);
    return d;
}

inline NutrientsRef CollectionOf(std::initializer_list<NutrientRef> definitions, NutListRef labelNuts = {})
{
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(DictionaryOf(definitions), std::move(labelNuts));
    return nutrients;
}

// Records the tags of failed checks while it lives.
class RecordedChecks {
public:
    RecordedChecks()
    {
        previous_ = NutrientChecks::SetAssertHandler([this](const QString &tag) { tags_ << tag; });
    }
    ~RecordedChecks() { NutrientChecks::SetAssertHandler(std::move(previous_)); }
    const QStringList &Tags() const { return tags_; }

private:
    QStringList tags_;
    NutrientChecks::AssertHandler previous_;
};
