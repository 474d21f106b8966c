// The 8,789 names of a published food table searched by the pass, compared row
// for row with a plain scan written straight from the search rules and the
// order inside a tier: the pass keeps the names folded and masked for speed,
// and must still list exactly what the plain rules list.
#include "FoodSearchFakes.h"
#include "UsdaFoodNames.h"

#include "TestSupport.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace real_food_names_search_as_the_plain_rules_say_test {

using FoodSearchFakes::HitList;

const Publics::FoodNameArrays &RealNames()
{
    // Read once, on the first call; the tests share the one list.
    static const Publics::FoodNameArrays names =
        UsdaFoodNames::Read(TestSupport::FixturesDir() + QStringLiteral("/usda-sr28/FOOD_DES.txt"));
    return names;
}

// ---- The plain scan: one name at a time, Qt's case-insensitive search.

bool IsSeparator(QChar c) { return QStringLiteral("-,(){};:. '\"[/\\<>").contains(c); }

// A term counts where it begins a word, that is, right behind a separator. The term must come in
// lower case for the synonyms to be recognised; the search itself ignores case.
bool PlainTermPasses(const QString &name, QString term)
{
    // A leading "*" drops the word-start rule, so "*berry" is found inside "Strawberry". A lone
    // "*" leaves an empty text, which every name contains.
    if (term.startsWith(QLatin1Char('*')))
        return name.contains(term.mid(1), Qt::CaseInsensitive);
    // The comma in front gives a term at the start of the name a separator before it. The one
    // behind lets "raw," match a name that ends in "raw".
    const QString text = QLatin1Char(',') + name + QLatin1Char(',');
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Goes on past places inside a word: in "licorice, rice" the first "rice" has an "o"
        // before it and the second a blank. Starting at 1 keeps at - 1 inside the text.
        for (qsizetype at = text.indexOf(term, 1, Qt::CaseInsensitive); at >= 1;
             at = text.indexOf(term, at + 1, Qt::CaseInsensitive))
            if (IsSeparator(text.at(at - 1)))
                return true;
        // A synonym is tried only after the typed word has failed, and only when that word is
        // complete. It is not replaced a second time, since two attempts are all there are.
        if (term == QLatin1String("aubergine"))
            term = QStringLiteral("eggplant");
        else if (term == QLatin1String("cherries"))
            term = QStringLiteral("cherry");
        else if (term == QLatin1String("hamburger"))
            term = QStringLiteral("burger");
        else
            return false;
    }
    return false;
}

// The best tier that one of the terms earns. For "rice", "Rice, brown" is 1, "Rice flour" is 2,
// "Snacks, rice, plain" is 2 and "Pudding, rice flour" is 3.
int PlainTier(const QString &name, const QStringList &terms)
{
    if (name.compare(terms.first(), Qt::CaseInsensitive) == 0 ||
        (name + QLatin1Char(',')).compare(terms.first(), Qt::CaseInsensitive) == 0)
        return 1;
    int tier = 3;
    for (const QString &term : terms) {
        // The first occurrence counts, even inside a word. A name taken through a synonym does not
        // hold the typed term, so this is -1 and the term gives 3, or 2 if it ends in a comma.
        const qsizetype at = name.indexOf(term, 0, Qt::CaseInsensitive);
        const bool comma = term.endsWith(QLatin1Char(',')) ||
                           (at >= 0 && at + term.size() < name.size() && name.at(at + term.size()) == QLatin1Char(','));
        tier = std::min(tier, at == 0 ? (comma ? 1 : 2) : (comma ? 2 : 3));
    }
    return tier;
}

// Inside a tier: 0 for a name that begins with the typed text, commas and
// blanks alike; 1 when the typed words begin comma parts in their order; 2 else.
QString OneSeparator(QString text)
{
    static const QRegularExpression run(QStringLiteral("[, ]+"));
    return text.replace(run, QStringLiteral(","));
}

// Gives the order inside a tier. For "beef raw", "Beef, raw, lean" is 0, "Beef, ground, raw" is 1
// and "Raw beef" is 2.
int PlainLead(const QString &name, const QStringList &terms)
{
    const QString typed = OneSeparator(terms.join(QLatin1Char(' ')));
    if (OneSeparator(name + QLatin1Char(',')).startsWith(typed, Qt::CaseInsensitive))
        return 0;
    QStringList words;
    for (const QString &term : terms)
        for (const QString &word : term.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!word.trimmed().isEmpty())
                words << word.trimmed();
    const QStringList parts = name.split(QLatin1Char(','));
    qsizetype part = 0;
    for (const QString &word : words) {
        // The search for the next word goes on from where the last one was found and never back,
        // so words typed in another order than the parts give 2.
        while (part < parts.size() && !parts.at(part).trimmed().startsWith(word, Qt::CaseInsensitive))
            ++part;
        if (part == parts.size())
            return 2;
        // Moves past the part just used, so that two words cannot both be met by one part.
        ++part;
    }
    return words.isEmpty() ? 2 : 1;
}

