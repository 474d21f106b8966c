// The autosave file: a snapshot of one document's property store, kept outside
// the database so that edits survive before the document is saved. The bytes
// are a magic number, the document id, the keys as one array of tagged texts
// and then one tagged value per key. Building and reading the bytes happens
// here; naming, writing and replacing the file is the document's business.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

class PropertyStore;

namespace AutoSaveFile {

constexpr int32_t Magic = 7826387;

// The file's bytes for the store. A label nutrient list is written as the
// array of its ids, any other object as Null. A text too long for its 16-bit
// byte count raises Overflow (6) and nothing is built.
QByteArray Write(int32_t docId, const PropertyStore &store);

// Decodes the whole file first: only a well-formed snapshot replaces the store
// and the id (true); anything else (a foreign magic, a cut or padded file, a key
// that is no text or comes twice) leaves both as they were (false).
bool Read(const QByteArray &bytes, int32_t &docId, PropertyStore &store);

// Writes the bytes to a new temporary file beside the path (the path, "." and
// six letters, marked in use while it is written) and renames it over the path,
// so that the file holds either its old bytes or all of the new ones. A failure
// raises a file error (75 or 57) and leaves the old file as it was; a writer
// killed meanwhile leaves its temporary for the next session start to delete.
void ReplaceFile(const QString &path, const QByteArray &bytes);

// Tests: called with the temporary file half written and flushed.
void SetHalfWrittenHook(std::function<void()> hook);

} // namespace AutoSaveFile
