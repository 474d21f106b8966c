// The person details as the document keeps them ("PersonInfo", an array 0 to
// 10 of format 1): what a store writes, what a load gives back, and how short,
// foreign and missing values read.
#include "analysis/reference/PersonRecord.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace the_person_details_keep_their_document_value_test {

using namespace PersonRecord;

// Fixture for the tests of the conversion between the text fields and the stored array. The
// conversion reads dates and decimals by the default locale, so each test runs under Australian
// English and the earlier default comes back afterwards.
class PersonValue : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = QLocale();
        // Day comes before month here: "12/03/1975" is 12 March. A month-first locale would read 3
        // December, and the date checks below would fail.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::Australia));
    }
    void TearDown() override { QLocale::setDefault(previous_); }

    // A person with every field filled and valid, so that a test can spoil one field and know that
    // any difference comes from it. The method is 1 because the measured rate in RMRBox is stored
    // only with that method.
    static PersonFields Expectant()
    {
        PersonFields f;
        f.Sex = QStringLiteral("Female");
        f.Age = QStringLiteral("34");
        f.DOB = QStringLiteral("12/03/1975");
        f.Weight = QStringLiteral("62.5");
        f.PHeight = QStringLiteral("165");
        f.Pregnancy = QStringLiteral("Trimester 2");
        f.IsLactating = true;
        f.EENAme = QStringLiteral("Moderate");
        f.RMRBox = QStringLiteral("5500");
        f.EnergyCalculationMethod = 1;
        return f;
    }

    // Gives the stored array of Expectant() cut off after element upper, as a shorter writer would
    // leave it. The upper bound may be 10 at most, since the elements are copied from a whole
    // array of 0 to 10. With upper 10 it is a full copy that a test may change.
    static VariantArray Stored(int32_t upper)
    {
        const Variant whole = PersonInfoToVariant(Expectant());
        VariantArray shortened(VarType::Variant, 0, upper);
        for (int32_t i = 0; i <= upper; ++i)
            shortened.Set(i, whole.Array().At(i));
        return shortened;
    }

private:
    QLocale previous_;
};

TEST_F(PersonValue, AStoreWritesTypedElementsAndALoadGivesTheSameFieldsBack)
{
    const Variant value = PersonInfoToVariant(Expectant());
    ASSERT_TRUE(value.IsArray());
    const VariantArray &a = value.Array();
    EXPECT_EQ(a.LBound(), 0);
    EXPECT_EQ(a.UBound(), 10);
    // Element 0 holds the format number, and a load refuses another one. The elements after it do
    // not follow the order of the fields: weight and height come before the pregnancy stage, and
    // the date of birth comes last, at 10.
    EXPECT_EQ(a.At(0), Variant(int16_t(1)));
    EXPECT_EQ(a.At(1), Variant(QStringLiteral("Female")));
    // Typed numbers are stored as single floats, not as the text of the box. The samples 34, 62.5,
    // 165 and 5500 are exact in a float, so plain equality holds here and the same text comes back
    // below.
    EXPECT_EQ(a.At(2), Variant(34.0f));
    EXPECT_EQ(a.At(3), Variant(62.5f));
    EXPECT_EQ(a.At(4), Variant(165.0f));
    // The documents table keeps 10 characters of it.
    EXPECT_EQ(a.At(5), Variant(QStringLiteral("Trimester2")));
    EXPECT_EQ(a.At(6), Variant(true));
    EXPECT_EQ(a.At(7), Variant(QStringLiteral("Moderate")));
    EXPECT_EQ(a.At(8), Variant(5500.0f));
    EXPECT_EQ(a.At(9), Variant(int16_t(1)));
    EXPECT_EQ(a.At(10).Type(), VarType::Date);
    // Only the date part is compared, and this is where a swap of day and month would show.
    EXPECT_EQ(a.At(10).ToDate().ToDateTime().date(), QDate(1975, 3, 12));

    // The way back must restore the text as it was typed, including the blank in "Trimester 2"
    // that the stored form lacks.
    const PersonFields back = PersonInfoFromVariant(value);
    const PersonFields sent = Expectant();
    EXPECT_EQ(back.Sex, sent.Sex);
    EXPECT_EQ(back.Age, sent.Age);
    EXPECT_EQ(back.DOB, sent.DOB);
    EXPECT_EQ(back.Weight, sent.Weight);
    EXPECT_EQ(back.PHeight, sent.PHeight);
    EXPECT_EQ(back.Pregnancy, sent.Pregnancy);
    EXPECT_EQ(back.IsLactating, sent.IsLactating);
    EXPECT_EQ(back.EENAme, sent.EENAme);
    EXPECT_EQ(back.RMRBox, sent.RMRBox);
    EXPECT_EQ(back.EnergyCalculationMethod, sent.EnergyCalculationMethod);
}

