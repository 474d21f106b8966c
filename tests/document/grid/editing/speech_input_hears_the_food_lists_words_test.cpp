// Speech input listens for the food list's words: each distinct word once, a
// trailing comma dropped, as a word transition that carries the word's place in
// the list; switching on makes the engine's context, grammar and rule once and
// switching off only disables the context; an engine that cannot start shows
// one message and is tried again at the next switch on. The grid makes its
// recogniser at the first switch on, which is a developer's step reported as a
// failed check, and what the engine recognises is typed into the Food cell.
#include "EditingFixture.h"

#include "tests/common/CommonTestSupport.h"

#include "common/ControlLookups.h"
#include "common/CxError.h"
#include "common/diagnostics/DebugMod.h"
#include "document/grid/SpeechRecognition.h"

#include <vector>

namespace FoodGridEditingTest {
namespace {

// Written without line breaks, so compare it with the flattened texts of speechBoxesShown, not
// with the raw messages.
const QString kSpeechFailure = QStringLiteral("SAPI failed to initialize. This application may not run correctly.");

// What the scripted engine was asked, one line a call, and the rule it holds.
// A call that begins with failAt throws, as a broken engine would.
struct SpeechEngineScript {
    QStringList calls;
    QString failAt;
    // Mirrors what the engine would listen for at the moment: Clear empties it and
    // AddWordTransition appends, so a reload that skipped the clear would show up as doubled
    // words.
    std::vector<SpeechWordTransition> rule;
    int contextsMade = 0;
    // The class is declared here by name because its definition comes later and needs this struct.
    // Sharing ownership lets a test raise the engine's events and look at the context after the
    // recogniser has gone.
    std::shared_ptr<class ScriptedSpeechContext> context;

