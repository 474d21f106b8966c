// Placing a value in a published file: the first use of a name is its value in
// a plain-text content control tagged with the name, every further use a
// reference (a control tagged "REF " and the name showing the same text), and
// a value placed where the caret already lies in that value is rewritten. The
// caret is the tool window's caret in its view of the body; the table builders
// place values in table cells the same way.
#pragma once

#include "wordpublisher/FieldValueTable.h"

#include "docx/DocxPackage.h"

#include <QString>
#include <cstdint>

namespace WordPublisher {

// The file an operation works on, with the values it places.
struct WorkingDocument {
    Docx::DocxPackage &package;
    const FieldValueTable &values;
    bool menuvo = false; // the Menuvo variant: field buttons place plain text
};

// What a placing did: the new value's control (-1 when it made none) and
// where the caret is afterwards.
struct Placement {
    int64_t control = -1;
    Docx::TextPosition caret;
};

// The text a value is placed with: "<" + name + ">" in a template, else the
// table's value, else "<Unavailable:" + name + ">".
QString BookmarkedValueText(const WorkingDocument &document, const QString &name);

// A value as a control's text reads back: line breaks (CR LF, CR or LF) as
// LF, characters XML cannot hold gone. Compared so, an unchanged value of
// several lines is not rewritten, and keeps the formatting the user gave it.
QString AsTheFileHoldsIt(const QString &value);

// Places the named value at the caret: plain text (and a blank when
// appendSpace) in the Menuvo variant when plainInMenuvo; the value's text
// rewritten when the caret lies in that value; a reference when the value is in
// the document already; else the value itself (InsertBookmarkedValue). A caret
// inside another value or reference places after it, since a plain-text
// control cannot hold another.
Placement InsertField(WorkingDocument &document, const QString &name, const Docx::TextPosition &at,
                      bool appendSpace, bool plainInMenuvo);
// The value in a new control tagged name at the caret, then a blank when
// appendSpace; the caret after both.
Placement InsertBookmarkedValue(WorkingDocument &document, const QString &name, const Docx::TextPosition &at,
                                bool appendSpace);
// A value at the start of a table cell (named by its first paragraph), always
// a control or a reference, followed by a blank, in either variant.
Placement InsertCellField(WorkingDocument &document, int cellFirstParagraph, const QString &name);

} // namespace WordPublisher
