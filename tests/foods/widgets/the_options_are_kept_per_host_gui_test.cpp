// The list's user options, kept per user under the section the host names, and
// the run-time switches; interview mode overrides some of them. Also the word
// index, DisableUI and the developer-mode check of the grid's fonts.
#include "ScopeFixture.h"

#include "common/ProductVariant.h"
#include "common/CxError.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace the_options_are_kept_per_host {

using namespace ScopeTest;

// Checks where each option of the list gets its value from. The three user options live in the
// settings store under the section in RegKey, so lists naming the same section share them, while
// the run-time switches belong to one list. Interview mode, the database's edition and a missing
// database override the stored value when an option is read and leave the store as it is. Later
// tests cover the shared word index, DisableUI and the font check that Clear makes; they change
// program-wide state such as the name cache and the developer flag.
class ListOptions : public ShippedDatabaseList {};

// Reads the store without going through a list. Callers pass the value they do not expect as the
// fallback, so an entry that was never written fails the check instead of passing by accident.
bool stored(const QString &section, const QString &name, bool fallback)
{
    return Win32API::ReadSettingBool(section, name, fallback);
}

TEST_F(ListOptions, AFreshProfileGivesTheDefaults)
{
    EXPECT_EQ(list->RegKey(), QStringLiteral("FoodList"));
    // The one user option that is on by default; the older list reads the same option as false in
    // a fresh profile.
    EXPECT_TRUE(list->IsAutoSelectFirst());
    EXPECT_FALSE(list->IsShowKeyWords());
    EXPECT_FALSE(list->IsSingleClickSelect());
    EXPECT_TRUE(list->IsShowBorder());
    EXPECT_FALSE(list->IsShowAll());
    EXPECT_FALSE(list->IsShowOptionsButton());
    EXPECT_FALSE(list->IsInterviewMode());
    EXPECT_FALSE(list->HasSelectedRow());
    EXPECT_FALSE(list->isSetAsAbove());
    EXPECT_FALSE(list->isSetAsBelow());
}

TEST_F(ListOptions, OptionsAreWrittenUnderTheHostsSection)
{
    // The members are wrapped as functions taking the list, so one loop can run each option on
    // either list. The fallback is the value read while nothing is stored.
    const struct {
        const char *name;
        std::function<void(FoodList2 &, bool)> set;
        std::function<bool(FoodList2 &)> get;
        bool fallback;
    } options[] = {
        {"ShowKeyWords", &FoodList2::setIsShowKeyWords, &FoodList2::IsShowKeyWords, false},
        {"AutoSelectFirst", &FoodList2::setIsAutoSelectFirst, &FoodList2::IsAutoSelectFirst, true},
        {"SingleClickSelect", &FoodList2::setIsSingleClickSelect, &FoodList2::IsSingleClickSelect, false},
    };
    auto *other = new FoodList2(&form);
    // Needed for the keyword option, which reads false on a list without a database whatever is
    // stored.
    other->SetDatabaseControl(db);
    other->setRegKey(QStringLiteral("EditFoods"));
    for (const auto &o : options) {
        SCOPED_TRACE(o.name);
        const QString name = QString::fromLatin1(o.name);
        // Sets the opposite of the fallback, since only that value can be told apart from an entry
        // that is missing.
        o.set(*list, !o.fallback);
        EXPECT_EQ(stored(QStringLiteral("FoodList"), name, o.fallback), !o.fallback);
        EXPECT_EQ(o.get(*list), !o.fallback);
        EXPECT_EQ(o.get(*other), o.fallback) << "another section";

        // Moving to another section changes what the getter returns at once: nothing is stored
        // there yet, so the fallback shows again.
        list->setRegKey(QStringLiteral("EditFoods"));
        EXPECT_EQ(o.get(*list), o.fallback);
        o.set(*other, !o.fallback);
        EXPECT_EQ(o.get(*list), !o.fallback) << "a list of the same section shares it";
        EXPECT_EQ(stored(QStringLiteral("EditFoods"), name, o.fallback), !o.fallback);

        list->setRegKey(QString());
        EXPECT_EQ(list->RegKey(), QStringLiteral("FoodList"));
        // Both sections go back to the fallback, so no option is left switched while the next one
        // is tested.
        o.set(*list, o.fallback);
        o.set(*other, o.fallback);
    }
}

