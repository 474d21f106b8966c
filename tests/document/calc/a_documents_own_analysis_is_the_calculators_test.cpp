// A document opened from the database and asked for its analysis gets what the
// session's calculator gives for its whole saved total, through a calculator of
// its own made by the installed calculation.
#include "CalcDatabase.h"

#include "document/DocumentClass.h"

using namespace CalcTest;

namespace {

class OwnAnalysis : public CalcDatabase {};

TEST_F(OwnAnalysis, ADocumentsRecalculationGivesTheCalculatorsTotal)
{
    // A diet of two days naming one recipe three times, and a flour row.
    AddDocument(91, {{Flour, "100 g"}, {Milk, "50 g"}});
    AddDocument(90,
                {{"91", "150 g", "Mon"}, {Flour, "20 g"}, {"91", "300 g", "Tue"}, {"91", "75 g"}, {Sugar, "10 g"}},
                {}, 2);
    Reread();
    const Result expected = Calc(QStringLiteral("90"), QStringLiteral("100"), QStringLiteral("%%"));
    ASSERT_EQ(expected.code, 0);
    EXPECT_FLOAT_EQ(expected.Value(Weight), (150 + 20 + 300 + 75 + 10) / 2.0f);

    auto doc = database.NewDocument();
    bool opened = false;
    doc->OpenDoc(90, false, true, opened);
    ASSERT_TRUE(opened);
    int16_t code = -1;
    doc->Recalc(code);
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(doc->Analysis());
    for (const int32_t id : {Weight, Protein, Fat, Water})
        EXPECT_FLOAT_EQ(doc->Analysis()->Nutrient(id), expected.Value(id)) << id;
    EXPECT_EQ(calculator().NestingDepth(), 0);
}

} // namespace
