// Which ingredient types the declaration pane offers for a document with and
// without ingredient rows, and how a stored declaration opens.
#include "labelediting/DeclarationRules.h"

#include <gtest/gtest.h>

namespace the_declaration_pane_offers_the_types_a_document_can_have_test {
namespace {

using namespace DeclarationRules;

// Keeps the order of the offered entries, because the expected lists compare order as well as
// content.
QStringList Captions(int32_t stored, bool shown)
{
    QStringList captions;
    for (const TypeEntry &entry : OfferedTypes(stored, shown))
        captions << entry.caption;
    return captions;
}

struct Offer {
    int32_t stored;
    bool shown;
    QStringList captions;
};

// With the food items page shown, the three recipe types come first and the stored type is added
// at the end if it is a known food type: 2 adds "Processing Aid", while 5 and 6 are already there
// and 0 adds nothing. Without the page the same six types are offered whatever is stored.
TEST(DeclarationTypes, TheListDependsOnTheFoodItemsPageAndTheStoredType)
{
    const QString sub = QStringLiteral("Sub Recipe or Recipe");
    const QString overrides = QStringLiteral("Compound Ingredient (based on overrides)");
    const QString fromIngredients = QStringLiteral("Compound Ingredient (from ingredients)");
    const QStringList food{QStringLiteral("Compound Ingredient"), QStringLiteral("Additive"),
                           QStringLiteral("Processing Aid"),      QStringLiteral("Inedible Component"),
                           QStringLiteral("Simple Ingredient"),   QStringLiteral("Reconstituted Ingredient")};
    const Offer cases[] = {
        {2, true, {sub, overrides, fromIngredients, QStringLiteral("Processing Aid")}},
        {1, true, {sub, overrides, fromIngredients, QStringLiteral("Additive")}},
        {8, true, {sub, overrides, fromIngredients, QStringLiteral("Reconstituted Ingredient")}},
        {5, true, {sub, overrides, fromIngredients}},
        {6, true, {sub, overrides, fromIngredients}},
        {0, true, {sub, overrides, fromIngredients}},
        {2, false, food},
        {5, false, food},
        {6, false, food},
    };
    for (const Offer &c : cases)
        EXPECT_EQ(Captions(c.stored, c.shown), c.captions) << c.stored << " shown " << c.shown;
    // Comparing two truth values checks both directions: the caption must belong to this type, and
    // no other entry may carry either of the two.
    for (const TypeEntry &entry : OfferedTypes(3, false))
        EXPECT_EQ(entry.caption == QStringLiteral("Inedible Component"), entry.type == InedibleComponent);
}

TEST(DeclarationTypes, AStoredUnder5StatementOpensAsOneOfThreeChoices)
{
    struct Case {
        QString stored;
        LT5Choice choice;
        QString box;
    } cases[] = {
        {QStringLiteral("-"), NoDeclaration, QString()},
        {QStringLiteral("-xyz"), NoDeclaration, QString()},
        {QString(), SameAsAbove, QString()},
        {QStringLiteral("milk powder"), AlternativeDeclaration, QStringLiteral("milk powder")},
    };
    for (Case &c : cases) {
        // The call rewrites its argument into the text for the box, so it gets a copy and the
        // stored text stays available for the failure message. A leading dash means no declaration
        // whatever follows it: "-xyz" leaves the box empty.
        QString statement = c.stored;
        EXPECT_EQ(ChoiceOfStoredLT5(statement), c.choice) << c.stored.toStdString();
        EXPECT_EQ(statement, c.box);
    }
}

// Either statement alone is enough to make the default a compound. Without the food items page
// that is the one based on overrides, with it the one from ingredients; with both texts empty the
// defaults are a simple ingredient and a sub recipe.
TEST(DeclarationTypes, ADocumentWithoutAnOfferedTypeOpensWithADefault)
{
    EXPECT_EQ(DefaultType(false, QString(), QString()), SimpleIngredient);
    EXPECT_EQ(DefaultType(false, QStringLiteral("flour"), QString()), CompoundFromOverrides);
    EXPECT_EQ(DefaultType(false, QString(), QStringLiteral("flour")), CompoundFromOverrides);
    EXPECT_EQ(DefaultType(true, QString(), QString()), SubRecipe);
    EXPECT_EQ(DefaultType(true, QStringLiteral("flour"), QString()), CompoundFromIngredients);
    EXPECT_TRUE(OpensAsSimpleIngredient(false, SubRecipe));
    EXPECT_FALSE(OpensAsSimpleIngredient(true, SubRecipe));
    // A stored compound from ingredients is not turned into a simple ingredient here; without the
    // page its type comes from the default, which looks at the statements.
    EXPECT_FALSE(OpensAsSimpleIngredient(false, CompoundFromIngredients));
    EXPECT_TRUE(OpensAsProcessingAid(false, SimpleIngredient));
    EXPECT_FALSE(OpensAsProcessingAid(false, InedibleComponent));
    EXPECT_FALSE(OpensAsProcessingAid(true, SimpleIngredient));
}

// Both -32 and null stand for an unknown rate and show as empty text, while 0 is a real rate and
// must show as "0".
TEST(DeclarationTypes, TheRateShowsEmptyWhenUnknownAndTheClassNamesAreSorted)
{
    EXPECT_EQ(RateText(Variant(-32.0f)), QString());
    EXPECT_EQ(RateText(Variant::Null()), QString());
    EXPECT_EQ(RateText(Variant(0.0f)), QStringLiteral("0"));
    EXPECT_EQ(RateText(Variant(4.5f)), QStringLiteral("4.5"));
    QStringList names = AdditiveClassNames();
    EXPECT_EQ(names.size(), 25);
    QStringList sorted = names;
    // Sorts a copy without regard to case, so the comparison fails if any name in the original
    // list is out of place.
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(names, sorted);
    EXPECT_TRUE(RefusesLT5Text(QStringLiteral("-")));
    // Leading spaces do not hide a dash, but a dash further inside the text is allowed.
    EXPECT_TRUE(RefusesLT5Text(QStringLiteral("  -milk")));
    EXPECT_FALSE(RefusesLT5Text(QStringLiteral("milk - dried")));
}

} // namespace
} // namespace the_declaration_pane_offers_the_types_a_document_can_have_test
