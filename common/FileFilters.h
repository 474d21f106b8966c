// Shared small decisions of the windows: the open/save dialog filters of the
// program's file kinds, the shortening of long paths for menus, question codes
// read into flags, and "@" placeholders filled in order; with a few integer helpers.
#pragma once

#include "common/Variant.h"

#include <QString>
#include <cstdint>
#include <initializer_list>

namespace GlobalX {

// File kinds, as bits of a kind code.
namespace FileKind {
constexpr int32_t AllDatabases = 1;
constexpr int32_t CiboluxDatabase = 2;
constexpr int32_t MenuvoDatabase = 4;
constexpr int32_t CiboluxTemplate = 8;
constexpr int32_t MenuvoTemplate = 16;
constexpr int32_t CabinetFile = 32;
constexpr int32_t AllFiles = 64;
constexpr int32_t AllTemplates = 128;
constexpr int32_t AccessFile = 256;
} // namespace FileKind

// "Description|pattern|..." without the final "|"; zero codes are skipped.
QString FileDialogFilter(int32_t code1, int32_t code2 = 0, int32_t code3 = 0, int32_t code4 = 0,
                         int32_t code5 = 0, int32_t code6 = 0);
// The same filter in Qt's "Description (*.x *.X);;..." form for QFileDialog; each
// pattern also in upper case, since Linux names are case-sensitive.
QString QtFileDialogFilter(const QString &filter);

bool HasAllBits(int32_t value, int32_t mask);
// Replaces inner folders by ".." until the path fits; may stay longer.
QString AbbreviatePath(const QString &path, int maxLength);
// The OR of the codes' flags; allKnown is false when any code is unknown.
int32_t CodesToFlags(const QString &codes, bool &allKnown);
// Each value in turn replaces the first "@" still present.
QString FillPlaceholders(const QString &templateText, std::initializer_list<Variant> values);

int32_t MinLong(int32_t a, int32_t b);
int32_t MaxLong(int32_t a, int32_t b);
int16_t MinInteger(int16_t a, int16_t b);
int16_t MaxInteger(int16_t a, int16_t b);

} // namespace GlobalX
