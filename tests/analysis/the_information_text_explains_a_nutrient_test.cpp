// The information panel's text: the name, the value in the selected unit, the
// person's references with the share reached, the goals, and the description
// wrapped to the panel's width.
#include "analysis/NutrientInfoText.h"

#include "AnalysisFakes.h"

#include "nutrients/model/Nutrient.h"

#include <gtest/gtest.h>

namespace the_information_text_explains_a_nutrient {

using namespace NutrientInfo;

// Each character 10 units wide.
double Width(const QString &text) { return 10.0 * text.size(); }

// The figures every case starts from, chosen for round shares: 12 is 150% of the EAR of 8 and 120%
// of the RDI of 10. The references not set here keep their defaults, which give no line.
Facts Iron()
{
    Facts facts;
    facts.name = QStringLiteral("Iron");
    facts.units = QStringLiteral("mg");
    facts.decimals = 1;
    facts.value = 12;
    facts.unitKey = QStringLiteral("100g");
    facts.hasReferences = true;
    facts.references.ear = 8;
    facts.references.rdi = 10;
    facts.hasGoals = true;
    facts.minGoal = 5;
    facts.maxGoal = 20;
    return facts;
}

TEST(InformationText, NameValueReferencesAndGoals)
{
    // The RDI line starts with a blank because the EAR line comes before it; the EAR line, first
    // of the references, has none.
    EXPECT_EQ(FigureLines(Iron()), QStringLiteral("Iron\r\n"
                                                  "100g: 12.0mg\r\n"
                                                  "EAR: 8.0mg (150%)\r\n"
                                                  " RDI: 10.0mg (120%)\r\n"
                                                  " Goal: 5.0 - 20.0mg\r\n"));
}

TEST(InformationText, OnlyAnEarlierReferenceLineGivesTheBlank)
{
    Facts facts = Iron();
    facts.hasGoals = false;
    // Clears the EAR that Iron sets, so that RDI becomes the first reference line and loses its
    // blank. UL then follows a line and takes one, while neither SDT line ever does here. The
    // shares are 12 of 10, 40, 6 and 24: 120%, 30%, 200% and 50%.
    facts.references = References();
    facts.references.rdi = 10;
    facts.references.ul = 40;
    facts.references.sdtMin = 6;
    facts.references.sdtMax = 24;
    EXPECT_EQ(FigureLines(facts), QStringLiteral("Iron\r\n100g: 12.0mg\r\n"
                                                 "RDI: 10.0mg (120%)\r\n"
                                                 " UL: 40.0mg (30%)\r\n"
                                                 "SDT(Min): 6.0mg (200%)\r\n"
                                                 "SDT(Max): 24.0mg (50%)\r\n"));
    // An unknown or partial reference gives no line.
    facts.references.rdi = -32;
    // A partial figure is stored as -32 less the amount, so -50 stands for a partial 18. A partial
    // value would still be shown, but a partial reference is dropped like an unknown one.
    facts.references.ul = -50;
    facts.references.sdtMin = -32;
    facts.references.sdtMax = -32;
    // With RDI and UL gone, AI is the first reference line and so has no blank; 12 of 15 gives
    // 80%.
    facts.references.ai = 15;
    EXPECT_EQ(FigureLines(facts), QStringLiteral("Iron\r\n100g: 12.0mg\r\nAI: 15.0mg (80%)\r\n"));
}

TEST(InformationText, GoalLinesByWhichGoalsAreKnown)
{
    struct Case {
        float min, max;
        const char *line;
    };
    // References are off in these cases, yet the range and the maximum form still begin with a
    // blank and the minimum form does not. The blank of a goal line thus depends on its form, not
    // on an earlier line.
    const Case cases[] = {
        {5, -32, "Goal: > 5.0mg\r\n"},
        {-32, 20, " Goal: < 20.0mg\r\n"},
        {5, 20, " Goal: 5.0 - 20.0mg\r\n"},
        {-32, -32, ""},
    };
    for (const Case &c : cases) {
        Facts facts = Iron();
        facts.hasReferences = false;
        facts.minGoal = c.min;
        facts.maxGoal = c.max;
        EXPECT_EQ(FigureLines(facts), QStringLiteral("Iron\r\n100g: 12.0mg\r\n") + QString::fromLatin1(c.line))
            << c.min << " " << c.max;
    }
}

TEST(InformationText, AnUnknownValueDropsItsLineAndEmptiesTheShares)
{
    Facts facts = Iron();
    // -32 means unknown. The reference lines stay, with nothing before the percent sign, and the
    // goal line does not change.
    facts.value = -32;
    EXPECT_EQ(FigureLines(facts), QStringLiteral("Iron\r\n"
                                                 "EAR: 8.0mg (%)\r\n"
                                                 " RDI: 10.0mg (%)\r\n"
                                                 " Goal: 5.0 - 20.0mg\r\n"));
    // A partial sum keeps its line and shows the least share.
    facts.value = -44;
    EXPECT_EQ(FigureLines(facts), QStringLiteral("Iron\r\n"
                                                 "100g: >12.0mg\r\n"
                                                 "EAR: 8.0mg (>150%)\r\n"
                                                 " RDI: 10.0mg (>120%)\r\n"
                                                 " Goal: 5.0 - 20.0mg\r\n"));
    // Without references or goals bound, only the name and value.
    facts = Iron();
    facts.hasReferences = false;
    facts.hasGoals = false;
    EXPECT_EQ(FigureLines(facts), QStringLiteral("Iron\r\n100g: 12.0mg\r\n"));
}

TEST(InformationText, TheDescriptionWrapsToThePanelAfterAnEmptyLine)
{
    Facts facts = Iron();
    facts.hasReferences = false;
    facts.hasGoals = false;
    facts.description = QStringLiteral("An essential mineral carried in the blood");
    // At 10 units a character, a width of 130 holds 13 characters. "An essential" takes 12, and
    // adding "mineral" would make 20, so the line breaks there; "carried in the" would be 14, so
    // "the" moves to the last line.
    EXPECT_EQ(InfoText(facts, 130, Width), QStringLiteral("Iron\r\n100g: 12.0mg\r\n\r\n"
                                                          "An essential\r\n"
                                                          "mineral\r\n"
                                                          "carried in\r\n"
                                                          "the blood\r\n"));
    // A first word wider than the panel begins with an empty line.
    EXPECT_EQ(WrapDescription(QStringLiteral("Polyunsaturated fat"), 100, Width),
              QStringLiteral("\r\nPolyunsaturated\r\nfat\r\n"));
    // No description, no empty line.
    EXPECT_EQ(WrapDescription(QString(), 100, Width), QString());
    facts.description.clear();
    // With the description cleared, InfoText adds nothing to the figures, not even the empty line
    // that otherwise parts the two.
    EXPECT_EQ(InfoText(facts, 100, Width), FigureLines(facts));
}

TEST(InformationText, FactsAndReferencesAreReadFromTheNutrientAndThePerson)
{
    Nutrient iron;
    iron.id = 22;
    iron.Name = QStringLiteral("Iron");
    iron.Units = QStringLiteral("mg");
    iron.DecimalPlaces = 1;
    iron.Description = QStringLiteral("A mineral");
    const Facts facts = FactsOf(iron);
    EXPECT_EQ(facts.name, QStringLiteral("Iron"));
    EXPECT_EQ(facts.units, QStringLiteral("mg"));
    EXPECT_EQ(facts.decimals, 1);
    EXPECT_EQ(facts.description, QStringLiteral("A mineral"));

    AnalysisTest::FakeRDIS rdis;
    // The fake keeps its references by name and then by nutrient id. Only two are given for 22, so
    // the others have to come back as unknown.
    rdis.references[QStringLiteral("EAR")][22] = 8;
    rdis.references[QStringLiteral("SDTMax")][22] = 30;
    const References refs = ReadReferences(rdis, 22);
    EXPECT_EQ(refs.ear, 8);
    // No RDI was given, and a missing reference reads as -32 and not as 0, so FigureLines gives it
    // no line.
    EXPECT_EQ(refs.rdi, -32);
    EXPECT_EQ(refs.sdtMax, 30);
}

} // namespace the_information_text_explains_a_nutrient
