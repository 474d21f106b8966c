// Within one recalculation pass the calculator keeps each document it
// calculated and reuses it wherever it fits under the nesting limit: totals and
// codes are those of calculating every document afresh, nesting, failing and
// cancelled cases included; a reused document is a copy; a requery drops all.
#include "CalcDatabase.h"

using namespace CalcTest;

namespace {

struct Ask {
    QString key;
    QString measure = QStringLiteral("%%");
    QString amount = QStringLiteral("100");
    bool background = false;
    QList<int> keyAt; // input pending at these checks of a background calculation
};

class PassCache : public CalcDatabase {
protected:
    void SetUp() override
    {
        CalcDatabase::SetUp();
        if (HasFatalFailure())
            return;
        AddDocument(30, {{Flour, "100 g"}, {Milk, "100 g"}});
        AddDocument(40, {{Flour, "100 g"}, {"40", "100 g"}});
        AddDocument(42, {{Flour, "100 g"}, {"999", "100 g"}});
        AddDocument(60, {{Flour, "100 g"}, {"30", "100 g"}, {Milk, "100 g"}}, {}, 2);
        AddChain(601, 9);
        AddChain(611, 10);

        // A recipe whose glycaemic index comes from a food nine levels deep: it
        // can be found only where the recipe itself is asked at the top.
        for (int k = 0; k < 9; ++k) {
            AddDocument(641 + k, {k < 8 ? Row{QString::number(642 + k), "100 %%"} : Row{Lentils, "100 g"}});
            AddOverride(641 + k, GlycaemicIndex, Variant(30.0f));
        }
        AddDocument(630, {{Flour, "100 g"}});
        AddMapping(630, 2, 1, QStringLiteral("641"));
        AddDocument(631, {{"630", "100 %%"}});

        // Three recipes nested in each other, used again and again by a diet.
        AddDocument(703, {{Flour, "100 g"}, {Milk, "50 g"}});
        AddDocument(702, {{"703", "100 %%"}, {Sugar, "20 g"}});
        AddDocument(701, {{"702", "50 %"}, {Flour, "10 g"}});
        QVector<Row> diet;
        for (int day = 0; day < 3; ++day) {
            diet << Row{"701", "100 g", QStringLiteral("Day %1").arg(day)} << Row{"702", "30 g"} << Row{"703", "10 g"}
                 << Row{"701", "200 g"} << Row{Flour, "100 g"} << Row{"702", "1 %%"};
        }
        AddDocument(700, diet, {}, 2);
        Reread();
    }

    Result Run(const Ask &ask)
    {
        PressKeyAt(ask.keyAt);
        Result r = Calc(ask.key, ask.amount, ask.measure, ask.background);
        Win32API::SetInputProbe(nullptr);
        return r;
    }

