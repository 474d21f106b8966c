// The rework operations of the food-description tree in each host: leaves
// bubbled into groups, subsets widened, single alternatives negated, siblings
// merged and the frying fats folded.
#include "tests/curation/fddtree/FDDTreeDatabase.h"

#include <gtest/gtest.h>
#include <optional>

using namespace FDDTreeTest;

namespace {

enum class FddReworkStep { Bubble, FixSubsets, FixSingle, Merge };

// Runs one operation by itself, so a case can show its effect apart from the others or combine
// several in a chosen order.
void fddReworkRun(FDDTree &tree, FddReworkStep step)
{
    switch (step) {
    case FddReworkStep::Bubble:
        tree.BubbleLeaves();
        break;
    case FddReworkStep::FixSubsets:
        tree.FixSubsets();
        break;
    case FddReworkStep::FixSingle:
        tree.FixSingleNodes();
        break;
    case FddReworkStep::Merge:
        tree.MergeNodes();
        break;
    }
}

struct FddReworkCase {
    const char *title;
    // The order matters, as nothing sorts these names: fresh, frozen and chilled stand in the
    // outline just as they are listed.
    QStringList names; // in the order the load reaches them
    std::vector<FddReworkStep> steps;
    QString control;                // the outline afterwards in the control
    // Left empty, it means that the window must give the same outline as the control, not that the
    // window goes unchecked.
    std::optional<QString> window;  // in the window, where it differs
};

} // namespace

