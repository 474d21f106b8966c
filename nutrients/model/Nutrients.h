// The nutrient collection of one open database: every definition in loading order,
// with lookups by id, position, USDA number and NUTTAB id, the derived id sets, the
// table of enabled stored ids and the database's default energy and carbohydrate.
// Definitions come from a NutrientDefinitionReader (the definitions database) or,
// for seeding and tests, straight from a filled dictionary through LoadFrom.
#pragma once

#include "common/KeyedCollection.h"
#include "common/Variant.h"
#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/NutrientIds.h"

#include <QSet>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>
#include <optional>
#include <vector>

class NutrientDefinitionReader;

// Definitions under their id as decimal text ("111"), in loading order; keys
// compare exactly.
using NutrientDictionary = KeyedCollection<NutrientRef>;
inline NutrientDictionary NewNutrientDictionary() { return NutrientDictionary(false); }
inline QString NutrientKey(int32_t id) { return QString::number(id); }

// One Boolean per stored id 0 to 299.
using EnabledIdTable = std::array<bool, NutrientIds::StoredCount>;

class Nutrients : public CxObject {
public:
    Nutrients();
    ~Nutrients() override;

    // ---- Loading
    // Reads the definitions database at nutpath through the installed reader and
    // builds every structure. quickload is set to false (the file is always read).
    // When the reader gives up (the user cancelled), the collection is emptied and
    // the error is raised to the caller.
    void Init(const QString &nutpath, bool &quickload);
    // Builds every structure from definitions already read, in loading order, and
    // the label list. Ids outside 0 to 5000 raise 9 and ids 500 to 999 raise 5,
    // both before anything changes. Ends with BuildEnabledTable and
    // SetDefaultEnergyAndCHOForDB.
    void LoadFrom(const NutrientDictionary &definitions, NutListRef labelNuts);
    // The state after a cancelled load: no definitions, no indexes.
    void Clear();

    // The reader Init uses; the data layer installs it at start-up.
    static void SetDefinitionReader(std::shared_ptr<NutrientDefinitionReader> reader);
    static std::shared_ptr<NutrientDefinitionReader> DefinitionReader();

    // ---- Lookups
    bool Exists(const QString &id) const;         // text converted to a number; a non-number raises 13
    NutrientRef Item(const QString &id) const;    // as Item2
    NutrientRef items(int16_t position) const;    // outside 0 to count - 1 raises 9
    NutrientRef Item2(int32_t id) const;          // outside 0 to 5000 raises 9; undefined: null and assertion "NU8237873"
    bool Exists2(int32_t id) const;               // false outside 0 to 5000
    int16_t count() const;
    NutrientRef NutrienFromUSDANutrientNumber(int16_t number) const; // null when none
    NutrientRef NutrienFromNuttabID(const QString &nuttabId) const;  // exact text; null when none
    const NutrientDictionary &Definitions() const { return dictionary_; }

    // ---- Sets (a new list on every call)
    NutListRef MandatoryNutrients() const;
    NutListRef Allergens() const;
    NutListRef SugarAlcohols() const;
    NutListRef RecommendedForLabelling() const;
    // The collection's own label list, shared with every caller (never null).
    NutListRef LabelNuts() const { return labelNuts_; }
    void SetLabelNuts(NutListRef labelNuts);

    // ---- Categories
    // Categories with a nutrient enabled for the database and for editing; the set
    // is built on the first call and kept until ResetCategorySet. Exact names.
    bool IsEnabledForGroup(const QString &categoryName) const;
    // Some nutrient's category has this name, ignoring case.
    bool IsNutrientGroupEnabled(const QString &categoryName) const;
    void ResetCategorySet();

    // ---- Enabled stored ids
    void BuildEnabledTable();
    int32_t MaxEnabledNutrientId() const { return maxEnabledNutrientId_; }
    // False for a negative id; 300 and above raise 9.
    bool IsEnabledNutrient(int32_t id) const;
    EnabledIdTable EnabledNutrients() const { return enabled_; }
    // The enabled stored ids whose values are presences (allergens and the like),
    // in id order; built with the enabled table.
    const std::vector<int32_t> &PresenceIds() const { return presenceIds_; }

