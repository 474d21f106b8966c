#include "common/Cp1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace Cp1252 {

namespace {

// Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F: texts that hold none
// of those (nearly every text in the files) skip the converter.
bool IsLatin1Alike(const QString &text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80 && (u < 0xA0 || u > 0xFF))
            return false;
    }
    return true;
}

bool IsLatin1Alike(const QByteArray &bytes)
{
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 && u < 0xA0)
            return false;
    }
    return true;
}

} // namespace

QByteArray Encode(const QString &text)
{
    if (IsLatin1Alike(text))
        return text.toLatin1();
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
    if (IsLatin1Alike(bytes))
        return QString::fromLatin1(bytes);
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

QString Decode(const char *bytes, qsizetype length)
{
    return Decode(QByteArray::fromRawData(bytes, length));
}

QString DecodeUtf8OrAnsi(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? Decode(bytes) : text;
}

} // namespace Cp1252
