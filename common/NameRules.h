// What a name the user gives (a document, a folder) may hold. Control
// characters would reach lists, row texts and statements where they do not
// belong, so a name holding one is refused with a sentence that says why.
#pragma once

#include <QString>

namespace NameRules {

// True when the name holds a character below U+0020 or U+007F.
bool HasControlCharacters(const QString &name);
// True for an empty name and one of blanks only.
bool IsBlank(const QString &name);
// "A name cannot contain control characters such as tabs or line breaks."
QString ControlCharactersText();
// Raises the refusal (Invalid property value, with the sentence) for a name
// holding a control character.
void RequireNoControlCharacters(const QString &name);

} // namespace NameRules
