// The measures a quantity may be given in: a food's own measure information and
// the database's standard units, which the standard measures install at
// start-up. The least default knows no standard unit.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <memory>

class DBClass;

// A food's own measures (slot 0 of both lists unused) and its figures for
// volume conversions.
struct FoodMeasureInfo {
    QStringList names{QString()};
    QVector<float> weights{-32.0f}; // grams of one measure, encoded
    bool hasServe = false;
    bool hasVolume = false;
    bool isLiquid = false;
    QString defaultMeasure;
    float volumeML = -32.0f;
    float volumeG = -32.0f;
    float ediblePortion = -32.0f;
};

// One standard unit of the open database.
struct StandardMeasure {
    QString name; // shown and found by: the base name, or the alternative name
    float factor = 1.0f; // to grams, or to millilitres for a volume unit
    bool isVolume = false;
    bool isWeight = false;
    bool enabled = false;
    int32_t id = 0; // the definition's measure id; 0 for a unit of a legacy database
    QString baseName;
    QString fullName; // the base name when the definition gives none
    QString altName;  // the base name when the definition gives none
};

class StandardMeasures {
public:
    virtual ~StandardMeasures() = default;
    // The session's standard units in their own order, enabled or not.
    virtual QVector<StandardMeasure> Units(DBClass &session)
    {
        (void)session;
        return {};
    }
};

// The standard measures once installed, else the least default.
StandardMeasures &InstalledStandardMeasures();
// Null goes back to the least default.
void SetStandardMeasures(std::shared_ptr<StandardMeasures> measures);
// After the enabled flags were saved: every session drops the units it keeps,
// so its next use reads the flags from its database again.
void ForgetStandardMeasures();