    // ---- Ratios and defaults
    bool IsEnergyRatios() const;
    bool IsPMSRatios() const;
    // Energy: the first of 112, 111, 1 enabled for the database, else 111.
    // Carbohydrate: 110 when enabled, else 5.
    void SetDefaultEnergyAndCHOForDB();
    NutrientRef DefaultEnergyForDB() const { return defaultEnergy_; }
    NutrientRef DefaultCHOForDB() const { return defaultCHO_; }

    // ---- In-memory steps of the per-database preparation
    // With exactly one energy kind in use, names the six energy ids "Energy"; the
    // same for the three carbohydrates and "Carbohydrate".
    void ApplyEnergyAndCarbohydrateNames();
    // The Menuvo variant's panel: energy 111 and carbohydrate 5 when 112 and 110
    // are not in use, sugars under carbohydrate, the fixed label list.
    void ApplyMenuvoLabelPanel();

    // ---- Developer facilities
    // Compares the definitions both collections hold; changes and reports nothing.
    void AssertIsSame(const Nutrients &other) const;

    // Keyed field accessors: the key is the id as text or as a 16-bit number
    // (turned into its text); any other key fails the assertion "NU8787-" and the
    // type number and raises 13. A key without a definition raises 5.
    int32_t id(const Variant &key) const;
    void Setid(const Variant &key, int32_t value);
    QString Name(const Variant &key) const;
    void SetName(const Variant &key, const QString &value);
    QString Units(const Variant &key) const;
    void SetUnits(const Variant &key, const QString &value);
    QString ShortName(const Variant &key) const;
    void SetShortName(const Variant &key, const QString &value);
    QString FullName(const Variant &key) const;
    void SetFullName(const Variant &key, const QString &value);
    QString Abbreviation(const Variant &key) const;
    void SetAbbreviation(const Variant &key, const QString &value);
    float DisplayOrder(const Variant &key) const;
    void SetDisplayOrder(const Variant &key, float value);
    bool IsEnabledForView(const Variant &key) const; // and IsEnabledForDB
    void SetIsEnabledForView(const Variant &key, bool value);
    bool IsEnabledForEdit(const Variant &key) const; // and IsEnabledForDB
    void SetIsEnabledForEdit(const Variant &key, bool value);
    bool CanSetAsGoal(const Variant &key) const;
    void SetCanSetAsGoal(const Variant &key, bool value);
    int16_t DecimalPlaces(const Variant &key) const;
    void SetDecimalPlaces(const Variant &key, int16_t value);

private:
    NutrientRef byKey(const Variant &key) const;
    void renameNutrient(int32_t id, const QString &name);

    NutrientDictionary dictionary_;
    std::vector<NutrientRef> positions_;
    std::vector<NutrientRef> byId_;            // slots 0 to 5000 once loaded
    QHash<QString, NutrientRef> usdaIndex_;
    QHash<QString, NutrientRef> nuttabIndex_;
    NutListRef labelNuts_;
    mutable std::optional<QSet<QString>> categorySet_;
    EnabledIdTable enabled_{};
    int32_t maxEnabledNutrientId_ = 0;
    std::vector<int32_t> presenceIds_;
    NutrientRef defaultEnergy_;
    NutrientRef defaultCHO_;
};

using NutrientsRef = std::shared_ptr<Nutrients>;

// The collection of the current database. The session and the main window set it
// when a database opens; the value and composition code reads it. A shared
// reference, so a session that drops its collection leaves no dangling pointer.
extern NutrientsRef CurrentNutrients;
// Ids of the current database's default energy and carbohydrate nutrients, set
// together with CurrentNutrients (111 and 5 before any database is open).
extern int32_t DefaultEnergyNutrientId;
extern int32_t DefaultCHONutrientId;

// Sets CurrentNutrients and both default ids from the collection's defaults.
void MakeCurrentNutrients(NutrientsRef nutrients);