TEST(FDDTreeRework, EachHostReworksTheOutlineByItsOwnRules)
{
    using enum FddReworkStep;
    // In the frying case the groups {butter|margarine} and {Olive Oil} both lie below fried. Both
    // are taken out, yet fried gains a single star; {oil} stays, and {butter} under baked stays
    // for want of a fried ancestor. In the case after it the nearest ancestor is spelled Fried and
    // ends as "fried*", so the text is replaced and not just extended.
    const FddReworkCase cases[] = {
        {"the control groups plain leaves and drops other", {"Fruit,Fresh", "Fruit,other", "Fruit,Tinned"}, {Bubble},
         "root(Fruit({Fresh|Tinned}))", "root(Fruit(Fresh, other, Tinned))"},
        {"the window groups beside two subtrees, other and dk leaving no text",
         {"Milk,other", "Milk,Skim,Fresh", "Milk,Whole,UHT"}, {Bubble}, "root(Milk(other, Skim(Fresh), Whole(UHT)))",
         "root(Milk(Skim(Fresh), Whole(UHT), {}))"},
        {"a single leaf beside subtrees stays in the control", {"Tea,Black", "Tea,Green,Sencha", "Tea,Herbal,Mint"},
         {Bubble}, "root(Tea(Black, Green(Sencha), Herbal(Mint)))", "root(Tea(Green(Sencha), Herbal(Mint), {Black}))"},
        {"the window needs two subtrees", {"Tea,Black", "Tea,Green,Sencha"}, {Bubble}, "root(Tea(Black, Green(Sencha)))"},
        {"leaves of the root are never grouped", {"Apple", "Banana"}, {Bubble}, "root(Apple, Banana)"},
        {"dk and other in any case leave the joined texts", {"Bread,White", "Bread,DK", "Bread,Other", "Bread,Rye"},
         {Bubble}, "root(Bread({White|Rye}))", "root(Bread(White, DK, Other, Rye))"},
        {"groups at every depth", {"A,B,x", "A,B,y", "A,C,z"}, {Bubble}, "root(A(B({x|y}), C(z)))",
         "root(A(B(x, y), C(z)))"},
        {"the window's group joins childless groups too; the control's drops them",
         {"P,{a|b}", "P,c", "P,other", "P,d,e", "P,f,g"}, {Bubble}, "root(P(d(e), f(g), {c}))",
         "root(P(d(e), f(g), {{a|b}|c}))"},
        {"a subset is widened to its sibling's group", {"X,fresh,{apple}", "X,frozen,{apple|pear}"}, {FixSubsets},
         "root(X(fresh({apple|pear}), frozen({apple|pear})))"},
        {"then merging makes the siblings one node", {"X,fresh,{apple}", "X,frozen,{apple|pear}"}, {FixSubsets, Merge},
         "root(X({fresh|frozen}({apple|pear})))"},
        {"a sibling's subset is widened to the group", {"X,fresh,{apple|pear}", "X,frozen,{apple}"}, {FixSubsets},
         "root(X(fresh({apple|pear}), frozen({apple|pear})))"},
        {"an alternative's star acts as a wildcard", {"X,p,{a*}", "X,q,{abc|x}"}, {FixSubsets},
         "root(X(p({abc|x}), q({abc|x})))"},
        {"groups at level 2 are neither widened nor merged", {"fresh,{apple}", "frozen,{apple|pear}", "chilled,{apple}"},
         {FixSubsets, Merge}, "root(fresh({apple}), frozen({apple|pear}), chilled({apple}))"},
        {"merged texts lose inner braces in the control only", {"X,{a|b},{g}", "X,c,{g}"}, {Merge},
         "root(X({a|b|c}({g})))", "root(X({{a|b}|c}({g})))"},
        {"an empty term stays an alternative when merged", {"X,,{g}", "X,c,{g}"}, {Merge}, "root(X({|c}({g})))"},
        {"siblings with other groups stay apart", {"X,a,{g}", "X,b,{h}"}, {Merge}, "root(X(a({g}), b({h})))"},
        {"a parent with other children takes its matching siblings' texts, not its own",
         {"X,fresh,{apple}", "X,fresh,whole,y", "X,frozen,{apple}", "X,chilled,{apple}"}, {Merge},
         "root(X({frozen|chilled}({apple}, whole(y))))"},
        {"merging ends with the fold of frying fats",
         {"Fish,fried,battered,{butter|margarine}", "Fish,fried,{Olive Oil}", "Fish,fried,{oil}", "Fish,baked,{butter}"},
         {Merge}, "root(Fish(fried*(battered, {oil}), baked({butter})))"},
        {"the fold takes the nearest fried ancestor, in any case", {"fried,x,Fried,{BUTTER}"}, {Merge},
         "root(fried(x(fried*)))"},
        {"a fat group with children is not folded", {"Egg,fried,{butter},x"}, {Merge}, "root(Egg(fried({butter}(x))))"},
    };
    for (const FddReworkCase &c : cases) {
        SCOPED_TRACE(c.title);
        for (const bool window : {false, true}) {
            // The steps change the tree in place, so each host starts from a tree of its own.
            FDDTree tree(window ? FDDTreeHostRules::Window() : FDDTreeHostRules::Control());
            LoadNames(tree, c.names);
            for (const FddReworkStep step : c.steps)
                fddReworkRun(tree, step);
            // The window's outline falls back to the control's where the case gives none.
            EXPECT_EQ(Outline(tree), window ? c.window.value_or(c.control) : c.control)
                << (window ? "window" : "control");
        }
    }
}

TEST(FDDTreeRework, ReworkKeepsKeysAndNumbersNewNodesOn)
{
    FDDTree tree(FDDTreeHostRules::Control());
    LoadNames(tree, {"Fruit,Fresh", "Fruit,other", "Fruit,Tinned", "Veg,Raw,Cut", "Veg,Raw,Whole", "Veg,Boiled,Cut",
                     "Veg,Boiled,Whole"});
    // The load uses k1 to k11. Bubbling then makes k12 under Fruit, k13 under Raw and k14 under
    // Boiled, dropping the leaves they replace.
    tree.BubbleLeaves();
    // Merging makes no node: Raw keeps k6 and takes the joined text, while Boiled (k9) goes
    // together with its group k14. The counter therefore stays at 15 although the highest key left
    // is k13.
    tree.MergeNodes();
    EXPECT_EQ(Outline(tree, true),
              QStringLiteral("k0:root(k1:Fruit(k12:{Fresh|Tinned}), k5:Veg(k6:{Raw|Boiled}(k13:{Cut|Whole})))"));
    EXPECT_EQ(tree.NodeCounter(), 15);
}

