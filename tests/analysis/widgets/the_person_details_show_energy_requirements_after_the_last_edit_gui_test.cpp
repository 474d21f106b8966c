// The person details pane's results: one recomputation 200 ms after a burst
// of edits, the energy requirements and boxes for the activity "Moderate", the
// reference tables, a missing reference-values file, and the person's
// description.
#include "PersonPaneFixture.h"

#include "nutrients/model/Nutrients.h"

#include <QElapsedTimer>
#include <cmath>

namespace the_person_details_show_energy_requirements_after_the_last_edit_gui_test {

using namespace PersonPaneTest;

class PersonResults : public PersonPaneFixture {
protected:
    // A person entered by the user, then the recomputation waited for.
    void Enter(const char *sex, const char *age, const char *height, const char *weight, const char *rmr = "")
    {
        QSignalSpy dataChanges(pane, &PersonInfo::DataChange);
        Choose("Sex", QString::fromUtf8(sex));
        TypeInto("Age", QString::fromUtf8(age));
        TypeInto("PHeight", QString::fromUtf8(height));
        TypeInto("Weight", QString::fromUtf8(weight));
        Choose("EENAme", QStringLiteral("Moderate"));
        if (*rmr) {
            Choose("EnergyCalculationMethod", QStringLiteral("Calculate from RMR measurement"));
            TypeInto("RMRBox", QString::fromUtf8(rmr));
        } else {
            Choose("EnergyCalculationMethod", QStringLiteral("NRV Equations"));
        }
        WaitForRefresh(dataChanges);
    }
};

void ExpectNear(float actual, float expected, const char *what)
{
    SCOPED_TRACE(what);
    if (expected == -32.0f)
        EXPECT_EQ(actual, -32.0f);
    else
        EXPECT_LE(std::fabs(actual - expected), std::fabs(expected) * 1e-6f) << actual << " against " << expected;
}

TEST_F(PersonResults, FiveQuickWeightEditsGiveFiveChangesAndOneRecomputation)
{
    Open();
    NewDocument();
    Choose("Sex", QStringLiteral("Male"));
    TypeInto("Age", QStringLiteral("25"));
    Choose("EENAme", QStringLiteral("Moderate"));
    QSignalSpy settled(pane, &PersonInfo::DataChange);
    WaitForRefresh(settled);

    QSignalSpy changes(pane, &PersonInfo::Change);
    QSignalSpy dataChanges(pane, &PersonInfo::DataChange);
    QElapsedTimer sinceLast;
    for (const char *weight : {"7", "70", "70.", "70.5", "71"}) {
        Box("Weight")->setFocus();
        // Started before the edit that starts the pane's wait, which a coarse
        // timer may end up to a twentieth early.
        sinceLast.start();
        Box("Weight")->setText(QString::fromUtf8(weight));
        QTest::qWait(20);
    }
    EXPECT_EQ(changes.count(), 5);
    EXPECT_EQ(dataChanges.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dataChanges.count() > 0; }, 2000));
    EXPECT_GE(sinceLast.elapsed(), 190);
    QTest::qWait(300);
    EXPECT_EQ(dataChanges.count(), 1);
    EXPECT_EQ(Box("EEBox")->text(), QStringLiteral("12527 kJ"));
}

TEST_F(PersonResults, TheRequirementThatAppliesAndTheBoxesForModerateActivity)
{
    struct Case {
        const char *name;
        const char *sex, *age, *height, *weight, *rmr;
        float bmr, eerm, deer, eer;
        bool isEERM;
        const char *bmrBox, *eeBox, *palBox, *bmiBox;
    };
    const float deer170 = float((0.063 * 63.58 + 2.896) * 1.7 * 1000); // 11732.6
    const Case cases[] = {
        {"above a BMI of 25", "Male", "25", "170", "80", "", 7936, 13491.2f, deer170, deer170, false, "7936 kJ",
         "13491 kJ", "1.70", "28"},
        {"a BMI of exactly 25", "Male", "25", "200", "100", "", 9196, 15633.2f, 14348, 15633.2f, true, "9196 kJ",
         "15633 kJ", "1.70", "25"},
        {"a measured resting rate", "Female", "25", "165", "60", "6000", 5000, 8000, -32, 8000, true, "5000 kJ",
         "8000 kJ", "1.60", "22"},
        {"a measured rate above a BMI of 25", "Female", "25", "165", "80", "6000", 5000, 8000, -32, -32, false,
         "5000 kJ", "8000 kJ", "1.60", "29"},
    };
    Open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        NewDocument();
        Enter(c.sex, c.age, c.height, c.weight, c.rmr);
        ExpectNear(pane->BMR(), c.bmr, "BMR");
        ExpectNear(pane->EERM(), c.eerm, "EERM");
        ExpectNear(pane->DEER(), c.deer, "DEER");
        ExpectNear(pane->EER(), c.eer, "EER");
        EXPECT_EQ(pane->IsEERM(), c.isEERM);
        EXPECT_EQ(Box("BMRBox")->text(), QString::fromUtf8(c.bmrBox));
        EXPECT_EQ(Box("EEBox")->text(), QString::fromUtf8(c.eeBox));
        EXPECT_EQ(Box("EEFactorBox")->text(), QString::fromUtf8(c.palBox));
        EXPECT_EQ(Box("BMIBox")->text(), QString::fromUtf8(c.bmiBox));
    }
}

