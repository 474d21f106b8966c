// The person details pane bound to a document control over the shipped
// database: what it stores in "PersonInfo", what a saved document brings back,
// and how a document without person details opens.
#include "PersonPaneFixture.h"

namespace the_person_details_round_trip_through_the_document_gui_test {

using namespace PersonPaneTest;

class PersonRoundTrip : public PersonPaneFixture {};

TEST_F(PersonRoundTrip, AnExpectantMothersDetailsComeBackFromTheSavedDocument)
{
    Open();
    NewDocument();
    Choose("Sex", QStringLiteral("Female"));
    TypeInto("Age", QStringLiteral("34"));
    TypeInto("Weight", QStringLiteral("62.5"));
    TypeInto("PHeight", QStringLiteral("165"));
    Choose("Pregnancy", QStringLiteral("Trimester 2"));
    ClickLactating();
    Choose("EENAme", QStringLiteral("Moderate"));
    Choose("EnergyCalculationMethod", QStringLiteral("Calculate from RMR measurement"));
    TypeInto("RMRBox", QStringLiteral("5500"));
    EXPECT_TRUE(pane->Dirty());

    SaveAndReopen();
    EXPECT_EQ(List("Sex")->currentText(), QStringLiteral("Female"));
    EXPECT_EQ(Box("Age")->text(), QStringLiteral("34"));
    EXPECT_EQ(Box("Weight")->text(), QStringLiteral("62.5"));
    EXPECT_EQ(Box("PHeight")->text(), QStringLiteral("165"));
    EXPECT_EQ(List("Pregnancy")->currentText(), QStringLiteral("Trimester 2"));
    EXPECT_TRUE(Lactating()->isChecked());
    EXPECT_EQ(List("EENAme")->currentText(), QStringLiteral("Moderate"));
    EXPECT_EQ(List("EnergyCalculationMethod")->currentIndex(), 1);
    EXPECT_EQ(Box("RMRBox")->text(), QStringLiteral("5500"));
    EXPECT_TRUE(Box("RMRBox")->isVisible());
    EXPECT_FALSE(pane->Dirty());
    EXPECT_FALSE(pane->Dirty2());
}

TEST_F(PersonRoundTrip, TheEquationsMethodStoresNoMeasuredRate)
{
    Open();
    NewDocument();
    Choose("Sex", QStringLiteral("Male"));
    TypeInto("RMRBox", QStringLiteral("5500"));
    Choose("EnergyCalculationMethod", QStringLiteral("NRV Equations"));
    pane->Update(doc, true);
    const Variant stored = doc->DataProperty(QStringLiteral("PersonInfo"));
    ASSERT_TRUE(stored.IsArray());
    EXPECT_EQ(stored.Array().At(8), Variant(-32.0f));
    EXPECT_EQ(stored.Array().At(9), Variant(int16_t(0)));

    SaveAndReopen();
    EXPECT_EQ(Box("RMRBox")->text(), QString());
    EXPECT_FALSE(Box("RMRBox")->isVisible());
    EXPECT_FALSE(Child<QLabel>("RMRLabel")->isVisible());
}

TEST_F(PersonRoundTrip, ADocumentWithoutPersonDetailsOpensEmptyAndClean)
{
    Open();
    // The template's person columns are empty; a document control without the
    // property at all reads as the same.
    for (bool withoutProperty : {false, true}) {
        SCOPED_TRACE(withoutProperty);
        NewDocument();
        if (withoutProperty) {
            Choose("Sex", QStringLiteral("Female"));
            TypeInto("Weight", QStringLiteral("70"));
            doc->setDataProperty(QStringLiteral("PersonInfo"), Variant::Null());
            pane->Update(doc);
        }
        for (const char *box : {"Age", "DOB", "Weight", "PHeight", "RMRBox"})
            EXPECT_EQ(Box(box)->text(), QString()) << box;
        EXPECT_EQ(List("Sex")->currentIndex(), -1);
        EXPECT_EQ(List("Pregnancy")->currentIndex(), -1);
        EXPECT_FALSE(List("Pregnancy")->isEnabled());
        EXPECT_EQ(List("EENAme")->currentIndex(), -1);
        EXPECT_FALSE(Lactating()->isChecked());
        EXPECT_EQ(List("EnergyCalculationMethod")->currentText(), QStringLiteral("NRV Equations"));
        EXPECT_EQ(Child<QLabel>("DOBLabel")->text(), QStringLiteral("Age (Years):"));
        EXPECT_TRUE(Box("Age")->isVisible());
        EXPECT_FALSE(pane->Dirty());
    }
}

TEST_F(PersonRoundTrip, ADateOfBirthTakesThePlaceOfTheAge)
{
    struct Case {
        const char *typed;
        const char *loaded;
        const char *label;
    };
    const Case cases[] = {{"12.03.1975", "12/03/1975", "DOB:"}, {"abc", "", "Age (Years):"}};
    Open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        NewDocument();
        Choose("Sex", QStringLiteral("Male"));
        TypeInto("Age", QStringLiteral("35"));
        Box("DOB")->setText(QString::fromUtf8(c.typed));
        pane->Update(doc, true);
        const Variant dob = doc->DataProperty(QStringLiteral("PersonInfo")).Array().At(10);
        if (*c.loaded)
            EXPECT_EQ(dob.ToDate().ToDateTime().date(), QDate(1975, 3, 12));
        else
            EXPECT_TRUE(dob.IsNull() || dob.ToDate().serial == 0);

        SaveAndReopen(QStringLiteral("Born ") + QString::fromUtf8(c.loaded));
        EXPECT_EQ(Box("DOB")->text(), QString::fromUtf8(c.loaded));
        EXPECT_EQ(Box("Age")->text(), QStringLiteral("35"));
        EXPECT_EQ(Child<QLabel>("DOBLabel")->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(Box("DOB")->isVisible(), *c.loaded != 0);
        EXPECT_EQ(Box("Age")->isVisible(), *c.loaded == 0);
    }
}

TEST_F(PersonRoundTrip, AnAgeStoresAsANumberAndAnEmptyOneAsUnknown)
{
    Open();
    for (const char *age : {"35", ""}) {
        SCOPED_TRACE(age);
        NewDocument();
        Choose("Sex", QStringLiteral("Male"));
        TypeInto("Age", QString::fromUtf8(age));
        pane->Update(doc, true);
        EXPECT_EQ(doc->DataProperty(QStringLiteral("PersonInfo")).Array().At(2), Variant(*age ? 35.0f : -32.0f));
        SaveAndReopen(QStringLiteral("Aged ") + QString::fromUtf8(age));
        EXPECT_EQ(Box("Age")->text(), QString::fromUtf8(age));
    }
}

} // namespace the_person_details_round_trip_through_the_document_gui_test
