// Which document the tree shows at its top: the editor's at first and whenever
// the editor moves to a document that has nothing to do with the tree; the one
// it shows while the editor holds a recipe or food that is part of it; and the
// editor's own analysis, named after its document, when that is the top.
#include "TreeRowsFixture.h"

#include "links/tree/IngredientTreeRoot.h"

namespace TheTopFollowsTheEditorUnlessItShowsAPartOfTheTreeTest {
namespace {

using namespace TreeRowsTest;

class TopDocument : public TreeRowsFixture {};

TEST_F(TopDocument, TheTopFollowsTheEditorUnlessTheEditorShowsAPartOfIt)
{
    CompositionRef custard = Sum(QStringLiteral("Custard"), QStringLiteral("21"),
                                 {Node(QStringLiteral("Milk"), QStringLiteral("1001:2"), 4, {{kWeight, 100}})});
    CompositionRef pie = Sum(QStringLiteral("Pie"), QStringLiteral("10"),
                             {Sum(QStringLiteral("Pastry"), QStringLiteral("20"), {custard})});
    const struct {
        const char *name;
        const Composition *root;
        int32_t shown;
        int32_t editor;
        int32_t expected;
    } cases[] = {
        {"no top yet", nullptr, 10, 55, 55},
        {"the editor shows the top", pie.get(), 10, 10, 10},
        {"an ingredient recipe opened from the tree", pie.get(), 10, 20, 10},
        {"a recipe deeper down", pie.get(), 10, 21, 10},
        {"an unrelated document", pie.get(), 10, 55, 55},
        {"a data-source food's number is no document of the tree", pie.get(), 10, 1001, 1001},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IngredientTree::ChooseShownDocument(c.root, c.shown, c.editor), c.expected) << c.name;
}

TEST_F(TopDocument, TheEditorsAnalysisIsNamedAfterItsDocument)
{
    CompositionRef fresh = Node(QString(), QString(), 1, {{kWeight, 100}});
    IngredientTree::NameEditorAnalysis(*fresh, QStringLiteral("Pumpkin soup"), 42);
    EXPECT_EQ(fresh->Label(), QStringLiteral("Pumpkin soup"));
    EXPECT_EQ(fresh->foodid(), QStringLiteral("42"));

    CompositionRef keyed = Node(QStringLiteral("Old name"), QStringLiteral("7"), 1, {{kWeight, 100}});
    IngredientTree::NameEditorAnalysis(*keyed, QStringLiteral("Pumpkin soup"), 42);
    EXPECT_EQ(keyed->Label(), QStringLiteral("Pumpkin soup"));
    EXPECT_EQ(keyed->foodid(), QStringLiteral("7")) << "a food id of its own stays";
}

} // namespace
} // namespace TheTopFollowsTheEditorUnlessItShowsAPartOfTheTreeTest