TEST_F(PersonResults, TheAgeFromADateOfBirthCountsTheBirthday)
{
    Open();
    NewDocument();
    Choose("Sex", QStringLiteral("Male"));
    TypeInto("Weight", QStringLiteral("80"));
    Choose("EENAme", QStringLiteral("Moderate"));
    QSignalSpy dataChanges(pane, &PersonInfo::DataChange);
    // Today is 15 June 2026: born 16 June 1996 is 29, born 15 June 1996 is 30.
    Box("DOB")->setText(QStringLiteral("16.06.1996"));
    WaitForRefresh(dataChanges);
    EXPECT_EQ(source->askedAge, 29);
    ExpectNear(pane->EERM(), 13491.2f, "EERM at 29");
    Box("DOB")->setText(QStringLiteral("15.06.1996"));
    WaitForRefresh(dataChanges, 2);
    EXPECT_EQ(source->askedAge, 30);
}

TEST_F(PersonResults, TheTablesAnswerTheFacadesGetters)
{
    source->references[ReferenceSource::RDIKind] = {{QStringLiteral("203"), 64}};
    source->references[ReferenceSource::EARKind] = {{QStringLiteral("203"), 52}};
    source->references[ReferenceSource::ULKind] = {{QStringLiteral("310"), 45}};
    source->dailyIntakes = {{QStringLiteral("203"), 50}};
    Open();
    NewDocument();
    Enter("Male", "25", "170", "80");
    EXPECT_TRUE(pane->IsRDI(203));
    EXPECT_EQ(pane->rdi(203), 64);
    EXPECT_EQ(pane->EAR(203), 52);
    EXPECT_TRUE(pane->IsUL(310));
    EXPECT_FALSE(pane->IsAI(203));
    EXPECT_EQ(pane->AI(203), -32);
    EXPECT_TRUE(pane->IsDI(203));
    EXPECT_EQ(pane->di(203), 50);
    EXPECT_EQ(pane->MissingReferenceFile(), QString());
    EXPECT_FALSE(Child<QLabel>("MissingReferenceLabel")->isVisible());
    // Total folate counts while the folate equivalents are not enabled.
    const NutrientsRef nutrients = db->DBClass()->Nutrients();
    EXPECT_EQ(source->totalFolate, !nutrients->Item2(187)->IsEnabledForDB);
}

TEST_F(PersonResults, AMissingReferenceFileEmptiesTheTablesAndSaysWhichFile)
{
    source->references[ReferenceSource::RDIKind] = {{QStringLiteral("203"), 64}};
    Open();
    NewDocument();
    Enter("Male", "25", "170", "80");
    const float bmr = pane->BMR();
    const float pal = pane->PAL();
    ASSERT_TRUE(pane->IsRDI(203));

    // The database now names "Mine", which is not in the Data folder.
    db->ExecuteSQL(QStringLiteral("UPDATE Properties SET RefDataSourcePathName='Mine'"));
    const QString path = db->DatabasePath();
    db->SetDatabasePath(QString());
    CurrentNutrients.reset();
    db->SetDatabasePath(path);
    pane->SetDB(db);
    EXPECT_FALSE(pane->IsRDI(203));
    EXPECT_EQ(pane->EERM(), -32);
    EXPECT_EQ(pane->DEER(), -32);
    EXPECT_EQ(pane->EER(), -32);
    EXPECT_EQ(pane->BMR(), bmr);
    EXPECT_EQ(pane->PAL(), pal);
    EXPECT_EQ(pane->MissingReferenceFile(), QStringLiteral("Mine.CXX"));
    QLabel *label = Child<QLabel>("MissingReferenceLabel");
    EXPECT_EQ(label->text(), QStringLiteral("Reference values file not found: Mine.CXX"));
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(List("EENAme")->count(), 0);

    // The session's own answer, once it gives one, is the one shown.
    PersonInfo::SetMissingReferenceFinder([](DatabaseControl *) { return QStringLiteral("Other.CXX"); });
    pane->Refresh2();
    EXPECT_EQ(label->text(), QStringLiteral("Reference values file not found: Other.CXX"));
}

TEST_F(PersonResults, TheDescriptionNamesThePersonAsEntered)
{
    Open();
    NewDocument();
    EXPECT_EQ(pane->PersonDetails(), QString());
    TypeInto("Weight", QStringLiteral("70"));
    EXPECT_EQ(pane->PersonDetails(), QStringLiteral("70kg"));

    Choose("Sex", QStringLiteral("Female"));
    Box("Age")->setText(QStringLiteral(" 34"));
    TypeInto("Weight", QStringLiteral("62"));
    TypeInto("PHeight", QStringLiteral("165"));
    Choose("Pregnancy", QStringLiteral("Trimester 2"));
    ClickLactating();
    Choose("EnergyCalculationMethod", QStringLiteral("Calculate from RMR measurement"));
    TypeInto("RMRBox", QStringLiteral("6000"));
    EXPECT_EQ(pane->PersonDetails(),
              QStringLiteral("Female, 34years, 62kg, 165cm, Trimester 2, Lactating,  measured RMR is 6000 kJ"));
    EXPECT_EQ(Box("Age")->text(), QStringLiteral("34"));
    EXPECT_EQ(pane->PersonDetails2(), pane->PersonDetails());

    NewDocument();
    Choose("EENAme", QStringLiteral("Moderate"));
    EXPECT_EQ(pane->PersonDetails(), QStringLiteral("Moderate Activity"));
}

} // namespace the_person_details_show_energy_requirements_after_the_last_edit_gui_test
