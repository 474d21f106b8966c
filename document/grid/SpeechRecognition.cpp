// The speech recogniser over its engine: making the context, grammar and rule
// once, loading the list's words as the rule's alternatives, switching the
// context on and off, and passing on the three kinds of phrase heard.
#include "document/grid/SpeechRecognition.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/diagnostics/DebugMod.h"

#include <QSet>
#include <exception>

namespace {

// Turns a word list into a speech grammar and hands the phrases heard to the owner's callbacks.
// Switching speech on builds the context, grammar and rule once, loads the words and enables the
// context; switching off only disables it. The words live in mWords, so they can be set before any
// engine object exists. mInitialised guards the engine objects: it is true only once all three are
// made and loaded, and a failure drops them together.
const QString kSpeechRecogniserModule = QStringLiteral("SpeechRecogniser");
const QString kSpeechListRuleName = QStringLiteral("ListItemsRule");
constexpr int32_t kSpeechGrammarId = 10;
constexpr int32_t kSpeechListRuleId = 2;
constexpr int32_t kSpeechMaxAlternates = 10;

// An engine that answers a request with nothing has failed it.
template <typename T>
std::shared_ptr<T> speechObjectMade(std::shared_ptr<T> made)
{
    // Checked at creation, so a null object ends up in InitSpeech's handler and is not
    // dereferenced later.
    if (!made)
        throw CxError(CxErr::ObjectNotSet);
    return made;
}

} // namespace

std::shared_ptr<SpeechRecoContext> NullSpeechEngine::CreateSharedContext()
{
    // The throw takes the same path as a real engine's failure, provided CxError derives from
    // std::exception: InitSpeech reports it and speech stays uninitialised.
    throw CxError(CxErr::CannotCreateObject);
}

// A null engine is replaced by NullSpeechEngine, so mEngine can be used without a null check.
SpeechRecogniser::SpeechRecogniser(std::shared_ptr<SpeechEngine> engine)
    : mEngine(engine ? std::move(engine) : std::make_shared<NullSpeechEngine>())
{
}

SpeechRecogniser::~SpeechRecogniser()
{
    // The engine may keep its context longer than this recogniser lives.
    dropEngineObjects();
}

void SpeechRecogniser::setwords(const QStringList &words)
{
    mWords = words;
    // While speech is off or not initialised the words are only stored; LoadWords needs the rule
    // and grammar, and EnableSpeech loads the list later.
    if (mSpeechEnabled && mInitialised)
        LoadWords();
}

void SpeechRecogniser::SetSpeechEnabled(bool on)
{
    if (on == mSpeechEnabled)
        return;
    // Set before the engine is tried and not reset on failure, so a new attempt takes a switch off
    // and then on again.
    mSpeechEnabled = on;
    if (on)
        EnableSpeech();
    else
        DisableSpeech();
}

void SpeechRecogniser::InitSpeech()
{
    if (mInitialised)
        return;
    try {
        RecoContext = speechObjectMade(mEngine->CreateSharedContext());
        // The handlers capture this, which is why dropEngineObjects must clear them before the
        // recogniser goes away.
        RecoContext->OnRecognition = [this](const QString &phrase) { RecoContext_Recognition(phrase); };
        RecoContext->OnHypothesis = [this](const QString &phrase) { RecoContext_Hypothesis(phrase); };
        RecoContext->OnFalseRecognition = [this](const QString &phrase) { RecoContext_FalseRecognition(phrase); };
        mGrammar = speechObjectMade(RecoContext->CreateGrammar(kSpeechGrammarId));
        mRule = speechObjectMade(mGrammar->AddRule(
            kSpeechListRuleName, SpeechSetting::TopLevelRule + SpeechSetting::DynamicRule, kSpeechListRuleId));
        LoadWords();
        mGrammar->SetRuleState(kSpeechListRuleName, SpeechSetting::RuleActive);
        // Set last, so an exception in any step above leaves it false.
        mInitialised = true;
    } catch (const std::exception &) {
        // Nothing half made is kept: the next switch on starts afresh.
        dropEngineObjects();
        GlobalX::ShowMessage(QStringLiteral("SAPI failed to initialize. This application may not run correctly."),
                             GlobalX::Msg::OKOnly);
    }
}

void SpeechRecogniser::EnableSpeech()
{
    InitSpeech();
    // The failure has been shown; the context is not there to switch on.
    if (!mInitialised)
        return;
    // Repeated on every switch on, because setwords does not reach the rule while speech is off.
    LoadWords();
    RecoContext->SetState(SpeechSetting::ContextEnabled);
}

void SpeechRecogniser::DisableSpeech()
{
    if (mInitialised)
        RecoContext->SetState(SpeechSetting::ContextDisabled);
}

void SpeechRecogniser::LoadWords()
{
    // Emptied first, since the loop adds to the rule and a reload would otherwise keep the old
    // words.
    mRule->Clear();
    QSet<QString> added;
    for (qsizetype position = 0; position < mWords.size(); ++position) {
        QString word = mWords.at(position);
        if (word.endsWith(QLatin1Char(',')))
            word.chop(1);
        // A blank word would be a transition that hears silence.
        const QStringList spoken = word.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Duplicates are compared after one trailing comma is cut. With "Milk,", "Milk", "", "Soy
        // milk", positions 0 and 3 are added, the latter as two spoken words.
        if (spoken.isEmpty() || added.contains(word))
            continue;
        added.insert(word);
        SpeechWordTransition transition;
        transition.words = spoken;
        transition.propertyName = word;
        // The position is that in mWords, not a count of the words added, so skipped entries leave
        // gaps and the id still indexes the list.
        transition.propertyId = int32_t(position);
        transition.propertyValue = int32_t(position);
        mRule->AddWordTransition(transition);
    }
    // Committed once after the loop, so the engine takes up the changed rule as a whole.
    mGrammar->CommitRules();
    RecoContext->SetMaxAlternates(kSpeechMaxAlternates);
}

void SpeechRecogniser::RecoContext_Recognition(const QString &phrase)
{
    DebugMod::RunEntryPoint(-1, kSpeechRecogniserModule, QStringLiteral("RecoContext_Recognition"), [&] {
        QString text = phrase;
        // The callback is optional: calling an empty std::function would throw, so a phrase
        // without a listener is dropped.
        if (Recognition)
            Recognition(text);
    });
}

void SpeechRecogniser::RecoContext_Hypothesis(const QString &phrase)
{
    DebugMod::RunEntryPoint(-1, kSpeechRecogniserModule, QStringLiteral("RecoContext_Hypothesis"), [&] {
        QString text = phrase;
        if (Hypothesis)
            Hypothesis(text);
    });
}

void SpeechRecogniser::RecoContext_FalseRecognition(const QString &phrase)
{
    DebugMod::RunEntryPoint(-1, kSpeechRecogniserModule, QStringLiteral("RecoContext_FalseRecognition"), [&] {
        QString text = phrase;
        if (FalseRecognition)
            FalseRecognition(text);
    });
}

void SpeechRecogniser::dropEngineObjects()
{
    // May be null: the destructor runs this even if speech was never started, and InitSpeech does
    // after a failed creation.
    if (RecoContext) {
        RecoContext->OnRecognition = nullptr;
        RecoContext->OnHypothesis = nullptr;
        RecoContext->OnFalseRecognition = nullptr;
    }
    // Released in the reverse order of creation: rule, grammar, then context.
    mRule.reset();
    mGrammar.reset();
    RecoContext.reset();
    // Lets the next InitSpeech build everything again instead of returning early.
    mInitialised = false;
}