TEST_F(ListOptions, InterviewModeOverridesKeywordsAutoSelectAndTheOptionsButton)
{
    list->setIsShowOptionsButton(true);
    list->setIsAutoSelectFirst(false);
    EXPECT_TRUE(list->IsShowOptionsButton());
    EXPECT_FALSE(list->IsAutoSelectFirst());

    list->setIsInterviewMode(true);
    EXPECT_TRUE(list->IsShowKeyWords()) << "though ShowKeyWords is stored false";
    EXPECT_TRUE(list->IsAutoSelectFirst());
    EXPECT_FALSE(list->IsShowOptionsButton());
    // The setter is ignored during an interview. The store still holds the false written before
    // it, and the fallback of true would expose a missing entry.
    list->setIsAutoSelectFirst(true);
    EXPECT_FALSE(stored(QStringLiteral("FoodList"), QStringLiteral("AutoSelectFirst"), true))
        << "interview mode writes nothing";

    // The override applies on reading, so leaving the interview brings the earlier settings back
    // without restoring anything.
    list->setIsInterviewMode(false);
    EXPECT_FALSE(list->IsAutoSelectFirst());
    EXPECT_TRUE(list->IsShowOptionsButton());
}

TEST_F(ListOptions, ALabellingEditionDatabaseNeverShowsKeywords)
{
    list->setIsShowKeyWords(true);
    EXPECT_TRUE(list->IsShowKeyWords());
    // Edition 3 makes this a database for which keywords are off. That rule beats both the stored
    // true and interview mode.
    db->DBClass()->setDatabaseApplicationEdition(3);
    ASSERT_TRUE(db->DBClass()->IsVRTDatabase());
    EXPECT_FALSE(list->IsShowKeyWords());
    list->setIsInterviewMode(true);
    EXPECT_FALSE(list->IsShowKeyWords());
}

TEST_F(ListOptions, WithoutADatabaseKeywordsAreOff)
{
    // Both lists use the default section and see this same stored true, so the difference between
    // them comes from the database alone.
    Win32API::WriteSettingBool(QStringLiteral("FoodList"), QStringLiteral("ShowKeyWords"), true);
    EXPECT_TRUE(list->IsShowKeyWords());
    auto *unbound = new FoodList2(&form);
    EXPECT_FALSE(unbound->IsShowKeyWords());
    unbound->setIsInterviewMode(true);
    EXPECT_FALSE(unbound->IsShowKeyWords());
    db->SetDatabasePath(QString());
    EXPECT_FALSE(list->IsShowKeyWords()) << "a control with no open database";
}

TEST_F(ListOptions, ShowingKeywordsSearchesTheFilterAgain)
{
    Search(QStringLiteral("apple"));
    // Added after the first search, so the name can appear only if a further search takes place.
    AddDocument(300, QStringLiteral("Apple crumble"), kRecipeTemplate, kRecipes);
    EXPECT_FALSE(Names().contains(QStringLiteral("Apple crumble")));
    // False is already the value in force, yet setting it still searches again: the setter does
    // not skip an unchanged value.
    list->setIsShowKeyWords(false);
    EXPECT_EQ(list->Filter(), QStringLiteral("apple"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Names().contains(QStringLiteral("Apple crumble")); }, 5000));
}

TEST_F(ListOptions, RunTimeSwitchesAreStoredAsSet)
{
    list->setIsShowBorder(false);
    EXPECT_FALSE(list->IsShowBorder());
    list->setIsShowAll(true);
    EXPECT_TRUE(list->IsShowAll());
    list->setisSetAsAbove(true);
    list->setisSetAsBelow(true);
    EXPECT_TRUE(list->isSetAsAbove());
    EXPECT_TRUE(list->isSetAsBelow());
    list->Reset();
    EXPECT_FALSE(list->HasSelectedRow());
}

TEST_F(ListOptions, TheHeaderPromptIsStoredAndThePromptLabelEmptied)
{
    list->Prompt()->setText(QStringLiteral("Was that..."));
    list->setHeaderPrompt(QStringLiteral("Which apple?"));
    EXPECT_EQ(list->HeaderPrompt(), QStringLiteral("Which apple?"));
    EXPECT_EQ(list->Prompt()->text(), QString());
}

// A keyword side that counts how often the word index is built.
class CountingKeywordSide : public FoodListKeywordSide {
public:
    // Counts and then hands on to the real routine, so the index has its normal content while the
    // builds are counted.
    QStringList BuildWordList(const Publics::FoodNameArrays &arrays) override
    {
        ++builds;
        return FoodListKeywordSide::BuildWordList(arrays);
    }
    int builds = 0;
};

