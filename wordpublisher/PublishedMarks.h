// The marks a published file keeps its values by, and the controls the
// publisher works on. In the file a value is a bookmark of its name round its
// text (a plain-text content control tagged with the name inside it, which
// helps a Word user), and every further use of a name is a REF field to that
// bookmark. A word processor that saves the file keeps the bookmarks and the
// fields but may drop the controls' tags, so a file is read by its bookmarks
// first; a tagged control without a bookmark (a file published before values
// were bookmarked) is still found by its tag. While an operation works on the
// file, every value is a control tagged with its name and every reference a
// control tagged "REF " and the name; writing gives them their marks again.
#pragma once

#include "docx/DocxPackage.h"

#include <QString>
#include <QStringList>

namespace WordPublisher {

// Whether a bookmark's or a REF field's name is one the publisher places: a
// letter, then capitals, digits and "_" (a word processor's own bookmarks
// begin with "_", a user's are written in words).
bool IsPublishedName(const QString &name);

// Brings the file's marks into the controls the publisher works on: each REF
// field to a published name becomes a reference control showing its result,
// and each bookmark of a published name tags the control that spans the same
// text, or its text becomes a new control of that name. Returns the number of
// places found by their marks.
int ReadPublishedMarks(Docx::DocxPackage &package);

// Gives every value control its bookmark (one a name) and turns every
// reference control into a REF field showing the same text.
void WritePublishedMarks(Docx::DocxPackage &package);

// The published names whose bookmark stands in the body round no control and
// that no value control carries: places read from the file that it could not
// turn into values (a bookmark over two paragraphs, round half a field or a
// drawing). In document order, each once.
QStringList PlacesWithoutValue(const Docx::DocxPackage &package);

// Whether the package, read so, holds any value or reference the publisher
// placed, or any chart of ours.
bool HoldsPublishedNames(const Docx::DocxPackage &package);

} // namespace WordPublisher
