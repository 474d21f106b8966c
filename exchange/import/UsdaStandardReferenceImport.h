// The steps that turn a USDA Standard Reference release into a food database
// inside the open one: a folder per food group, a food document per food kept
// under its NDB number, the stored values, the household measures, and the
// nutrients the release uses made the database's enabled ones.
#pragma once

#include "exchange/import/SteppedRun.h"

#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>

class MyDatabase;
class MyRecordset;

class UsdaStandardReferenceImport {
public:
    // `source` holds FD_Group, FOOD_DES, NUT_DATA and Weight as the release
    // spells them; the target is the run's session.
    UsdaStandardReferenceImport(SteppedRun &run, MyDatabase &source);

    // The steps in run order under their task labels.
    QVector<SteppedRun::Step> Steps();

    // Each step refuses a name of its table (a group's, a food's, a
    // measure's) that NameRules::WhyNotAnImportedName refuses, naming the row.

    // A folder per food group, its id the group code (0100 becomes 100).
    void ImportFoodGroups();
    // A document per food, its id the NDB number; a document already there
    // keeps its other columns.
    void ImportFoods();
    // Every stored value of the database replaced by the release's, each in
    // the unit of the nutrient it feeds.
    void ImportNutrientValues();
    // Every measure of the database replaced by the release's household
    // measures; a text that names a standard weight unit needs none. A
    // measure the import cannot take (no text, no amount, the kept first
    // characters of another of the food) stops the run naming it.
    void ImportMeasures();
    // Only the weight and the nutrients the release's values use enabled.
    void UpdateEnabledNutrients();

    // The name of the template every imported food is based on.
    static QString FoodTemplateName() { return QStringLiteral("Food"); }

private:
    std::shared_ptr<MyRecordset> openSource(const QString &statement);
    int32_t requireFoodTemplate();
    // Each of the four tables there with at least one row, else a CxError naming it.
    void requireSourceTables();

    SteppedRun &run_;
    MyDatabase &source_;
};