TEST_F(ListOptions, TheWordIndexIsBuiltOnceTheCacheHoldsNames)
{
    // The test keeps its own shared pointer, so the counter can still be read after the side has
    // been handed over.
    auto side = std::make_shared<CountingKeywordSide>();
    SetFoodListKeywordSide(side);
    Publics::ResetGlobalArrays();
    // With an empty name cache the result is empty and is not kept, so two calls make two builds.
    // Keeping it would leave the index empty after names are loaded.
    EXPECT_TRUE(list->words().isEmpty());
    EXPECT_TRUE(list->words().isEmpty());
    EXPECT_EQ(side->builds, 2) << "tried again while the cache is empty";

    Search(QStringLiteral("apple"));
    ASSERT_GT(Publics::SharedFoodNames().names.size(), 1);
    EXPECT_TRUE(list->words().contains(QStringLiteral("Apple pie"), Qt::CaseInsensitive)
                || list->words().contains(QStringLiteral("Apple"), Qt::CaseInsensitive));
    // Once the index holds words it is reused, so a further call must leave this count unchanged.
    const int afterBuilt = side->builds;
    list->words();
    EXPECT_EQ(side->builds, afterBuilt);
}

TEST_F(ListOptions, TheKeywordListIsCreatedOnceAndKept)
{
    // A reference to the list's own keywords, not a copy. Callers fill it in place, so later calls
    // must return the same object.
    QStringList &keywords = list->xxKeyWords();
    EXPECT_TRUE(keywords.isEmpty());
    keywords << QStringLiteral("raw,");
    EXPECT_EQ(&list->xxKeyWords(), &keywords);
    EXPECT_EQ(list->xxKeyWords(), QStringList{QStringLiteral("raw,")});
}

// A child with a DisableUI of its own; the rest of the children have none.
class OwnDisable : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Q_INVOKABLE enters the method in the meta-object, where it can be called by name on a plain
    // QWidget. This needs Q_OBJECT and the moc include at the end.
    Q_INVOKABLE void DisableUI() { ++calls; }
    int calls = 0;
};

// A child whose DisableUI fails.
class FailingDisable : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    Q_INVOKABLE void DisableUI() { throw CxError(91); }
};

TEST_F(ListOptions, DisableUIDisablesTheListAndEveryChild)
{
    // Created before the counting child and so ahead of it among the list's children. If its error
    // ended the loop, the other child would show no call.
    auto *failing = new FailingDisable(list);
    auto *child = new OwnDisable(list);
    list->DisableUI();
    EXPECT_FALSE(failing->isEnabled()) << "its error is ignored";
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(child->calls, 1);
    EXPECT_FALSE(child->isEnabled());
    EXPECT_FALSE(list->Foods()->isEnabled());
    EXPECT_FALSE(list->Info()->isEnabled());
    EXPECT_FALSE(list->OptionsCmd()->isEnabled());
}

class GridFonts : public ListOptions {
protected:
    void TearDown() override
    {
        DebugMod::DeveloperMode = false;
        ListOptions::TearDown();
    }
    void ForeignFonts()
    {
        // One cell gets a foreign name and another a foreign size, both in the header row, so a
        // check of only one property or one cell would be noticed.
        Rows().SetCellFontName(0, 2, QStringLiteral("Courier 10 Pitch"));
        Rows().SetCellFontSize(0, 5, 31);
    }
};

TEST_F(GridFonts, WithoutTheDeveloperSwitchAForeignFontIsLeftAlone)
{
    // The test relies on a beta number of 0; it stops here if that does not hold.
    ASSERT_EQ(MainModule::BetaNumber(), 0);
    ForeignFonts();
    list->Clear();
    EXPECT_TRUE(GlobalX::RecordedMessages().empty());
    EXPECT_EQ(Rows().CellFontName(0, 2), QStringLiteral("Courier 10 Pitch"));
}

TEST_F(GridFonts, UnderTheDeveloperSwitchTheFirstForeignCellIsReportedAndEveryCellRepaired)
{
    DebugMod::DeveloperMode = true;
    ForeignFonts();
    list->Clear();
    // Two cells are wrong but one message is expected, and it names column 2, which comes before
    // column 5. The repair does not stop there: both cells return to the empty name and size 0,
    // which mean no font of their own.
    ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
    EXPECT_TRUE(GlobalX::RecordedMessages()[0].text.contains(QStringLiteral("Invalid font at row 0 col 2")));
    EXPECT_EQ(Rows().CellFontName(0, 2), QString());
    EXPECT_EQ(Rows().CellFontSize(0, 5), 0);
    GlobalX::ClearRecordedMessages();
    list->Clear();
    EXPECT_TRUE(GlobalX::RecordedMessages().empty()) << "nothing left to report";
}

} // namespace the_options_are_kept_per_host

#include "the_options_are_kept_per_host_gui_test.moc"
