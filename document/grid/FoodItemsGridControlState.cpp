// What the control builds when it loads: the recall interview's probe
// categories (names, answer kinds, questions) and the order it asks them in.
// They are built again on every load and never stored.
#include "document/grid/FooditemsArrayCore.h"

namespace {

struct ProbeCategory {
    int32_t bit;
    const char *name;
    // 1: the prompt offers "No" (and "No More" after the first answer);
    // 0: it offers "DK" (the answer kind is then False).
    int answerKind;
    const char *question;
    // Null: the repeat question is the first question.
    const char *repeatQuestion;
};

const ProbeCategory kProbeCategories[] = {
    {1, "added fat", 1, "Was any kind of fat or oil used in cooking or preparing the %food%. (What kind?)",
     "Was any other type of fat used?"},
    {2, "ingredients", 0, "What were the ingredients in the %food%?", "Were there any other ingredients?"},
    {4, "spreads", 1, "Were any spreads used with the %food%?  (What were they?)", "Were any other spreads used?"},
    {8, "main ingredients", 0, "What were the main ingredients in the %food%?",
     "Were there any other main ingredients?"},
    {16, "sauce or gravy", 1, "Did it have sauce or gravy? (What kind?)", "Were there any others?"},
    {32, "toppings", 1, "Did the %food% have a topping? (What kind?)", "Were there any other toppings?"},
    {64, "cake fillings", 1, "Did the %food% have a filling? (What kind?)", "Were there any other fillings?"},
    {128, "Recipe2", 1, "What ingredients were added to the mix?", "Were there any other ingredients added?"},
    {256, "fillings", 1, "What were the fillings?", "Were there any other fillings?"},
    {512, "brand", 0, "Do you know the brand or product name of the %food%?", nullptr},
    {1024, "bread", 0, "Was the %food% made with bread, bread rolls or something else?",
     "Was the %food% made with any other type of bread or bread roll?"},
    {2048, "base", 1, "What base did you have?", nullptr},
    {4096, "how made", 0, "How was it made?", nullptr},
    {8192, "additions", 1, "Did you add anything to the %food%?", "Did you add anything else?"},
    // The question keeps the closing quote it has always been shown with.
    {32768, "anything else", 0, "What else could you tell me about the %food%?\"", nullptr},
    {65536, "types", 0, "What types of %food% did you have?", "Did you have any other %food%?"},
    {262144, "reserved", 0, "Reserved", "Reserved"},
};

// Brand and type come first: they narrow the food before its parts are asked.
// Bit 16384 is no category: it marks a row's time as still to be confirmed.
const int32_t kProbeOrder[] = {512, 65536, 2, 8, 128, 16, 32, 64, 1024, 4, 256, 2048, 1, 8192, 32768, 4096, 262144};

} // namespace

void FooditemsArrayCore::BuildProbeTables()
{
    mProbeNames.clear();
    mProbeAnswerModes.clear();
    mProbeFirstQuestions.clear();
    mProbeFollowUpQuestions.clear();
    for (const ProbeCategory &category : kProbeCategories) {
        const QString question = QString::fromUtf8(category.question);
        mProbeNames.insert(category.bit, QString::fromUtf8(category.name));
        mProbeAnswerModes.insert(category.bit, int16_t(category.answerKind == 1 ? 1 : 0));
        mProbeFirstQuestions.insert(category.bit, question);
        mProbeFollowUpQuestions.insert(category.bit, category.repeatQuestion ? QString::fromUtf8(category.repeatQuestion)
                                                                             : question);
    }
    ProbeOrder = QVector<int32_t>(std::begin(kProbeOrder), std::end(kProbeOrder));
}

QString FooditemsArrayCore::ProbeCategoryName(int32_t category) const
{
    return mProbeNames.value(category);
}

int16_t FooditemsArrayCore::ProbeAnswerMode(int32_t category, bool first) const
{
    return first ? mProbeAnswerModes.value(category, 0) : int16_t(1);
}

QString FooditemsArrayCore::ProbeQuestionText(int32_t category, const QString &quickText, const QString &foodName,
                                              bool first) const
{
    (void)foodName;
    QString question = first ? mProbeFirstQuestions.value(category) : mProbeFollowUpQuestions.value(category);
    if (question.contains(QLatin1String("%food%"), Qt::CaseInsensitive))
        question.replace(QStringLiteral("%food%"), ProbeFoodWord(quickText), Qt::CaseInsensitive);
    return question;
}

QString FooditemsArrayCore::ProbeFoodWord(const QString &text)
{
    QString word = text.trimmed();
    if (word.endsWith(QLatin1Char(',')))
        word.chop(1);
    const QStringList parts = word.split(QLatin1Char(','));
    word = parts.size() > 1 ? parts.first().trimmed() : parts.first();
    if (word.startsWith(QLatin1Char('-')) || word.startsWith(QLatin1Char('+')) || word.startsWith(QLatin1Char(';')))
        word = word.mid(1).trimmed();
    return word.toLower();
}

int32_t FooditemsArrayCore::FirstProbeCategory(int32_t flags) const
{
    for (const int32_t category : kProbeOrder) {
        if ((flags & category) == category)
            return category;
    }
    return 0;
}
