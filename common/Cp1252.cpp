#include "common/Cp1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace Cp1252 {

QByteArray Encode(const QString &text)
{
    QStringEncoder encoder("windows-1252");
    QByteArray bytes = encoder.encode(text);
    // ICU substitutes 0x1A for a character it cannot map; only a real U+001A may stay.
    if (bytes.contains('\x1a')) {
        if (!text.contains(QChar(0x1a))) {
            bytes.replace('\x1a', '?');
        } else {
            bytes.clear();
            for (QChar c : text) {
                if (c == QChar(0x1a)) {
                    bytes.append('\x1a');
                } else {
                    QStringEncoder one("windows-1252");
                    QByteArray b = one.encode(QString(c));
                    bytes.append(b == "\x1a" || b.isEmpty() ? QByteArray("?") : b);
                }
            }
        }
    }
    return bytes;
}

QString Decode(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

QString Decode(const char *bytes, qsizetype length)
{
    return Decode(QByteArray::fromRawData(bytes, length));
}

} // namespace Cp1252
