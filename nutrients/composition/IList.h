// The ingredient list that every composition owns. It declares its owning
// composition as an ingredient of something larger (declaration name and group,
// ingredient type, the compound-ingredient statements, additive code,
// reconstitution ratio) and holds that composition's ingredients: compositions of
// their own under case-insensitive keys formed from the name and the two statements,
// so the ingredient tree of a recipe is a tree of compositions. Nothing is added
// while GenISDataOn is off. Every change is counted, so that a sum kept of its
// owner can tell whether it still holds.
#pragma once

#include "nutrients/composition/Composition.h"

#include <QHash>
#include <vector>

// Ingredient type codes (IList::IngredientType).
namespace IngredientKind {
constexpr int32_t NotSet = 0;
constexpr int32_t Additive = 1;
constexpr int32_t ProcessingAid = 2;
constexpr int32_t InedibleComponent = 3;
constexpr int32_t SimpleIngredient = 4;
constexpr int32_t SubRecipe = 5;
constexpr int32_t CompoundFromIngredients = 6;
constexpr int32_t CompoundFromOverrides = 7;
constexpr int32_t Reconstituted = 8;
} // namespace IngredientKind

class IList {
public:
    IList() = default;

    // Drops the ingredients and clears the declaration attributes (the ingredient
    // type stays).
    void Reset();

    // ---- Adding (nothing while GenISDataOn is off, except AddC)
    // One simple ingredient made from a value array; the weight argument is not used.
    void Add(const QString &declarationName, const QString &declarationGroup, std::span<const NutVal> values,
             NutVal weight);
    // A copy of the composition as one ingredient, or added into the entry with the
    // same key; a weight of exactly 0 is not stored.
    void AddC(const CompositionRef &ingredient);
    // The composition's own ingredients, scaled to its weight, into this list.
    void MergeC(const CompositionRef &composition);

    // ---- Reading
    bool Exists2(const QString &key) const;
    int32_t count() const { return static_cast<int32_t>(entries_.size()); }
    // The ingredient at a position from 0 (the stored object); while GenISDataOn is
    // off, a fresh composition with every value unknown. Outside the range raises 9.
    CompositionRef Item(int32_t position) const;
    QString iname(int32_t position) const;
    QString IGroup(int32_t position) const;
    NutVal iNutVal(int32_t position, int32_t id) const;
    // The sum of an id over the ingredients, from a known 0.
    NutVal Total(int32_t id) const;
    // Largest value of the id first, equal magnitudes keeping their order.
    void SortOn(int32_t id);
    // Removes the entry of a key (compared without regard to case); absent, nothing.
    void Remove(const QString &key);
    // Replaces the composition at a position (the key stays); outside the range raises 9.
    void SetItem(int32_t position, const CompositionRef &composition);
    // The base name of a food name is a key (never for a plain name: keys hold "::").
    bool Exists(const QString &name) const;
    // "True" or "False" for IsGroup of the ingredient at a position.
    QString xIIsGroup(int32_t position) const;
    // Multiplies every ingredient in place by the factor.
    void Mult(NutVal factor);

    // Counts every change of the list, its declaration or (through Item) its
    // ingredients.
    uint64_t Changes() const { return changes_; }
    // Sets the count back: ingredients owed to the list and built late are
    // not a change of it.
    void KeepChangeCount(uint64_t changes) { changes_ = changes; }

    // The key of the owning composition: "<name>::<GE5>::<LT5>", LT5 left out when it
    // is empty or exactly "-".
    const QString &key() const;
    bool IsGroup() const { return !declarationGroup_.isEmpty(); }
    bool IsAdditive() const { return !additiveCode_.isEmpty(); }
    void SetIsAdditive(bool) {}

