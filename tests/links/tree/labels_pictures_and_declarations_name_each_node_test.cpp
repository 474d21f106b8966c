// How a node is named and drawn: its label, else its food's name from the
// database, else "?" below the top, with "<Unknown: id>" for a name that is
// still empty and the top in sentence case "is composed from:"; its picture by
// the document kind the calculation left; its declaration in the declarations
// mode; and the header and value column of each mode.
#include "TreeRowsFixture.h"

namespace LabelsPicturesAndDeclarationsNameEachNodeTest {
namespace {

using namespace TreeRowsTest;
using IngredientTree::Row;

// Adds two documents to the name table: 20 with icon 2 and 21 with icon 0. A plain number is a
// document's key, a key with a colon a data-source food's. Document 77 gets no entry here, so it
// serves as the missing one.
class NodeNaming : public TreeRowsFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so these entries are added to whatever it leaves in names.
        TreeRowsFixture::SetUp();
        names.docs.insert(20, QStringLiteral("Shortcrust pastry"));
        names.docs.insert(21, QStringLiteral("Custard"));
        names.foods.insert(QStringLiteral("1001:5"), QStringLiteral("Butter, salted"));
        names.icons.insert(20, 2);
        // An icon of 0 is not the same as no entry: document 21 is drawn with code 3, the missing
        // document 77 with -1.
        names.icons.insert(21, 0);
    }
};

// Depth decides the outcome only for a node with neither label nor food key: at depth 1 it becomes
// "?", at depth 0 the name stays empty and reads "<Unknown: >". A label of its own wins even where
// the database knows the food.
TEST_F(NodeNaming, ALabelComesFromTheNodeOrTheDatabase)
{
    const struct {
        const char *name;
        QString label;
        QString foodKey;
        int32_t depth;
        QString expected;
    } cases[] = {
        {"the node's own label", QStringLiteral("Pastry"), QStringLiteral("20"), 1, QStringLiteral("Pastry")},
        {"a document's name", QString(), QStringLiteral("20"), 1, QStringLiteral("Shortcrust pastry")},
        {"a data-source food's name without its prefix", QString(), QStringLiteral("1001:5"), 2,
         QStringLiteral("Butter, salted")},
        {"no food below the top", QString(), QString(), 1, QStringLiteral("?")},
        {"a document the database no longer has", QString(), QStringLiteral("77"), 1,
         QStringLiteral("<Unknown: 77>")},
        {"a data-source food it cannot name", QString(), QStringLiteral("1001:99"), 3,
         QStringLiteral("<Unknown: 1001:99>")},
        {"nothing at the top", QString(), QString(), 0, QStringLiteral("<Unknown: >")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Kind 0 and no amounts in every case, so only label, key and depth vary.
        const CompositionRef node = Node(c.label, c.foodKey, 0, {});
        EXPECT_EQ(IngredientTree::NodeLabel(*node, c.depth, names), c.expected);
    }
}

// The top's label is read through Rows, since the sentence case and the ending belong to the
// finished row. Everything after the first letter goes to lower case, so "CREAM" becomes "cream".
// Leading spaces stay, and the capital falls on the first letter after them.
TEST_F(NodeNaming, TheTopIsInSentenceCaseAndSaysWhatFollows)
{
    const struct {
        QString label;
        QString foodKey;
        QString expected;
    } cases[] = {
        {QStringLiteral("APPLE PIE with CREAM"), QStringLiteral("10"), QStringLiteral("Apple pie with cream is composed from:")},
        {QString(), QStringLiteral("21"), QStringLiteral("Custard is composed from:")},
        {QStringLiteral("  the week's food"), QStringLiteral("30"), QStringLiteral("  The week's food is composed from:")},
    };
    for (const auto &c : cases) {
        const std::vector<Row> rows = Rows(Node(c.label, c.foodKey, 1, {{kWeight, 100}}), kWeight);
        // Stops the test on a wrong count, because front() on an empty vector is undefined. A node
        // without children gives exactly one row.
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows.front().label, c.expected);
    }
}

