// A reference-values source for the person's tests, answering from a few
// figures of its own: energy equations by sex and age band, the activity level
// "Moderate" (male 1.7, female 1.6), the pregnancy and lactation additions, and
// reference values and daily intakes a test sets. It records what it was asked.
#pragma once

#include "analysis/reference/ReferenceSource.h"
#include "values/NutValArithmetic.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

namespace PersonTest {

// Answers energy and reference-value questions from tables in memory that a test can change, with
// -32 standing for an unknown figure. The energy methods look up an equation by sex, age and
// weight through find, and ee then applies the activity factor and the female additions. GetNRVs
// and GetDIs hand out copies of the tables the test filled in. GetNRVs also notes its arguments
// and counts its calls, so a test can check what was asked and how often.
class FakeReferenceSource : public ReferenceSource {
public:
    struct Equation {
        QString gender;
        float fromAge, toAge, a, b, c;
        bool isBMR;
    };
    QVector<Equation> equations{{"Male", 18, 30, 0.063f, 2.896f, 0, true},
                                {"Male", 30, 60, 0.048f, 3.653f, 0, true},
                                {"Female", 18, 30, 0.062f, 2.036f, 0, true},
                                {"Male", 0, 3, 0.4f, 0.5f, -32, false}};
    // The first entry is the unknown value, not an amount to add.
    float additions[4] = {-32, 1400, 1900, 2000}; // trimesters 1 to 3, lactating
    // Reference values by kind and nutrient, given to any valid person.
    QMap<int32_t, NutrientValueTable> references;
    NutrientValueTable dailyIntakes;
    // What the last GetNRVs was asked, and the folate option then.
    float askedAge = -99;
    // The starting -99 differs from the unknown value -32, so a weight never asked can be told
    // from an unknown weight that was passed in.
    float askedWeight = -99;
    QString askedSex;
    bool totalFolate = false;
    int nrvCalls = 0;

    // Marks the source as loaded without any file being read.
    FakeReferenceSource() { loaded_ = true; }

    float BMR(const Variant &Age, const Variant &Gender, const Variant &Weight) override
    {
        const Equation *e = find(Age.ToSingle(), Gender.ToString(), Weight.ToSingle());
        // An equation that is not on the basal rate gives an energy requirement directly, so no
        // basal rate can be taken from it.
        if (!e || !e->isBMR)
            return -32.0f;
        // A man of 25 weighing 70 kg: (0.063 * 70 + 2.896) * 1000 = 7306.
        return float((e->a * Weight.ToSingle() + e->b) * 1000);
    }
    float ee(float Age, const QString &Gender, float Weight, int16_t trimester, bool IsLactating,
             const QString &EENAme) override
    {
        const Equation *e = find(Age, Gender, Weight);
        if (!e)
            return -32.0f;
        // A direct equation uses neither the activity factor nor the additions. A boy of 2
        // weighing 8 kg: (0.4 * 8 + 0.5) * 1000 = 3700, whatever activity is named.
        if (!e->isBMR)
            return float((e->a * Weight + e->b) * 1000);
        float c = e->c;
        if (!Gender.compare(QStringLiteral("Female"), Qt::CaseInsensitive)) {
            float addition = 0;
            if (trimester >= 1 && trimester <= 3)
                addition = CalcFunctions::AddNutVal(addition, additions[trimester - 1]);
            if (IsLactating)
                addition = CalcFunctions::AddNutVal(addition, additions[3]);
            c = CalcFunctions::AddNutVal(c, addition);
        }
        const float f = EEFactor(EENAme, Gender);
        if (CalcFunctions::IsUnknownNutVal(f) || CalcFunctions::IsUnknownNutVal(c))
            return -32.0f;
        // The additions are not multiplied by the factor. A woman of 25 weighing 60 kg, Moderate,
        // in trimester 2 and lactating: 5.756 * 1.6 * 1000 + 1400 + 2000 = 12609.6.
        return float((e->a * Weight + e->b) * f * 1000 + c);
    }
    void EnergyValues(const Variant &Age, const Variant &Gender, const Variant &Weight, int16_t trimester,
                      bool IsLactating, const QString &EEFactorName, float &bmrval, float &eeval, float &eefactorval,
                      QString &emsg) override
    {
        bmrval = BMR(Age, Gender, Weight);
        eeval = ee(Age.ToSingle(), Gender.ToString(), Weight.ToSingle(), trimester, IsLactating, EEFactorName);
        eefactorval = EEFactor(EEFactorName, Gender.ToString());
        // The message stays empty even when the figures are -32.
        emsg = QString();
    }
    QStringList EEFactorsList() override
    {
        return {QString(), QStringLiteral("Moderate"), QStringLiteral("Children's play")};
    }
    float EEFactor(const QString &name, const QString &Gender) override
    {
        if (Gender.isEmpty() || name.compare(QStringLiteral("Moderate"), Qt::CaseInsensitive))
            return -32.0f;
        // compare gives 0 for a match, so Female gets 1.6 and any other non-empty sex 1.7.
        return Gender.compare(QStringLiteral("Female"), Qt::CaseInsensitive) ? 1.7f : 1.6f;
    }
    void GetNRVs(int32_t NRVType, NutrientValueTable &NRVVals, float Age, const QString &Gender, float Weight,
                 int16_t, bool, const QString &) override
    {
        // Recorded before the person is checked, so a request that gets no values is still counted
        // and visible.
        ++nrvCalls;
        askedAge = Age;
        askedWeight = Weight;
        askedSex = Gender;
        NRVVals.clear();
        if (Age < 0 || Age > 200 || (Gender.compare(QStringLiteral("Male"), Qt::CaseInsensitive) &&
                                     Gender.compare(QStringLiteral("Female"), Qt::CaseInsensitive)))
            return;
        NRVVals = references.value(NRVType);
        // Only the copy loses nutrient 43; the test's own table stays whole and can give it once
        // the option is on.
        if (!totalFolate)
            NRVVals.remove(QStringLiteral("43"));
    }
    void GetDIs(NutrientValueTable &DIVals, float, const QString &, float, int16_t, bool, const QString &) override
    {
        DIVals = dailyIntakes;
    }
    void setUseTotalFolateAsNRV(bool use) override { totalFolate = use; }

private:
    const Equation *find(float age, const QString &gender, float weight) const
    {
        // Written as negated ranges so that NaN is refused too, since every comparison with it is
        // false.
        if (!(age >= 0 && age <= 200) || !(weight >= 0 && weight <= 999))
            return nullptr;
        // A band includes its first age but not its last: at 30 a man gets the 30 to 60 equation.
        // The first match wins, and the pointer is good only while the equations are left
        // unchanged.
        for (const Equation &e : equations)
            if (!e.gender.compare(gender, Qt::CaseInsensitive) && e.fromAge <= age && age < e.toAge)
                return &e;
        return nullptr;
    }
};

} // namespace PersonTest