    // ---- Declaration attributes
    int32_t IngredientType() const { return ingredientType_; }
    void SetIngredientType(int32_t value)
    {
        ingredientType_ = value;
        ++changes_;
    }
    const QString &DeclarationName() const { return declarationName_; }
    void SetDeclarationName(const QString &value)
    {
        declarationName_ = value;
        keyCached_ = false;
        ++changes_;
    }
    const QString &DeclarationGroup() const { return declarationGroup_; }
    void SetDeclarationGroup(const QString &value)
    {
        declarationGroup_ = value;
        ++changes_;
    }
    const QString &CompoundIngredientListGE5() const { return ge5_; }
    void SetCompoundIngredientListGE5(const QString &value)
    {
        ge5_ = value;
        keyCached_ = false;
        ++changes_;
    }
    const QString &CompoundIngredientListLT5() const { return lt5_; }
    void SetCompoundIngredientListLT5(const QString &value)
    {
        lt5_ = value;
        keyCached_ = false;
        ++changes_;
    }
    const QString &AdditiveCode() const { return additiveCode_; }
    void SetAdditiveCode(const QString &value)
    {
        additiveCode_ = value;
        ++changes_;
    }
    float ReconstitutionRatio() const { return reconstitutionRatio_; }
    void SetReconstitutionRatio(float value)
    {
        reconstitutionRatio_ = value;
        ++changes_;
    }
    bool IsReconstituted() const { return reconstitutionRatio_ > 0; }
    // Copies the declaration attributes of another list.
    void CopyDeclarationFrom(const IList &other);

    // ---- Statements (IngredientStatement.cpp)
    // The ingredient statement, ordered by SortNut; StartPercent is this list's share
    // of the whole food; percentages only while IsSHowPercent is false.
    QString listing(int32_t SortNut, bool IsSHowPercent, const KeyedCollection<QString> *CharacterisingIngredients,
                    NutVal StartPercent, const QString &parentname);
    // A percentage as a statement shows it (halves under 5 %); the rounded value is
    // left in the argument.
    static QString PercentText(NutVal &percent);
    // One ingredient's name with its own listing.
    QString iName2(int32_t position, const KeyedCollection<QString> *CharacterisingIngredients);
    // The declaration names of the whole tree, and the list's own declaration groups.
    KeyedCollection<QString> Listing3();
    KeyedCollection<QString> LabelGroups();

    // ---- Transforms (IngredientGrouping.cpp)
    void ApplyGroupingTransform(const KeyedCollection<QString> &groups);
    void ApplyGroupingTransformFor(const QString &group);
    void ApplyReconstitutedIngredientTransform();
    void ApplyReconstitutedIngredientTransform0(NutVal &WaterLeft, NutVal &waterused, NutVal &StartRatio);
    NutVal AvailableWater() const;
    // Takes the amount off the water ingredients; leaves what it could not take.
    void RemoveWater(NutVal &amount);
    static QString BaseName(const QString &iname);

    // A separate copy of the attributes and of every ingredient's whole tree.
    IListRef Duplicate() const;

private:
    struct Entry {
        QString key;
        QString folded; // the key as the index compares it
        CompositionRef composition;
    };
    static QString fold(const QString &key) { return key.toCaseFolded(); }
    const Entry &entryAt(int32_t position) const;
    // The position of a folded key, -1 when absent. Short lists (most ingredient
    // lists) are searched in order; longer ones keep a hash index.
    int32_t positionOf(const QString &folded) const;
    static constexpr size_t LinearSearchLimit = 8;
    void reindex();
    // The key and its folded form, built once until an attribute of the key changes:
    // every ingredient added asks for both.
    void cacheKey() const;
    const QString &foldedKey() const;

    std::vector<Entry> entries_;
    QHash<QString, int32_t> index_; // folded key -> position, beyond LinearSearchLimit entries
    int32_t ingredientType_ = 0;
    QString declarationName_;
    QString declarationGroup_;
    QString additiveCode_;
    QString lt5_;
    QString ge5_;
    float reconstitutionRatio_ = 0;
    mutable QString key_;
    mutable QString foldedKey_;
    mutable bool keyCached_ = false;
    // Item hands out an ingredient to change, so it counts as a change too.
    mutable uint64_t changes_ = 0;
    // A merge scaled the ingredients to the owner's weight (these bits) when
    // the list stood at this change count; merging the owner again while both
    // hold finds them scaled already.
    uint64_t scaledAt_ = UINT64_MAX;
    uint32_t scaledWeightBits_ = 0;
};