// A kind other than 0 is returned as it stands, even 7, for which there is no picture and although
// document 20 has icon 2. Only kind 0 falls back to the food key: 4 for a data-source food, the
// document's icon, 3 where that is 0 or the key is empty, and -1 for an unknown document.
TEST_F(NodeNaming, APicturesCodeComesFromTheDocumentKindOrTheDatabase)
{
    const struct {
        const char *name;
        int16_t docType;
        QString foodKey;
        int32_t icon;
    } cases[] = {
        {"the document kind the calculation left", 2, QStringLiteral("20"), 2},
        {"a data-source food", 0, QStringLiteral("1001:5"), 4},
        {"the document's own icon", 0, QStringLiteral("20"), 2},
        {"a document whose icon is 0", 0, QStringLiteral("21"), 3},
        {"no food at all", 0, QString(), 3},
        {"a document the database no longer has", 0, QStringLiteral("77"), -1},
        {"a kind without a picture", 7, QStringLiteral("20"), 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CompositionRef node = Node(QStringLiteral("Node"), c.foodKey, c.docType, {});
        EXPECT_EQ(IngredientTree::NodeIconCode(*node, names), c.icon);
    }
}

TEST_F(NodeNaming, TheDeclarationsModeShowsEachNodesDeclarationIndentedByLevel)
{
    // Builds a leaf whose declaration name and statement can each be left empty, to give the rows
    // that have only one of the two.
    const auto declared = [](const QString &label, const QString &name, const QString &statement) {
        CompositionRef node = Node(label, QStringLiteral("1001:1"), 4, {{kWeight, 100}});
        node->IList()->SetDeclarationName(name);
        node->IList()->SetCompoundIngredientListGE5(statement);
        return node;
    };
    CompositionRef pastry = Sum(QStringLiteral("Pastry"), QStringLiteral("20"),
                                {declared(QStringLiteral("Salt"), QStringLiteral("Salt"), QString()),
                                 declared(QStringLiteral("Mix"), QString(), QStringLiteral("sugar, cocoa"))});
    pastry->IList()->SetDeclarationName(QStringLiteral("Pastry"));
    pastry->IList()->SetCompoundIngredientListGE5(QStringLiteral("flour, butter"));
    CompositionRef pie = Sum(QStringLiteral("Pie"), QStringLiteral("10"), {pastry});
    pie->IList()->SetCompoundIngredientListGE5(QStringLiteral("pastry, apples"));

    // Rows come parent first, then its children in order, three spaces deeper per level. Name and
    // statement together read "Pastry [flour, butter]"; one alone stands without brackets. The top
    // shows its bare statement.
    EXPECT_EQ(Values(Rows(pie, IngredientTree::SelectedNutrient::Declarations)),
              (QStringList{QStringLiteral("pastry, apples"), QStringLiteral("   Pastry [flour, butter]"),
                           QStringLiteral("      Salt"), QStringLiteral("      sugar, cocoa")}));
    // The same tree without a nutrient gives one "*" per row and ignores the declarations.
    EXPECT_EQ(Values(Rows(pie, IngredientTree::SelectedNutrient::None)),
              (QStringList{QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*")}));
}

// The border between modes lies between -1 and 0, since 0 is a real nutrient choice. From 0 up the
// caption is the abbreviation plus a trailing space. Declarations keep the value column but lose
// the header row, and a caption is set even where nothing shows it.
TEST_F(NodeNaming, TheHeaderAndTheValueColumnFollowTheSelectedNutrient)
{
    const struct {
        int32_t nutrient;
        QString caption;
        bool valueShown;
        bool headerShown;
        bool right;
    } cases[] = {
        {-1, QStringLiteral("NUT"), false, false, false},
        {-2, QStringLiteral("Declaration"), true, false, false},
        {0, QStringLiteral("Prot "), true, true, true},
        {3, QStringLiteral("Prot "), true, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nutrient);
        const IngredientTree::Columns columns = IngredientTree::ColumnsFor(c.nutrient, QStringLiteral("Prot"));
        EXPECT_EQ(columns.valueCaption, c.caption);
        EXPECT_EQ(columns.valueColumnShown, c.valueShown);
        EXPECT_EQ(columns.headerRowShown, c.headerShown);
        EXPECT_EQ(columns.valueAlignedRight, c.right);
    }
}

} // namespace
} // namespace LabelsPicturesAndDeclarationsNameEachNodeTest
