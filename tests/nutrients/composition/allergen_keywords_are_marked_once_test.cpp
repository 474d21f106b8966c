// Allergen keywords: the braces a label text carries around a keyword, put in once
// and taken out whole.
#include "nutrients/composition/AllergenKeywordModule.h"

#include <gtest/gtest.h>

using AllergenKeywordModule::MarkAllergenKeyword;
using AllergenKeywordModule::StripAllergenKeywordMarks;

namespace {

// The marking calls change their text in place, so each row gives the text before the call and the
// whole text expected after it, blanks included.
struct MarkCase {
    const char *text;
    bool firstWordOnly;
    const char *expected;
};

class MarkingTest : public testing::TestWithParam<MarkCase> {};

// The text has to be a named variable here, since the call returns its result through that
// argument.
TEST_P(MarkingTest, MarksTheKeyword)
{
    QString text = QString::fromUtf8(GetParam().text);
    MarkAllergenKeyword(text, GetParam().firstWordOnly);
    EXPECT_EQ(text, QString::fromUtf8(GetParam().expected));
}

// With the flag true only the first word gets braces; with false the whole text does, so a single
// word such as "peanuts" comes out the same either way. An opening brace alone is enough to count
// as marked, which is why "milk { powder" stays untouched.
INSTANTIATE_TEST_SUITE_P(Texts, MarkingTest,
                         testing::Values(MarkCase{"milk powder", true, "{milk} powder"},
                                         MarkCase{"milk powder", false, "{milk powder}"},
                                         MarkCase{"peanuts", true, "{peanuts}"},
                                         MarkCase{"peanuts", false, "{peanuts}"},
                                         // Already marked anywhere: left alone.
                                         MarkCase{"milk {egg}", true, "milk {egg}"},
                                         MarkCase{"milk { powder", false, "milk { powder"},
                                         // Blank texts stay as they are.
                                         MarkCase{"", true, ""},
                                         MarkCase{"   ", false, "   "},
                                         // A closing brace alone does not count as a mark.
                                         MarkCase{"milk } powder", true, "{milk} } powder"},
                                         // Double blanks survive the split and join.
                                         MarkCase{"soy  lecithin", true, "{soy}  lecithin"}));

// Were null taken as true, the result would be "{milk} powder" instead.
TEST(AllergenKeywordMarking, NullFlagCountsAsFalse)
{
    QString text = QStringLiteral("milk powder");
    MarkAllergenKeyword(text, Variant::Null());
    EXPECT_EQ(text, QStringLiteral("{milk powder}"));
}

// The second call asks for the other style on purpose: without the check for an existing mark it
// would give "{{wheat} flour}".
TEST(AllergenKeywordMarking, MarkingTwiceChangesNothing)
{
    QString text = QStringLiteral("wheat flour");
    MarkAllergenKeyword(text, true);
    MarkAllergenKeyword(text, false);
    EXPECT_EQ(text, QStringLiteral("{wheat} flour"));
}

struct StripCase {
    const char *text;
    const char *expected;
};

class StrippingTest : public testing::TestWithParam<StripCase> {};

// One call takes out the braces of several keywords, and the surrounding blanks are not tidied.
TEST_P(StrippingTest, RemovesMarksOnlyWhenBothBracesArePresent)
{
    QString text = QString::fromUtf8(GetParam().text);
    StripAllergenKeywordMarks(text);
    EXPECT_EQ(text, QString::fromUtf8(GetParam().expected));
}

// The order of the two braces does not matter: "a } b {" holds both, so both go, leaving two
// blanks in the middle and one at the end.
INSTANTIATE_TEST_SUITE_P(Texts, StrippingTest,
                         testing::Values(StripCase{"contains {milk} and {egg}", "contains milk and egg"},
                                         StripCase{"a { b", "a { b"},
                                         StripCase{"a } b", "a } b"},
                                         StripCase{"a } b {", "a  b "},
                                         StripCase{"plain text", "plain text"},
                                         StripCase{"", ""}));

} // namespace
