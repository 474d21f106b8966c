// The question codes of a fried food's new description: "F" joined to the codes
// its oil-named original had.
#pragma once

#include <QString>

namespace FDDFriedCodes {

// "F" for no codes; otherwise the codes with blanks for their separators and
// " F" appended (the whole trimmed) unless "F" is already one of them, in which
// case the text keeps its outer blanks: " B1; " gives "B1   F", "F" gives " F ".
QString WithFriedCode(const QString &codes);

} // namespace FDDFriedCodes
