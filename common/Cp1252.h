// Text inside the system's binary files is Windows-1252. These two calls are the
// only way text crosses into or out of such bytes.
#pragma once

#include <QByteArray>
#include <QString>

namespace Cp1252 {
// A character Windows-1252 cannot hold is written as "?".
QByteArray Encode(const QString &text);
QString Decode(const QByteArray &bytes);
QString Decode(const char *bytes, qsizetype length);
// Text files of either kind: the bytes as UTF-8 when they are valid UTF-8, else
// as Windows-1252.
QString DecodeUtf8OrAnsi(const QByteArray &bytes);
} // namespace Cp1252