std::vector<int32_t> PlainRows(const Publics::FoodNameArrays &arrays, const QString &filter, bool showAll)
{
    QStringList terms;
    QString qualifier;
    FoodSearch::SplitSearchTerms(filter.toLower(), terms, qualifier);
    bool prefix = false;
    // A leading "-" asks for names that begin with the first term. It is taken off before
    // matching, or it would be searched for as part of the word.
    if (!terms.isEmpty() && terms.first().startsWith(QLatin1Char('-'))) {
        terms.first().remove(0, 1);
        prefix = true;
    }
    std::vector<int32_t> tiers[3];
    for (int32_t i = 1; i < arrays.names.size(); ++i) {
        const QString &name = arrays.names.at(i);
        // With no terms every name is listed in table order, those beginning with "." after all
        // the others.
        if (terms.isEmpty()) {
            tiers[name.startsWith(QLatin1Char('.')) ? 1 : 0].push_back(i);
            continue;
        }
        bool taken = true;
        for (const QString &term : terms)
            taken = taken && PlainTermPasses(name, term);
        if (taken && prefix)
            taken = (name + QLatin1Char(',')).startsWith(terms.first(), Qt::CaseInsensitive);
        if (taken)
            tiers[PlainTier(name, terms) - 1].push_back(i);
    }
    // The sort is stable, so names with the same lead keep their table order.
    if (!terms.isEmpty())
        for (auto &tier : tiers)
            std::stable_sort(tier.begin(), tier.end(), [&](int32_t a, int32_t b) {
                return PlainLead(arrays.names.at(a), terms) < PlainLead(arrays.names.at(b), terms);
            });
    // The list opens with a row of -1 that is no position, and this row counts towards the 50
    // below.
    std::vector<int32_t> rows{-1};
    for (const auto &tier : tiers) {
        // Tested before a tier and not inside it, so a tier is never cut short. With 49 names
        // listed the count is 50 and the next tier is left out; with 48 it is added whole.
        if (!showAll && rows.size() >= 50)
            break;
        for (bool dots : {false, true})
            for (int32_t position : tier)
                if (arrays.names.at(position).startsWith(QLatin1Char('.')) == dots)
                    rows.push_back(position);
    }
    return rows;
}

// The size is one more than the number of names, because entry 0 is not a name.
TEST(RealFoodNames, AreReadWhole)
{
    const auto &names = RealNames();
    ASSERT_EQ(names.names.size(), 8790);
    EXPECT_EQ(names.names.at(1), QStringLiteral("Butter, salted"));
    EXPECT_EQ(names.names.last(), QStringLiteral("Turtle, green, raw"));
}

TEST(RealFoodNames, RowsEqualThePlainScan)
{
    const auto &names = RealNames();
    ASSERT_EQ(names.names.size(), 8790);
    const char *filters[] = {
        "", "r", "ri", "ric", "rice", "rice,", "rice brown", "-rice brown", "-rice", "rice, white", "milk, skim",
        "m", "mi", "mil", "milk", "milk,", "chees", "cheese, ched", "beef, ground", "*berry", "*", "aubergine",
        "cherries", "hamburger", "eggplant", "ice~cream", "x; apple", "apple /usda", "(", "(includes", "raw",
        "babyfood", "c", "s", "chicken broiler", "w/", "100%", "fast foods, burger", "turtle", "green raw",
        "apples, raw,", "-", "- ", "o", "pie", "juice, orange", "soup", "\"", "[", "?", "#", "oil, olive", "z",
        "CHICKEN", "Crème", "nuts, almonds", "tomatoes, red, ripe", "1", "2%", "fl oz", "b", "be", "bee",
        "beef", "beef,", "beef, c", "y", "yo", "yog", "yogurt", "yogurt, g", "w", "wh", "whe", "whea", "wheat",
    };
    for (const char *f : filters)
        for (bool showAll : {false, true}) {
            const QString filter = QString::fromUtf8(f);
            HitList hits(names);
            FoodSearch::RankedSearchOptions options;
            options.showAll = showAll;
            // Starts true, so the search has to clear it itself.
            bool interrupted = true;
            FoodSearch::SearchAndRank(names, filter, options, hits, interrupted);
            EXPECT_FALSE(interrupted);
            EXPECT_EQ(hits.rows, PlainRows(names, filter, showAll)) << "'" << f << "'" << (showAll ? " all" : "");
        }
}

// Letter by letter, with words added, letters taken back and synonyms that
// only count once the whole word is typed: each keystroke lists what the plain
// rules list for its text.
TEST(RealFoodNames, TypingLetterByLetterListsWhatThePlainScanLists)
{
    const auto &names = RealNames();
    ASSERT_EQ(names.names.size(), 8790);
    const char *typed[] = {"chicken, broiler breast", "auberginex", "cherries raw", "-rice brown",
                           "*berr", "milk, skim", "ice~cream, van", "beef; pork, gr", "hamburger"};
    std::vector<QString> keystrokes;
    for (const char *t : typed) {
        const QString text = QString::fromUtf8(t);
        // "auberginex" shows why whole words matter: at nine letters the synonym counts, at ten it
        // does not, and when the "x" is taken back it counts again.
        for (qsizetype length = 1; length <= text.size(); ++length)
            keystrokes.push_back(text.left(length));
        // Letters are taken back down to half the text, for "hamburger" from eight letters to
        // four.
        for (qsizetype length = text.size() - 1; length >= text.size() / 2; --length)
            keystrokes.push_back(text.left(length));
    }
    FoodSearch::SearchScope scope;
    scope.excludeDocId = -1;
    // The name list stays the same object from one keystroke to the next while the hit list is
    // new, so rows left from a former text would show as a difference.
    for (const QString &filter : keystrokes) {
        HitList hits(names);
        FoodSearch::RankedSearchOptions options;
        options.showAll = true;
        bool interrupted = true;
        FoodSearch::SearchAndRank(names, filter, options, hits, interrupted);
        EXPECT_EQ(hits.rows, PlainRows(names, filter, true)) << "'" << filter.toStdString() << "'";
    }
}

} // namespace real_food_names_search_as_the_plain_rules_say_test
