// The wording of the probing question the food search list shows above its
// rows in an interview ("For the bread was it white, rye or something else?"),
// made from the keywords the last search left and the typed filter, and the
// interview answer that a matching row above or below offers first.
#pragma once

#include <QString>
#include <QStringList>

namespace FoodSearch {

// A prompt to show: its text and whether it is a question (shown in navy).
struct ProbePrompt {
    QString text;
    bool isQuestion = false;
};

// The text before the first comma, or the whole text.
QString FirstTerm(const QString &text);

// "For the " and the subject, in sentence case. With two commas or more the
// subject is the second term and the first ("white bread"); with one it is
// the first term; without a comma it is the whole text, followed by " at "
// and the header prompt when the host gave one.
QString ProbeLeadIn(const QString &filter, const QString &headerPrompt = QString());

// The answers of a question: at most the first four keywords, in lower case,
// joined by ", " and followed by " or something else".
QString ChoicePhrase(const QStringList &keywords);

// The prompt after a completed search. keywords is null when no search has
// left a keyword set; the status message is shown then.
ProbePrompt ProbeQuestion(const QStringList *keywords, const QString &filter, const QString &statusMessage);

// The interview answer offered ahead of every choice for a filter without a
// comma: "Same As Above" when the host holds the food of a matching row above,
// else "Same As Below" for one below; empty outside an interview or when
// neither is offered.
QString SameAsAnswer(bool interviewMode, const QString &filter, bool setAsAbove, bool setAsBelow);

} // namespace FoodSearch
