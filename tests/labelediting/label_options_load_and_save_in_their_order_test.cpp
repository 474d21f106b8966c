// The database's label options as the advanced dialog loads and stores them:
// every option read once, every option written once a save (the font only
// after a choice), the millimoles flag always written off, the texts the
// dialog derives, and the same through the label engine on a real database.
#include "labelediting/LabelOptions.h"

#include "tests/labels/LabelDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// Records every read and write, answering reads from what was written last.
class RecordingStore : public LabelOptionStore {
public:
    // Logs the request first, then answers with the value last written or preset by the test. An
    // option without one gives the empty default of its table entry.
    Variant Read(LabelOption option) override
    {
        reads.push_back(option);
        auto it = values.find(option);
        return it == values.end() ? LabelOptionInfoOf(option).EmptyDefault : it->second;
    }
    // The log keeps repeats, so a second write of an option shows up in the count although the map
    // would hide it.
    void Write(LabelOption option, const Variant &value) override
    {
        writes.push_back(option);
        values[option] = value;
    }
    // Both logs are in call order, which the tests on reading order rely on.
    std::vector<LabelOption> reads, writes;
    // A test may preset values here directly, and that leaves no trace in the write log.
    std::map<LabelOption, Variant> values;
};

size_t CountOf(const std::vector<LabelOption> &list, LabelOption option)
{
    return size_t(std::count(list.begin(), list.end(), option));
}

// The options a save may leave out; the test below expects exactly one write of every other
// option.
const std::vector<LabelOption> FontOptions = {LabelOption::FontBold, LabelOption::FontItalic, LabelOption::FontNAme,
                                              LabelOption::FontSize};

// Walking the whole option table means an option added there but forgotten by the save fails with
// a count of 0. Millimoles is included: it too must be written once, font choice or not.
TEST(LabelOptionsSave, WritesEveryOptionOnceAndTheFontOnlyWhenChosen)
{
    for (bool fontChanged : {false, true}) {
        RecordingStore store;
        SaveLabelOptions(store, fontChanged, [](LabelOption o) { return LabelOptionInfoOf(o).EmptyDefault; });
        for (const LabelOptionInfo &info : LabelOptionTable()) {
            const bool isFont = std::find(FontOptions.begin(), FontOptions.end(), info.Option) != FontOptions.end();
            EXPECT_EQ(CountOf(store.writes, info.Option), isFont && !fontChanged ? 0u : 1u)
                << info.Name.toStdString() << (fontChanged ? " after a font choice" : "");
        }
    }
}

// The callback answers true for every option, so the false found for millimoles cannot have come
// from it, while ShowNIP shows that the callback's answer is used elsewhere.
TEST(LabelOptionsSave, WritesMillimolesOffWhateverTheControlsSay)
{
    RecordingStore store;
    // Preset to true so that a save which merely skipped the option would leave it on and fail.
    store.values[LabelOption::IsShowMMOLS] = Variant(true);
    SaveLabelOptions(store, false, [](LabelOption) { return Variant(true); });
    EXPECT_EQ(store.values[LabelOption::IsShowMMOLS].ToBool(), false);
    EXPECT_EQ(store.values[LabelOption::ShowNIP].ToBool(), true);
}

// Asks for the order that includes the font options. They sit as a block between
// IsShowNIPGridlines and IngredientStatementCase, with FontBold first and FontSize last.
TEST(LabelOptionsSave, KeepsTheOrderTheRowHasAlwaysBeenWrittenIn)
{
    const std::vector<LabelOption> order = LabelOptionSaveOrder(true);
    // An option missing from the order gives its size as position. One more than that is no
    // position at all, so a missing left-hand option cannot pass the neighbour checks.
    auto at = [&](LabelOption o) { return std::find(order.begin(), order.end(), o) - order.begin(); };
    EXPECT_EQ(order.front(), LabelOption::ShowTitle);
    EXPECT_EQ(order.back(), LabelOption::ContaminantsStatementPhrase);
    EXPECT_EQ(at(LabelOption::IsShowMMOLS) + 1, at(LabelOption::IsUseRoundingRules));
    EXPECT_EQ(at(LabelOption::IsShowNIPGridlines) + 1, at(LabelOption::FontBold));
    EXPECT_EQ(at(LabelOption::FontSize) + 1, at(LabelOption::IngredientStatementCase));
    EXPECT_EQ(at(LabelOption::LabelDescriptionCase) + 1, at(LabelOption::IsExcludeAllergenProductStatements));
}

// The options applied must equal the options read, in the same order, so each value read is handed
// on exactly once. Millimoles is never read, which matches a save that ignores its old value.
TEST(LabelOptionsLoad, ReadsEveryOptionButMillimolesOnceShowFlagsFirst)
{
    RecordingStore store;
    std::vector<LabelOption> applied;
    LoadLabelOptions(store, [&](LabelOption o, const Variant &) { applied.push_back(o); });
    EXPECT_EQ(applied, store.reads);
    for (const LabelOptionInfo &info : LabelOptionTable())
        EXPECT_EQ(CountOf(store.reads, info.Option), info.Option == LabelOption::IsShowMMOLS ? 0u : 1u)
            << info.Name.toStdString();
    // Nine of the ten sections have a show option, so the first nine reads must all be such flags.
    // Their order among themselves is not checked.
    for (size_t i = 0; i < 9; ++i) {
        const auto &sections = LabelSections();
        // ShowOption is optional, and an empty one never equals an option, so the section without
        // a flag cannot match by accident.
        const bool isShow = std::any_of(sections.begin(), sections.end(),
                                        [&](const LabelSection &s) { return s.ShowOption == store.reads[i]; });
        EXPECT_TRUE(isShow) << i;
    }
}

