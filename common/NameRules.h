// What a name the user gives (a document, a folder) may hold. Control
// characters would reach lists, row texts and statements where they do not
// belong, so a name holding one is refused with a sentence that says why.
// Text brought in from outside (a release's tables, a food table, a data
// source, another database's documents) is held to a wider rule, in one place
// here so that every import refuses the same characters in the same words.
#pragma once

#include <QString>
#include <QStringView>

namespace NameRules {

// True when the name holds a character below U+0020 or U+007F.
bool HasControlCharacters(const QString &name);

// Characters that text from outside the program may not bring into a name or a
// measure, since none of them shows as itself:
// - every control character (C0, DEL and the C1 controls U+0080 to U+009F,
//   which is what a byte Windows-1252 leaves undefined reads as);
// - the embeddings, overrides and isolates that reorder the text shown after
//   them (U+202A to U+202E, U+2066 to U+2069);
// - the line and paragraph separators (U+2028, U+2029);
// - the other format characters, which show nothing where they stand: the
//   zero-width space and joiners, the direction marks (U+200E, U+200F,
//   U+061C), the soft hyphen, the word joiner and invisible operators, the
//   byte-order mark, the tags. The signs that show before the digits they
//   span (U+0600 to U+0605 and their kin) are format characters that do show,
//   and are taken;
// - the replacement character U+FFFD, and half of a surrogate pair standing
//   alone, which stand for text that could not be read.
// A name or a measure holding one would differ from what it shows, and a
// search for what the user reads would not find it. Names users type keep the
// narrower rule above: the direction marks Qt's own menu inserts are theirs to
// use, and names stored before stay found.
enum class Unshown { None, Control, Direction, Separator, Format, Unreadable };
Unshown UnshownKind(char32_t c);
// The position of the first such character (of the first half of a pair
// beyond U+FFFF); -1 when there is none.
qsizetype FirstUnshownCharacter(QStringView text);
// Why text with such a character cannot be taken, in words that follow the
// field they are about: "holds a control character (U+0081)", "holds a
// character that does not show (U+200B)"; empty when every character shows.
QString UnshownText(QStringView text);

// True for an empty name and one of blanks only.
bool IsBlank(const QString &name);
// True for text of nothing but blanks of any kind (spaces, no-break spaces),
// or none: no name at all once it is trimmed.
bool IsBlankText(QStringView text);
// "is empty, and the import needs it" / "holds only blanks, and the import
// needs it": the words for a value an import needs that is not there.
QString NeededButEmptyText();
QString NeededButBlankText();
// Why text brought in cannot become a name or a measure: a character that
// does not show first, then no name at all; empty when it can.
QString WhyNotAnImportedName(QStringView name);
// An import's refusal of what its source holds, naming the row and the source
// it is in and the field: "<row> of <source> cannot be imported: its <field>
// <why>. Nothing was imported." (without " of <source>" when the row names
// it: a file, a folder).
QString ImportRefusalText(const QString &row, const QString &source, const QString &field, const QString &why);
// Raises that refusal (Invalid property value) when the name cannot be taken.
void RequireImportedName(QStringView name, const QString &row, const QString &source, const QString &field);
// The same for text that may be empty (a row's food name, which a heading
// has none of): only a character that does not show is refused.
void RequireShownText(QStringView text, const QString &row, const QString &source, const QString &field);

// "A name cannot contain control characters such as tabs or line breaks."
QString ControlCharactersText();
// Raises the refusal (Invalid property value, with the sentence) for a name
// holding a control character.
void RequireNoControlCharacters(const QString &name);

} // namespace NameRules
