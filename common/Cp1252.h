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
} // namespace Cp1252
