// The dump the older program's preparation tool writes: the field reader (a
// comma or a line end ends a field, quoted fields keep what lies between their
// quotes), the records in reading order, the tables that give its codes their
// meaning, and the text tidying the conversion applies to names and measures.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <cstdint>

namespace RovaniDump {

// The files of the preparation step, in the tool's working folder.
inline constexpr const char *kDumpFile = "~~rv2cx.tmp";
inline constexpr const char *kDoneMarker = "~rv.tmp";
inline constexpr const char *kBreakMarker = "~rvbreak.tmp";
inline constexpr const char *kErrorMarker = "~rverr.tmp";
// Fields before the country code, of any kind.
inline constexpr int kHeaderFields = 497;

// Reads fields one after another. A read past the end, a marker that is not
// the expected word or a count that is no 16-bit whole number fails: the
// read gives false and Error() names the field's number and what was expected.
class FieldReader {
public:
    // The dump's bytes, Windows-1252.
    explicit FieldReader(const QByteArray &bytes);

    bool ReadText(QString &text);
    // A number (double) when the field is an unquoted number, else its text.
    bool ReadValue(QVariant &value);
    bool ReadCount(int16_t &count);
    // The next text, compared with word in any letter case.
    bool ReadMarker(QStringView word);
    bool Skip(int fields);

    bool AtEnd() const;
    // Fields read so far; the failing field is FieldNumber() + 1.
    int FieldNumber() const { return fieldNumber_; }
    bool Failed() const { return !error_.isEmpty(); }
    QString Error() const { return error_; }

private:
    // One raw field; quoted tells whether it began with a double quote.
    bool NextField(QString &text, bool &quoted, const char *expected);
    void Fail(const QString &expected, const QString &found);

    QString text_;
    qsizetype pos_ = 0;
    // A comma ended the last field, so another (perhaps empty) one follows.
    bool fieldPending_ = false;
    int fieldNumber_ = 0;
    QString error_;
};

struct Measure {
    QVariant name;
    QVariant weight;
};

struct Ingredient {
    QVariant seqNo;
    QString code;
    QVariant amount;
    QString measure;
    QString foodName;
};

struct NutrientPair {
    QVariant nutrient;
    QVariant value;
};

// A food or a recipe: one layout for both.
struct FoodRecord {
    QString code;
    QString name;
    QString nutrientTable;
    QString volumeML;
    QString volumeUnit;
    QString volumeG;
    QString weightUnit;
    QString serves;
    QString yield;
    Measure measures[3];
    QList<Ingredient> ingredients;
    QList<NutrientPair> nutrients;
};

struct FoodItem {
    QString meal;
    QString foodName;
    QString amount;
    QString measure;
    QString frequency;
};

struct Day {
    QString label;
    QList<FoodItem> items;
};

struct Person {
    QVariant name;
    QVariant age;
    QVariant gender;
    QVariant pregnancy;
    QVariant lactation;
    QVariant activity;
    QVariant weight;
    QVariant height;
    QList<Day> days;
};

// The header skipped and the country code read.
bool ReadHead(FieldReader &reader, QString &country);
// A section's marker ("FOODS", "RECIPES", "PERSONS") and its count.
bool ReadSectionHead(FieldReader &reader, QStringView marker, int16_t &count);
// One record opened by marker ("FOOD" or "RECIPE"), read whole.
bool ReadFoodRecord(FieldReader &reader, QStringView marker, FoodRecord &record);
bool ReadPerson(FieldReader &reader, Person &person);

// The standard data source a nutrient table names, 0 for none.
int StandardDataSourceID(QStringView nutrientTable);
// The data source of a country, 0 for a country not supported.
int CountryDataSourceID(QStringView country);
QString ActivityText(const QVariant &code);
// Empty for a code outside the table.
QString PregnancyText(const QVariant &code);
// A value's text as read: a number in its shortest form.
QString ValueText(const QVariant &value);
bool IsNumber(const QVariant &value);

// The older program's measure names as this system's, in place; a name not in
// the table stays as it is.
void MapMeasureName(QString &name);
// First character in capitals, the rest in small letters; no trimming, so a
// leading blank stays first and nothing is capitalised.
void CapitaliseInPlace(QString &text);
QString Capitalised(const QString &text);
QString TrimCapitalised(const QString &text);
// The trimmed text, or a null QVariant when nothing is left.
QVariant TrimOrNull(const QString &text);

} // namespace RovaniDump