// Each Id equals the section's position in the list, so reordering the sections means renumbering
// them.
TEST(LabelSections, AreTheTenOfTheListWithOtherOptionsWithoutShow)
{
    const auto &sections = LabelSections();
    // Guards the fixed positions 3, 8 and 9 read below.
    ASSERT_EQ(sections.size(), 10u);
    for (size_t i = 0; i < sections.size(); ++i)
        EXPECT_EQ(sections[i].Id, int(i));
    EXPECT_EQ(sections[3].Text, QStringLiteral("Ingredients & Allergens"));
    EXPECT_EQ(sections[8].Text, QStringLiteral("User Name & Date"));
    EXPECT_FALSE(sections[9].ShowOption.has_value());
}

// Qt takes a single "&" in a caption as the mark of a shortcut key, so it is doubled to be shown.
// In the font text two blanks follow the name, a whole size has no decimals, and each style is
// added after a comma.
TEST(LabelOptionTexts, CaptionAndFontDescription)
{
    EXPECT_EQ(ShowCaption(QStringLiteral("User Name & Date")), QStringLiteral("Show User Name && Date"));
    EXPECT_EQ(ShowCaption(QStringLiteral("Name")), QStringLiteral("Show Name"));
    const struct {
        const char *name;
        double size;
        bool bold, italic;
        const char *expected;
    } fonts[] = {
        {"Arial", 12, true, false, "Arial  12pt, Bold"},
        {"Times", 10.5, false, true, "Times  10.5pt, Italic"},
        {"Courier", 9, true, true, "Courier  9pt, Bold, Italic"},
        {"Arial", 10, false, false, "Arial  10pt"},
    };
    for (const auto &f : fonts)
        EXPECT_EQ(ShowFontInfoText(QString::fromLatin1(f.name), f.size, f.bold, f.italic),
                  QString::fromLatin1(f.expected));
    // A size held as a Single shows as typed.
    EXPECT_EQ(ShowFontInfoText(QStringLiteral("Arial"), double(10.3f), false, false), QStringLiteral("Arial  10.3pt"));
}

// The comparison respects letter case: "office" must give the second entry, not "Office". A name
// that is not installed, or an empty one, falls back to the current printer passed last.
TEST(LabelPrinterChoice, TheLastExactMatchElseTheCurrentPrinter)
{
    const QStringList installed = {QStringLiteral("Office"), QStringLiteral("office"), QStringLiteral("PDF")};
    EXPECT_EQ(ChoosePrinterByDeviceName(installed, QStringLiteral("office"), QStringLiteral("PDF")),
              QStringLiteral("office"));
    EXPECT_EQ(ChoosePrinterByDeviceName(installed, QStringLiteral("Basement"), QStringLiteral("Office")),
              QStringLiteral("Office"));
    EXPECT_EQ(ChoosePrinterByDeviceName(installed, QString(), QStringLiteral("PDF")), QStringLiteral("PDF"));
}

// The recipe is built on the database, so db has to be declared before it; members are constructed
// in that order and destroyed in reverse. GoogleTest makes a new fixture for each test.
class LabelOptionsOnADatabase : public ::testing::Test {
protected:
    LabelTest::LabelDatabase db;
    LabelTest::Recipe recipe{db};
};

// Loads every option into a map and saves the same values back through the real store. Millimoles
// is switched on beforehand, because only then does the save have something to change.
TEST_F(LabelOptionsOnADatabase, ASaveOfWhatWasLoadedChangesOnlyMillimoles)
{
    LabelSpec spec;
    spec.setDoc(recipe.Doc());
    LabelSpecOptionStore store(spec);
    spec.setIsShowMMOLS(true);
    spec.setNameCase(1);
    spec.setContaminantsStatementPhrase(QStringLiteral("May be present:"));
    std::map<LabelOption, Variant> loaded;
    LoadLabelOptions(store, [&](LabelOption o, const Variant &v) { loaded[o] = v; });
    // Passing true includes the font options, so they make the round trip as well.
    SaveLabelOptions(store, true, [&](LabelOption o) { return loaded[o]; });

    // Values are compared as text, which avoids depending on the type the store hands back.
    for (const auto &[option, value] : loaded)
        EXPECT_EQ(store.Read(option).ToString(), value.ToString()) << LabelOptionInfoOf(option).Name.toStdString();
    EXPECT_FALSE(spec.IsShowMMOLS());
    EXPECT_EQ(spec.NameCase(), 1);
}

// A real phrase is written first, so the missing value found afterwards must come from the second
// write. The query counts rows where the column is NULL; an empty string stored there would give
// "0" instead of "1".
TEST_F(LabelOptionsOnADatabase, AnEmptyMayContainPhraseStoresNoValue)
{
    LabelSpec spec;
    spec.setDoc(recipe.Doc());
    LabelSpecOptionStore store(spec);
    store.Write(LabelOption::ContaminantsStatementPhrase, Variant(QStringLiteral("Traces:")));
    store.Write(LabelOption::ContaminantsStatementPhrase, Variant(QString()));
    const QStringList nulls = db.Column(
        QStringLiteral("SELECT COUNT(*) AS N FROM LabelProperties WHERE ContaminantsStatement IS NULL"),
        QStringLiteral("N"));
    EXPECT_EQ(nulls, QStringList{QStringLiteral("1")});
}

} // namespace
