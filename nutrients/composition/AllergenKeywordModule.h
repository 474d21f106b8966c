// Allergen keyword marks: in a label text a word or phrase between "{" and "}" is an
// allergen keyword, printed in bold when allergen emphasis is on and never printed
// with its braces. Marks do not nest: a text that holds a "{" is never marked again.
#pragma once

#include "common/Variant.h"

#include <QString>

namespace AllergenKeywordModule {

// Marks the text in place: its first word (up to the first blank) when
// firstWordOnly is set, else the whole text. A blank text, or one that already
// holds a "{", stays as it is.
void MarkAllergenKeyword(QString &text, bool firstWordOnly);
// The same with the flag as a loose value; Null (and anything not true) is false.
void MarkAllergenKeyword(QString &text, const Variant &firstWordOnly);

// Removes every "{" and "}" in place, but only from a text that holds both.
void StripAllergenKeywordMarks(QString &text);

} // namespace AllergenKeywordModule
