// What a document's analysis, or one nutrient group of it, is based on: the
// entries of the lists, the mapped item's entry, the stored choice shown again,
// what choosing an entry writes, the picker's filter and the food a drag may
// drop; and the stack of group rows with each row's arrangement.
#include "overrides/BaseOn.h"

#include "OverridesFixtures.h"

#include <gtest/gtest.h>

using OverridesFixtures::Catalogue;

// A named namespace: the directives stay out of the other files of a batch.
namespace theAnalysisCanBe {

using namespace BaseOn;

// An empty name is the sign that a key was not found, which the entry's text depends on.
QString foodName(const QString &key)
{
    if (key == QLatin1String("1:501"))
        return QStringLiteral("Apple, raw");
    if (key == QLatin1String("88"))
        return QStringLiteral("Pastry");
    return QString();
}

QString sourceName(int32_t id) { return id == 1 ? QStringLiteral("Sample foods") : QString(); }

// The flag chooses what an unresolved key gives: "Invalid-" followed by the key when true, an
// empty text when false.
struct MappedTextCase {
    const char *what;
    const char *key;
    bool invalidPrefix;
    const char *text;
};

class TheMappedEntry : public ::testing::TestWithParam<MappedTextCase> {};

TEST_P(TheMappedEntry, NamesTheFoodAndItsSource)
{
    const MappedTextCase &c = GetParam();
    EXPECT_EQ(MappedEntryText(QString::fromLatin1(c.key), foodName, sourceName, c.invalidPrefix),
              QString::fromLatin1(c.text))
        << c.what;
}

// In "1:501" the part before the colon is the source: its name, "Sample foods", follows the food's
// name after " -- ". When just the food is unknown, as in "1:9", the separator and the source
// remain; when the source has no name, as in "5:9", the whole key counts as invalid. A key without
// a colon gives the food's name alone.
INSTANTIATE_TEST_SUITE_P(
    Table, TheMappedEntry,
    ::testing::Values(MappedTextCase{"a data-source food", "1:501", true, "Apple, raw -- Sample foods"},
                      MappedTextCase{"a recipe of the database", "88", true, "Pastry"},
                      MappedTextCase{"a missing document on the pane", "77", true, "Invalid-77"},
                      MappedTextCase{"a missing document on a group row", "77", false, ""},
                      MappedTextCase{"a food missing from its source", "1:9", true, " -- Sample foods"},
                      MappedTextCase{"a source without a name", "5:9", true, "Invalid-5:9"}));

TEST(TheMappedEntry, WithoutASessionIsInvalid)
{
    // A null lookup must not be called; the key is treated as one that was not found.
    EXPECT_EQ(MappedEntryText(QStringLiteral("88"), nullptr, true), QStringLiteral("Invalid-88"));
    EXPECT_EQ(MappedEntryText(QStringLiteral("88"), nullptr, false), QString());
}

TEST(TheStoredChoice, SelectsTheEntryOfItsMethod)
{
    std::vector<MethodEntry> entries = DocumentEntries();
    // The answer is a position in the list and not the method: method 2 sits at position 1 and
    // method 3 at position 2. An unknown method such as 5 selects nothing, and neither does method
    // 1 without a key.
    EXPECT_EQ(ShowCalcMethod(entries, 0, QString(), QString()), 0);
    EXPECT_EQ(ShowCalcMethod(entries, 2, QString(), QString()), 1);
    EXPECT_EQ(ShowCalcMethod(entries, 3, QString(), QString()), 2);
    EXPECT_EQ(ShowCalcMethod(entries, 5, QString(), QString()), -1);
    EXPECT_EQ(ShowCalcMethod(entries, 1, QString(), QString()), -1);
    // The list is passed to be changed, so this checks that none of the calls above left an entry
    // behind.
    EXPECT_EQ(entries, DocumentEntries());
}

TEST(TheStoredChoice, KeepsOneMappedEntryAtTheEnd)
{
    std::vector<MethodEntry> entries = DocumentEntries();
    // The document list has four entries, so the mapped one lands at position 4. The second call
    // replaces it instead of adding another, and the size stays at 5.
    EXPECT_EQ(ShowCalcMethod(entries, 1, QStringLiteral("88"), QStringLiteral("Pastry")), 4);
    EXPECT_EQ(ShowCalcMethod(entries, 1, QStringLiteral("1:501"), QStringLiteral("Apple")), 4);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries.back(), (MethodEntry{QStringLiteral("Apple"), MappedEntryValue}));
    // Choosing the ingredients leaves the mapped entry where it is.
    EXPECT_EQ(ShowCalcMethod(entries, 0, QString(), QString()), 0);
    EXPECT_EQ(entries.size(), 5u);
    // A method 1 without a key leaves none.
    EXPECT_EQ(ShowCalcMethod(entries, 1, QString(), QString()), -1);
    EXPECT_EQ(entries, DocumentEntries());
}

