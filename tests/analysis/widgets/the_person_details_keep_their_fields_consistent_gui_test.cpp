// The person details pane as the user types and chooses: pregnancy and
// lactation only for women, numbers only in number boxes, lists chosen by
// initial, the measured-rate row, the age or date-of-birth switch, the members
// hosts call, and where the controls sit.
#include "PersonPaneFixture.h"

#include "common/ProductVariant.h"

namespace the_person_details_keep_their_fields_consistent_gui_test {

using namespace PersonPaneTest;

class PersonPaneFields : public PersonPaneFixture {};

TEST_F(PersonPaneFields, ChoosingMaleClearsPregnancyAndLactation)
{
    Open();
    NewDocument();
    EXPECT_FALSE(Child<QPushButton>("ActivityCmd")->isEnabled());
    Choose("Sex", QStringLiteral("Female"));
    EXPECT_TRUE(Child<QPushButton>("ActivityCmd")->isEnabled());
    EXPECT_EQ(List("Pregnancy")->currentText(), QStringLiteral("Not Pregnant"));
    Choose("Pregnancy", QStringLiteral("Trimester 2"));
    ClickLactating();
    ASSERT_TRUE(Lactating()->isChecked());

    QSignalSpy changes(pane, &PersonInfo::Change);
    Choose("Sex", QStringLiteral("Male"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(List("Pregnancy")->currentIndex(), -1);
    EXPECT_FALSE(Lactating()->isChecked());
    EXPECT_FALSE(List("Pregnancy")->isEnabled());
    EXPECT_FALSE(Lactating()->isEnabled());

    Choose("Sex", QStringLiteral("Female"));
    EXPECT_TRUE(List("Pregnancy")->isEnabled());
    EXPECT_TRUE(Lactating()->isEnabled());
    EXPECT_EQ(List("Pregnancy")->currentText(), QStringLiteral("Not Pregnant"));
}

TEST_F(PersonPaneFields, ListsAreChosenByTheirInitial)
{
    Open();
    NewDocument();
    QTest::keyClick(List("Sex"), Qt::Key_F);
    EXPECT_EQ(List("Sex")->currentText(), QStringLiteral("Female"));
    QTest::keyClick(List("Sex"), Qt::Key_X);
    EXPECT_EQ(List("Sex")->currentText(), QStringLiteral("Female"));
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(List("Pregnancy"), Qt::Key_T);
        EXPECT_EQ(List("Pregnancy")->currentText(), QStringLiteral("Trimester 1"));
    }
    QTest::keyClick(List("EENAme"), Qt::Key_M);
    EXPECT_EQ(List("EENAme")->currentText(), QStringLiteral("Moderate"));
    QTest::keyClick(List("EENAme"), Qt::Key_Q);
    EXPECT_EQ(List("EENAme")->currentText(), QStringLiteral("Moderate"));
}

TEST_F(PersonPaneFields, NumberBoxesTakeNumbersInTheUsersLocaleOnly)
{
    Open();
    NewDocument();
    TypeInto("Age", QStringLiteral("3a5"));
    QTest::keyClick(Box("Age"), Qt::Key_Return);
    EXPECT_EQ(Box("Age")->text(), QStringLiteral("35"));

    // A second "." is refused; a "," passes the key rule but is no decimal
    // point here, so the text is no number and the box empties.
    TypeInto("Weight", QStringLiteral("7.5.5"));
    EXPECT_EQ(Box("Weight")->text(), QStringLiteral("7.55"));
    QTest::keyClick(Box("Weight"), Qt::Key_Comma);
    EXPECT_EQ(Box("Weight")->text(), QString());

    // Pasted texts: a weight or height that is no number, or beyond the float
    // range, is emptied; an age stays as pasted.
    Box("PHeight")->setText(QStringLiteral("tall"));
    EXPECT_EQ(Box("PHeight")->text(), QString());
    Box("PHeight")->setText(QStringLiteral("1e39"));
    EXPECT_EQ(Box("PHeight")->text(), QString());
    Box("Age")->setText(QStringLiteral("old"));
    EXPECT_EQ(Box("Age")->text(), QStringLiteral("old"));
}

TEST_F(PersonPaneFields, ADecimalCommaReadsInAGermanLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Open();
    NewDocument();
    TypeInto("Weight", QStringLiteral("70,5"));
    TypeInto("PHeight", QStringLiteral("175"));
    EXPECT_EQ(Box("Weight")->text(), QStringLiteral("70,5"));
    EXPECT_EQ(Box("BMIBox")->text(), QStringLiteral("23"));
}

TEST_F(PersonPaneFields, TheMeasuredRateRowShowsForItsMethod)
{
    Open();
    NewDocument();
    EXPECT_FALSE(Box("RMRBox")->isVisible());
    Choose("EnergyCalculationMethod", QStringLiteral("Calculate from RMR measurement"));
    EXPECT_TRUE(Box("RMRBox")->isVisible());
    EXPECT_TRUE(Child<QLabel>("RMRLabel")->isVisible());
    Choose("EnergyCalculationMethod", QStringLiteral("NRV Equations"));
    EXPECT_FALSE(Box("RMRBox")->isVisible());
    EXPECT_FALSE(Child<QLabel>("RMRLabel")->isVisible());
}

TEST_F(PersonPaneFields, MenuvoOffersOnlyTheEquations)
{
    const QString previous = MainModule::ProgramName();
    MainModule::SetProgramName(QStringLiteral("menuvo"));
    PersonInfo menuvo;
    MainModule::SetProgramName(previous);
    auto *methods = menuvo.findChild<QComboBox *>(QStringLiteral("EnergyCalculationMethod"));
    ASSERT_NE(methods, nullptr);
    ASSERT_EQ(methods->count(), 1);
    EXPECT_EQ(methods->itemText(0), QStringLiteral("NRV Equations"));

    PersonInfo cibolux;
    EXPECT_EQ(cibolux.findChild<QComboBox *>(QStringLiteral("EnergyCalculationMethod"))->count(), 2);
}

TEST_F(PersonPaneFields, TheMembersHostsCall)
{
    Open();
    NewDocument();
    pane->SetAgeWeightSex(-1, 70, -1, QStringLiteral("m"));
    EXPECT_EQ(Box("Age")->text(), QString());
    EXPECT_EQ(Box("Weight")->text(), QStringLiteral("70"));
    EXPECT_EQ(Box("PHeight")->text(), QString());
    EXPECT_EQ(List("Sex")->currentText(), QStringLiteral("Male"));
    EXPECT_TRUE(pane->IsGender());
    for (const char *gender : {"F", "X", ""}) {
        pane->SetAgeWeightSex(30, 60.5f, 165, QString::fromUtf8(gender));
        EXPECT_EQ(List("Sex")->currentText(), QStringLiteral("Female")) << gender;
    }
    EXPECT_EQ(Box("Age")->text(), QStringLiteral("30"));
    EXPECT_EQ(Box("Weight")->text(), QStringLiteral("60.5"));

    TypeInto("Weight", QStringLiteral("70"));
    TypeInto("PHeight", QStringLiteral("175"));
    EXPECT_NEAR(pane->BMI(), 22.857, 0.0005);
    EXPECT_EQ(Box("BMIBox")->text(), QStringLiteral("23"));

    // Today is 15 June 2026.
    EXPECT_FALSE(pane->IsDOB());
    Box("DOB")->setText(QStringLiteral("01.02.2026"));
    EXPECT_TRUE(pane->IsDOB());
    EXPECT_FALSE(pane->IsValidDOB());
    Box("DOB")->setText(QStringLiteral("31/12/2025"));
    EXPECT_TRUE(pane->IsValidDOB());
    EXPECT_EQ(pane->Date2Str(pane->str2date(QStringLiteral("12.03.1975"))), QStringLiteral("12/03/1975"));
    EXPECT_TRUE(pane->str2date(QStringLiteral("abc")).IsNull());
    EXPECT_EQ(pane->Date2Str(pane->str2date(QStringLiteral("abc"))), QString());
}

TEST_F(PersonPaneFields, TheActivityDialogChoosesTheLevel)
{
    Open();
    NewDocument();
    QStringList asked;
    PersonInfo::SetActivityDialog([&](DBClass *session, const QString &sex, const QString &current, QWidget *) {
        asked << sex << current << QString::number(session != nullptr);
        return QStringLiteral("moderate");
    });
    Choose("Sex", QStringLiteral("Female"));
    QTest::mouseClick(Child<QPushButton>("ActivityCmd"), Qt::LeftButton);
    PersonInfo::SetActivityDialog(nullptr);
    EXPECT_EQ(asked, (QStringList{"Female", "", "1"}));
    EXPECT_EQ(List("EENAme")->currentText(), QStringLiteral("Moderate"));
}

TEST_F(PersonPaneFields, ADocumentValueOfAnotherFormatLeavesTheFieldsAsTheyAre)
{
    Open();
    NewDocument();
    Choose("Sex", QStringLiteral("Female"));
    TypeInto("Weight", QStringLiteral("62"));
    VariantArray foreign(VarType::Variant, 0, 10);
    foreign.Set(0, int16_t(7));
    foreign.Set(1, QStringLiteral("Male"));
    doc->setDataProperty(QStringLiteral("PersonInfo"), Variant(foreign));
    TestSupport::ExpectReports reports;
    pane->Update(doc);
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().first().endsWith(QStringLiteral("A-PI654354399")))
        << reports.Signatures().first().toStdString();
    EXPECT_EQ(List("Sex")->currentText(), QStringLiteral("Female"));
    EXPECT_EQ(Box("Weight")->text(), QStringLiteral("62"));
    EXPECT_FALSE(pane->Dirty());
    // The pane still answers its user afterwards.
    TypeInto("Weight", QStringLiteral("63"));
    EXPECT_TRUE(pane->Dirty());
}

TEST_F(PersonPaneFields, ThePanesOwnKeysReachTheHost)
{
    Open();
    QStringList heard;
    QObject::connect(pane, &PersonInfo::KeyDown, pane, [&](int &code, int &) { heard << QStringLiteral("down %1").arg(code); });
    QObject::connect(pane, &PersonInfo::KeyPress, pane, [&](int &ascii) { heard << QStringLiteral("press %1").arg(ascii); });
    QObject::connect(pane, &PersonInfo::KeyUp, pane, [&](int &code, int &) { heard << QStringLiteral("up %1").arg(code); });
    QTest::keyClick(pane, Qt::Key_A);
    EXPECT_EQ(heard, (QStringList{"down 65", "press 97", "up 65"}));
}

TEST_F(PersonPaneFields, ControlsSitWhereTheyWerePlacedAndTheLinesFollowTheWidth)
{
    Open();
    struct Case {
        const char *name;
        QRect twips;
    };
    const Case cases[] = {{"Age", {1200, 192, 1005, 288}},          {"Sex", {1200, 528, 1008, 315}},
                          {"Weight", {1200, 912, 1005, 288}},       {"PHeight", {1200, 1272, 1005, 288}},
                          {"EENAme", {3525, 192, 1680, 315}},       {"ActivityCmd", {5220, 192, 285, 285}},
                          {"Pregnancy", {3525, 864, 1680, 315}},    {"IsLactating", {3525, 1248, 195, 225}},
                          {"RMRBox", {3525, 1584, 1680, 315}},      {"EnergyCalculationMethod", {3525, 2112, 3228, 315}},
                          {"BMIBox", {1200, 1635, 372, 240}},       {"EEFactorBox", {3525, 540, 720, 240}},
                          {"BMRBox", {3525, 2784, 744, 192}},       {"EEBox", {3525, 2496, 744, 240}},
                          {"LabelB", {96, 2496, 3360, 192}},        {"RMRLabel", {2445, 1635, 1005, 195}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *w = Child<QWidget>(c.name);
        ASSERT_NE(w, nullptr);
        // 15 twips to the pixel at 96 dots per inch.
        EXPECT_NEAR(w->x(), c.twips.x() / 15.0, 1);
        EXPECT_NEAR(w->y(), c.twips.y() / 15.0, 1);
        EXPECT_NEAR(w->width(), c.twips.width() / 15.0, 1);
        EXPECT_NEAR(w->height(), c.twips.height() / 15.0, 1);
    }
    EXPECT_EQ(Box("EEFactorBox")->toolTip(), QStringLiteral("Activity factor calculated from activity and gender."));
    EXPECT_TRUE(Box("BMRBox")->isReadOnly());

    NewDocument();
    // The pane is as tall as its last line and twice the line's width.
    QFrame *line3 = Child<QFrame>("Line3");
    EXPECT_EQ(pane->height(), line3->y() + 2 * line3->height());
    pane->resize(600, pane->height());
    for (const char *line : {"Line1", "Line2", "Line3"}) {
        QFrame *l = Child<QFrame>(line);
        EXPECT_EQ(l->x() + l->width(), 600 - l->x()) << line;
    }
    EXPECT_EQ(Box("DOB")->geometry(), Box("Age")->geometry());
}

} // namespace the_person_details_keep_their_fields_consistent_gui_test
