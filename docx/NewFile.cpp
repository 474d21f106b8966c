// New files named after their document. Each name is tried with an exclusive
// create (which also refuses a link planted under it); a name that is taken
// moves on to the next number, any other refusal ends the attempt with the
// runtime's error number and text, and a failed write leaves no part file.
#include "docx/NewFile.h"

#include "common/CxError.h"
#include "common/ProgramFolders.h"
#include "docx/DocxDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Docx {

namespace {

constexpr int MaxAttempts = 10000;
constexpr qsizetype MaxNameLength = 100;

void FailWith(FileFailure *failure, int32_t number)
{
    if (failure)
        *failure = {number, CxError::StandardDescription(number)};
}

QString NumberedName(const QString &base, const QString &extension, int attempt)
{
    QString name = base;
    if (attempt > 0)
        name += QStringLiteral(" (%1)").arg(attempt + 1);
    if (!extension.isEmpty())
        name += QLatin1Char('.') + extension;
    return name;
}

// Why a new file could not be opened under a name that is not taken.
int32_t OpenFailureNumber(const QString &folder, const QFile &file)
{
    const QFileInfo info(folder);
    if (!info.exists() || !info.isDir())
        return CxErr::PathNotFound;
    if (file.error() == QFileDevice::PermissionsError || !info.isWritable())
        return CxErr::PermissionDenied;
    return CxErr::PathFileAccessError;
}

} // namespace

QString FileNameOfDocument(const QString &documentName)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString name;
    name.reserve(documentName.size());
    bool space = false;
    for (const QChar c : XMLCharacters(documentName)) {
        const bool blank = c.isSpace() || c.unicode() < 0x20 || c.unicode() == 0x7F || refused.contains(c) ||
                           c.category() == QChar::Other_Format;
        if (blank) {
            space = !name.isEmpty();
            continue;
        }
        if (space)
            name += QLatin1Char(' ');
        space = false;
        name += c;
    }
    // Words of dots alone ("..") are dropped; a leading dot would hide the file,
    // and trailing dots and spaces trouble other systems.
    QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    words.removeIf([](const QString &word) { return word.count(QLatin1Char('.')) == word.size(); });
    name = words.join(QLatin1Char(' '));
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.size() > MaxNameLength) {
        name.truncate(MaxNameLength);
        if (name.back().isHighSurrogate())
            name.chop(1);
    }
    while (!name.isEmpty() && (name.back() == QLatin1Char('.') || name.back() == QLatin1Char(' ')))
        name.chop(1);
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("Report") : name;
}

QString WriteNewFile(const QString &folder, const QString &documentName, const QString &extension,
                     const QByteArray &bytes, FileFailure *failure)
{
    if (folder.isEmpty()) {
        FailWith(failure, CxErr::PathNotFound);
        return {};
    }
    const QString base = FileNameOfDocument(documentName);
    const QDir dir(folder);
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        const QString path = dir.filePath(NumberedName(base, extension, attempt));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const QFileInfo info(path);
            if (info.exists() || info.isSymLink())
                continue; // taken: the next number
            FailWith(failure, OpenFailureNumber(folder, file));
            return {};
        }
        bool written = file.write(bytes) == bytes.size() && file.flush();
        const QFileDevice::FileError error = file.error();
        file.close();
        written = written && file.error() == QFileDevice::NoError;
        if (!written) {
            QFile::remove(path);
            FailWith(failure, error == QFileDevice::ResourceError ? CxErr::DiskFull : CxErr::PathFileAccessError);
            return {};
        }
        return path;
    }
    FailWith(failure, CxErr::FileAlreadyExists);
    return {};
}

QString MoveToNewFile(const QString &source, const QString &folder, const QString &documentName,
                      const QString &extension, FileFailure *failure)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        FailWith(failure, CxErr::FileNotFound);
        return {};
    }
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        FailWith(failure, CxErr::PathFileAccessError);
        return {};
    }
    in.close();
    const QString path = WriteNewFile(folder, documentName, extension, bytes, failure);
    if (!path.isEmpty())
        QFile::remove(source);
    return path;
}

QString NewChangesReportFile(const QString &subject, const QString &extension, FileFailure *failure)
{
    return WriteNewFile(Win32API::DefaultFolder(), subject.trimmed() + QStringLiteral(" changes"), extension,
                        QByteArray(), failure);
}

QString ChangesReportFailureMessage(const FileFailure &failure)
{
    return QStringLiteral("Unable to create a report file in ") + QDir::toNativeSeparators(Win32API::DefaultFolder()) +
           QStringLiteral(": ") + failure.description + QLatin1Char('.');
}

} // namespace Docx