TEST(ChoosingAnEntry, WritesItsMethod)
{
    EXPECT_EQ(MethodOfEntry(0), 0);
    EXPECT_EQ(MethodOfEntry(2), 2);
    EXPECT_EQ(MethodOfEntry(3), 3);
    EXPECT_EQ(MethodOfEntry(MappedEntryValue), 1);
    // This entry has no method of its own, hence -1, which must not be stored as a method.
    EXPECT_EQ(MethodOfEntry(OtherItemValue), -1);
}

TEST(ThePicker, StartsFromTheMappedFoodsName)
{
    // The source is cut off at " -- " so that the filter holds just the food's name; the comma
    // inside the name stays.
    EXPECT_EQ(PickerFilter(QStringLiteral("Apple, raw -- Sample foods"), MappedEntryValue), QStringLiteral("Apple, raw"));
    EXPECT_EQ(PickerFilter(QStringLiteral("Pastry"), MappedEntryValue), QStringLiteral("Pastry"));
    // The filter depends on the entry's value: one that is not the mapped entry gives no filter,
    // whatever its text.
    EXPECT_EQ(PickerFilter(QStringLiteral("Ingredients"), 0), QString());
    EXPECT_EQ(ExcludedDocument(true, 42), -1);
    EXPECT_EQ(ExcludedDocument(false, 42), 42);
    EXPECT_EQ(GroupPickerKey(32), QStringLiteral("OVERRIDE32"));
    EXPECT_EQ(GroupPickerKey(2), QStringLiteral("OVERRIDE2"));
}

TEST(ADraggedFood, IsTakenAloneAndOnlyAsACopy)
{
    // The last argument is a set of bits: 7 contains the copy bit 1, while 2 does not and is
    // refused. Two foods at once, or either flag being false, also give 0, which means no drop.
    EXPECT_EQ(DragEffect(true, true, 1, 7), 1);
    EXPECT_EQ(DragEffect(true, true, 1, 2), 0);
    EXPECT_EQ(DragEffect(true, true, 2, 7), 0);
    EXPECT_EQ(DragEffect(true, false, 1, 7), 0);
    EXPECT_EQ(DragEffect(false, true, 1, 7), 0);
}

TEST(TheGroupRows, AreFiledUnderTheirOwnKeys)
{
    // The rows have a fixed order that is not that of their codes, so a position in Groups() can't
    // be worked out from a code.
    const std::vector<int32_t> order{32, 4, 8, 2, 16};
    ASSERT_EQ(Groups().size(), order.size());
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(Groups()[i].code, order[i]);
    EXPECT_EQ(GroupOf(4)->methodKey, QStringLiteral("AACalcMethod"));
    EXPECT_EQ(GroupOf(4)->mapKey, QStringLiteral("MapAAToId"));
    EXPECT_EQ(GroupOf(16)->mapKey, QStringLiteral("MapFlavToId"));
    EXPECT_EQ(GroupLabel(32), QStringLiteral("Base Fatty Acids on:"));
    // No group has the code 64; the label falls back to "?" instead of failing.
    EXPECT_EQ(GroupLabel(64), QStringLiteral("Base ? on:"));
    EXPECT_EQ(GroupEntries()[0], (MethodEntry{QStringLiteral("Default"), 0}));
}

