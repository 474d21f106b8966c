// A product's description cut to a short food name: the names of the Data
// Manager's product documents and the EAN data manager's base products. Both
// tools cut the same characters, pack words, trailing numbers and units; they
// differ only in what a name left as one word with no unit becomes.
#pragma once

#include <QString>

namespace ProductDescriptions {

// What a name left as a single word, with no unit cut from it, becomes.
enum class SingleWord {
    Dropped, // "": a brand or a bare count, not a food
    Kept,    // the word, in sentence case
};

// The text cut before the first "(", "$", "=" and "/", then before a pack word
// between blanks ("x", "bottle", "can" ...), its trailing digits and blanks
// dropped, then a unit after a number ("700g", "2 L", "1/2 kg") with what
// leads to it; in sentence case. Letter case is ignored throughout; only
// blanks count as spaces.
QString CleanProductDescription(const QString &text, SingleWord singleWord);

} // namespace ProductDescriptions
