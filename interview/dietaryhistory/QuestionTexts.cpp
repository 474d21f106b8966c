/*
 * Builds each caption by joining fixed wording with the names passed in, which go in unchanged; an
 * empty name leaves an empty bold run.
 */
#include "interview/dietaryhistory/QuestionTexts.h"

namespace DietQuestionTexts {

namespace {
// The shared ending starts with "|" to close the bold run its caller has left open, so it must
// directly follow a food name. Refinement words the meal differently and therefore spells out its
// own ending.
QString atTheMeal()
{
    return QStringLiteral("| at |<b>") + MealWord + QStringLiteral("|?");
}
} // namespace

QString Refinement(const QString &groupName)
{
    return QStringLiteral("What types of |<b>") + groupName + QStringLiteral("| would you eat most often at |<b>") +
           MealWord + QStringLiteral("|?");
}

QString FoodFrequency(const QString &foodName)
{
    return QStringLiteral("How often do you eat |<b>") + foodName + atTheMeal();
}

QString AdditionFrequency(const QString &additionName, const QString &foodName)
{
    return QStringLiteral("How often do you have |<b>") + additionName + QStringLiteral("| with |<b>") + foodName +
           atTheMeal();
}

QString AdditionQuantity(const QString &additionName, const QString &foodName)
{
    return QStringLiteral("How much |<b>") + additionName + QStringLiteral("| would you usually have with |<b>") +
           foodName + atTheMeal();
}

QString Additions(const QString &foodName)
{
    return QStringLiteral("What would you usually eat with |<b>") + foodName + atTheMeal();
}

} // namespace DietQuestionTexts