TEST(FDDTreeRework, ASingleAlternativeGainsItsNegationInView)
{
    FDDTree tree(FDDTreeHostRules::Window());
    LoadNames(tree, {"A,{fried}", "B,{not fried}", "C,{fried not battered}", "D,{fried|baked}",
                     "E,{Fried NOT Battered}", "F,{}", "G,fried"});
    // The word "not" is first taken out of a single alternative in any case, then the rest is
    // paired with its negation. "{fried not battered}" becomes "fried battered" and so "{fried
    // battered|not fried battered}". The other words keep their capitals, as E shows. D has two
    // alternatives and G is no group, so both stay as they are.
    tree.FixSingleNodes();
    const struct {
        const char *parent;
        const char *group;
        bool inView;
    } cases[] = {
        {"A", "{fried|not fried}", true},
        {"B", "{fried|not fried}", true},
        {"C", "{fried battered|not fried battered}", true},
        {"D", "{fried|baked}", false},
        {"E", "{Fried Battered|not Fried Battered}", true},
        // A group without alternatives is negated as the empty text.
        {"F", "{|not }", true},
        {"G", "fried", false},
    };
    const FDDTreeNodes &nodes = tree.Nodes();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.parent);
        const FDDTreeNodes::Id parent = tree.FindChildByText(tree.Root(), QString::fromUtf8(c.parent));
        // Ends the test when a first term is missing, since the checks below need a real parent.
        ASSERT_NE(parent, FDDTreeNodes::None);
        const FDDTreeNodes::Id group = nodes.FirstChild(parent);
        EXPECT_EQ(nodes.Text(group), QString::fromUtf8(c.group));
        EXPECT_FALSE(nodes.Bold(group));
        // The window leaves first terms collapsed; bringing a group into view opens its parent.
        EXPECT_EQ(nodes.Expanded(parent), c.inView);
    }
    // Each changed group is brought into view in turn and the last one stays the visible node.
    // That is F's, because G after it is not changed.
    EXPECT_EQ(nodes.Parent(nodes.VisibleNode()), tree.FindChildByText(tree.Root(), QStringLiteral("F")));
}

// Every alternative of the first group must match some whole alternative of the second, in any
// order and any case. "{a|d}" fails against "{a|b}" because d finds no partner, and "{a}" fails
// against "{abc|x}" because part of an alternative is not enough. With a star or a question mark,
// "{a*}" and "{a?c}" do match abc, while an unclosed bracket stands for itself.
TEST(FDDTreeRework, ASubsetIsTestedAlternativeByAlternativeAsPatterns)
{
    const struct {
        const char *a;
        const char *b;
        bool subset;
    } cases[] = {
        {"{apple}", "{apple|pear}", true},
        {"{apple|pear}", "{apple}", false},
        {"{pear|apple}", "{apple|kiwi|pear}", true},
        {"{APPLE}", "{apple|pear}", true},
        {"{a*}", "{abc|x}", true},
        {"{a?c}", "{abc|x}", true},
        {"{a}", "{abc|x}", false},
        {"{}", "{x}", true},
        {"{ab}", "{{ab}|c}", true},
        {"{a|d}", "{a|b}", false},
        {"{[a}", "{[a|b}", true},
    };
    // The test is directional, so swapping the two groups can change the answer, as the first two
    // cases show.
    for (const auto &c : cases)
        EXPECT_EQ(FDDTree::IsSubsetGroup(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.subset)
            << c.a << " in " << c.b;
}