// Runs each pair of age and measured rate through a store and a load. Whatever cannot be stored as
// a number becomes -32, the unknown value, and -32 loads as empty text, so "abc" comes back as ""
// and not as "-32".
TEST_F(PersonValue, NumbersAndTheMeasuredRateStoreAsEncodedValues)
{
    struct Case {
        const char *name;
        const char *age;
        const char *rmr;
        int16_t method;
        // What the array must hold between the store and the load. Checking it apart from the
        // loaded text shows which of the two directions went wrong.
        float storedAge, storedRMR;
        const char *loadedAge, *loadedRMR;
    };
    const Case cases[] = {
        {"an empty age stores unknown", "", "5500", 1, -32, 5500, "", "5500"},
        {"an age of 35", "35", "5500", 1, 35, 5500, "35", "5500"},
        {"a decimal age", "2.5", "5500", 1, 2.5f, 5500, "2.5", "5500"},
        {"the equations' method drops the measured rate", "35", "5500", 0, 35, -32, "35", ""},
        {"a negative number is unknown", "35", "-5", 1, 35, -32, "35", ""},
        {"a text that is no number is unknown", "abc", "", 1, -32, -32, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PersonFields f = Expectant();
        f.Age = QString::fromUtf8(c.age);
        f.RMRBox = QString::fromUtf8(c.rmr);
        // The method decides whether the rate is kept. With 0 a valid "5500" is stored as -32 and
        // is gone after the load; with 1 it is stored as 5500.
        f.EnergyCalculationMethod = c.method;
        const Variant value = PersonInfoToVariant(f);
        EXPECT_EQ(value.Array().At(2), Variant(c.storedAge));
        EXPECT_EQ(value.Array().At(8), Variant(c.storedRMR));
        const PersonFields back = PersonInfoFromVariant(value);
        EXPECT_EQ(back.Age, QString::fromUtf8(c.loadedAge));
        EXPECT_EQ(back.RMRBox, QString::fromUtf8(c.loadedRMR));
    }
}

TEST_F(PersonValue, NoMethodChosenStoresTheFirstAndNoDateStoresNull)
{
    PersonFields f = Expectant();
    // -1 stands for no choice made. It must not reach the array, which gets 0, the first method.
    f.EnergyCalculationMethod = -1;
    f.DOB = QStringLiteral("abc");
    const Variant value = PersonInfoToVariant(f);
    EXPECT_EQ(value.Array().At(9), Variant(int16_t(0)));
    EXPECT_TRUE(value.Array().At(10).IsNull());
    // The unreadable date is lost for good: "abc" is stored as Null, and Null loads as empty text.
    EXPECT_EQ(PersonInfoFromVariant(value).DOB, QString());
}

TEST_F(PersonValue, AValueThatIsNoArrayGivesTheFieldsOfADocumentWithoutOne)
{
    // Nothing, Null, a text and a number: each lacks the array, even where the value itself would
    // be a valid element, such as "Female" or the format number 1.
    for (const Variant &value : {Variant(), Variant::Null(), Variant(QStringLiteral("Female")), Variant(int16_t(1))}) {
        const PersonFields f = PersonInfoFromVariant(value);
        EXPECT_EQ(f.Sex, QString());
        EXPECT_EQ(f.Age, QString());
        EXPECT_EQ(f.DOB, QString());
        EXPECT_EQ(f.Weight, QString());
        EXPECT_EQ(f.PHeight, QString());
        // The one text field with a default. It applies when there is no array at all; an array
        // whose element 5 is empty text loads as an empty stage instead.
        EXPECT_EQ(f.Pregnancy, QStringLiteral("Not Pregnant"));
        EXPECT_FALSE(f.IsLactating);
        EXPECT_EQ(f.EENAme, QString());
        EXPECT_EQ(f.RMRBox, QString());
        EXPECT_EQ(f.EnergyCalculationMethod, 0);
    }
}

TEST_F(PersonValue, TheStoresOwnLoadOfEmptyColumnsGivesEmptyFields)
{
    // What the document store gives back for a document whose person columns are null.
    VariantArray person(VarType::Variant, 0, 10);
    person.Set(0, int16_t(1));
    person.Set(1, QString());
    person.Set(2, -32.0f);
    person.Set(3, -32.0f);
    person.Set(4, -32.0f);
    person.Set(5, QString());
    person.Set(6, false);
    person.Set(7, QString());
    person.Set(8, -32.0f);
    person.Set(9, int16_t(0));
    // A default-made DateValue, unlike the Null that a store writes for a missing date. Both must
    // load as an empty date of birth.
    person.Set(10, DateValue{});
    const PersonFields f = PersonInfoFromVariant(Variant(person));
    EXPECT_EQ(f.Age, QString());
    EXPECT_EQ(f.Weight, QString());
    EXPECT_EQ(f.DOB, QString());
    EXPECT_EQ(f.RMRBox, QString());
    EXPECT_EQ(f.Pregnancy, QString());
}

// Elements 3 and 9 normally hold a float and a 16-bit integer. Text that reads as a number is
// accepted in their place, for the weight as for the method.
TEST_F(PersonValue, NumericTextInANumberElementIsRead)
{
    VariantArray person = Stored(10);
    person.Set(3, QStringLiteral("70.5"));
    person.Set(9, QStringLiteral("1"));
    const PersonFields f = PersonInfoFromVariant(Variant(person));
    EXPECT_EQ(f.Weight, QStringLiteral("70.5"));
    EXPECT_EQ(f.EnergyCalculationMethod, 1);
}

// Elements past the upper bound take their defaults, and the read still succeeds. Arrays ending at
// 7 or later are read silently, while one ending at 5 is also reported once.
TEST_F(PersonValue, AShortArrayIsReadAsFarAsItGoes)
{
    struct Case {
        int32_t upper;
        bool asserted;
        const char *rmr;
        int16_t method;
        const char *dob;
    };
    // Each row loses one more tail element. Ending at 9 drops the date, at 8 also the method, at 7
    // also the rate. In the row for 8 the rate still reads "5500" although the method falls back
    // to 0: the rate is dropped by the store, not by the load.
    const Case cases[] = {{10, false, "5500", 1, "12/03/1975"},
                          {9, false, "5500", 1, ""},
                          {8, false, "5500", 0, ""},
                          {7, false, "", 0, ""},
                          {5, true, "", 0, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.upper);
        // Has to exist before the read, as it counts the reports that the read makes.
        TestSupport::ExpectReports reports;
        const std::optional<PersonFields> f = ReadPersonInfo(Variant(Stored(c.upper)));
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(reports.Count(), c.asserted ? 1 : 0);
        if (c.asserted) {
            EXPECT_TRUE(reports.Signatures().value(0).endsWith(QStringLiteral("A-PI65345099")))
                << reports.Signatures().value(0).toStdString();
        }
        EXPECT_EQ(f->Sex, QStringLiteral("Female"));
        EXPECT_EQ(f->Pregnancy, c.upper >= 5 ? QStringLiteral("Trimester 2") : QStringLiteral("Not Pregnant"));
        EXPECT_EQ(f->EENAme, c.upper >= 7 ? QStringLiteral("Moderate") : QString());
        EXPECT_EQ(f->RMRBox, QString::fromUtf8(c.rmr));
        EXPECT_EQ(f->EnergyCalculationMethod, c.method);
        EXPECT_EQ(f->DOB, QString::fromUtf8(c.dob));
    }
}

TEST_F(PersonValue, ThePregnancyStageFitsTheDocumentsTableAndReadsBackWhole)
{
    struct Case {
        const char *shown, *stored;
    };
    // "Trimester 1" has 11 characters, one more than the table keeps; without its blank it has
    // exactly 10. The other stages are stored unchanged, blank included.
    const Case stages[] = {{"Trimester 1", "Trimester1"}, {"Trimester 3", "Trimester3"},
                           {"Not Pregnant", "Not Pregnant"}, {"", ""}};
    for (const Case &c : stages) {
        SCOPED_TRACE(c.shown);
        PersonFields f = Expectant();
        f.Pregnancy = QString::fromUtf8(c.shown);
        const Variant value = PersonInfoToVariant(f);
        EXPECT_EQ(value.Array().At(5), Variant(QString::fromUtf8(c.stored)));
        EXPECT_EQ(PersonInfoFromVariant(value).Pregnancy, QString::fromUtf8(c.shown));
    }
    // Values written whole or in other case read as the stage.
    for (const char *stored : {"Trimester 2", "trimester2", "TRIMESTER 2"}) {
        VariantArray person = Stored(10);
        person.Set(5, QString::fromUtf8(stored));
        EXPECT_EQ(PersonInfoFromVariant(Variant(person)).Pregnancy, QStringLiteral("Trimester 2")) << stored;
    }
}

// A foreign format differs from a short array: the result is empty instead of partly filled,
// because elements of an unknown layout cannot be matched to fields. The report has its own
// signature, so the two cases can be told apart.
TEST_F(PersonValue, AnArrayOfAnotherFormatIsAssertedAndReadsNothing)
{
    VariantArray person = Stored(10);
    person.Set(0, int16_t(2));
    TestSupport::ExpectReports reports;
    EXPECT_FALSE(ReadPersonInfo(Variant(person)).has_value());
    // Stops the test when nothing was reported, since first() on an empty list is not allowed.
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().first().endsWith(QStringLiteral("A-PI654354399")))
        << reports.Signatures().first().toStdString();
}

TEST_F(PersonValue, AMethodBeyondTheListFallsBackToTheEquations)
{
    // One number past the methods 0 and 1, a negative one of a wider integer type, Null and empty
    // text. All must end at 0, so that the field never holds a method that does not exist.
    for (const Variant &method : {Variant(int16_t(2)), Variant(int32_t(-1)), Variant::Null(), Variant(QString())}) {
        VariantArray person = Stored(10);
        person.Set(9, method);
        EXPECT_EQ(PersonInfoFromVariant(Variant(person)).EnergyCalculationMethod, 0);
    }
}

} // namespace the_person_details_keep_their_document_value_test
