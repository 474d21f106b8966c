// A recipe summary kept with a data-source food: the recipe's yield and one line
// per ingredient (description, food name, food key, quantity, retention-factor
// profile, note), enough to rebuild the ingredient rows. Its text form is stored
// in the data-source file; numbers in it are written with "." whatever the locale.
#pragma once

#include "common/Variant.h"

#include <QString>
#include <cstdint>

class RecipeInfoClass : public CxObject {
public:
    // Appends one ingredient line; each field is followed by a TAB.
    void AddIngredient(const QString &description, const QString &foodName, const QString &foodKey,
                       const QString &quantity, const QString &profileId, const QString &note);
    // Takes the first pending line off the summary and gives its first six fields.
    // Asking past the end is a caller's error: the fields come back empty.
    void GetIngredient(QString &description, QString &foodName, QString &foodKey, QString &quantity,
                       QString &profileId, QString &note);
    // Sets the summary from its text form. A text whose first line is not "1" is
    // no summary, and a malformed one is treated the same: no lines, yield -32.
    // The empty text leaves the yield as it was.
    void Init(const QString &text);
    bool AtEnd() const { return mPending.isEmpty(); }
    void FromStr(const QString &text) { Init(text); }
    float Yield() const { return mYield; }
    void SetYield(float value) { mYield = value; }
    // The text form; empty when no ingredient line is pending.
    QString ToStr() const;

private:
    void AppendLine(const QString &text);
    QString TakeLine();
    void Clear();

    float mYield = -32.0f;
    // Carried through from the text form's third line; nothing here reads it.
    int16_t mCarried = 0;
    QString mPending;
};
