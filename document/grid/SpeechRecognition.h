// Speech input of list words: the recogniser the food-items grid switches on so
// that an interviewer can speak a food's name. It loads one dynamic top-level
// rule whose alternatives are the words of a word list into a grammar on a
// speech engine's shared recognition context, switches that context on and
// off, and passes on what the engine hears as three notifications carrying the
// phrase's text. The engine sits behind the small interface here; this program
// ships only the null engine, which can make no context, so switching speech
// on tells the user that it failed. Tests script an engine of their own.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

// The settings the recogniser passes to an engine.
namespace SpeechSetting {
// Rule attributes (added together).
inline constexpr int32_t TopLevelRule = 1;
inline constexpr int32_t DynamicRule = 32;
// A rule's state in its grammar.
inline constexpr int32_t RuleInactive = 0;
inline constexpr int32_t RuleActive = 1;
// The context's state.
inline constexpr int32_t ContextDisabled = 0;
inline constexpr int32_t ContextEnabled = 1;
// The word type of a transition whose words are looked up in the lexicon.
inline constexpr int32_t LexicalWord = 1;
} // namespace SpeechSetting

// One word transition from a rule's initial state to the rule's end: hearing
// the words takes the rule, and the recognised phrase carries the property.
struct SpeechWordTransition {
    QStringList words;
    int32_t wordType = SpeechSetting::LexicalWord;
    QString propertyName;
    int32_t propertyId = 0;
    int32_t propertyValue = 0;
    float weight = 1;
};

// A rule of a grammar. Every failure is a CxError.
class SpeechRule {
public:
    virtual ~SpeechRule() = default;
    // Drops every state and transition of a dynamic rule.
    virtual void Clear() = 0;
    virtual void AddWordTransition(const SpeechWordTransition &transition) = 0;
};

// A grammar made on a recognition context.
class SpeechGrammar {
public:
    virtual ~SpeechGrammar() = default;
    // Adds a rule to the grammar's rules; the grammar keeps it.
    virtual std::shared_ptr<SpeechRule> AddRule(const QString &name, int32_t attributes, int32_t id) = 0;
    // Makes the changes to the rules take effect.
    virtual void CommitRules() = 0;
    virtual void SetRuleState(const QString &name, int32_t state) = 0;
};

// The engine's shared recognition context: the grammars it listens with, its
// state and what it hears. The notifications carry the phrase's whole text,
// replacements applied; whoever handles them sets them.
class SpeechRecoContext {
public:
    virtual ~SpeechRecoContext() = default;
    virtual std::shared_ptr<SpeechGrammar> CreateGrammar(int32_t id) = 0;
    virtual void SetState(int32_t state) = 0;
    // How many alternative phrases a recognition may offer.
    virtual void SetMaxAlternates(int32_t count) = 0;
    // A phrase the grammar accepted.
    std::function<void(const QString &phrase)> OnRecognition;
    // A guess while the speaker is still speaking.
    std::function<void(const QString &phrase)> OnHypothesis;
    // A phrase heard but rejected.
    std::function<void(const QString &phrase)> OnFalseRecognition;
};

class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // The shared recognition context; a CxError when the engine cannot make one.
    virtual std::shared_ptr<SpeechRecoContext> CreateSharedContext() = 0;
};

// The program's engine: there is no recogniser on this platform, so no context
// can be made.
class NullSpeechEngine : public SpeechEngine {
public:
    std::shared_ptr<SpeechRecoContext> CreateSharedContext() override;
};

class SpeechRecogniser {
public:
    explicit SpeechRecogniser(std::shared_ptr<SpeechEngine> engine);
    ~SpeechRecogniser();
    SpeechRecogniser(const SpeechRecogniser &) = delete;
    SpeechRecogniser &operator=(const SpeechRecogniser &) = delete;

    // The words to recognise, in order. While speech is on (and the engine's
    // rule exists) the rule is loaded again at once; otherwise at the next
    // switch on. Engine errors reach the caller.
    void setwords(const QStringList &words);
    const QStringList &words() const { return mWords; }

    // What was last asked for, whether or not the engine could start.
    bool SpeechEnabled() const { return mSpeechEnabled; }
    // A change switches recognition on or off; the present value does nothing.
    // A failure to start the engine shows a message; other engine errors reach
    // the caller.
    void SetSpeechEnabled(bool on);
    // The context, grammar and rule exist.
    bool IsInitialised() const { return mInitialised; }

    // What the engine heard, raised with the phrase's text; set by the owner.
    std::function<void(QString &text)> Hypothesis;
    std::function<void(QString &text)> Recognition;
    std::function<void(QString &text)> FalseRecognition;

private:
    void InitSpeech();
    void EnableSpeech();
    void DisableSpeech();
    void LoadWords();
    void RecoContext_Recognition(const QString &phrase);
    void RecoContext_Hypothesis(const QString &phrase);
    void RecoContext_FalseRecognition(const QString &phrase);
    // Forgets the context, grammar and rule, and stops hearing the context.
    void dropEngineObjects();

    std::shared_ptr<SpeechEngine> mEngine;
    std::shared_ptr<SpeechRecoContext> RecoContext;
    std::shared_ptr<SpeechGrammar> mGrammar;
    std::shared_ptr<SpeechRule> mRule;
    bool mInitialised = false;
    bool mSpeechEnabled = false;
    QStringList mWords;
};