    void call(const QString &line)
    {
        // The line is recorded before the throw, so a failed step still appears in the list of
        // calls.
        calls << line;
        // The empty case is tested first because any text starts with an empty one, which would
        // make each call throw. A prefix is enough: "word" stops at "word apple".
        if (!failAt.isEmpty() && line.startsWith(failAt))
            throw CxError(CxErr::InvalidProcedureCall);
    }
    // The property names of the rule's transitions, in order.
    QStringList RuleWords() const
    {
        QStringList names;
        for (const SpeechWordTransition &transition : rule)
            names << transition.propertyName;
        return names;
    }
};

class ScriptedSpeechRule : public SpeechRule {
public:
    explicit ScriptedSpeechRule(SpeechEngineScript &script) : mScript(script) {}
    void Clear() override
    {
        // Recording comes before the change, here and in AddWordTransition, so a step that throws
        // leaves the rule as it was.
        mScript.call(QStringLiteral("clear"));
        mScript.rule.clear();
    }
    void AddWordTransition(const SpeechWordTransition &transition) override
    {
        mScript.call(QStringLiteral("word ") + transition.propertyName);
        mScript.rule.push_back(transition);
    }

private:
    SpeechEngineScript &mScript;
};

// The grammar has no state of its own. Whatever rule object it hands out writes to the one rule in
// the script, which is where the tests read it.
class ScriptedSpeechGrammar : public SpeechGrammar {
public:
    explicit ScriptedSpeechGrammar(SpeechEngineScript &script) : mScript(script) {}
    std::shared_ptr<SpeechRule> AddRule(const QString &name, int32_t attributes, int32_t id) override
    {
        mScript.call(QStringLiteral("rule %1 %2 %3").arg(name).arg(attributes).arg(id));
        return std::make_shared<ScriptedSpeechRule>(mScript);
    }
    void CommitRules() override { mScript.call(QStringLiteral("commit")); }
    void SetRuleState(const QString &name, int32_t state) override
    {
        mScript.call(QStringLiteral("rule state %1 %2").arg(name).arg(state));
    }

private:
    SpeechEngineScript &mScript;
};

// Records the calls made to it, while the event handlers that the recogniser fills in come from
// the base class. Tests call those handlers themselves to play the engine's part.
class ScriptedSpeechContext : public SpeechRecoContext {
public:
    explicit ScriptedSpeechContext(SpeechEngineScript &script) : mScript(script) {}
    std::shared_ptr<SpeechGrammar> CreateGrammar(int32_t id) override
    {
        mScript.call(QStringLiteral("grammar %1").arg(id));
        return std::make_shared<ScriptedSpeechGrammar>(mScript);
    }
    void SetState(int32_t state) override { mScript.call(QStringLiteral("state %1").arg(state)); }
    void SetMaxAlternates(int32_t count) override { mScript.call(QStringLiteral("alternates %1").arg(count)); }

private:
    SpeechEngineScript &mScript;
};

class ScriptedSpeechEngine : public SpeechEngine {
public:
    explicit ScriptedSpeechEngine(SpeechEngineScript &script) : mScript(script) {}
    std::shared_ptr<SpeechRecoContext> CreateSharedContext() override
    {
        mScript.call(QStringLiteral("context"));
        // Counted only after the call above has returned, so an attempt that throws is not a
        // context made.
        ++mScript.contextsMade;
        mScript.context = std::make_shared<ScriptedSpeechContext>(mScript);
        return mScript.context;
    }

private:
    SpeechEngineScript &mScript;
};

// The boxes shown meanwhile, their wrapping undone.
QStringList speechBoxesShown()
{
    QStringList texts;
    for (const QString &text : ShownMessages())
        texts << CommonTest::FlatText(text);
    return texts;
}

class SpeechRecogniserScripted : public ::testing::Test {
protected:
    void SetUp() override
    {
        GlobalX::SetMessagePresenter({});
        // Messages are kept outside the fixture, so those of an earlier test would otherwise be
        // counted in this one.
        GlobalX::ClearRecordedMessages();
    }
    // Must stay declared before the recogniser: members are destroyed in reverse order, and the
    // engine held by the recogniser refers to this script until then.
    SpeechEngineScript script;
    SpeechRecogniser speech{std::make_shared<ScriptedSpeechEngine>(script)};
};

TEST_F(SpeechRecogniserScripted, EachDistinctWordIsOneTransitionThatCarriesItsPlaceInTheList)
{
    // A place is the index in the full list, with skipped words still counted. In the first case
    // "apple," becomes "apple", is already known and adds nothing, yet it uses up place 1, so
    // "bread" carries 2. In the fourth, "," becomes empty and "bread" carries 1.
    const struct {
        const char *what;
        QStringList words;
        QStringList heard;
        std::vector<int32_t> places;
    } cases[] = {
        {"a trailing comma makes a word already added", {"apple", "apple,", "bread"}, {"apple", "bread"}, {0, 2}},
        {"letter case tells words apart", {"Apple", "apple"}, {"Apple", "apple"}, {0, 1}},
        {"only the last comma is dropped", {"apple,,", "apple,"}, {"apple,", "apple"}, {0, 1}},
        {"a word that is only a comma is left out", {",", "bread"}, {"bread"}, {1}},
        {"no words", {}, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied by hand so that the words checked below can only come from this case's load.
        script.rule.clear();
        speech.setwords(c.words);
        speech.SetSpeechEnabled(true);
        // Fatal, because the loop below indexes the expected words and places by the rule's size.
        ASSERT_EQ(script.RuleWords(), c.heard);
        for (size_t i = 0; i < script.rule.size(); ++i) {
            const SpeechWordTransition &transition = script.rule[i];
            EXPECT_EQ(transition.words, QStringList{c.heard.at(qsizetype(i))});
            EXPECT_EQ(transition.propertyId, c.places[i]);
            EXPECT_EQ(transition.propertyValue, c.places[i]);
            EXPECT_EQ(transition.wordType, SpeechSetting::LexicalWord);
            EXPECT_EQ(transition.weight, 1.0f);
        }
        // Switched off again so that the next case goes through a real switch on; setting the
        // value it already has would do nothing.
        speech.SetSpeechEnabled(false);
    }
    // All the cases ran on one recogniser, so its context was made at the first switch on and
    // reused after that.
    EXPECT_EQ(script.contextsMade, 1);
}

// The comma is dropped first and the rest is split at the space: "ice cream," gives the spoken
// words "ice" and "cream", while the property name keeps the phrase whole.
TEST_F(SpeechRecogniserScripted, AWordOfSeveralWordsIsHeardAsThemInOrder)
{
    speech.setwords({QStringLiteral("ice cream,")});
    speech.SetSpeechEnabled(true);
    ASSERT_EQ(script.rule.size(), 1u);
    EXPECT_EQ(script.rule[0].words, (QStringList{"ice", "cream"}));
    EXPECT_EQ(script.rule[0].propertyName, QStringLiteral("ice cream"));
}

TEST_F(SpeechRecogniserScripted, TheFirstSwitchOnBuildsTheRuleActivatesItAndEnablesTheContext)
{
    speech.setwords({QStringLiteral("apple"), QStringLiteral("bread")});
    // Handing over words while off must not touch the engine; nothing is made until the switch on.
    EXPECT_TRUE(script.calls.isEmpty());
    speech.SetSpeechEnabled(true);
    // This sequence is expected twice. The first load fills the new rule before it is activated;
    // the second is the reload that a switch on does anyway, and it comes before the context is
    // enabled. A change to either load changes this exact list.
    const QStringList load = {"clear", "word apple", "word bread", "commit", "alternates 10"};
    EXPECT_EQ(script.calls, QStringList({"context", "grammar 10", "rule ListItemsRule 33 2"}) + load +
                                QStringList{"rule state ListItemsRule 1"} + load + QStringList{"state 1"});
    EXPECT_TRUE(speech.SpeechEnabled());
    EXPECT_TRUE(speech.IsInitialised());
    EXPECT_TRUE(ShownMessages().isEmpty());
}

// Setting the present value makes no call at all: a second switch on does not reload, and two
// switches off give a single "state 0".
TEST_F(SpeechRecogniserScripted, ThePresentValueAndASwitchOffBeforeAnySwitchOnDoNothing)
{
    speech.setwords({QStringLiteral("apple")});
    speech.SetSpeechEnabled(false);
    EXPECT_TRUE(script.calls.isEmpty());
    EXPECT_FALSE(speech.SpeechEnabled());

    speech.SetSpeechEnabled(true);
    const QStringList afterOn = script.calls;
    speech.SetSpeechEnabled(true);
    EXPECT_EQ(script.calls, afterOn);

    speech.SetSpeechEnabled(false);
    speech.SetSpeechEnabled(false);
    EXPECT_EQ(script.calls, afterOn + QStringList{"state 0"});
}

TEST_F(SpeechRecogniserScripted, NewWordsLoadAtOnceWhileOnAndAtTheNextSwitchOnWhileOff)
{
    speech.setwords({QStringLiteral("apple")});
    speech.SetSpeechEnabled(true);
    // Forgets the start-up calls, so the next comparison shows only what the new words caused.
    script.calls.clear();

    speech.setwords({QStringLiteral("bread")});
    // While on, new words need only the reload; the context is already enabled, so no state call
    // follows.
    EXPECT_EQ(script.calls, QStringList({"clear", "word bread", "commit", "alternates 10"}));

    speech.SetSpeechEnabled(false);
    script.calls.clear();
    speech.setwords({QStringLiteral("cheese")});
    EXPECT_TRUE(script.calls.isEmpty());
    // The engine keeps the old word while off; "cheese" is held back by the recogniser until the
    // next switch on.
    EXPECT_EQ(script.RuleWords(), QStringList{"bread"});

    // The context, grammar and rule are kept: the switch on reloads and enables.
    speech.SetSpeechEnabled(true);
    EXPECT_EQ(script.calls, QStringList({"clear", "word cheese", "commit", "alternates 10", "state 1"}));
    EXPECT_EQ(script.contextsMade, 1);
}

TEST_F(SpeechRecogniserScripted, AFailureAtAnyStepOfStartingShowsOneMessageAndTheNextSwitchOnTriesAgain)
{
    // Each step is a prefix of a recorded call. The rule's creation is spelt out with its name
    // because "rule" alone would also match "rule state". Every step gets a new script and
    // recogniser, so no failure carries over to the next.
    for (const char *step : {"context", "grammar", "rule ListItemsRule", "clear", "word", "commit", "alternates",
                             "rule state"}) {
        SCOPED_TRACE(step);
        GlobalX::ClearRecordedMessages();
        SpeechEngineScript failing;
        failing.failAt = QString::fromLatin1(step);
        SpeechRecogniser recogniser(std::make_shared<ScriptedSpeechEngine>(failing));
        recogniser.setwords({QStringLiteral("apple")});

        recogniser.SetSpeechEnabled(true);
        EXPECT_EQ(speechBoxesShown(), QStringList{kSpeechFailure});
        ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
        EXPECT_EQ(GlobalX::RecordedMessages().front().style, GlobalX::Msg::OKOnly);
        EXPECT_FALSE(recogniser.IsInitialised());
        // However far the start got, the context must not be left enabled after a failure.
        EXPECT_FALSE(failing.calls.contains(QStringLiteral("state 1")));

        // Switching off touches nothing that was not made.
        const QStringList afterFailure = failing.calls;
        recogniser.SetSpeechEnabled(false);
        EXPECT_EQ(failing.calls, afterFailure);

        // From here the engine works, and the same recogniser must be able to start from the
        // beginning.
        failing.failAt.clear();
        recogniser.SetSpeechEnabled(true);
        EXPECT_TRUE(recogniser.IsInitialised());
        EXPECT_EQ(failing.calls.last(), QStringLiteral("state 1"));
        // One "apple", although the word may have been added before the failure and is loaded
        // twice on success: each load clears the rule first.
        EXPECT_EQ(failing.RuleWords(), QStringList{"apple"});
        // The message is still the one from the failed attempt; the successful one adds none.
        EXPECT_EQ(ShownMessages().size(), 1);
    }
}

TEST_F(SpeechRecogniserScripted, EachKindOfPhraseHeardRaisesItsOwnEventWithTheText)
{
    QStringList raised;
    speech.Hypothesis = [&](QString &text) { raised << QStringLiteral("hypothesis ") + text; };
    speech.Recognition = [&](QString &text) { raised << QStringLiteral("recognition ") + text; };
    speech.FalseRecognition = [&](QString &text) { raised << QStringLiteral("false ") + text; };
    // No words were set, yet the context is made and its handlers are connected, which is all this
    // test needs.
    speech.SetSpeechEnabled(true);
    ASSERT_TRUE(script.context);

    script.context->OnHypothesis(QStringLiteral("bak"));
    script.context->OnRecognition(QStringLiteral("baked beans"));
    script.context->OnFalseRecognition(QStringLiteral("mumble"));
    EXPECT_EQ(raised, QStringList({"hypothesis bak", "recognition baked beans", "false mumble"}));
}

// The script still owns the context when the recogniser is destroyed. The handlers have to be
// emptied at that point, or a late event would call into an object that no longer exists.
TEST_F(SpeechRecogniserScripted, ARecogniserGoneNoLongerHearsAContextTheEngineKeeps)
{
    {
        SpeechRecogniser shortLived(std::make_shared<ScriptedSpeechEngine>(script));
        shortLived.SetSpeechEnabled(true);
        // Shows that a handler was connected, so its absence after the block is the work of the
        // recogniser's end.
        ASSERT_TRUE(script.context && script.context->OnRecognition);
    }
    EXPECT_FALSE(script.context->OnRecognition);
    EXPECT_FALSE(script.context->OnHypothesis);
    EXPECT_FALSE(script.context->OnFalseRecognition);
}

// This engine cannot start, so each switch on after a switch off is a new attempt with its own
// message: one after the first, two after the second. There is no fixture here, so the test resets
// the messages itself.
TEST(SpeechNullEngine, SwitchingOnWithTheProgramsEngineShowsTheFailureAndStartsNothing)
{
    GlobalX::SetMessagePresenter({});
    GlobalX::ClearRecordedMessages();
    SpeechRecogniser speech(std::make_shared<NullSpeechEngine>());
    speech.setwords({QStringLiteral("apple")});
    speech.SetSpeechEnabled(true);
    EXPECT_EQ(speechBoxesShown(), QStringList{kSpeechFailure});
    EXPECT_FALSE(speech.IsInitialised());
    speech.SetSpeechEnabled(false);
    speech.SetSpeechEnabled(true);
    EXPECT_EQ(speechBoxesShown(), QStringList({kSpeechFailure, kSpeechFailure}));
}

// ---- The grid's switch

// A grid that has the focus, as the user's window gives it.
class SpeechFocusedScreen : public FoodItemsGridScreen {
public:
    bool HasFocus() const override { return true; }
};

// A food list whose word index is the test's.
class SpeechWordsFoodList : public GridFoodList {
public:
    QStringList words() override { return wordIndex; }
    QStringList wordIndex;
};

class SpeechInTheGrid : public BoundEditingGrid {
protected:
    void SetUp() override
    {
        BoundEditingGrid::SetUp();
        if (HasFatalFailure())
            return;
        view->SetScreen(&screen);
        WriteRows(*view, {{QStringLiteral("Carrot"), QStringLiteral("100g"), CalcTest::Flour}});
        list = std::make_shared<SpeechWordsFoodList>();
        // The first two entries differ only by a comma and count as one word, so the rule is
        // expected to hold "Monday" and "Carrot".
        list->wordIndex = {QStringLiteral("Monday"), QStringLiteral("Monday,"), QStringLiteral("Carrot")};
        edit().SetFoodList(list);
        // Has to be set before the first switch on, because that is when the grid makes its
        // recogniser.
        edit().SetSpeechInputEngine(std::make_shared<ScriptedSpeechEngine>(script));
        DebugMod::DeveloperMode = true;
    }
    void TearDown() override
    {
        // The flag outlives the fixture, so it is reset first and unconditionally, even when the
        // set-up stopped early.
        DebugMod::DeveloperMode = false;
        // The view can be missing after a failed base set-up. Otherwise it must let go of the
        // screen, which is a member of this class and is destroyed before the base's members.
        if (view)
            view->SetScreen(nullptr);
        BoundEditingGrid::TearDown();
    }
    SpeechFocusedScreen screen;
    SpeechEngineScript script;
    std::shared_ptr<SpeechWordsFoodList> list;
};

TEST_F(SpeechInTheGrid, SwitchingOnIsAFailedCheckThatListensForTheFoodListsWordsAndTypesWhatIsRecognised)
{
    {
        // The block limits the expected reports to the switch on; the steps that follow run
        // without them.
        CommonTest::ExpectReports reports;
        view->SetSpeechEnabled(true);
        EXPECT_TRUE(reports.Has(QStringLiteral("A-FIA.SpeechEnabled")));
    }
    EXPECT_TRUE(view->SpeechEnabled());
    ASSERT_NE(edit().Speech(), nullptr);
    EXPECT_EQ(script.RuleWords(), QStringList({"Monday", "Carrot"}));
    EXPECT_EQ(script.calls.last(), QStringLiteral("state 1"));

    // Row 3 is empty. A recognised phrase takes the same way as spoken text entered by hand, so
    // "Monday" in the Food cell becomes the row's day and not a food.
    Place(3, Column::Food);
    ASSERT_TRUE(script.context);
    script.context->OnRecognition(QStringLiteral("Monday"));
    EXPECT_EQ(view->dayname(3), QStringLiteral("Monday"));

    // Off is no failed check; the recogniser stays for the next switch on.
    SpeechRecogniser *made = edit().Speech();
    view->SetSpeechEnabled(false);
    EXPECT_FALSE(view->SpeechEnabled());
    EXPECT_EQ(script.calls.last(), QStringLiteral("state 0"));
    // The same object as before, not merely another recogniser.
    EXPECT_EQ(edit().Speech(), made);
}

TEST_F(SpeechInTheGrid, SwitchingOffBeforeAnySwitchOnMakesNoRecogniser)
{
    view->SetSpeechEnabled(false);
    EXPECT_EQ(edit().Speech(), nullptr);
    EXPECT_FALSE(view->SpeechEnabled());
    EXPECT_TRUE(script.calls.isEmpty());
}

TEST_F(SpeechInTheGrid, AnEngineErrorWhileSwitchingOffIsReportedByTheGrid)
{
    {
        CommonTest::ExpectReports reports;
        // The first switch on is itself a failed check, so it has its own block of expected
        // reports, apart from the one examined at the end.
        view->SetSpeechEnabled(true);
    }
    // Set only now so that the start succeeds and the disabling call alone throws. The error must
    // end in the grid's report and not leave SetSpeechEnabled.
    script.failAt = QStringLiteral("state 0");
    CommonTest::ExpectReports reports;
    view->SetSpeechEnabled(false);
    EXPECT_TRUE(reports.Has(QStringLiteral("F-FooditemsArray.SpeechEnabled-E5")));
}

TEST_F(SpeechInTheGrid, TheProgramsEngineShowsTheFailureAndTheGridHearsNothing)
{
    // With no engine given, the grid falls back to the program's own. The recogniser is still
    // made, but it stays uninitialised after the message.
    edit().SetSpeechInputEngine(nullptr);
    CommonTest::ExpectReports reports;
    view->SetSpeechEnabled(true);
    EXPECT_EQ(speechBoxesShown(), QStringList{kSpeechFailure});
    ASSERT_NE(edit().Speech(), nullptr);
    EXPECT_FALSE(edit().Speech()->IsInitialised());
}

// The food list of the grid without a window takes its words from the shared
// food-name cache: the first term of each name, once.
TEST_F(SpeechInTheGrid, TheListWithoutAWindowGivesTheWordsOfTheCachedFoodNames)
{
    Publics::FoodNameArrays &cache = Publics::SharedFoodNames();
    // The cache is shared by the whole process, so its content is copied here and put back as soon
    // as the words are loaded. An early return in between would leave these names to later tests.
    const Publics::FoodNameArrays saved = cache;
    cache = {};
    // The blank first name gives no word. The text before the first comma counts: "Rice, white,
    // boiled" gives "Rice", "Rice pudding" has no comma and stays whole, "Rice, brown" repeats
    // "Rice" and is dropped, and "Bread, white" gives "Bread".
    cache.names = {QString(), QStringLiteral("Rice, white, boiled"), QStringLiteral("Rice pudding"),
                   QStringLiteral("Rice, brown"), QStringLiteral("Bread, white")};
    edit().SetFoodList(nullptr);
    {
        CommonTest::ExpectReports reports;
        view->SetSpeechEnabled(true);
    }
    cache = saved;
    // Read from the rule, which already holds its own words, so restoring the cache above does not
    // affect the result.
    EXPECT_EQ(script.RuleWords(), QStringList({"Rice", "Rice pudding", "Bread"}));
}

} // namespace
} // namespace FoodGridEditingTest
