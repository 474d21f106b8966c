// Numeric key filters, a paste kept by a box's typed-character rule, and
// text-file creation with a retry question.
#include "common/InputFilters.h"

#include "common/Cp1252.h"
#include "common/MessageBoxes.h"

#include <QDir>

namespace GlobalX {

namespace {
constexpr int16_t kBackspace = 8;
constexpr int16_t kEnter = 13;
constexpr int16_t kEscape = 27;

bool isBeginningOf(const QString &candidate, const QString &word)
{
    // A candidate longer than the word never matches, so "YES" takes no further letter.
    return word.startsWith(candidate, Qt::CaseInsensitive);
}

bool separatorAllowed(const QString &text, QChar separator)
{
    // "1" takes a "." and "1.5" does not; a text that is nothing but the separator, blanks aside,
    // takes it again.
    return !text.contains(separator) || text.trimmed() == QString(separator);
}
} // namespace

bool IsDigitKey(int16_t keyCode)
{
    return (keyCode >= '0' && keyCode <= '9') || keyCode == kBackspace;
}

bool IsNumericKeyAllowed(int16_t keyCode, const QString &currentText, bool wordValues, bool traceValues)
{
    if (wordValues) {
        // The key is judged by the text it would make at the end of the current one: "Y" and "e"
        // give "YE", a beginning of "YES", while "Y" and "o" match nothing.
        const QString candidate = (currentText + QChar(static_cast<char16_t>(keyCode))).toUpper();
        if (isBeginningOf(candidate, QStringLiteral("YES")) || isBeginningOf(candidate, QStringLiteral("NO")))
            return true;
        return traceValues &&
               (isBeginningOf(candidate, QStringLiteral("TRACE")) || isBeginningOf(candidate, QStringLiteral("MOE")) ||
                isBeginningOf(candidate, QStringLiteral("Contaminant")));
    }
    if (keyCode == kEscape || keyCode == kEnter)
        return true;
    if (keyCode == '.')
        return separatorAllowed(currentText, QLatin1Char('.'));
    if (keyCode == ',')
        return separatorAllowed(currentText, QLatin1Char(','));
    return IsDigitKey(keyCode);
}

QString TypedPartOf(const QString &pasted, const QString &before, const QString &after,
                    const TypedCharacterRule &takes)
{
    QString kept;
    for (const QChar c : pasted) {
        if (!c.isPrint())
            continue;
        // The rule sees what was kept so far, not the raw paste. With the number rule, "2.3.4"
        // pasted after "1" loses its second "." and keeps "2.34". An empty rule takes every
        // printable character.
        if (!takes || takes(int16_t(c.unicode()), before + kept + after))
            kept += c;
    }
    return kept;
}

AnsiTextFile::AnsiTextFile(std::unique_ptr<QFile> file) : file_(std::move(file)) {}

void AnsiTextFile::Write(const QString &text)
{
    const QByteArray bytes = Cp1252::Encode(text);
    // A failed write is only remembered here; later writes go on, and the caller learns of it from
    // Close.
    if (file_->write(bytes) != bytes.size())
        ok_ = false;
}

void AnsiTextFile::WriteLine(const QString &text)
{
    Write(text + QStringLiteral("\r\n"));
}

bool AnsiTextFile::Close()
{
    if (!file_->isOpen())
        return ok_;
    // Buffered bytes may fail only when they reach the disk, and QFile::close ignores errors of
    // its own flush, so the flush is done and tested first.
    if (!file_->flush())
        ok_ = false;
    file_->close();
    return ok_ && file_->error() == QFile::NoError;
}

QString AnsiTextFile::Path() const
{
    return file_->fileName();
}

std::unique_ptr<AnsiTextFile> CreateTextFile(const QString &folder, const QString &fileName)
{
    const QString path = QDir(folder).filePath(fileName);
    while (true) {
        auto file = std::make_unique<QFile>(path);
        if (file->open(QIODevice::WriteOnly | QIODevice::Truncate))
            return std::make_unique<AnsiTextFile>(std::move(file));
        // Without a presenter AskRetry answers false, so this loop ends after one failed try.
        // Callers must expect a null result.
        if (!AskRetry(QStringLiteral("Unable to create file ") + fileName + QStringLiteral(": ") + file->errorString()))
            return nullptr;
    }
}

} // namespace GlobalX
