// What a name the user gives (a document, a folder) may hold. Control
// characters would reach lists, row texts and statements where they do not
// belong, so a name holding one is refused with a sentence that says why.
// Text brought in from outside (a release's tables) is held to a wider rule.
#pragma once

#include <QString>
#include <QStringView>

namespace NameRules {

// True when the name holds a character below U+0020 or U+007F.
bool HasControlCharacters(const QString &name);

// Characters that text from outside the program may not bring into a name or a
// measure, since none of them shows as itself: every control character (C0,
// DEL and the C1 controls U+0080 to U+009F, which is what a byte Windows-1252
// leaves undefined reads as), the embeddings, overrides and isolates that
// reorder the text shown after them (U+202A to U+202E, U+2066 to U+2069), and
// the line and paragraph separators (U+2028, U+2029). Names users type keep
// the narrower rule above: the direction marks Qt's own menu inserts are
// theirs to use, and names stored before stay found.
enum class Unshown { None, Control, Direction, Separator };
Unshown UnshownKind(QChar c);
// The position of the first such character; -1 when there is none.
qsizetype FirstUnshownCharacter(QStringView text);

// True for an empty name and one of blanks only.
bool IsBlank(const QString &name);
// "A name cannot contain control characters such as tabs or line breaks."
QString ControlCharactersText();
// Raises the refusal (Invalid property value, with the sentence) for a name
// holding a control character.
void RequireNoControlCharacters(const QString &name);

} // namespace NameRules
