// The system's mounted volumes: a block device the kernel marks removable is a
// removable drive, an optical one (sr, or a cd/dvd file system) is neither, a
// device-backed volume otherwise counts as fixed; pseudo file systems are left out.
#include "mainwin/rules/MountedVolumes.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

MountedVolumes *installedVolumes = nullptr;

// The whole disk's name under /sys/block for a partition such as sdb1 or nvme0n1p2.
QString diskOf(const QString &device)
{
    QFileInfo link(QStringLiteral("/sys/class/block/") + device);
    if (!link.exists())
        return QString();
    const QString target = link.canonicalFilePath();
    if (QFile::exists(target + QStringLiteral("/partition")))
        return QFileInfo(QFileInfo(target).path()).fileName();
    return device;
}

CommandStateRules::Volume::Kind kindOf(const QStorageInfo &storage)
{
    using Kind = CommandStateRules::Volume::Kind;
    const QString device = QString::fromLocal8Bit(storage.device());
    const QString type = QString::fromLatin1(storage.fileSystemType()).toLower();
    if (!device.startsWith(QStringLiteral("/dev/")))
        return Kind::Other;
    const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
    if (name.startsWith(QStringLiteral("sr")) || type == QStringLiteral("iso9660") || type == QStringLiteral("udf"))
        return Kind::Other;
    const QString disk = diskOf(name);
    if (!disk.isEmpty()) {
        QFile removable(QStringLiteral("/sys/block/") + disk + QStringLiteral("/removable"));
        if (removable.open(QIODevice::ReadOnly) && removable.readAll().trimmed() == "1")
            return Kind::Removable;
    }
    return Kind::Fixed;
}

} // namespace

QList<CommandStateRules::Volume> MountedVolumes::List() const
{
    QList<CommandStateRules::Volume> volumes;
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes()) {
        if (!storage.isValid() || !storage.isReady())
            continue;
        volumes.append({storage.rootPath(), kindOf(storage)});
    }
    return volumes;
}

MountedVolumes &InstalledMountedVolumes()
{
    static MountedVolumes system;
    return installedVolumes ? *installedVolumes : system;
}

void SetMountedVolumes(MountedVolumes *volumes)
{
    installedVolumes = volumes;
}
