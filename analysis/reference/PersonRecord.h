// The person a diet record is analysed for, as the person details pane holds
// them (the texts and choices of its fields), their document value
// "PersonInfo", the dates and body-mass index, the person's reference values
// and energy requirements computed from the reference-values source, and the
// one-line description reports print.
#pragma once

#include "analysis/reference/ReferenceSource.h"
#include "common/Variant.h"

#include <QChar>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class Nutrients;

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
// The same read as a load does it: an array shorter than 0 to 7 is asserted
// ("PI65345099") and read as far as it goes; an array of another format is
// asserted ("PI654354399") and gives nothing, so the pane keeps its fields.
std::optional<PersonFields> ReadPersonInfo(const Variant &value);
// The fields of a document without the property.
PersonFields EmptyPerson();
// "Not Pregnant", "Trimester 1" to "Trimester 3", as the pane lists them.
QStringList PregnancyStages();

// Dates as the user types them ("." read as "/") in the order of the locale's
// short date; written in that order as two-digit day and month and a
// four-digit year.
Variant str2date(const QString &text, const QLocale &locale = QLocale());
QString Date2Str(const Variant &value, const QLocale &locale = QLocale());
// The age in completed years on the day; -32 for no date or a date after it.
float AgeOn(const QDate &dateOfBirth, const QDate &today);
// A date of birth 1 to 119 calendar years before today's year.
bool IsValidDOB(const QString &text, const QDate &today, const QLocale &locale = QLocale());
// The age the reference values use: from a date of birth when one is typed,
// else the age text; -32 when unknown.
float AgeOfPerson(const PersonFields &fields, const QDate &today, const QLocale &locale = QLocale());

// A text that reads as a number in the locale, within the float range.
bool IsNumberText(const QString &text, const QLocale &locale = QLocale());
// Body-mass index of the weight and height texts; -32 when either is no number.
float BMI(const QString &weight, const QString &height, const QLocale &locale = QLocale());
int16_t TrimesterFromText(const QString &text);
float WeightForBMI(float height, float bmi);

// Every table and value the person's reference values hold, from the source
// (none gives empty tables and unknown energies, keeping BMR and PAL as given
// in previous).
PersonReferenceValues LoadReferenceValues(const PersonFields &fields, ReferenceSource *source,
                                          bool useTotalFolate, const QDate &today,
                                          const PersonReferenceValues &previous);
// Total folate counts as a reference nutrient while folate as dietary folate
// equivalents (187) is not enabled for the database (or there is no collection).
bool UseTotalFolateAsNRV(const Nutrients *nutrients);

// "Female, 34years, 62kg, 165cm, Trimester 2, Lactating, ..." (the age text
// trimmed as the pane shows it).
QString PersonDetails(const PersonFields &fields);

// ---- What the pane shows and how its keys behave
bool IsKnownSex(const QString &sex);
bool IsFemale(const QString &sex);
// The body-mass index as a whole number; "" when unknown.
QString BMIText(float bmi);
// Whole kilojoules and " kJ"; "" when unknown.
QString EnergyText(float kilojoules);
// Two decimals; "" when unknown.
QString PALText(float pal);
// "Reference values file not found: " and the name; "" for no name.
QString MissingReferenceText(const QString &name);
// The first item whose first character is the typed one (any case); -1 for none.
int FindByInitial(const QStringList &items, QChar typed);
// The age box takes backspace, digits and "." only.
bool IsAgeKeyAllowed(int16_t keyAscii);
// After the list's initial search: backspace and "." pass; other keys only
// digits while the list's text is at most 5 characters.
bool IsActivityKeyAllowed(int16_t keyAscii, const QString &listText);

} // namespace PersonRecord
