// The binary document files of older program versions: a diet record (".CXD"),
// a recipe (".CXR") or a food (".CXF"), read over the values a document already
// holds (those of its template). The whole file is decoded before the store is
// touched, every read stays inside the file, and a section of a version this
// reader does not know ends the read: what follows it is not trusted.
#pragma once

#include "common/Variant.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

class PropertyStore;

namespace LegacyDocumentFile {

constexpr int16_t Magic = 19291;

// The errors a read raises, all with the source ErrorSource(): an empty file;
// a foreign file, or one that ends early or holds a negative count or length;
// a format version other than 6, 7 and 8.
constexpr int32_t EmptyFileError = 10100;
constexpr int32_t InvalidFormatError = 10102;
constexpr int32_t IncompatibleVersionError = -2147221399;
QString ErrorSource();

// What the reader tells the user on its way: a plain box or an error box.
enum class Notice { Plain, Error };
using NoticeSink = std::function<void(Notice, const QString &)>;

// Reads a whole file and then writes the keys it supplies into the store; a
// raised error leaves the store as it was. Notices go out as they arise.
void ReadLegacyFile(const QByteArray &bytes, PropertyStore &store, const NoticeSink &notify);

} // namespace LegacyDocumentFile
