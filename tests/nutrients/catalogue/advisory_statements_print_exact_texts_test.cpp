// The warning and advisory rows print their label statements exactly as stored;
// rows that warn of the same thing share one text.
#include "LoadedCatalogue.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace LoadedCatalogue;

namespace {
// One label text with the ids of the rows that must all carry it. The text is plain bytes, read as
// UTF-8 when it is compared.
struct Statement {
    std::vector<int> ids;
    const char *text;
};

// Built at the first call and handed out by reference afterwards, so the tests that compare texts
// and those that sort rows work from the same list. An id may stand under one text only, since a
// row cannot equal two.
const std::vector<Statement> &Statements()
{
    static const std::vector<Statement> statements = {
        {{201},
         "This product contains royal jelly which has been reported to cause severe allergic reactions and in rare "
         "cases, fatalities, especially in asthma and allergy sufferers."},
        {{202}, "This product contains bee pollen which can cause severe allergic reactions."},
        {{395, 396},
         "This product is not suitable as a complete milk replacement for children under the age of five years."},
        {{385, 394}, "This product is not suitable as a complete milk food for children under the age of two years."},
        {{386}, "Contains Phenylalanine."},
        {{203}, "This product contains propolis which can cause severe allergic reactions."},
        {{387}, "Contains Quinine."},
        {{388, 391, 2217}, "Contains Caffeine."},
        {{389, 390},
         "When consuming this product, it should be consumed as part of a healthy diet. This product may not be "
         "suitable for children under the age of five years and pregnant or lactating women. Plant sterols do not "
         "provide additional benefits when consumed in excess of three grams per day."},
        {{392, 2223}, "Contains unpasteurised egg."},
        {{393, 2225}, "Contains unpasteurised milk."},
        {{1078, 1077, 1079, 2227, 2226, 2280}, "Excessive consumption of this product may have a laxative effect."},
    };
    return statements;
}
} // namespace

TEST(CatalogueStatements, EachRowPrintsItsStatementExactly)
{
    // An EXPECT does not end the test, so one run reports each row that differs. The id goes in
    // the message because several rows share a text.
    for (const Statement &s : Statements())
        for (int id : s.ids)
            EXPECT_EQ(ById(id).LabelStatement, QString::fromUtf8(s.text)) << "id " << id;
}

TEST(CatalogueStatements, TheLongStatementsAreStoredWhole)
{
    // Lengths and endings are written out here and not taken from Statements(), so a text
    // shortened alike in the list and in the catalogue still fails.
    EXPECT_EQ(ById(201).LabelStatement.size(), 167);
    EXPECT_EQ(ById(389).LabelStatement.size(), 281);
    EXPECT_TRUE(ById(201).LabelStatement.endsWith("sufferers."));
    EXPECT_TRUE(ById(390).LabelStatement.endsWith("per day."));
}

TEST(CatalogueStatements, OnlyTheWarningAndAdvisoryRowsAreStatements)
{
    // Flattened to a set so that each catalogue row can be looked up in both directions: flagged
    // rows must be in it, other rows must not.
    QSet<int> statementIds;
    for (const Statement &s : Statements())
        for (int id : s.ids)
            statementIds.insert(id);

    int statements = 0;
    for (int row = 0; row < Dictionary().Count(); ++row) {
        const Nutrient &n = AtRow(row);
        if (!n.IsWarningOrAdvisory) {
            EXPECT_FALSE(statementIds.contains(n.id)) << n.id;
            continue;
        }
        ++statements;
        // Ids 191 and 192 open the same table at rows 252 and 253 but are no statements, so the
        // range starts at 254.
        EXPECT_TRUE(row >= 254 && row <= 278) << n.id;
        EXPECT_EQ(n.DataType, 3) << n.id;
        // 399 has no statement of its own and prints its name.
        if (n.id == 399) {
            EXPECT_EQ(n.LabelStatement, n.Name);
        } else {
            EXPECT_TRUE(statementIds.contains(n.id)) << n.id;
        }
    }
    // The list holds 24 ids, and 399 makes 25. Rows 254 to 278 are also 25, so the flagged rows
    // fill that range without a gap.
    EXPECT_EQ(statements, 25);
}

TEST(CatalogueStatements, TheReservedRowsSitBesideTheLiveRowOfTheirStatement)
{
    // Each pair is the reserved id first, then the live id whose text it repeats.
    const std::vector<std::pair<int, int>> pairs = {{2217, 388}, {2223, 392}, {2225, 393},
                                                    {2226, 1077}, {2227, 1078}, {2280, 1079}};
    for (const auto &[reserved, live] : pairs) {
        const Nutrient &r = ById(reserved);
        EXPECT_EQ(r.LabelStatement, ById(live).LabelStatement) << reserved;
        EXPECT_EQ(r.DisplayOrder, 9999.0f) << reserved;
        EXPECT_TRUE(r.Name.startsWith("**")) << reserved;
        EXPECT_TRUE(r.IsCalculated) << reserved;
        EXPECT_FALSE(r.CanBeEnabled) << reserved;
    }
    // The label orders follow no single rule across the pairs: 2217 stands ten after its live row,
    // while 2226 shares the order of its own.
    EXPECT_EQ(ById(2217).LabelDisplayOrder, ById(388).LabelDisplayOrder + 10);
    EXPECT_EQ(ById(2226).LabelDisplayOrder, ById(1077).LabelDisplayOrder);
}
