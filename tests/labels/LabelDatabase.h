// A program database on an SQLite file for the label tests, with a session open
// on it whose nutrient collection shows a handful of catalogue nutrients on the
// label, a few allergens and two advisories; and recipe documents built by code
// whose analysis is a composition the test fills, with serve, density and panel.
#pragma once

#include "tests/document/DocumentDatabase.h"

#include "document/DocumentClass.h"
#include "labels/LabelSpec.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/composition/NutValArray.h"
#include "nutrients/model/NutList.h"
#include "nutrients/model/NutrientIds.h"
#include "nutrients/model/Nutrients.h"

#include "values/NutValArithmetic.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace LabelTest {

// The catalogue ids the fixture puts on the label.
namespace Id {
constexpr int32_t Weight = 0;
constexpr int32_t Protein = 3;
constexpr int32_t Fat = 4;
constexpr int32_t SaturatedFat = 8;
constexpr int32_t Sodium = 18;
constexpr int32_t VitaminC = 20;   // a vitamin with a recommended intake of 40 mg
constexpr int32_t Sugars = 27;
constexpr int32_t Carbohydrate = 110;
constexpr int32_t EnergyDF = 111;  // energy in kJ, not on the label list
constexpr int32_t Energy = 112;    // the label's energy in kJ
constexpr int32_t Omega3 = 264;    // a fatty acid, listed under fat
// Allergens shown, by the label names the fixture gives them.
constexpr int32_t Egg = 216;         // "Egg"
constexpr int32_t EggProducts = 217; // "Egg products"
constexpr int32_t Milk = 220;        // "Milk"
constexpr int32_t Peanuts = 222;     // "Peanuts"
constexpr int32_t PeanutProducts = 223; // "Peanut products"
// Advisories shown: one that is an allergen attribute too ("Royal Jelly"), one
// that the fixture makes an advisory alone.
constexpr int32_t RoyalJelly = 201;
constexpr int32_t BeePollen = 202;
// The combined presence of the major allergens.
constexpr int32_t MajorAllergens = 1121;
} // namespace Id

// Presence codes of allergen and advisory attributes.
namespace Presence {
constexpr float Yes = -1;
constexpr float No = -2;
constexpr float Trace = -4;
constexpr float Maybe = -8;
constexpr float SF = -9;
constexpr float SL = -10;
constexpr float Unknown = -32;
} // namespace Presence

// The panel in label order: each child follows its parent.
inline std::vector<int32_t> PanelIds()
{
    return {Id::Energy, Id::Protein, Id::Fat, Id::SaturatedFat, Id::Omega3, Id::Carbohydrate, Id::Sugars,
            Id::Sodium, Id::VitaminC};
}

class LabelDatabase {
public:
    LabelDatabase()
    {
        if (!database_.Make(Fixtures::Engine::Sqlite))
            ADD_FAILURE() << "the label database could not be made";
        database_.Open();
        nutrients_ = database_.Session()->Nutrients();
        Arrange();
    }
    ~LabelDatabase()
    {
        if (auto s = database_.Session(); s && s->DB())
            s->CloseDB();
    }
    LabelDatabase(const LabelDatabase &) = delete;
    LabelDatabase &operator=(const LabelDatabase &) = delete;

    DocumentTest::DocumentDatabase &Database() { return database_; }
    std::shared_ptr<DBClass> Session() const { return database_.Session(); }
    SessionTest::Boxes &Boxes() { return database_.Boxes(); }
    const NutrientsRef &Nutrients() const { return nutrients_; }
    // A definition of the session's collection, to change for one case.
    Nutrient &Def(int32_t id) { return *nutrients_->Item2(id); }

    // Statements and column reads through a connection of their own.
    void Execute(const QString &sql, const QVector<Variant> &values = {}) const { database_.Execute(sql, values); }
    QStringList Column(const QString &sql, const QString &field) const { return database_.Column(sql, field); }

    // Shows or hides an allergen or advisory (hidden ones are never read).
    void Show(int32_t id, bool shown) { Def(id).IsEnabledForView = shown; }
    // Enables a stored id for the database or not; its values then read unknown.
    void Enable(int32_t id, bool enabled)
    {
        Def(id).IsEnabledForDB = enabled;
        nutrients_->BuildEnabledTable();
        nutrients_->SetDefaultEnergyAndCHOForDB();
        MakeCurrentNutrients(nutrients_);
    }

