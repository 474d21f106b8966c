// Folder listings for the lists that offer databases, data sources and cabinets:
// files by wildcard pattern or sub-folders, sorted by name so that every run
// lists them alike.
#include "datasources/ExtDir.h"

#include "common/CxError.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The 16-bit count holds no more; a larger folder lists its first entries.
constexpr qsizetype MaxEntries = 32767;

constexpr int16_t HiddenAttribute = 2;
constexpr int16_t SystemAttribute = 4;
constexpr int16_t FolderAttribute = 16;

QString withFinalSlash(const QString &folder)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder;
    // A folder text in Windows form ends in "\": the listing wants "/".
    if (folder.endsWith(QLatin1Char('\\')))
        return folder.left(folder.size() - 1) + QLatin1Char('/');
    return folder + QLatin1Char('/');
}

QStringList capped(QStringList names)
{
    if (names.size() > MaxEntries)
        names.resize(MaxEntries);
    return names;
}

} // namespace

void ExtDir::FindFor(const QString &folder, const QString &pattern, int16_t Attributes)
{
    names_.clear();
    folder_ = withFinalSlash(folder);
    if (pattern.isEmpty())
        return;
    // "*.*" is every name to Windows, also one without a dot.
    const QString filter = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;

    QDir::Filters filters = QDir::Files | QDir::NoDotAndDotDot;
    if (Attributes & HiddenAttribute)
        filters |= QDir::Hidden;
    if (Attributes & SystemAttribute)
        filters |= QDir::System;
    if (Attributes & FolderAttribute)
        filters |= QDir::Dirs;
    // Without QDir::CaseSensitive the name filter ignores letter case.
    const QDir dir(folder_);
    if (!dir.exists())
        return;
    names_ = capped(dir.entryList(QStringList{filter}, filters, QDir::Name));
}

void ExtDir::FindSubFoldersFor(const QString &folder)
{
    names_.clear();
    if (folder.isEmpty())
        return;
    folder_ = withFinalSlash(folder);
    const QDir dir(folder_);
    if (!dir.exists())
        return;
    QStringList found;
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (IsSubFolder(folder_, name))
            found << name;
    names_ = capped(found);
}

QString ExtDir::file(int16_t index) const
{
    if (index < 0 || index >= names_.size())
        throw CxError(CxErr::SubscriptOutOfRange);
    return folder_ + names_.at(index);
}

bool ExtDir::IsSubFolder(const QString &folder, const QString &name)
{
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return QFileInfo(folder + name).isDir();
}
