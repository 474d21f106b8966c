// Finding and loading the installed data sources: the database folder, the
// default folder and the two Data folders are scanned in that order, and for each
// data-source id the file of the highest revision stays registered. A file the
// reader refuses is passed over, and the user hears of all of them once.
#include "datasources/DataSources.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "datasources/ExtDir.h"
#include "datasources/cxsdrv.h"

namespace {

QString addedLine(const cxsdrv &reader, const QString &path)
{
    return QStringLiteral("DATA SOURCE ") + reader.name() + QStringLiteral(" ADDED    ID=") +
           QString::number(reader.id()) + QStringLiteral("  Revision=") + QString::number(reader.Revision()) +
           QStringLiteral(" MD5=") + GlobalX::FileBaseName(path);
}

// One box for every file a refresh could not read: the reader's own text and
// where the file lies.
void tellRefused(const QStringList &refused)
{
    if (refused.isEmpty())
        return;
    const QString text = refused.size() == 1
                             ? QStringLiteral("A data-source file could not be read and was skipped.")
                             : QStringLiteral("%1 data-source files could not be read and were skipped.")
                                   .arg(refused.size());
    GlobalX::ErrorBox(text, QString(), refused.join(QStringLiteral("\r\n")));
}

QString refusal(const CxError &error, const QString &path)
{
    return error.Description() + QStringLiteral(" (") + path + QLatin1Char(')');
}

} // namespace

DataSources::DataSources() = default;

DataSources::~DataSources() = default;

int16_t DataSources::count() const
{
    return static_cast<int16_t>(entries_.Count());
}

std::shared_ptr<cxsdrv> DataSources::Item(const QString &key) const
{
    return entries_.Value(key, nullptr);
}

std::shared_ptr<cxsdrv> DataSources::Item(int32_t id) const
{
    return Item(QString::number(id));
}

std::shared_ptr<cxsdrv> DataSources::items(int32_t position) const
{
    // Positions outside 1 to count raise Subscript out of range.
    return entries_.At(position - 1);
}

bool DataSources::Exists(const QString &key) const
{
    return entries_.Contains(key);
}

void DataSources::Refresh(const QString &DBFolder)
{
    entries_.Clear();
    QStringList refused;
    if (!DBFolder.isEmpty())
        LoadFolder(DBFolder, refused);

    const QString defaultFolder = GlobalX::GetDefaultFolderPath();
    if (!defaultFolder.isEmpty() && Win32API::FolderExists(defaultFolder))
        LoadFolder(defaultFolder, refused);

    // An interview reads only the database's own and the chosen data sources.
    if (!MainModule::InterviewMode) {
        LoadFolder(GlobalX::DataFolder(), refused);
        LoadFolder(GlobalX::CommonDataFolder(), refused);
    }
    tellRefused(refused);
}

void DataSources::Refresh2(bool &IsChanged)
{
    IsChanged = false;
    QStringList refused;
    entries_.ForEach([&](const QString &, const std::shared_ptr<cxsdrv> &reader) {
        bool changed = false;
        const QString path = reader->Path();
        try {
            reader->Refresh2(changed);
        } catch (const CxError &error) {
            // The file was rewritten with damage: its foods are gone until it is
            // mended, and the program goes on.
            refused << refusal(error, path);
            changed = true;
        }
        IsChanged = IsChanged || changed;
    });
    tellRefused(refused);
}

void DataSources::LoadFolder(const QString &folder, QStringList &refused)
{
    if (!Win32API::FolderExists(folder)) {
        GlobalX::ErrorBox(QStringLiteral("Folder does not exist: ") + folder);
        return;
    }
    ExtDir listing;
    listing.FindFor(folder, QStringLiteral("*.CXS"), 0);
    for (int16_t i = 0; i < listing.count(); ++i) {
        const QString path = listing.file(i);
        // Backups (".CXSBackup") and template copies (".CXST") are no data sources.
        if (GlobalX::FileExtension(path).compare(QLatin1String("CXS"), Qt::CaseInsensitive) != 0)
            continue;

        auto reader = std::make_shared<cxsdrv>();
        try {
            reader->Init(path, false, MainModule::InterviewMode);
        } catch (const CxError &error) {
            refused << refusal(error, path);
            continue;
        }

        const std::shared_ptr<cxsdrv> registered = Item(reader->id());
        if (registered) {
            if (registered->Revision() >= reader->Revision()) {
                DebugMod::LogLine(QStringLiteral("DATA SOURCE ") + GlobalX::FileBaseName(path) +
                                  QStringLiteral(" NOT ADDED    ID=") + QString::number(reader->id()) +
                                  QStringLiteral("  Revision=") + QString::number(reader->Revision()) +
                                  QStringLiteral("    Revision ") + QString::number(registered->Revision()) +
                                  QStringLiteral(" already loaded."));
                continue;
            }
            RemoveDataSource(reader->id());
        }
        entries_.Add(QString::number(reader->id()), reader);
        DebugMod::LogLine(addedLine(*reader, path));
    }
}

void DataSources::RemoveDataSource(int32_t id)
{
    int position = 0;
    while (position < entries_.Count()) {
        const std::shared_ptr<cxsdrv> reader = entries_.At(position);
        if (reader->id() != id) {
            ++position;
            continue;
        }
        DebugMod::LogLine(QStringLiteral("DATA SOURCE ID=") + QString::number(id) + QStringLiteral("  Revision=") +
                          QString::number(reader->Revision()) + QStringLiteral(" (") + reader->name() +
                          QStringLiteral(") REMOVED"));
        entries_.RemoveAt(position);
    }
}
