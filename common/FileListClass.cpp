// The recent-files list over the settings store.
#include "common/FileListClass.h"

#include "common/CommandLine.h"
#include "common/FileFilters.h"
#include "common/FilesAndPaths.h"
#include "common/ServerAddress.h"
#include "common/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Pads the number to two digits, so 1 gives "File01" and 14 gives "File14"; entries stored before
// are found only under exactly these names.
QString valueName(int16_t index)
{
    return QStringLiteral("File%1").arg(index, 2, 10, QLatin1Char('0'));
}

bool isAddress(const QString &path)
{
    return GlobalX::IsServerPath(path) || MainModule::IsUrl(path);
}

// The canonical path resolves symbolic links, so a link and its target count as one database. It
// is empty for a path that does not exist, and then the absolute form, cleaned of "." and "..",
// stands in.
QString canonicalForm(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

QString FileListClass::Section() const
{
    return section_.isEmpty() ? QStringLiteral("Default") : section_;
}

QString FileListClass::FileName(int16_t index) const
{
    return Win32API::ReadSetting(Section(), valueName(index), QString(), Win32API::SettingType::Text);
}

QStringList FileListClass::FileNames(int16_t count) const
{
    QStringList names;
    for (int16_t index = 1; index <= count; ++index)
        names << valueName(index);
    return Win32API::ReadSettingTexts(Section(), names);
}

void FileListClass::write(int16_t index, const QString &value) const
{
    Win32API::WriteSetting(Section(), valueName(index), value);
}

// An empty path equals only another empty one, so a blank slot never matches a real name in Add.
// An address on either side rules out the file comparison, which would read it as a relative path.
bool FileListClass::SamePath(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return a == b;
    if (isAddress(a) || isAddress(b))
        return a == b;
    return canonicalForm(a) == canonicalForm(b);
}

void FileListClass::Add(const QString &name)
{
    if (name.trimmed().isEmpty())
        return;
    const QString fileName = GlobalX::AbsoluteDatabasePath(name);
    // Without a match the last slot counts as the match, so the shift below pushes the oldest
    // entry out.
    int16_t match = kCapacity;
    for (int16_t i = 1; i <= kCapacity; ++i) {
        if (SamePath(FileName(i), fileName)) {
            match = i;
            break;
        }
    }
    // Runs from the match upwards so that each entry is read before it is overwritten; the other
    // direction would copy File01 into every slot. With A, B, C stored, adding C sets File03 to B,
    // File02 to A and then File01 to C.
    for (int16_t j = match; j >= 2; --j)
        write(j, FileName(static_cast<int16_t>(j - 1)));
    write(1, fileName);
}

QString FileListClass::ShortFileName(int16_t index) const
{
    const QString path = FileName(index);
    return path.isEmpty() ? QString() : GlobalX::FileBaseName(path);
}

// Packs in place: writeAt never passes i, so no entry is overwritten before it is read. If only
// entries 1 and 3 exist as files, 3 moves to slot 2 and slots 3 to 14 are blanked.
void FileListClass::RemoveDeletedFiles()
{
    int16_t writeAt = 1;
    for (int16_t i = 1; i <= kCapacity; ++i) {
        const QString path = FileName(i);
        if (path.isEmpty() || !GlobalX::FileExists(path))
            continue;
        if (i != writeAt)
            write(writeAt, path);
        ++writeAt;
    }
    for (int16_t i = writeAt; i <= kCapacity; ++i)
        write(i, QString());
}

void FileListClass::ClearAll()
{
    for (int16_t i = 0; i <= 20; ++i)
        write(i, QString());
}

QString FileListClass::DisplayName(int16_t index) const { return DisplayNameOf(FileName(index)); }

QString FileListClass::DisplayNameOf(const QString &path)
{
    if (path.isEmpty())
        return QString();
    // Tested before the path is treated as a file, because FileBaseName gives no name for a server
    // address.
    if (GlobalX::IsServerPath(path))
        return GlobalX::ServerPathCatalog(path) + QStringLiteral(" on ") + GlobalX::ServerPathServer(path);
    if (MainModule::IsUrl(path))
        return path;
    // The limit holds for the folder alone, not for the whole menu text, and AbbreviatePath may
    // return more than 20 characters.
    const QString folder = GlobalX::AbbreviatePath(GlobalX::FolderOfPath(path), 20);
    return GlobalX::FileBaseName(path) + QStringLiteral(" (") + folder + QStringLiteral(")");
}
