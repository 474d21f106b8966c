// The probing question's wording. The interviewer reads it out as it stands,
// so the pieces join with no blank of their own: each piece that follows the
// lead-in opens with its blank.
#include "foods/ProbePrompts.h"

#include "common/TextConversions.h"

namespace FoodSearch {

namespace {

int32_t commaCount(const QString &text) { return int32_t(text.count(QLatin1Char(','))); }

} // namespace

QString FirstTerm(const QString &text)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    return comma < 0 ? text : text.left(comma);
}

QString ProbeLeadIn(const QString &filter, const QString &headerPrompt)
{
    QString subject;
    const int32_t commas = commaCount(filter);
    if (commas >= 2) {
        const QStringList parts = filter.split(QLatin1Char(','));
        subject = parts.at(1) + QLatin1Char(' ') + parts.at(0);
    } else if (commas == 1) {
        subject = FirstTerm(filter);
    } else {
        subject = filter;
        if (!headerPrompt.isEmpty())
            subject += QStringLiteral(" at ") + headerPrompt;
    }
    QString leadIn = GlobalX::TrimBlanks(QStringLiteral("For the ") + subject);
    return GlobalX::SentenceCase(leadIn);
}

QString ChoicePhrase(const QStringList &keywords)
{
    QString joined = GlobalX::ReplaceUntilStable(keywords.join(QLatin1Char(',')), QStringLiteral(",,"),
                                                 QStringLiteral(","));
    joined.remove(QLatin1Char(';'));
    const QStringList parts = joined.split(QLatin1Char(','));
    // A last keyword that keeps its comma leaves an empty last part: it reads
    // as a serial comma before "or".
    return GlobalX::TrimBlanks(parts.mid(0, 4).join(QStringLiteral(", ")).toLower()) +
           QStringLiteral(" or something else");
}

ProbePrompt ProbeQuestion(const QStringList *keywords, const QString &filter, const QString &statusMessage)
{
    if (!keywords)
        return {statusMessage, false};
    if (keywords->isEmpty())
        return {QStringLiteral("Was that..."), false};
    const int32_t commas = commaCount(filter);
    if (commas == 0)
        return {QStringLiteral("Select to begin probing questions..."), false};
    const QString leadIn = ProbeLeadIn(filter);
    const QString phrase = ChoicePhrase(*keywords);
    // Many kinds of the food itself are asked as "what kind"; below the first
    // level the answers are short and asked directly.
    if (keywords->size() > 3 && commas == 1)
        return {leadIn + QStringLiteral(" what kind was it? (Was it ") + phrase + QStringLiteral("?)"), true};
    return {leadIn + QStringLiteral(" was it ") + phrase + QLatin1Char('?'), true};
}

QString SameAsAnswer(bool interviewMode, const QString &filter, bool setAsAbove, bool setAsBelow)
{
    if (!interviewMode || filter.contains(QLatin1Char(',')))
        return {};
    if (setAsAbove)
        return QStringLiteral("Same As Above");
    if (setAsBelow)
        return QStringLiteral("Same As Below");
    return {};
}

} // namespace FoodSearch