TEST(TheGroupRows, ShowForTheCategoriesInUse)
{
    const NutrientsRef catalogue = Catalogue({{0, QStringLiteral("Weight")},
                                              {400, QStringLiteral("Leucine"), QStringLiteral("Amino Acids")},
                                              {410, QStringLiteral("Catechin"), QStringLiteral("Flavan-3-ols")},
                                              {420, QStringLiteral("C18:2"), QStringLiteral("Fatty Acids"), {}, -1, 1, false},
                                              {430, QStringLiteral("Lutein"), QStringLiteral("Carotenoids")}});
    // A nutrient of the category "Fatty Acids" exists, but it is the one entry built with false at
    // its end, so it does not bring up the row of group 32.
    EXPECT_FALSE(IsDefinedForDoc(32, catalogue.get()));
    EXPECT_TRUE(IsDefinedForDoc(4, catalogue.get()));
    EXPECT_TRUE(IsDefinedForDoc(16, catalogue.get()));
    EXPECT_FALSE(IsDefinedForDoc(8, catalogue.get()));
    EXPECT_FALSE(IsDefinedForDoc(2, catalogue.get()));
    EXPECT_FALSE(IsDefinedForDoc(4, nullptr));
    const NutrientsRef unnamed = Catalogue({{430, QStringLiteral("Lutein"), QString()}});
    EXPECT_TRUE(IsDefinedForDoc(8, unnamed.get()));
}

TEST(TheGroupRows, StackWithoutGapsOnePixelOverlapping)
{
    const Stack noFattyAcids = ArrangeRows({false, true, false, false, true}, 330, 15);
    // Rows start at 200, and a visible one moves the next down by 330 - 15 = 315. A hidden row
    // takes no space and gets the top that the next visible row would have, which is why 200 and
    // 515 repeat.
    EXPECT_EQ(noFattyAcids.tops, (std::vector<int32_t>{200, 200, 515, 515, 515}));
    EXPECT_EQ(noFattyAcids.height, 200 + 315 + 315 + 15);
    EXPECT_EQ(ArrangeRows({false, false, false, false, false}, 330, 15).height, 215);
    // A row of 10 is lower than the overlap of 15; the step of -5 is held at 0, so the height
    // doesn't drop below the 215 of an empty stack.
    EXPECT_EQ(ArrangeRows({true}, 10, 15).height, 215);
}

struct RowCase {
    const char *what;
    int32_t innerWidth;
    int32_t textWidth;
    int32_t listWidth;
};

class AGroupRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(AGroupRow, FitsItsListBeforeTheButton)
{
    // The label is centred in the row: (315 - 195) / 2 = 60.
    const RowControls row = ArrangeControls(GetParam().innerWidth, GetParam().textWidth, 330, 315, 195);
    EXPECT_EQ(row.listLeft, 2200);
    EXPECT_EQ(row.listWidth, GetParam().listWidth) << GetParam().what;
    EXPECT_EQ(row.buttonLeft, 2200 + GetParam().listWidth);
    EXPECT_EQ(row.labelTop, 60);
    EXPECT_EQ(row.rowHeight, 315);
}

// The list is as wide as its text plus 700, but at least 5000: a text of 1000 gives 5000 and one
// of 6000 gives 6700. The room before the button, the inner width less 2200 and 330, limits this
// and outweighs the minimum, so 6000 leaves 3470. With an inner width of 2000 the room is negative
// and the list gets 0, not a negative width.
INSTANTIATE_TEST_SUITE_P(Table, AGroupRow,
                         ::testing::Values(RowCase{"a short text", 12000, 1000, 5000},
                                           RowCase{"a long text", 12000, 6000, 6700},
                                           RowCase{"a narrow row", 6000, 6000, 6000 - 2200 - 330},
                                           RowCase{"no room", 2000, 1000, 0}));

} // namespace
