// The plain-text source of a shipped reference-values file and its writing: the
// text names each figure's table, nutrient, sex and age group, unit and source;
// reading it checks every line strictly against the built-in catalogue, and the
// build writes the ".CXX" file from what was read (see the source's header).
#pragma once

#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>
#include <optional>

namespace ReferenceValuesText {

// What the reader needs to know of a catalogue nutrient.
struct CatalogueNutrient {
    QString Name;
    QString Units;
};
using NutrientLookup = std::function<std::optional<CatalogueNutrient>(int32_t id)>;

// The built-in catalogue's nutrients.
NutrientLookup BuiltInCatalogue();

struct Level {
    int32_t Id = 0;
    QString Name;
    double MaleFactor = 0;
    double FemaleFactor = 0;
};

struct Equation {
    QString Gender;
    double FromAge = 0;
    double ToAge = 0;
    double A = 0;
    double B = 0;
    double C = 0;
    bool IsBMR = false;
};

// One row of NutrientReferenceValues, in the catalogue nutrient's unit.
struct Value {
    int32_t NRVType = 0;
    int32_t Nutrient = 0;
    QString Category;
    double FromAge = 0;
    double ToAge = 0;
    double a = 0;
    double b = 0;
    double c = 0;
};

struct Intake {
    int32_t Nutrient = 0;
    double Value = 0;
};

struct Activity {
    int32_t ActivityID = 0;
    QString Name;
    QString Description;
};

struct ActivityLevel {
    int32_t ActivityID = 0;
    int32_t EnergyActivityFactorId = 0;
    QString Gender;
    double TimeSpent = 0;
};

// The tables as the file holds them, in the order the text gave them.
struct Contents {
    QVector<Level> Levels;
    QVector<Equation> Equations;
    double Trimester1 = 0;
    double Trimester2 = 0;
    double Trimester3 = 0;
    double Lactating = 0;
    QVector<Value> Values;
    QVector<Intake> Intakes;
    QVector<Activity> Activities;
    QVector<ActivityLevel> ActivityLevels;
    // Catalogue nutrients the text says have no reference value.
    QVector<int32_t> WithoutValues;
};

// A document keeps at most this many characters of a person's activity level.
constexpr int MaxLevelName = 20;

// Reads the text; the first faulty line raises 380 with a description that
// starts "<name>:<line>: " and says what is wrong with it.
Contents Parse(const QString &text, const QString &name, const NutrientLookup &nutrients = BuiltInCatalogue());
// Reads a UTF-8 file (53 when it cannot be read).
Contents Read(const QString &path, const NutrientLookup &nutrients = BuiltInCatalogue());

// Writes a new reference-values file at the path through a temporary file in
// the same folder, so an older file is replaced only by a complete one.
void Write(const QString &path, const Contents &contents);

} // namespace ReferenceValuesText
