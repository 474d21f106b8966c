// A recipe summary kept with a data-source food: its yield and ingredient lines
// in a text form. Until recipes are calculated here it keeps the text it was
// given and gives it back; an empty text, or one whose first line is not "1",
// is an empty summary with an unknown yield.
#pragma once

#include "common/Variant.h"

#include <QString>

class RecipeInfoClass : public CxObject {
public:
    void Init(const QString &text);
    QString ToStr() const { return text_; }
    float Yield() const { return yield_; }
    bool IsEmpty() const { return text_.isEmpty(); }

private:
    QString text_;
    float yield_ = -32.0f;
};
