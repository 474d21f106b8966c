// The captions of the interview's questions, in the caption markup ("|" between
// runs, "<b>" opening a bold run): the food and the meal stand in bold runs.
// Every question names the meal "breakfast", whatever meal its page is for.
#pragma once

#include <QString>

namespace DietQuestionTexts {

inline const QString MealWord = QStringLiteral("breakfast");

// "What types of |<b>Bread| would you eat most often at |<b>breakfast|?"
QString Refinement(const QString &groupName);
// "How often do you eat |<b>Toast| at |<b>breakfast|?" (also the quantity
// question of a food)
QString FoodFrequency(const QString &foodName);
// "How often do you have |<b>Butter| with |<b>Toast| at |<b>breakfast|?"
QString AdditionFrequency(const QString &additionName, const QString &foodName);
// "How much |<b>Butter| would you usually have with |<b>Toast| at |<b>breakfast|?"
QString AdditionQuantity(const QString &additionName, const QString &foodName);
// "What would you usually eat with |<b>Toast| at |<b>breakfast|?"
QString Additions(const QString &foodName);

} // namespace DietQuestionTexts