    static void ExpectSame(const Result &fresh, const Result &cached)
    {
        EXPECT_EQ(fresh.code, cached.code);
        EXPECT_EQ(fresh.c->Nutrients(), cached.c->Nutrients());
        EXPECT_EQ(fresh.c->IList()->count(), cached.c->IList()->count());
        for (int32_t id = 0; id < 300; ++id)
            ASSERT_EQ(fresh.c->NutrientDerivation(id), cached.c->NutrientDerivation(id)) << "id " << id;
    }
};

TEST_F(PassCache, CachedDocumentsGiveTheTotalsAndCodesOfFreshOnes)
{
    const struct {
        const char *name;
        QVector<Ask> asks;
        QVector<int32_t> codes;
        bool reuses;
    } cases[] = {
        {"nine levels reached through a cached document", {{"605"}, {"601"}}, {0, 0}, true},
        {"ten levels reached through a cached document", {{"615"}, {"611"}}, {0, 30}, false},
        {"a recipe containing itself", {{"40"}, {"40"}}, {19, 19}, false},
        {"a row naming no document", {{"42"}, {"42"}}, {98, 98}, false},
        {"a mapping that met the limit below another document", {{"631"}, {"630"}}, {0, 0}, false},
        {"the same recipes in many rows", {{"700"}, {"701", "g", "35"}}, {0, 0}, true},
        {"a key pending at the first check", {{"30"}, {"60", "%%", "100", true, {1}}, {"60"}}, {0, 96, 0}, true},
        // A cancelled document is not kept: the next ask calculates it afresh.
        {"a key pending inside a nested recipe", {{"60", "%%", "100", true, {3}}, {"60"}}, {96, 0}, false},
        {"a key at every check", {{"60", "%%", "100", true, {1, 2, 3, 4, 5, 6, 7, 8, 9}}}, {96}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QVector<Result> fresh;
        for (const Ask &ask : c.asks)
            fresh << Run(ask);

        calculator().BeginPass();
        QVector<Result> cached;
        for (const Ask &ask : c.asks)
            cached << Run(ask);
        const bool reused = calculator().PassReuses() > 0;
        calculator().EndPass();

        ASSERT_EQ(fresh.size(), c.codes.size());
        for (qsizetype i = 0; i < fresh.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(fresh[i].code, c.codes[i]);
            ExpectSame(fresh[i], cached[i]);
        }
        EXPECT_EQ(reused, c.reuses);
        EXPECT_EQ(calculator().NestingDepth(), 0);
    }
}

TEST_F(PassCache, EachDocumentIsCalculatedOnceAPass)
{
    calculator().BeginPass();
    const Result diet = Calc(QStringLiteral("700"), QStringLiteral("100"), QStringLiteral("%%"));
    calculator().EndPass();
    EXPECT_EQ(diet.code, 0);
    // The diet and its three recipes are calculated; of the 15 uses of recipes in
    // the diet and the 2 in the recipes, all but the first of each are reuses.
    EXPECT_EQ(calculator().PassCalculations(), 4);
    EXPECT_EQ(calculator().PassReuses(), 15 + 2 - 3);
    // The glycaemic index found only at the top is found there with the cache too.
    calculator().BeginPass();
    Calc(QStringLiteral("631"), QStringLiteral("100"), QStringLiteral("%%"));
    EXPECT_FLOAT_EQ(Calc(QStringLiteral("630"), QStringLiteral("100"), QStringLiteral("%%")).Value(GlycaemicIndex), 30);
    calculator().EndPass();
}

TEST_F(PassCache, AReusedDocumentIsACopy)
{
    calculator().BeginPass();
    const Result first = Calc(QStringLiteral("30"), QStringLiteral("100"), QStringLiteral("%%"));
    const Result second = Calc(QStringLiteral("30"), QStringLiteral("50"), QStringLiteral("%%"));
    ASSERT_EQ(calculator().PassReuses(), 1);
    EXPECT_FLOAT_EQ(second.Value(Protein), 7);
    second.c->SetNutrient(Protein, 999);
    second.c->IList()->Reset();
    const Result third = Calc(QStringLiteral("30"), QStringLiteral("100"), QStringLiteral("%%"));
    calculator().EndPass();
    EXPECT_FLOAT_EQ(first.Value(Protein), 14);
    EXPECT_FLOAT_EQ(third.Value(Protein), 14);
    EXPECT_EQ(third.c->IList()->count(), first.c->IList()->count());
}

TEST_F(PassCache, ARequeryDropsWhatThePassKept)
{
    calculator().BeginPass();
    calculator().BeginPass();
    EXPECT_FLOAT_EQ(Calc(QStringLiteral("30"), QStringLiteral("100"), QStringLiteral("%%")).Value(Weight), 200);
    // An inner pass ending leaves the outer one's documents.
    calculator().EndPass();
    EXPECT_FLOAT_EQ(Calc(QStringLiteral("30"), QStringLiteral("100"), QStringLiteral("%%")).Value(Weight), 200);
    EXPECT_EQ(calculator().PassReuses(), 1);

    AddRow(30, {Sugar, "100 g"});
    Reread();
    EXPECT_FLOAT_EQ(Calc(QStringLiteral("30"), QStringLiteral("100"), QStringLiteral("%%")).Value(Weight), 300);
    EXPECT_EQ(calculator().PassReuses(), 1);
    calculator().EndPass();

    // Outside a pass nothing is kept.
    EXPECT_FALSE(calculator().IsInPass());
    AddRow(30, {Sugar, "100 g"});
    Reread();
    EXPECT_FLOAT_EQ(Calc(QStringLiteral("30"), QStringLiteral("100"), QStringLiteral("%%")).Value(Weight), 400);
}

} // namespace
