// The steps of the NUTTAB import: a food table in the NUTTAB layout (its foods,
// nutrient values, recipes, folders and a conversion table of nutrients) becomes
// folders, food documents with stored values and recipes with their ingredients
// and yields in the open database. Each step is a public member, so a test can
// run one alone; the dialog hands Steps() to its SteppedRun.
#pragma once

#include "exchange/import/SteppedRun.h"

#include <QString>
#include <QVector>
#include <cstdint>

class MyDatabase;

class PellagoImport {
public:
    PellagoImport(SteppedRun &run, MyDatabase &source);
    virtual ~PellagoImport() = default;
    PellagoImport(const PellagoImport &) = delete;
    PellagoImport &operator=(const PellagoImport &) = delete;

    // The steps in run order under their task labels.
    virtual QVector<SteppedRun::Step> Steps();

    // ---- The steps
    // Every source folder under its own id and name; an open folder with the id is renamed.
    void CopyFolders();
    // Every food a document of the folder "Foods", based on the template "Food".
    void ImportFoods();
    // DocNutrients emptied, then filled through the conversion table.
    void ImportNutrientValues();
    // DocFoods emptied, then filled from the recipe rows.
    void ImportIngredients();
    // Each recipe's yield from the largest weight change of its rows.
    void UpdateRecipeYields();
    // Exactly the weight and the nutrients that hold a stored value are enabled.
    void UpdateEnabledNutrients();

    // The document id of a food code: its first two characters, the character
    // code of its third in capitals and its last five, read as one number
    // (01A10010 gives 16510010). A code of another shape is refused.
    static int32_t getDocIdFromCOFACode(const QString &code);
    // A food's description: the source's own, then its derivation, scientific
    // name and sampling, each after its label.
    static QString FoodDescription(const QString &description, const QString &derivation,
                                   const QString &scientificName, const QString &sampling);
    // The last ingredient row a recipe's ingredient numbers can count.
    static constexpr int32_t kMaxIngredientRows = 32766;

protected:
    // The steps with the given first step under the label "Creating folders".
    QVector<SteppedRun::Step> StepsWith(const std::function<void()> &firstStep);
    // The templates "Food" and "Recipe" both in the templates folder; else the
    // step's error, naming what is missing, before anything is written.
    void RequireTemplates();

    SteppedRun &run_;
    MyDatabase &source_;
};
