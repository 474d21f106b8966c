// Reference-values files made by code for tests and benchmarks: the tables a
// ".CXX" file holds, written into a new database file, with the figures the
// reference tests work from (or any others), and any table left out.
#pragma once

#include "common/Variant.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

namespace ReferenceFileBuilder {

struct Level {
    int32_t Id;
    QString Name;
    float MaleFactor;
    float FemaleFactor;
};

// Null in A, B, C (and in the additions and a, b, c below) leaves the cell empty.
struct Equation {
    QString Gender;
    float FromAge;
    float ToAge;
    Variant A, B, C;
    bool IsBMR;
};

struct Value {
    int32_t NRVType;
    int32_t Nutrient;
    QString Category;
    float FromAge;
    float ToAge;
    Variant a, b, c;
};

struct Intake {
    int32_t Nutrient;
    float value;
};

struct Activity {
    int32_t ActivityID;
    QString Name;
    QString Description;
};

struct ActivityLevel {
    int32_t ActivityID;
    int32_t EnergyActivityFactorId;
    QString Gender;
    float TimeSpent;
};

struct Contents {
    QVector<Level> Levels;
    QVector<Equation> Equations;
    bool HasAdditionsRow = true;
    Variant Trimester1, Trimester2, Trimester3, Lactating;
    QVector<Value> Values;
    QVector<Intake> Intakes;
    QVector<Activity> Activities;
    QVector<ActivityLevel> ActivityLevels;
    // Tables not written at all ("DIValues", "PhysicalActivityFactors" ...).
    QStringList LeftOut;
    // Every table and column name written in capitals.
    bool InCapitals = false;
};

// Activity levels 1 "Moderate" (1.7, 1.6) and 2 "Children's play" with example
// activities; energy equations Male 18-30, Male 30-60 and Female 18-30 on the
// basal rate and a direct Male 0-3; additions Trimester1 empty, 1400, 1900 and
// lactating 2000; reference values and daily intakes of a few nutrients (see
// the .cpp for the figures).
Contents Standard();

// Writes a new file at the path (which must not exist).
void Make(const QString &path, const Contents &contents = Standard());

} // namespace ReferenceFileBuilder
