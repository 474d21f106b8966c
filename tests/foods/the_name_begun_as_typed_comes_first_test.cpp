// Inside each rank tier the food whose name the user typed comes first: a name
// that begins with the typed text (commas and blanks alike, case ignored), then
// names whose comma parts begin with the typed words in the typed order, then
// the rest in the list's own order. The real names of a published food table,
// as the file spells them and as a database imported from it holds them.
#include "FoodSearchFakes.h"
#include "UsdaFoodNames.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace the_name_begun_as_typed_comes_first_test {

using FoodSearchFakes::HitList;
using FoodSearchFakes::Names;

const Publics::FoodNameArrays &FileNames()
{
    static const Publics::FoodNameArrays names =
        UsdaFoodNames::Read(TestSupport::FixturesDir() + QStringLiteral("/usda-sr28/FOOD_DES.txt"));
    return names;
}

// The names as the import stores them ("Milk,lowfat,fluid,1% milkfat,with
// added vitamin a and vitamin d"), listed by name as a database's documents are.
const Publics::FoodNameArrays &ImportedNames()
{
    static const Publics::FoodNameArrays names = [] {
        QStringList stored;
        for (qsizetype i = 1; i < FileNames().names.size(); ++i) {
            const QString name = FileNames().names.at(i);
            QString joined = name;
            joined.replace(QStringLiteral(", "), QStringLiteral(","));
            stored << joined.left(1).toUpper() + joined.mid(1).toLower();
        }
        stored.sort(Qt::CaseInsensitive);
        return Names(stored);
    }();
    return names;
}

// The names of the rows the pass writes, as the list shows them, best first.
QStringList Listed(const Publics::FoodNameArrays &arrays, const QString &filter)
{
    HitList hits(arrays);
    bool interrupted = true;
    FoodSearch::SearchAndRank(arrays, filter, {}, hits, interrupted);
    EXPECT_FALSE(interrupted);
    QStringList names;
    for (size_t row = 1; row < hits.rows.size(); ++row)
        names << arrays.names.value(hits.rows[row]);
    return names;
}

TEST(TheNameBegunAsTyped, TheMilkTypedIsTheFirstHit)
{
    ASSERT_EQ(FileNames().names.size(), 8790);
    const QStringList imported =
        Listed(ImportedNames(), QStringLiteral("milk,lowfat,fluid,1% milkfat,with added vitamin a"));
    EXPECT_EQ(imported, QStringList({QStringLiteral("Milk,lowfat,fluid,1% milkfat,with added vitamin a and vitamin d"),
                                     QStringLiteral("Milk,lowfat,fluid,1% milkfat,with added nonfat milk solids,"
                                                    "vitamin a and vitamin d")}));
    // The file's own spelling, typed with blanks after the commas or without.
    for (const char *typed : {"milk, lowfat, fluid, 1% milkfat, with added vitamin a",
                              "Milk, lowfat, fluid, 1% milkfat, with added vitamin A"}) {
        const QStringList listed = Listed(FileNames(), QString::fromUtf8(typed));
        ASSERT_FALSE(listed.isEmpty()) << typed;
        EXPECT_EQ(listed.first(), QStringLiteral("Milk, lowfat, fluid, 1% milkfat, with added vitamin A and vitamin D"))
            << typed;
    }
}

TEST(TheNameBegunAsTyped, TheHensEggsComeBeforeTheOtherBirds)
{
    const QStringList expectedLead = {
        QStringLiteral("Egg,whole,raw,fresh"), QStringLiteral("Egg,whole,raw,frozen,pasteurized"),
        QStringLiteral("Egg,whole,raw,frozen,salted,pasteurized")};
    const QStringList imported = Listed(ImportedNames(), QStringLiteral("egg whole raw"));
    ASSERT_GE(imported.size(), 7);
    EXPECT_EQ(imported.mid(0, 3), expectedLead);
    // The other birds' eggs have the words at the start of comma parts, in order.
    EXPECT_EQ(imported.mid(3, 4),
              QStringList({QStringLiteral("Egg,duck,whole,fresh,raw"), QStringLiteral("Egg,goose,whole,fresh,raw"),
                           QStringLiteral("Egg,quail,whole,fresh,raw"), QStringLiteral("Egg,turkey,whole,fresh,raw")}));
    const QStringList file = Listed(FileNames(), QStringLiteral("egg whole raw"));
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(file.first(), QStringLiteral("Egg, whole, raw, fresh"));
}

// Made-up lists, each in its list order, and the order the pass lists them in.
TEST(TheNameBegunAsTyped, OrderInsideATier)
{
    struct Case {
        const char *filter;
        QStringList names;
        QStringList listed;
    };
    const std::vector<Case> cases = {
        // Commas and blanks alike, case ignored, a run of them as one.
        {"egg whole", {"Egg,duck,whole", "Egg, whole", "EGG,  WHOLE,RAW"},
         {"Egg, whole", "EGG,  WHOLE,RAW", "Egg,duck,whole"}},
        // A typed blank still asks for a break in the name there.
        {"bread wh", {"Breads wheat", "Bread wholemeal"}, {"Bread wholemeal", "Breads wheat"}},
        // Words that begin comma parts in the typed order, before those in another.
        {"raw egg", {"Egg,raw", "Raw,fresh,egg", "Raw,egg,dried"}, {"Raw,egg,dried", "Raw,fresh,egg", "Egg,raw"}},
        // A phrase is one word.
        {"ice~cream van", {"Ice cream,soft serve,with vanilla", "Ice cream,chocolate,vanilla", "Ice cream,vanilla"},
         {"Ice cream,vanilla", "Ice cream,chocolate,vanilla", "Ice cream,soft serve,with vanilla"}},
        // The tiers themselves are kept: a name begun as typed in a weaker tier
        // stays below the better tier.
        {"rice white", {"Rice white bread", "Rice,brown,white", "Wild rice,white"},
         {"Rice,brown,white", "Rice white bread", "Wild rice,white"}},
        // The first-word prefix test's "-" is not part of what was typed.
        {"-rice wh", {"Rice,brown,white", "Rice,white"}, {"Rice,white", "Rice,brown,white"}},
    };
    for (const Case &c : cases) {
        QStringList names;
        for (const QString &name : c.names)
            names << name;
        EXPECT_EQ(Listed(Names(names), QString::fromUtf8(c.filter)), c.listed) << c.filter;
    }
}

} // namespace the_name_begun_as_typed_comes_first_test
