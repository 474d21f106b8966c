// The two text helpers of the transfer-file import, kept beside the editor's
// other rules so that the reader without a window and the editor share them.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace TransferTexts {

// Empty for "NULL" in any case, else the text without leading and trailing blanks.
QString NullTextToEmpty(const QString &text);
// The same over a part of a longer text, for readers that go field by field.
QStringView NullTextToEmpty(QStringView text);
// count times two spaces; empty for a count of 0 or less.
QString IndentSpaces(int16_t count);

} // namespace TransferTexts
