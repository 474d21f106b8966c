// The transfer-file import's text helpers.
#include "editor/TransferTexts.h"

#include "common/TextConversions.h"

namespace TransferTexts {

QString NullTextToEmpty(const QString &text)
{
    if (text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return QString();
    return GlobalX::TrimBlanks(text);
}

QString IndentSpaces(int16_t count)
{
    return count <= 0 ? QString() : QString(count * 2, QLatin1Char(' '));
}

} // namespace TransferTexts
