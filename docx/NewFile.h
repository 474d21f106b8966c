// Files the program hands to another program: created new in a folder the
// caller gives, named after the document ("Lemon Cake.docx", then
// "Lemon Cake (2).docx" ...), never over a file that is there, so two exports
// in one folder never meet and a link planted under the name is not followed.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace Docx {

// Why a file was not written: a runtime error number (58, 70, 75, 76, 61) and
// its description, for the caller's "Unable to copy data: " message.
struct FileFailure {
    int32_t number = 0;
    QString description;
};

// The document's name made fit for a file name: folder separators, characters
// no file system takes and control characters become spaces, runs of spaces
// one, ends trimmed, at most 100 characters; "Report" when nothing is left.
QString FileNameOfDocument(const QString &documentName);

// Writes bytes to a new file in folder named after documentName with the
// extension (no dot). Returns the path, or "" with failure filled.
QString WriteNewFile(const QString &folder, const QString &documentName, const QString &extension,
                     const QByteArray &bytes, FileFailure *failure = nullptr);

// Moves a finished file (written elsewhere, in the same file system) to a new
// name in folder as above without replacing anything; the source is gone on
// success and left for the caller on failure.
QString MoveToNewFile(const QString &source, const QString &folder, const QString &documentName,
                      const QString &extension, FileFailure *failure = nullptr);

// A changes report's new file, made empty: "<subject> changes.<extension>"
// (made unique as above) in the user's default documents folder, where the
// user finds it again after the program that showed it has gone. Returns the
// path, or "" with failure filled.
QString NewChangesReportFile(const QString &subject, const QString &extension, FileFailure *failure = nullptr);
// "Unable to create a report file in <folder>: <why>." for a changes report
// that could not be made.
QString ChangesReportFailureMessage(const FileFailure &failure);

} // namespace Docx
