// The keyword listing over the real names of a published food table, grown to
// tens of thousands and mixed with names of other letters: its passes test only
// the names a word of the text can begin, and its folding, term index and
// choices take short cuts for plain text, so each is compared with a plain scan
// of every name, and every listing, row for row, with the list the plain passes
// fill; a list keeps the terms of its first listing when the names load again.
#include "KeywordListingFakes.h"
#include "UsdaFoodNames.h"

#include "TestSupport.h"
#include "common/WordForms.h"
#include "foods/FoldedText.h"
#include "foods/KeywordChoices.h"
#include "foods/PreparedNames.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <random>

namespace real_food_names_list_by_keywords_as_the_plain_passes_say_test {

using KeywordListingFakes::ListedRows;

// The real names, names joined from their terms, and names the short cuts
// must not miss: other letters, the Kelvin sign that folds to "k", digits,
// wildcard characters typed into names, "." and ":" names and empty terms.
const Publics::FoodNameArrays &BigList()
{
    // Built once, on the first call, and handed out by reference, so the tests that call this work
    // on one and the same list object.
    static const Publics::FoodNameArrays arrays = [] {
        QStringList names =
            UsdaFoodNames::Read(TestSupport::FixturesDir() + QStringLiteral("/usda-sr28/FOOD_DES.txt")).names;
        // Entry 0 is no food name, and the scans below start at position 1 for that reason. Left
        // in, it could be drawn as a source for the joined names.
        names.removeFirst();
        const QStringList real = names;
        // A fixed seed gives the same names on every run. The generator's raw values are reduced
        // with % because the standard fixes the output of mt19937 but not that of its
        // distributions, which would make the list differ between libraries.
        std::mt19937 random(54);
        for (int n = 0; n < 12000; ++n) {
            QString name = real.at(qsizetype(random() % real.size())).section(QLatin1Char(','), 0, 0);
            // One to three terms are added to the first term, so a joined name has at least two
            // terms.
            for (int more = int(random() % 3) + 1; more > 0; --more) {
                const QStringList terms = real.at(qsizetype(random() % real.size())).split(QLatin1Char(','));
                // Trimming puts the term directly behind its comma, which is where PlainAfter
                // looks. The published names have a blank there, as in "Butter, salted", so the
                // list holds both forms.
                name += QLatin1Char(',') + terms.at(qsizetype(random() % terms.size())).trimmed();
            }
            names << name;
        }
        // Several of these differ in one point only. "Beef,,raw" has an empty term where "Beef
        // raw" has a blank, and a word after a blank counts in the prefix-and-words pass but not
        // in the later-term pass. "beef" has no comma, so it is an exact name but never a first
        // term followed by one.
        names << QStringLiteral("Crème fraîche,Light") << QStringLiteral("CRÈME,brûlée") << QStringLiteral("Äpfel,roh")
              << QStringLiteral("ÄPFEL,gebacken") << QStringLiteral("Σαλάτα,ΧΩΡΙΆΤΙΚΗ") << QStringLiteral("\u212Aale,raw")
              << QStringLiteral("Kale,\u212Aale,boiled") << QStringLiteral("Beef,3% fat") << QStringLiteral("Beef,12% fat")
              << QStringLiteral("Beef?,odd") << QStringLiteral("Beef#1,odd") << QStringLiteral(".Beef,hidden")
              << QStringLiteral(":Beef,heading") << QStringLiteral(";Beef,remark") << QStringLiteral("Beef,,raw")
              << QStringLiteral("Beef raw") << QStringLiteral("beef") << QStringLiteral("Rice,white,,") << QString();
        return FoodSearchFakes::Names(names);
    }();
    return arrays;
}

// ---- The plain passes: every name folded and tested where it stands.

bool UnitMatches(QChar pattern, QChar c)
{
    // Wildcards work on the typed side only: a "?" standing in a name is matched by a typed "?"
    // and by no other character.
    if (pattern == u'?')
        return true;
    // Only the digits 0 to 9 count, not the digits of other scripts.
    if (pattern == u'#')
        return c >= u'0' && c <= u'9';
    return pattern == c;
}

// Tests whether the text stands in the name from the given position on, unit by unit. An empty
// text fits at any position up to the end, so callers that must not take every name check for it
// first.
bool PlainAt(const QString &name, qsizetype at, const QString &text)
{
    // Keeps name.at() below inside the name; a text that ends exactly with the name still fits.
    if (at + text.size() > name.size())
        return false;
    for (qsizetype k = 0; k < text.size(); ++k)
        if (!UnitMatches(text.at(k), name.at(at + k)))
            return false;
    return true;
}

// Looks for the text right behind a comma, or behind a blank too when asked. In "beef,raw" the
// text "raw" is found at 5 because a comma stands at 4. The start of the name is never tried, and
// neither is the place behind a comma that ends the name.
bool PlainAfter(const QString &name, const QString &text, bool afterBlankToo)
{
    for (qsizetype i = 1; i < name.size(); ++i)
        if ((name.at(i - 1) == u',' || (afterBlankToo && name.at(i - 1) == u' ')) && PlainAt(name, i, text))
            return true;
    return false;
}

// Expects both name and text folded already and the text not empty, which PlainNames sees to.
bool PlainTakes(const QString &name, const QString &t, int32_t mode)
{
    switch (mode) {
    // Equal length is tested apart from the characters, so a text with wildcards can be an exact
    // name as well: "b?ef" takes "beef".
    case FoodSearch::MatchExactName: return name.size() == t.size() && PlainAt(name, 0, t);
    // The added comma makes the text a whole term: "beef" takes "beef,raw" but neither "beefalo"
    // nor the bare name "beef".
    case FoodSearch::MatchFirstTerm: return PlainAt(name, 0, t.endsWith(u',') ? t : t + u',');
    case FoodSearch::MatchNamePrefix: return PlainAt(name, 0, t);
    case FoodSearch::MatchLaterTerm: return PlainAfter(name, t, false);
    // Near misses: one edit is allowed for every three characters typed. "chiken" has six, so two
    // are allowed, and "chicken" is one away. With fewer than three characters nothing is allowed,
    // and since an equal first term is refused, such a text takes no name. The first two
    // characters must fit, and the lengths are compared before the costlier edit distance.
    default: {
        const qsizetype allowed = t.size() / 3;
        const QString first = name.section(u',', 0, 0);
        return PlainAt(name, 0, t.left(2)) && std::abs(first.size() - t.size()) <= allowed && first != t &&
               GlobalX::EditDistance(first, t) <= allowed;
    }
    }
}

// Input is asked after every 400th name.
template <typename Takes>
void PlainScan(const QStringList &names, Takes &&takes, std::vector<int32_t> &hits, const FoodSearch::InputPoll &poll,
               bool &interrupted)
{
    interrupted = false;
    for (int32_t p = 1; p < int32_t(names.size()); ++p) {
        if (takes(FoodSearch::Folded::Fold(names.at(p))))
            hits.push_back(p);
        // The name at the polled position has been tested already, so a stop at the first poll
        // keeps the hits among names 1 to 400. The remainder is tested first, so the poll is
        // called at multiples of 400 only and the calls can be counted.
        if (p % 400 == 0 && poll && poll()) {
            interrupted = true;
            return;
        }
    }
}

// Runs one pass in the given mode. An underscore typed in place of a blank is turned into one
// before folding, on a copy because replace changes the string it is called on. Hits are appended,
// so earlier passes' hits stay in front.
void PlainNames(const QString &text, int32_t mode, const QStringList &names, std::vector<int32_t> &hits,
                const FoodSearch::InputPoll &poll, bool &interrupted)
{
    // Cleared here as well as in PlainScan, which is not reached for an empty text.
    interrupted = false;
    const QString t = FoodSearch::Folded::Fold(QString(text).replace(u'_', u' '));
    // An empty text would fit the start of every name. It takes none instead, and the poll is not
    // asked.
    if (!t.isEmpty())
        PlainScan(names, [&](const QString &name) { return PlainTakes(name, t, mode); }, hits, poll, interrupted);
}

// Takes names that begin with the base and hold every word behind a comma or blank, in whatever
// order the words stand. The words are looked for separately, so two of them may be met at the
// same place. An empty base is not turned away here: it fits every name.
void PlainPrefixAndWords(const QString &base, const QString &words, const QStringList &names,
                         std::vector<int32_t> &hits, const FoodSearch::InputPoll &poll, bool &interrupted)
{
    interrupted = false;
    const QString prefix = FoodSearch::Folded::Fold(QString(base).replace(u'_', u' '));
    // Splitting an empty string gives one empty word, not none, and that word would refuse names
    // without a comma or blank.
    const QStringList list = words.isEmpty() ? QStringList() : FoodSearch::Folded::Fold(words).split(u' ');
    PlainScan(
        names,
        [&](const QString &name) {
            if (!PlainAt(name, 0, prefix))
                return false;
            for (const QString &word : list)
                if (!PlainAfter(name, word, true))
                    return false;
            return true;
        },
        hits, poll, interrupted);
}

// The cascade of passes a filter runs, over the plain passes.
std::vector<int32_t> PlainListingHits(const QString &filter, const FoodSearch::KeywordTermIndex &index)
{
    using namespace FoodSearch;
    const QStringList &names = BigList().names;
    // An empty poll, so the passes below run through the whole list.
    const InputPoll none;
    bool stop = false;
    const QString text = PrepareKeywordText(filter);
    std::vector<int32_t> hits;
    // The text as typed comes first. If it is the exact name of a food, nothing else is looked
    // for.
    PlainNames(text, MatchExactName, names, hits, none, stop);
    if (!hits.empty())
        return hits;
    QString base, rest;
    SplitAtLastComma(text, base, rest);
    QStringList words;
    // Each word is replaced by its singular where the index knows one, so the index must hold its
    // terms before this runs. A word made of nothing but commas becomes an empty entry.
    if (!rest.isEmpty())
        for (const QString &word : rest.split(u' '))
            words << index.SingularOf(QString(word).remove(u',').trimmed());
    const QString joined = QString(words.join(u' ')).replace(u'_', u' ');
    // Text with a part before its last comma goes its own way: the base opens the name and the
    // rest are words. The singular and near-miss passes further down are not run for it.
    if (!base.isEmpty()) {
        if (rest.isEmpty())
            PlainNames(base, MatchExactName, names, hits, none, stop);
        if (hits.empty())
            PlainPrefixAndWords(base, words.join(u' '), names, hits, none, stop);
        return hits;
    }
    if (words.isEmpty())
        return hits;
    // The exact pass runs again because the words may have changed: "apples" typed is searched as
    // "apple" once the index knows that singular.
    PlainNames(joined, MatchExactName, names, hits, none, stop);
    if (!hits.empty())
        return hits;
    // The hits of the four passes are appended without removing repeats, so a name can be listed
    // more than once. For "beef", the name "beef,raw" is taken by its first term and again as a
    // prefix. The order of the modes is the order of the rows.
    if (words.size() == 1) {
        for (int32_t mode : {MatchFirstTerm, MatchNearMiss, MatchNamePrefix, MatchLaterTerm})
            PlainNames(joined, mode, names, hits, none, stop);
        return hits;
    }
    for (int32_t mode : {MatchFirstTerm, MatchNearMiss, MatchNamePrefix})
        PlainNames(joined, mode, names, hits, none, stop);
    // Empty entries among the words leave runs of blanks, which would split into empty words. The
    // replacement repeats until no pair is left, since one round turns four blanks into two.
    QString collapsed = joined;
    while (collapsed.contains(QLatin1String("  ")))
        collapsed.replace(QLatin1String("  "), QLatin1String(" "));
    const QStringList each = collapsed.trimmed().split(u' ');
    // Each word in turn opens the name while the others follow in any order, starting with the
    // last. "raw beef fat" tries "fat" with "raw beef", then "beef" with "raw fat", then "raw"
    // with "beef fat".
    for (qsizetype w = each.size() - 1; w >= 0; --w) {
        QStringList others = each;
        others.removeAt(w);
        QString rest2 = others.join(u' ');
        while (rest2.contains(QLatin1String("  ")))
            rest2.replace(QLatin1String("  "), QLatin1String(" "));
        PlainPrefixAndWords(each.at(w), rest2.trimmed(), names, hits, none, stop);
    }
    // The last word alone, as a first term, closes the list. Splitting gives at least one entry,
    // so last() has something to return.
    PlainNames(each.last(), MatchFirstTerm, names, hits, none, stop);
    return hits;
}

// The texts are chosen to reach different branches: plurals, misspellings, one or two letters
// where no near miss is allowed, trailing and doubled commas, underscores, other letters and
// wildcards. "1#%" fits "12% fat" but not "3% fat".
const QStringList typedWords = {
    QStringLiteral("beef"),       QStringLiteral("Beef"),         QStringLiteral("rice"),
    QStringLiteral("milk"),       QStringLiteral("apples"),       QStringLiteral("chiken"),
    QStringLiteral("raw"),        QStringLiteral("b"),            QStringLiteral("be"),
    QStringLiteral("cheese,ched"), QStringLiteral("beef,"),       QStringLiteral("beef,ground"),
    QStringLiteral("beef, raw lean"), QStringLiteral("chicken breast"), QStringLiteral("raw beef fat"),
    QStringLiteral("b?ef"),       QStringLiteral("?eef"),         QStringLiteral("#"),
    QStringLiteral("beef,1#%"),   QStringLiteral("crème"),        QStringLiteral("CRÈME"),
    QStringLiteral("äpfel"),      QStringLiteral("σαλάτα"),       QStringLiteral("\u212Aale"),
    QStringLiteral("kale"),       QStringLiteral("beef_raw"),     QStringLiteral("  beef  ,,raw "),
    QStringLiteral("beef{fat"),   QStringLiteral("pie; beef"),    QStringLiteral("cherries"),
    QStringLiteral("potatos"),    QStringLiteral("x"),            QStringLiteral("zzzz"),
    QStringLiteral(","),          QStringLiteral("beef?,odd"),    QStringLiteral("rice,white,"),
};

// Compares the positions taken and also the number of polls. A pass that skips names must still
// ask for input as often as one that tests them all.
TEST(KeywordPasses, EachPassTakesWhatAPlainScanOfEveryNameTakes)
{
    const QStringList &names = BigList().names;
    for (const QString &word : typedWords) {
        const QString text = FoodSearch::PrepareKeywordText(word);
        for (int32_t mode : {FoodSearch::MatchExactName, FoodSearch::MatchFirstTerm, FoodSearch::MatchNamePrefix,
                             FoodSearch::MatchLaterTerm, FoodSearch::MatchNearMiss}) {
            std::vector<int32_t> plain, hits;
            // Both flags start true, so a pass that forgets to clear its own shows up.
            bool plainStop = true, stop = true;
            int32_t plainPolls = 0, polls = 0;
            // The count never falls below zero, so this poll counts its calls and never stops the
            // pass.
            PlainNames(text, mode, names, plain, [&] { return ++plainPolls < 0; }, plainStop);
            FoodSearch::MatchNames(text, mode, names, hits, [&] { return ++polls < 0; }, stop);
            EXPECT_EQ(hits, plain) << word.toStdString() << " mode " << mode;
            EXPECT_EQ(polls, plainPolls) << word.toStdString() << " mode " << mode;
            EXPECT_FALSE(stop);
        }
        QString base, rest;
        FoodSearch::SplitAtLastComma(text, base, rest);
        // Without a comma the first word serves as the base and the others as the words, so "raw
        // beef fat" becomes "raw" and "beef fat".
        if (base.isEmpty()) {
            base = text.section(u' ', 0, 0);
            rest = text.section(u' ', 1);
        }
        // An empty base would fit every name, so the comparison is left out.
        if (base.isEmpty())
            continue;
        std::vector<int32_t> plain, hits;
        bool stop = true;
        PlainPrefixAndWords(base, rest, names, plain, {}, stop);
        FoodSearch::MatchPrefixAndWords(base, rest, names, hits, {}, stop);
        EXPECT_EQ(hits, plain) << word.toStdString();
    }
}

// The list has 20,808 names: 8,789 published, 12,000 joined and 19 written out. That makes 52
// polls in a full pass, so all four stops are reached, at names 400, 2,800, 16,000 and 20,400.
// Hits found before the stop must be kept.
TEST(KeywordPasses, InputStopsAPassAtTheSameNameAsAPlainScan)
{
    const QStringList &names = BigList().names;
    for (const QString &text : {QStringLiteral("beef"), QStringLiteral("zzzz"), QStringLiteral("?eef")})
        for (int32_t stopAt : {1, 7, 40, 51}) {
            std::vector<int32_t> plain, hits;
            bool plainStop = false, stop = false;
            int32_t plainPolls = 0, polls = 0;
            // True at one call only. A pass that went on asking after it would end with a higher
            // count than the plain scan.
            PlainNames(text, FoodSearch::MatchLaterTerm, names, plain, [&] { return ++plainPolls == stopAt; },
                       plainStop);
            FoodSearch::MatchNames(text, FoodSearch::MatchLaterTerm, names, hits, [&] { return ++polls == stopAt; },
                                   stop);
            EXPECT_TRUE(stop);
            EXPECT_EQ(stop, plainStop);
            EXPECT_EQ(polls, plainPolls);
            EXPECT_EQ(hits, plain) << text.toStdString() << " stopped at poll " << stopAt;
        }
}

TEST(KeywordPasses, NamesAndTermsFoldAsQtFoldsThem)
{
    for (const QString &name : BigList().names) {
        EXPECT_EQ(FoodSearch::Folded::CaseFolded(name), name.toCaseFolded()) << name.toStdString();
        // Terms are folded by themselves too, because a term can be plain where its name is not:
        // "Light" in "Crème fraîche,Light".
        for (const QString &term : name.split(u','))
            ASSERT_EQ(FoodSearch::Folded::CaseFolded(term), term.toCaseFolded());
    }
    for (const QString &word : typedWords)
        EXPECT_EQ(FoodSearch::Folded::CaseFolded(word), word.toCaseFolded());
}

// Starts at entry 0, unlike the searches, since the prepared forms must line up with the names
// index for index. A name counts as plain when all its units lie below 0x80, which makes the empty
// name plain.
TEST(KeywordPasses, TheSearchedFormOfEveryNameIsTheNameFolded)
{
    const QStringList &names = BigList().names;
    const FoodSearch::PreparedNames &prepared = FoodSearch::PreparedFor(names);
    for (qsizetype i = 0; i < names.size(); ++i) {
        ASSERT_EQ(prepared.Name(i).toString(), FoodSearch::Folded::Fold(names.at(i))) << names.at(i).toStdString();
        bool plain = true;
        for (const QChar c : names.at(i))
            plain = plain && c.unicode() < 0x80;
        ASSERT_EQ(prepared.plainName[size_t(i)] != 0, plain) << names.at(i).toStdString();
    }
}

// The terms of a name list as a plain index makes them: each distinct folded
// term with its first spelling, and the first singular of every plural.
struct PlainTerms {
    // Terms are kept untrimmed, so " raw" and "raw" are two terms.
    QSet<QString> folded;
    QStringList inOrder;
    // The key is the folded plural and the value the singular in its first spelling, so a lookup
    // has to fold the word first.
    QHash<QString, QString> singularByPlural;
};

PlainTerms PlainTermsOf(const QStringList &names)
{
    PlainTerms out;
    for (qsizetype i = 1; i < names.size(); ++i) {
        // Names beginning with ":" or "." give no terms, but those beginning with ";" do.
        if (names.at(i).startsWith(u':') || names.at(i).startsWith(u'.'))
            continue;
        for (const QString &part : names.at(i).split(u',')) {
            // A term seen before is passed over whole, so a later spelling such as "BEEF" after
            // "Beef" changes neither the order nor the singular.
            if (out.folded.contains(part.toCaseFolded()))
                continue;
            out.folded.insert(part.toCaseFolded());
            out.inOrder << part;
            const QString plural = GlobalX::Plural(part);
            // A term that is its own plural gets no entry. Where two terms share a plural, the one
            // that came first keeps it.
            if (plural.compare(part, Qt::CaseInsensitive) != 0 && !out.singularByPlural.contains(plural.toCaseFolded()))
                out.singularByPlural.insert(plural.toCaseFolded(), part);
        }
    }
    return out;
}

TEST(KeywordPasses, TheTermIndexKnowsEveryPluralAPlainIndexKnows)
{
    const QStringList &names = BigList().names;
    const PlainTerms plain = PlainTermsOf(names);
    const QSet<QString> &terms = plain.folded;
    const QHash<QString, QString> &singularByPlural = plain.singularByPlural;
    FoodSearch::KeywordTermIndex index;
    index.Build(names);
    EXPECT_EQ(index.TermCount(), terms.size());
    QStringList asked = terms.values();
    // Plurals are asked in folded and in capital letters, as a lookup must not depend on case.
    for (auto it = singularByPlural.cbegin(); it != singularByPlural.cend(); ++it)
        asked << it.key() << it.key().toUpper() << it.value();
    // A word that is no known plural must come back exactly as asked, which the second argument of
    // value() stands for.
    for (const QString &word : asked)
        ASSERT_EQ(index.SingularOf(word), singularByPlural.value(word.toCaseFolded(), word)) << word.toStdString();
}

struct Shown {
    std::vector<KeywordListingFakes::Row> rows;
    QString baseQName, statusMessage;
    // Having no keywords and having an empty list of them are different results, and comparing the
    // optionals tells them apart.
    std::optional<QStringList> keywords;
    QStringList log;
};

Shown ShownBy(const ListedRows &rows) { return {rows.rows, rows.baseQName, rows.statusMessage, rows.keywords, rows.log}; }

// Each text is listed twice: through ListByKeywords, and by handing the plain cascade's hits to
// FillKeywordList. The three variants are no keywords, keywords, and keywords in interview mode.
TEST(KeywordListing, EveryListingShowsTheRowsThePlainPassesGive)
{
    const Publics::FoodNameArrays &arrays = BigList();
    FoodSearch::KeywordTermIndex index;
    for (int variant = 0; variant < 3; ++variant) {
        FoodSearch::KeywordListingOptions options;
        options.showKeyWords = variant > 0;
        options.interviewMode = variant == 2;
        for (const QString &word : typedWords) {
            ListedRows listed(arrays);
            bool interrupted = true;
            // This has to come before PlainListingHits: the index is not built by hand here and
            // takes its terms at its first listing.
            FoodSearch::ListByKeywords(arrays, word, options, index, listed, interrupted);
            ASSERT_FALSE(interrupted);

            ListedRows plain(arrays);
            // The plain side enters at FillKeywordList, so the selected key is cleared by hand;
            // the logs of both lists are compared below.
            plain.ClearSelectedKey();
            FoodSearch::FillKeywordList(PlainListingHits(word, index), arrays, word, options, plain, interrupted);
            const Shown a = ShownBy(listed), b = ShownBy(plain);
            // Ends the test on a difference, as the loop uses one list's row numbers to read the
            // other.
            ASSERT_EQ(a.rows.size(), b.rows.size()) << word.toStdString() << " variant " << variant;
            for (size_t r = 0; r < a.rows.size(); ++r) {
                EXPECT_EQ(a.rows[r].position, b.rows[r].position) << word.toStdString() << " row " << r;
                EXPECT_EQ(a.rows[r].text, b.rows[r].text) << word.toStdString() << " row " << r;
                EXPECT_EQ(a.rows[r].kind, b.rows[r].kind) << word.toStdString() << " row " << r;
                EXPECT_EQ(a.rows[r].colour, b.rows[r].colour) << word.toStdString() << " row " << r;
            }
            EXPECT_EQ(a.baseQName, b.baseQName) << word.toStdString();
            EXPECT_EQ(a.statusMessage, b.statusMessage) << word.toStdString();
            EXPECT_EQ(a.keywords, b.keywords) << word.toStdString();
            EXPECT_EQ(a.log, b.log) << word.toStdString();
        }
    }
}

// Every word a term's plural can be, in both cases, and words that only look
// like one: the index answers each as a plain map of every plural does.
TEST(KeywordPasses, EveryWordEndingLikeAPluralFindsTheSingularAPlainIndexFinds)
{
    const QStringList &names = BigList().names;
    const PlainTerms plain = PlainTermsOf(names);
    const QStringList &inOrder = plain.inOrder;
    const QHash<QString, QString> &singularByPlural = plain.singularByPlural;
    FoodSearch::KeywordTermIndex index;
    index.Build(names);
    QStringList asked = {QStringLiteral("s"), QStringLiteral("S"), QStringLiteral("es"), QStringLiteral("ies"),
                         QStringLiteral("ys"), QString()};
    for (const QString &term : inOrder) {
        // chopped() may not remove more characters than there are, and the list has empty terms.
        const QString chopped = term.isEmpty() ? term : term.chopped(1);
        // For "cherry" these are "cherrys", "cherryes", "cherries", "cherryies", "cherrs" and
        // "cherryss". Whichever of them the plain map does not hold must come back unchanged.
        for (const QString &word : {term + u's', term + QStringLiteral("es"), chopped + QStringLiteral("ies"),
                                    term + QStringLiteral("ies"), chopped + u's', term + QStringLiteral("ss")})
            asked << word << word.toUpper();
    }
    for (const QString &word : asked)
        ASSERT_EQ(index.SingularOf(word), singularByPlural.value(word.toCaseFolded(), word)) << word.toStdString();
}

// The same names in a list of their own, which no search has folded: the
// choices read from the names themselves.
QStringList Unprepared(const QStringList &names)
{
    QStringList copy;
    // Copying a QString shares its data with the original. Building it from its characters gives
    // the copy storage of its own.
    for (const QString &name : names)
        copy << QString(name.constData(), name.size());
    return copy;
}

struct Choices {
    QStringList keys, items, keywords;
    QString baseQName;
    bool cancelled = false;
    // Part of the comparison, so both ways must also ask for input equally often.
    int32_t polls = 0;
    bool operator==(const Choices &) const = default;
};

// The count is raised before it is compared and so starts at 1; a stopAt of 0 never stops the
// work.
Choices ChoicesOf(const QStringList &names, const std::vector<int32_t> &hits, const QString &typed, int32_t stopAt)
{
    Choices c;
    FoodSearch::PrefixChoices out;
    FoodSearch::BuildPrefixChoices(names, hits, typed, [&] { return ++c.polls == stopAt; }, out, c.cancelled);
    c.keys = out.choices.Keys();
    c.items = out.choices.Items();
    c.keywords = out.keywords.Items();
    c.baseQName = out.baseQName;
    return c;
}

TEST(KeywordChoices, ChoicesFromTheFoldedNamesAreTheChoicesFromTheNamesThemselves)
{
    const QStringList &names = BigList().names;
    const QStringList copy = Unprepared(names);
    FoodSearch::KeywordTermIndex index;
    index.Build(names);
    std::vector<std::vector<int32_t>> hitLists;
    QStringList typedTexts;
    for (const QString &word : typedWords) {
        hitLists.push_back(PlainListingHits(word, index));
        typedTexts << word;
    }
    // Every name, forwards and backwards, each twice, under typed texts that
    // name one, two or three levels of the hierarchy.
    std::vector<int32_t> every;
    for (int32_t p = 1; p < int32_t(names.size()); ++p)
        every.push_back(p);
    for (const QString &typed : {QStringLiteral("beef"), QStringLiteral("beef,"), QStringLiteral("BEEF,ground,"),
                                 QStringLiteral("crème,"), QStringLiteral("")}) {
        // Every position occurs twice, the second time in reverse order, which tests that repeats
        // and the order of the hits are treated alike.
        std::vector<int32_t> twice = every;
        twice.insert(twice.end(), every.rbegin(), every.rend());
        hitLists.push_back(twice);
        typedTexts << typed;
    }
    for (size_t k = 0; k < hitLists.size(); ++k) {
        if (hitLists[k].empty())
            continue;
        const Choices folded = ChoicesOf(names, hitLists[k], typedTexts.at(qsizetype(k)), 0);
        const Choices plain = ChoicesOf(copy, hitLists[k], typedTexts.at(qsizetype(k)), 0);
        EXPECT_EQ(folded, plain) << typedTexts.at(qsizetype(k)).toStdString();
        // Where the hits are too few for that many polls, both runs finish uncancelled and are
        // compared all the same.
        for (int32_t stopAt : {1, 2, 5, 40}) {
            EXPECT_EQ(ChoicesOf(names, hitLists[k], typedTexts.at(qsizetype(k)), stopAt),
                      ChoicesOf(copy, hitLists[k], typedTexts.at(qsizetype(k)), stopAt))
                << typedTexts.at(qsizetype(k)).toStdString() << " stopped at poll " << stopAt;
        }
    }
}

// A list takes the terms of the names it first lists and keeps them when the
// names load again; a list that first lists after the load takes the new ones,
// whether the load made them or the listing does.
TEST(KeywordTermIndex, AListKeepsTheTermsOfItsFirstListingAndALaterListTakesTheNewNames)
{
    using KeywordListingFakes::ListedRows;
    Publics::FoodNameArrays arrays = FoodSearchFakes::Names(
        {QStringLiteral("Apple,raw"), QStringLiteral("Apple pie,baked"), QStringLiteral("Apples,dried")});
    FoodSearch::KeywordTermIndex early;
    ListedRows first(arrays);
    bool interrupted = true;
    FoodSearch::ListByKeywords(arrays, QStringLiteral("apples"), {}, early, first, interrupted);
    ASSERT_FALSE(interrupted);
    // The singular comes back as the name spells it, with its capital, not as typed.
    EXPECT_EQ(early.SingularOf(QStringLiteral("apples")), QStringLiteral("Apple"));

    for (bool madeAtLoad : {true, false}) {
        // The names load again without the term "apple".
        arrays = FoodSearchFakes::Names({QStringLiteral("Apple pie,baked"), QStringLiteral("Apples,dried"),
                                         QStringLiteral("Pear,raw"), QStringLiteral("Pears,canned")});
        // Both ways must end alike: terms prepared ahead for the new names, or left for the
        // listing to make.
        if (madeAtLoad) {
            FoodSearch::PrepareNameList(arrays.names);
            FoodSearch::PrepareKeywordTerms(arrays.names);
        }
        ListedRows kept(arrays);
        FoodSearch::ListByKeywords(arrays, QStringLiteral("apples"), {}, early, kept, interrupted);
        EXPECT_EQ(early.SingularOf(QStringLiteral("apples")), QStringLiteral("Apple"));
        // "Pear" came with the second load, so the early index does not know the plural and
        // returns the word as asked.
        EXPECT_EQ(early.SingularOf(QStringLiteral("pears")), QStringLiteral("pears"));
        // Apple, raw, Apple pie, baked, Apples and dried.
        EXPECT_EQ(early.TermCount(), 6);
        // Searched as "apple": "Apples" is a near miss of it, and both names
        // begin with it.
        EXPECT_EQ(kept.Texts(), QStringList({QStringLiteral("Apples,dried"), QStringLiteral("Apple pie,baked"),
                                             QStringLiteral("Apples,dried")}));

        FoodSearch::KeywordTermIndex later;
        ListedRows fresh(arrays);
        FoodSearch::ListByKeywords(arrays, QStringLiteral("apples"), {}, later, fresh, interrupted);
        // The new names have no term "Apple", so "apples" is no longer a known plural.
        EXPECT_EQ(later.SingularOf(QStringLiteral("apples")), QStringLiteral("apples"));
        EXPECT_EQ(later.SingularOf(QStringLiteral("PEARS")), QStringLiteral("Pear"));
        // Apple pie, baked, Apples, dried, Pear, raw, Pears and canned.
        EXPECT_EQ(later.TermCount(), 8);
        // Searched as typed: the name whose first term it is, which also begins with it.
        EXPECT_EQ(fresh.Texts(), QStringList({QStringLiteral("Apples,dried"), QStringLiteral("Apples,dried")}));
    }
}

} // namespace real_food_names_list_by_keywords_as_the_plain_passes_say_test
