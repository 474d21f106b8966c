// The person a diet record is analysed for, as the person details pane holds
// them (the texts and choices of its fields), their document value
// "PersonInfo", the dates and body-mass index, the person's reference values
// and energy requirements computed from the reference-values source, and the
// one-line description reports print.
#pragma once

#include "analysis/reference/ReferenceSource.h"
#include "common/Variant.h"

#include <QDate>
#include <QString>
#include <cstdint>

// The pane's fields, each the text or choice of one control.
struct PersonFields {
    QString Sex;       // "Male", "Female" or ""
    QString Age;       // years
    QString DOB;       // a date, or ""
    QString Weight;    // kg
    QString PHeight;   // cm
    QString Pregnancy; // "Not Pregnant", "Trimester 1" to "Trimester 3", or ""
    bool IsLactating = false;
    QString EENAme; // the activity level's name, or ""
    QString RMRBox; // kJ
    int16_t EnergyCalculationMethod = 0; // 0 "NRV Equations", 1 "Calculate from RMR measurement"
};

// What one computation of the person's reference values leaves: a table per
// kind and the daily intakes, the energy requirements, BMR and PAL.
struct PersonReferenceValues {
    NutrientValueTable EAR, RDI, AI, UL, SDTMin, SDTMax, DI;
    float EERM = -32.0f;
    float DEER = -32.0f;
    float EER = -32.0f;
    bool IsEERM = true;
    float BMR = -32.0f;
    float PAL = -32.0f;
};

namespace PersonRecord {

// The "PersonInfo" document value (array 0 to 10, format 1) and back; a value
// that is not a person array gives the fields of a document without one.
Variant PersonInfoToVariant(const PersonFields &fields);
PersonFields PersonInfoFromVariant(const Variant &value);

// Dates as the user types them ("." read as "/") in the locale's short form.
Variant str2date(const QString &text);
QString Date2Str(const Variant &value);
// The age in completed years on the day; -32 for no date.
float AgeOn(const QDate &dateOfBirth, const QDate &today);
bool IsValidDOB(const QString &text, const QDate &today);
// Body-mass index of the weight and height texts; -32 when either is no number.
float BMI(const QString &weight, const QString &height);
int16_t TrimesterFromText(const QString &text);
float WeightForBMI(float height, float bmi);

// Every table and value the person's reference values hold, from the source
// (none gives empty tables and unknown energies, keeping BMR and PAL as given
// in previous).
PersonReferenceValues LoadReferenceValues(const PersonFields &fields, ReferenceSource *source,
                                          bool useTotalFolate, const QDate &today,
                                          const PersonReferenceValues &previous);

// "Female, 34years, 62kg, 165cm, Trimester 2, Lactating, ..." (the age text
// trimmed as the pane shows it).
QString PersonDetails(const PersonFields &fields);

} // namespace PersonRecord
