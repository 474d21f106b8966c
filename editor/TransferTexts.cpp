// The transfer-file import's text helpers.
#include "editor/TransferTexts.h"

namespace TransferTexts {

QString NullTextToEmpty(const QString &text)
{
    return NullTextToEmpty(QStringView(text)).toString();
}

QStringView NullTextToEmpty(QStringView text)
{
    if (text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return QStringView();
    // Blanks only, as the editor's boxes trim them.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == u' ')
        ++start;
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}

QString IndentSpaces(int16_t count)
{
    return count <= 0 ? QString() : QString(count * 2, QLatin1Char(' '));
}

} // namespace TransferTexts
