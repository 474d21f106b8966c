// The bracket every change of a published file runs in: the file is read into
// a package, the change works on the package, and only a change that asks for
// it is written, beside the file and renamed over it, so a failed or refused
// operation leaves the file as it was. A file a word processor holds (its lock
// file beside it) is refused before anything is read. The change sees the
// file's marks as the publisher's controls (ReadPublishedMarks), and the file
// written has its marks again (WritePublishedMarks).
#pragma once

#include "docx/DocxPackage.h"

#include <QString>
#include <functional>

namespace WordPublisher {

enum class OperationOutcome {
    Written,        // the change asked for the file to be written, and it was
    NothingWritten, // the change declined (a refusal it reported, or no change)
    Locked,         // a word processor holds the file; the box said so
};

// change returns whether the package is to be written. A file that cannot be
// read or written raises CxError with the reason (a file no longer there, with
// its name and folder; a file or folder this user may only read, with what
// lets the change go on, before anything is read); an exception from change
// passes on with the file untouched.
OperationOutcome RunDocumentOperation(const QString &path, const std::function<bool(Docx::DocxPackage &)> &change);

// Whether the file may be changed now: false, after the box that says a word
// processor holds it, when it may not.
bool IsFileFreeToChange(const QString &path);

} // namespace WordPublisher
