// The allergen statements put each label name in the strongest list its
// attributes give (contains over may contain, unknown as found), lead with their
// phrase only when something is listed and drop "products" beside their own
// allergen when asked; the advisories list what applies and what is unknown.
#include "LabelDatabase.h"

using namespace LabelTest;

namespace {

// Each test gets its own database, a recipe whose shown attributes all start at No, and a label
// that a test binds itself. Tests change the recipe and the nutrient definitions after binding,
// and the label's statements follow without another setDoc; the exclude-products option is the
// exception.
class AllergenStatements : public ::testing::Test {
protected:
    // Joins the contains, may contain and unknown texts with bars, so one comparison also proves
    // that a name is missing from the other lists. "Contains Egg||" means Egg is contained and the
    // other two texts are empty.
    QString Statements()
    {
        return label.ContainsAllergenStatement(true) + QLatin1Char('|') + label.ContaminantsStatement(true) +
               QLatin1Char('|') + label.UnknownAllergens();
    }

    // Declaration order matters: the recipe is built from the database's session, and destruction
    // runs in reverse, so label and recipe go before the database closes.
    LabelDatabase db;
    Recipe recipe{db};
    LabelSpec label;
};

TEST_F(AllergenStatements, EachNameGoesToTheListItsCodesGive)
{
    label.setDoc(recipe.Doc());
    // Case 4 gives the names as the fixture spells them, with "Egg products" keeping its small p.
    label.setAllergenCase(4);
    // Egg and Egg products share one label name in the cases that say so.
    const struct {
        const char *what;
        // With one shared name the order of the two attributes counts. Yes then Unknown moves Egg
        // out of the contains list, while Unknown then Yes leaves it in both lists.
        bool shareName;
        float egg;
        float eggProducts;
        // The expected result of Statements(): "Contains Egg|May contain Egg products|" has one
        // name in each of the first two lists and nothing unknown.
        const char *statements;
    } cases[] = {
        {"yes", false, Presence::Yes, Presence::No, "Contains Egg||"},
        {"trace", false, Presence::Trace, Presence::No, "Contains Egg||"},
        {"maybe", false, Presence::Maybe, Presence::No, "|May contain Egg|"},
        {"same factory", false, Presence::SF, Presence::No, "|May contain Egg|"},
        {"same line", false, Presence::SL, Presence::No, "|May contain Egg|"},
        {"unknown", false, Presence::Unknown, Presence::No, "||Unknown status: Egg"},
        {"a number goes to no list", false, 12, Presence::No, "||"},
        {"another status goes to no list", false, -3, Presence::No, "||"},
        {"two names", false, Presence::Yes, Presence::Maybe, "Contains Egg|May contain Egg products|"},
        {"maybe then yes under one name", true, Presence::Maybe, Presence::Yes, "Contains Egg||"},
        {"yes then maybe under one name", true, Presence::Yes, Presence::Maybe, "Contains Egg||"},
        {"yes then unknown: unknown only", true, Presence::Yes, Presence::Unknown, "||Unknown status: Egg"},
        {"unknown then yes: both", true, Presence::Unknown, Presence::Yes, "Contains Egg||Unknown status: Egg"},
        {"unknown then maybe: unknown only", true, Presence::Unknown, Presence::Maybe, "||Unknown status: Egg"},
    };
    for (const auto &c : cases) {
        // Every row sets the label name and both codes again, so no row depends on what the one
        // before it left behind.
        db.Def(Id::EggProducts).LabelName = c.shareName ? QStringLiteral("Egg") : QStringLiteral("Egg products");
        recipe.Set({{Id::Egg, c.egg}, {Id::EggProducts, c.eggProducts}});
        EXPECT_EQ(Statements(), QString::fromUtf8(c.statements)) << c.what;
    }
}

// The lead phrases must go away with their lists. The recipe's attributes all start at No, so the
// bars alone remain.
TEST_F(AllergenStatements, NothingListedGivesThreeEmptyTexts)
{
    label.setDoc(recipe.Doc());
    EXPECT_EQ(Statements(), QStringLiteral("||"));
    // An allergen the database does not use reads unknown, and is not listed.
    db.Enable(Id::Milk, false);
    EXPECT_EQ(Statements(), QStringLiteral("||"));
    for (int32_t id : ShownAttributes())
        db.Show(id, false);
    // Milk is by now both disabled for the database and hidden, so even a Yes in the analysis is
    // not listed.
    recipe.Set(Id::Milk, Presence::Yes);
    EXPECT_EQ(Statements(), QStringLiteral("||"));
}

TEST_F(AllergenStatements, TheLeadPhraseTakesTheAllergenCaseWithTheNames)
{
    // Milk is set first, yet Egg leads the statement: the order of the names does not come from
    // the order of the writes.
    recipe.Set({{Id::Milk, Presence::Yes}, {Id::Egg, Presence::Yes}});
    label.setDoc(recipe.Doc());
    const struct {
        int32_t code;
        QString statement;
    } cases[] = {
        {1, QStringLiteral("CONTAINS EGG, MILK")},
        {2, QStringLiteral("Contains egg, milk")},
        {3, QStringLiteral("Contains Egg, Milk")},
    };
    // The case is applied when the statement is asked for, so one binding serves all three codes.
    // Code 1 capitalises the phrase too, and code 2 lowers the names but keeps the capital of
    // "Contains".
    for (const auto &c : cases) {
        label.setAllergenCase(c.code);
        EXPECT_EQ(label.ContainsAllergenStatement(false), c.statement) << c.code;
    }
}

TEST_F(AllergenStatements, TheMayContainPhraseIsTheStoredOneOrMayContain)
{
    // Two different codes, Maybe and SF, end up in the same list under one phrase.
    recipe.Set({{Id::Peanuts, Presence::Maybe}, {Id::Milk, Presence::SF}});
    label.setDoc(recipe.Doc());
    label.setAllergenCase(4);
    // An empty phrase falls back to "May contain" instead of leaving the names without a lead.
    label.setContaminantsStatementPhrase(QString());
    EXPECT_EQ(label.ContaminantsStatement(false), QStringLiteral("May contain Milk, Peanuts"));
    // The blanks around the stored phrase are dropped, leaving a single one before the first name.
    label.setContaminantsStatementPhrase(QStringLiteral("  Made alongside  "));
    EXPECT_EQ(label.ContaminantsStatement(false), QStringLiteral("Made alongside Milk, Peanuts"));
}

TEST_F(AllergenStatements, ProductsBesideTheirAllergenGoOnlyAfterTheOptionIsBoundAgain)
{
    // The plural shows that "Egg products" is matched to its allergen even though the label name
    // is "Eggs" and not "Egg".
    db.Def(Id::Egg).LabelName = QStringLiteral("Eggs");
    recipe.Set({{Id::Egg, Presence::Yes}, {Id::EggProducts, Presence::Yes}, {Id::Peanuts, Presence::Yes},
                {Id::PeanutProducts, Presence::Yes}, {Id::Milk, Presence::Yes}});
    label.setDoc(recipe.Doc());
    label.setAllergenCase(4);
    // Written and bound first, so the copy of the option starts from a known false, whatever the
    // row held.
    label.setIsExcludeAllergenProductStatements(false);
    label.setDoc(recipe.Doc());
    const QString all = QStringLiteral("Contains Eggs, Egg products, Milk, Peanuts, Peanut products");
    EXPECT_EQ(label.ContainsAllergenStatement(true), all);
    label.setIsExcludeAllergenProductStatements(true);
    EXPECT_EQ(label.ContainsAllergenStatement(true), all) << "the option waits for the next binding";
    label.setDoc(recipe.Doc());
    EXPECT_EQ(label.ContainsAllergenStatement(true), QStringLiteral("Contains Eggs, Milk, Peanuts"));

    // Only a name of the same list makes a product statement redundant, and an
    // empty name none.
    recipe.Set(Id::Egg, Presence::Maybe);
    // With Egg at Maybe, "Eggs" belongs to the may contain list, so nothing in the contains list
    // covers "Egg products" any more and it stays.
    EXPECT_EQ(label.ContainsAllergenStatement(true), QStringLiteral("Contains Egg products, Milk, Peanuts"));
    db.Def(Id::Peanuts).LabelName = QString();
    db.Def(Id::PeanutProducts).LabelName = QStringLiteral(" products");
    // The empty name keeps its place between two commas, and " products" keeps its leading blank,
    // which gives two blanks before it. Neither one removes the other.
    EXPECT_EQ(label.ContainsAllergenStatement(true), QStringLiteral("Contains Egg products, Milk, ,  products"));
}

class Advisories : public ::testing::Test {
protected:
    LabelDatabase db;
    Recipe recipe{db};
    LabelSpec label;
};

// Yes gives the advisory's statement and No gives nothing. For bee pollen each other value tried
// here, Unknown, Maybe and the number 3, puts its name in the unknown text. Royal jelly is an
// allergen attribute too, and its Unknown is not named here.
TEST_F(Advisories, StatementsThatApplyAndTheNamesOfUnknownStatus)
{
    label.setDoc(recipe.Doc());
    label.setAdvisoryCase(4);
    const QString jelly = QStringLiteral("This product contains royal jelly.");
    const QString pollen = QStringLiteral("This product contains bee pollen.");
    // The fixture sets a statement for bee pollen but no name, so the capitals are not the
    // fixture's spelling.
    const QString unknownPollen = QStringLiteral("Unknown warning/advisory status for: BEE POLLEN.");
    const struct {
        const char *what;
        float jelly;
        float pollen;
        QString statements;
        QString unknown;
    } cases[] = {
        {"none applies", Presence::No, Presence::No, QString(), QString()},
        {"both apply", Presence::Yes, Presence::Yes, jelly + QLatin1Char(' ') + pollen, QString()},
        {"an unknown advisory is named", Presence::No, Presence::Unknown, QString(), unknownPollen},
        {"so is one of another status", Presence::Yes, Presence::Maybe, jelly, unknownPollen},
        {"and one with a number", Presence::No, 3, QString(), unknownPollen},
        {"an advisory that is an allergen is not named", Presence::Unknown, Presence::No, QString(), QString()},
    };
    for (const auto &c : cases) {
        recipe.Set({{Id::RoyalJelly, c.jelly}, {Id::BeePollen, c.pollen}});
        EXPECT_EQ(label.WarningsAndAdvisoriesStatement(), c.statements) << c.what;
        EXPECT_EQ(label.UnknownWarningAndAdvisoriesStatement(), c.unknown) << c.what;
    }
}

// Hiding and disabling are two separate ways to leave an advisory out, so each is tried on an
// attribute that would otherwise give a text: jelly its statement, pollen its name as unknown.
TEST_F(Advisories, OnlyShownAdvisoriesTheDatabaseUsesAreRead)
{
    recipe.Set({{Id::RoyalJelly, Presence::Yes}, {Id::BeePollen, Presence::Unknown}});
    label.setDoc(recipe.Doc());
    db.Show(Id::RoyalJelly, false);
    db.Enable(Id::BeePollen, false);
    EXPECT_EQ(label.WarningsAndAdvisoriesStatement(), QString());
    EXPECT_EQ(label.UnknownWarningAndAdvisoriesStatement(), QString());
}

TEST_F(Advisories, OneStatementTextIsGivenOnce)
{
    // Two attributes now carry the same text. Both apply, so the repeat is recognised by the text
    // and not by the id.
    db.Def(Id::BeePollen).LabelStatement = db.Def(Id::RoyalJelly).LabelStatement;
    recipe.Set({{Id::RoyalJelly, Presence::Yes}, {Id::BeePollen, Presence::Yes}});
    label.setDoc(recipe.Doc());
    EXPECT_EQ(label.WarningsAndAdvisoriesStatement(), QStringLiteral("This product contains royal jelly."));
}

TEST_F(Advisories, OnlyCaseOneChangesTheText)
{
    recipe.Set({{Id::RoyalJelly, Presence::Yes}, {Id::BeePollen, Presence::Unknown}});
    label.setDoc(recipe.Doc());
    // Unlike the allergen case, where code 2 lowers the names, codes 0, 2 and 3 leave both
    // advisory texts as they are.
    const struct {
        int32_t code;
        QString statements;
        QString unknown;
    } cases[] = {
        {1, QStringLiteral("THIS PRODUCT CONTAINS ROYAL JELLY."),
         QStringLiteral("UNKNOWN WARNING/ADVISORY STATUS FOR: BEE POLLEN.")},
        {0, QStringLiteral("This product contains royal jelly."),
         QStringLiteral("Unknown warning/advisory status for: BEE POLLEN.")},
        {2, QStringLiteral("This product contains royal jelly."),
         QStringLiteral("Unknown warning/advisory status for: BEE POLLEN.")},
        {3, QStringLiteral("This product contains royal jelly."),
         QStringLiteral("Unknown warning/advisory status for: BEE POLLEN.")},
    };
    for (const auto &c : cases) {
        label.setAdvisoryCase(c.code);
        EXPECT_EQ(label.WarningsAndAdvisoriesStatement(), c.statements) << c.code;
        EXPECT_EQ(label.UnknownWarningAndAdvisoriesStatement(), c.unknown) << c.code;
    }
}

} // namespace
