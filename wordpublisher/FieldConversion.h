// Bringing a file's fields into the publisher's form: a word processor's
// DOCVARIABLE fields become the values they named (the first a value, the
// rest references), references whose value has gone become the value again,
// and every reference shows its value's current text.
#pragma once

#include "wordpublisher/FieldPlacement.h"

namespace WordPublisher {

// Replaces every DOCVARIABLE field of the body (simple or complex, not one
// nested in another field) by the value its cleaned variable name names, as
// InsertField places it with a trailing blank, then prunes the variables to
// the identifying four. Returns the number of fields replaced.
int ConvertFields(WorkingDocument &document);

// Each reference whose value's control is gone becomes that value again (the
// first such reference of a name; later ones then refer to it), then every
// reference is brought up to date. A reference whose name's bookmark stands
// in the file without a value (PlacesWithoutValue) is left. Returns the
// number repaired.
int RepairRefFields(WorkingDocument &document);

// Every reference takes its value's current text (a word processor's field
// update); one whose value is missing keeps its text.
void UpdateReferences(Docx::DocxBody &body);

} // namespace WordPublisher