    // Opens the session again on the file marked read-only.
    void ReopenReadOnly()
    {
        database_.Session()->CloseDB();
        ASSERT_EQ(::chmod(QFile::encodeName(database_.Address()).constData(), 0444), 0);
        database_.Open();
        ASSERT_TRUE(database_.Session()->IsReadOnly());
        nutrients_ = database_.Session()->Nutrients();
        Arrange();
    }

private:
    void Arrange()
    {
        ASSERT_NE(nutrients_, nullptr);
        // Every stored id is enabled for the database, but only the fixture's
        // allergens and advisories are shown: the others stay enabled, so the
        // combined presence of the major allergens can be worked out.
        for (int16_t i = 0; i < nutrients_->count(); ++i) {
            const NutrientRef n = nutrients_->items(i);
            n->IsEnabledForDB = n->id < NutrientIds::StoredCount;
            if (n->IsAllergen || n->IsWarningOrAdvisory)
                n->IsEnabledForView = false;
        }
        nutrients_->BuildEnabledTable();
        nutrients_->SetDefaultEnergyAndCHOForDB();
        MakeCurrentNutrients(nutrients_);
        const std::pair<int32_t, const char *> allergens[] = {
            {Id::Egg, "Egg"}, {Id::EggProducts, "Egg products"}, {Id::Milk, "Milk"},
            {Id::Peanuts, "Peanuts"}, {Id::PeanutProducts, "Peanut products"}};
        for (const auto &[id, name] : allergens) {
            Nutrient &n = Def(id);
            n.IsEnabledForView = true;
            n.LabelName = QString::fromUtf8(name);
        }
        Nutrient &jelly = Def(Id::RoyalJelly);
        jelly.IsEnabledForView = true;
        jelly.LabelStatement = QStringLiteral("This product contains royal jelly.");
        Nutrient &pollen = Def(Id::BeePollen);
        pollen.IsEnabledForView = true;
        pollen.IsAllergen = false;
        pollen.LabelStatement = QStringLiteral("This product contains bee pollen.");

        // The label list: energy, protein, fat with saturated fat and omega 3,
        // carbohydrate with sugars, sodium and vitamin C.
        Def(Id::Omega3).LabelParentNutID = Id::Fat;
        auto labelNuts = std::make_shared<NutList>();
        for (int32_t id : PanelIds()) {
            Nutrient &n = Def(id);
            n.IsEnabledForView = true;
            labelNuts->Add(id);
        }
        nutrients_->SetLabelNuts(labelNuts);
    }

    DocumentTest::DocumentDatabase database_;
    NutrientsRef nutrients_;
};

// The allergens and advisories the fixture shows.
inline std::vector<int32_t> ShownAttributes()
{
    return {Id::Egg, Id::EggProducts, Id::Milk, Id::Peanuts, Id::PeanutProducts, Id::RoyalJelly, Id::BeePollen};
}

// A recipe document of the fixture's session whose analysis is a composition the
// test fills: a known weight, No for every shown allergen and advisory, every
// other value unknown until set.
class Recipe {
public:
    explicit Recipe(LabelDatabase &db, float weight = 100) : doc_(std::make_shared<DocumentClass>())
    {
        doc_->SetDB2(db.Session());
        doc_->setDocName(QStringLiteral("Test recipe"));
        analysis_ = std::make_shared<Composition>();
        analysis_->SetNutrient(Id::Weight, weight);
        for (int32_t id : ShownAttributes())
            analysis_->SetNutrient(id, Presence::No);
        std::shared_ptr<Composition> analysis = analysis_;
        QObject::connect(doc_.get(), &DocumentClass::RequestAnalysis, doc_.get(),
                         [analysis](DocumentClass &, std::shared_ptr<Composition> &live) { live = analysis; });
        SetPanel(PanelIds());
        SetServeWeight(50);
        SetDensity(-32, -32);
    }

    const std::shared_ptr<DocumentClass> &Doc() const { return doc_; }
    DocumentClass *operator->() const { return doc_.get(); }
    Composition &Analysis() { return *analysis_; }

    // Values of the analysis, for the recipe's whole weight.
    Recipe &Set(int32_t id, float value)
    {
        analysis_->SetNutrient(id, value);
        return *this;
    }
    Recipe &Set(std::initializer_list<std::pair<int32_t, float>> values)
    {
        for (auto [id, v] : values)
            analysis_->SetNutrient(id, v);
        return *this;
    }
    // One simple ingredient of the given grams in the analysis's ingredient list.
    Recipe &AddIngredient(const QString &name, float grams)
    {
        NutValArray values;
        values.fill(-32);
        values[0] = grams;
        analysis_->IList()->Add(name, QString(), values, grams);
        return *this;
    }

    // A serve defined by its weight in grams (-32 unknown).
    Recipe &SetServeWeight(float grams)
    {
        doc_->setDataProperty(QStringLiteral("ServeType"), Variant(QStringLiteral("Weight")));
        doc_->setDataProperty(QStringLiteral("ServeValue"), Variant(grams));
        analysis_->SetServeWt(grams);
        return *this;
    }
    // A serve defined as a number of serves in the recipe's weight.
    Recipe &SetNumberOfServes(float serves)
    {
        doc_->setDataProperty(QStringLiteral("ServeType"), Variant(QStringLiteral("NumServes")));
        doc_->setDataProperty(QStringLiteral("ServeValue"), Variant(serves));
        analysis_->SetServeWt(CalcFunctions::DivNutVal(analysis_->Weight(), serves));
        return *this;
    }
    // Grams per the given millilitres; both -32 leave the density unknown.
    Recipe &SetDensity(float grams, float millilitres)
    {
        doc_->setDataProperty(QStringLiteral("VolumeG"), Variant(grams));
        doc_->setDataProperty(QStringLiteral("VolumeML"), Variant(millilitres));
        analysis_->SetDensity(CalcFunctions::DivNutVal(grams, millilitres));
        return *this;
    }
    Recipe &SetServesPerPack(float serves)
    {
        doc_->setDataProperty(QStringLiteral("ServesPerPack"), Variant(serves));
        return *this;
    }
    // The nutrients chosen for the panel; the panel itself is worked out anew.
    Recipe &SetPanel(const std::vector<int32_t> &ids)
    {
        auto chosen = std::make_shared<NutList>();
        for (int32_t id : ids)
            chosen->Add(id);
        doc_->setNutLabelDefs(chosen);
        return *this;
    }

private:
    std::shared_ptr<DocumentClass> doc_;
    std::shared_ptr<Composition> analysis_;
};

} // namespace LabelTest
