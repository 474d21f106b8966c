// The search box narrows the document list to the names in which every word
// starts the name or follows a blank or punctuation; the view type decides
// whether the user id is searched, the folder suffix never is.
#include "dbadmin/browser/DocumentListRules.h"

#include <gtest/gtest.h>

namespace {

using namespace DocumentList;

// One name held against one filter; kept is the verdict expected of MatchesFilter for that pair.
struct FilterCase {
    const char *filter;
    const char *text;
    bool kept;
};

class SearchWords : public ::testing::TestWithParam<FilterCase> {};

// Splits the filter with FilterWords and hands the words to MatchesFilter, the two steps a caller
// has to chain. Both strings go through fromUtf8 because one row holds an accented letter.
TEST_P(SearchWords, KeepOrDropTheName)
{
    const FilterCase &c = GetParam();
    EXPECT_EQ(MatchesFilter(QString::fromUtf8(c.text), FilterWords(QString::fromUtf8(c.filter))), c.kept)
        << c.filter << " / " << c.text;
}

// The words are looked for independently of their order, so "soup chicken" keeps "Chicken soup",
// while "Pea soup" is dropped because chicken is missing. Underscore, backquote, backslash and
// quote count as word breaks; a digit or an accented letter before the word does not, so
// "Apple9pie" is dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, SearchWords,
    ::testing::Values(FilterCase{"pie", "Apple pie", true}, FilterCase{"pie", "Pie crust", true},
                      FilterCase{"pie", "Apple (pie)", true}, FilterCase{"pie", "Sweetpie", false},
                      // Only the first occurrence is looked at.
                      FilterCase{"pie", "Sweetpie and pie", false}, FilterCase{"soup chicken", "Chicken soup", true},
                      FilterCase{"soup chicken", "Pea soup", false}, FilterCase{"PIE", "apple pie", true},
                      FilterCase{"P-17", "P-17 -- Apple pie", true}, FilterCase{"17", "P-17 -- Apple pie", true},
                      FilterCase{"pie", "Apple_pie", true}, FilterCase{"pie", "Apple\"pie\"", true},
                      FilterCase{"pie", "Apple`pie", true}, FilterCase{"pie", "Apple\\pie", true},
                      FilterCase{"pie", "Apple9pie", false}, FilterCase{"pie", "Apple\u00e9pie", false},
                      // Two blanks give an empty word, which matches at the start.
                      FilterCase{"apple  pie", "Apple pie", true}, FilterCase{"tart", "Apple pie", false}));

// An empty userId or folder stands for a row without one.
struct TextCase {
    int showType;
    const char *userId;
    const char *folder;
    const char *shown;
};

class DisplayTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(DisplayTexts, NameUserIdAndFolder)
{
    const TextCase &c = GetParam();
    Row row;
    row.name = QStringLiteral("Apple pie");
    row.userId = QString::fromUtf8(c.userId);
    row.folder = QString::fromUtf8(c.folder);
    EXPECT_EQ(DisplayText(row, c.showType).toStdString(), c.shown);
}

// The " -- " separator appears only when there is a user id to put beside the name, so kIdAndName
// with an empty id gives plain "Apple pie". The folder comes last in brackets under each view
// type.
INSTANTIATE_TEST_SUITE_P(Table, DisplayTexts,
                         ::testing::Values(TextCase{kNameOnly, "P-17", "", "Apple pie"},
                                           TextCase{kNameAndId, "P-17", "", "Apple pie -- P-17"},
                                           TextCase{kIdAndName, "P-17", "", "P-17 -- Apple pie"},
                                           TextCase{kIdAndName, "P-17", "Desserts", "P-17 -- Apple pie [Desserts]"},
                                           TextCase{kNameOnly, "", "Desserts", "Apple pie [Desserts]"},
                                           TextCase{kNameAndId, "", "", "Apple pie"},
                                           TextCase{kIdAndName, "", "Desserts", "Apple pie [Desserts]"}));

// The batch filler decides what is listed: the suffix is never searched.
struct LoadCase {
    // An empty filter lists all three rows.
    const char *filter;
    int showType;
    std::vector<std::string> listed;
};

class FilteredFill : public ::testing::TestWithParam<LoadCase> {};

TEST_P(FilteredFill, ListsTheMatchingRows)
{
    const LoadCase &c = GetParam();
    // Only the first row has a user id, so a search for "P-17" can find that row alone, and only
    // when the view type shows the id.
    std::vector<Row> rows(3);
    rows[0].name = QStringLiteral("Apple pie");
    rows[0].userId = QStringLiteral("P-17");
    rows[0].folder = QStringLiteral("Desserts");
    rows[1].name = QStringLiteral("Chicken soup");
    rows[1].folder = QStringLiteral("Soups");
    rows[2].name = QStringLiteral("Pea soup");
    rows[2].folder = QStringLiteral("Desserts");
    BatchLoader loader;
    loader.Start(rows, QString::fromUtf8(c.filter), c.showType);
    std::vector<std::string> listed;
    // The clock handed to the loader stands still, so no time passes during the batch and one
    // LoadBatch call is expected to deliver all matching rows.
    double now = 0;
    loader.LoadBatch([&] { return now; }, [&](const Row &, const QString &text) { listed.push_back(text.toStdString()); });
    EXPECT_EQ(listed, c.listed);
}

// "Desserts" finds nothing although two rows show it in their suffix: the filter is applied to the
// name and id, and the folder is added only to the text handed out.
INSTANTIATE_TEST_SUITE_P(
    Table, FilteredFill,
    ::testing::Values(LoadCase{"", kNameOnly, {"Apple pie [Desserts]", "Chicken soup [Soups]", "Pea soup [Desserts]"}},
                      LoadCase{"Desserts", kNameOnly, {}}, LoadCase{"soup", kNameOnly, {"Chicken soup [Soups]", "Pea soup [Desserts]"}},
                      LoadCase{"P-17", kNameOnly, {}}, LoadCase{"P-17", kIdAndName, {"P-17 -- Apple pie [Desserts]"}},
                      LoadCase{"P-17", kNameAndId, {"Apple pie -- P-17 [Desserts]"}}));

TEST(DocumentKeys, RoundTripTheId)
{
    EXPECT_EQ(DocKey(507), QStringLiteral("D507"));
    EXPECT_EQ(DocIdFromKey(QStringLiteral("D507")), 507);
    // A negative id must survive the trip through the key with its sign.
    EXPECT_EQ(DocIdFromKey(DocKey(-3)), -3);
}

} // namespace
