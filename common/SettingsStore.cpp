// Settings store on QSettings INI files. Every call opens what it needs and lets
// it go again, so several running copies share the files; the last writer wins.
// Writers of one file take turns under a kernel lock, which a killed writer
// cannot leave behind, and readers read under it shared; QSettings replaces the
// file whole by a rename.
#include "common/SettingsStore.h"

#include "common/FilesAndPaths.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/ProductVariant.h"
#include "common/Publics.h"
#include "common/StartupFlags.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Win32API {

namespace {

const QString kMaker = QStringLiteral("Ombrix Software");
constexpr long kStatusOk = 0;
constexpr long kStatusFileNotFound = 2; // the registry's ERROR_FILE_NOT_FOUND
constexpr long kStatusAccessDenied = 5;

// The sections in use. A beta build refuses any other first element of a
// section path; the empty name lets the settings key itself and paths that
// begin with "\" through.
const QString kKnownSections = QStringLiteral(
    "|DATABASES|FOLDERS|GENERAL|WINDOW|LABEL|UICOLORS|SETTINGS|RECENTDATABASES|UPDATESERVICE|WORDPUBLISHER"
    "|EXPORT|DEBUG|PRINTING|GRAPHS|LICENSEAGREEMENTS|QUERY|PLI|LABELWINDOW|WHEREUSEDWINDOW|ANALYSERWINDOW"
    "|TIVEN|DBPROPERTIES|RETENTIONFACTORSWINDOW|FOODLIST|EDITFOODS|RELATIONSHIPSWINDOW|KEYWORDEDITOR"
    "|DYNAMICHELP|LABELFORM|GETFOOD|GUIDANCE|EDITKEYWORDS|VERBATIMRESPONSE|INTERVIEWS|GETFOODDLGFOODLIST"
    "|AUTOSAVE|SERVER|HELP|QUICKHELP|MAPINGREDIENTS||");

// Turns at a settings file, across every running copy: a flock on a companion
// file that stays beside the settings file (".<name>.writer"), which the kernel
// releases when its holder ends, even by a kill. A writer holds it alone from
// before QSettings first reads the file until the new file is in place; a
// reader holds it shared while QSettings reads. QSettings trusts the file's
// size and time to tell whether what it read before is still the file's, so a
// read must never see the file change under it: a size and time taken from one
// file with the contents of the one before would make the next write put the
// older contents back, and another copy's values would be lost.
//
// QSettings' own lock file ("<name>.lock") can outlive a killed writer, and
// one left empty names no process, so Qt would wait half a minute for it to
// age. Holding the turn alone, a writer knows that such a file nobody holds
// (QLockFile holds its file under flock from the moment it makes it) is a
// leftover, and deletes it at once.
class SettingsTurn {
public:
    enum Kind { Reading, Writing };

    SettingsTurn(const QString &settingsFile, Kind kind)
    {
        const QFileInfo file(settingsFile);
        if (kind == Writing)
            QDir().mkpath(file.absolutePath());
        const QByteArray turn =
            QFile::encodeName(file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".writer"));
        fd_ = ::open(turn.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd_ < 0)
            fd_ = ::open(turn.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        // Without a turn (a folder this account may not write, or none yet)
        // QSettings' own lock still keeps writers apart, and no leftover can be
        // told apart.
        if (fd_ < 0)
            return;
        int locked = -1;
        while ((locked = ::flock(fd_, kind == Writing ? LOCK_EX : LOCK_SH)) != 0 && errno == EINTR) {
        }
        if (locked != 0) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        if (kind == Writing)
            deleteAbandonedLock(settingsFile + QStringLiteral(".lock"));
    }
    ~SettingsTurn()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    SettingsTurn(const SettingsTurn &) = delete;
    SettingsTurn &operator=(const SettingsTurn &) = delete;

private:
    static void deleteAbandonedLock(const QString &lockFile)
    {
        const QByteArray name = QFile::encodeName(lockFile);
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            return;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(name.constData());
        ::close(fd);
    }

    int fd_ = -1;
};

// The file's time of last change in milliseconds, the precision QSettings
// compares; -1 when it has none.
qint64 changedMs(const QByteArray &file)
{
    struct stat info {};
    if (::stat(file.constData(), &info) != 0)
        return -1;
    return qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
}

// A file system's clock moves in ticks of several milliseconds, so a write
// soon after another can leave the same time, and with a value of the same
// length the same size: another copy would take its earlier read for the
// file's contents. Each new file is dated at least a millisecond after the one
// it replaces.
void dateAfter(const QString &settingsFile, qint64 replacedMs)
{
    const QByteArray name = QFile::encodeName(settingsFile);
    const qint64 now = changedMs(name);
    if (replacedMs < 0 || now < 0 || now > replacedMs)
        return;
    const qint64 later = replacedMs + 1;
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = later / 1000;
    times[1].tv_nsec = (later % 1000) * 1000000;
    ::utimensat(AT_FDCWD, name.constData(), times, 0);
}

QSettings::Scope scopeOf(RegRoot root)
{
    return root == RegRoot::LocalMachine ? QSettings::SystemScope : QSettings::UserScope;
}

// The INI file and group a registry-form key path stands for, opened in a
// turn at the file: a write keeps its turn until the key is let go.
struct OpenedKey {
    std::unique_ptr<SettingsTurn> turn;
    std::unique_ptr<QSettings> settings;
    QString group;
};

bool openKey(RegRoot root, const QString &keyPath, OpenedKey &key, SettingsTurn::Kind kind = SettingsTurn::Reading)
{
    QStringList parts = keyPath.split(QLatin1Char('\\'));
    if (parts.size() < 3 || parts.at(0).compare(QLatin1String("SOFTWARE"), Qt::CaseInsensitive) != 0 ||
        parts.at(1).isEmpty() || parts.at(2).isEmpty())
        return false;
    const QString organisation = parts.at(1);
    const QString application = parts.at(2);
    if (organisation.contains(QLatin1Char('/')) || application.contains(QLatin1Char('/')))
        return false;
    parts = parts.mid(3);
    parts.removeAll(QString());
    key.turn = std::make_unique<SettingsTurn>(SettingsFilePath(root, organisation, application), kind);
    key.settings = std::make_unique<QSettings>(QSettings::IniFormat, scopeOf(root), organisation, application);
    // System-scope reads must not fall back to other files; user-scope reads must
    // not see machine-wide values through QSettings' own fallbacks.
    key.settings->setFallbacksEnabled(false);
    key.group = parts.join(QLatin1Char('/'));
    // QSettings has read the file; later reads come from what it holds.
    if (kind == SettingsTurn::Reading)
        key.turn.reset();
    return true;
}

QString fullKey(const OpenedKey &key, const QString &valueName)
{
    return key.group.isEmpty() ? valueName : key.group + QLatin1Char('/') + valueName;
}

// A stored value as the registry would hand it out: text, or a long for a
// number; anything else counts as missing.
bool storedValue(const QVariant &v, Variant &out)
{
    switch (v.typeId()) {
    case QMetaType::QString:
        out = Variant(v.toString());
        return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        if (!ok || n < INT32_MIN || n > UINT32_MAX)
            return false;
        out = Variant(static_cast<int32_t>(static_cast<uint32_t>(n)));
        return true;
    }
    default:
        return false;
    }
}

QString textOf(const Variant &value)
{
    return value.ToString();
}

void checkSection(const QString &sectionPath)
{
    if (MainModule::BetaNumber() == 0)
        return;
    const QString first = sectionPath.section(QLatin1Char('\\'), 0, 0);
    if (kKnownSections.contains(QLatin1Char('|') + first.toUpper() + QLatin1Char('|')))
        return;
    if (DebugMod::IdeMode)
        Publics::BreakInIDE();
    else
        WER::ReportFatal(QStringLiteral("WN9823-") + first);
}

QString appendSection(QString key, const QString &sectionPath)
{
    if (sectionPath.isEmpty())
        return key;
    if (!sectionPath.startsWith(QLatin1Char('\\')))
        key += QLatin1Char('\\');
    return key + sectionPath;
}

void writeText(RegRoot root, const QString &keyPath, const QString &valueName, const QString &text)
{
    bool ok = false;
    SetRegValue(root, keyPath, valueName, Variant(text), ok);
    WER::ReportAssert(ok, QStringLiteral("WIN8989-") + keyPath + QLatin1Char('\\') + valueName +
                              QStringLiteral(" value=") + text);
}

} // namespace

Variant GetRegValue(RegRoot root, const QString &keyPath, const QString &valueName, const Variant &defaultText)
{
    Variant value;
    return QueryRegValue(RegKey{root, keyPath}, valueName, value) == kStatusOk ? value : defaultText;
}

long QueryRegValue(const RegKey &key, const QString &valueName, Variant &value)
{
    OpenedKey opened;
    if (!openKey(key.root, key.path, opened))
        return kStatusFileNotFound;
    const QVariant v = opened.settings->value(fullKey(opened, valueName));
    if (!v.isValid())
        return kStatusFileNotFound;
    return storedValue(v, value) ? kStatusOk : kStatusFileNotFound;
}

long WriteRegValue(const RegKey &key, const QString &valueName, int kind, const Variant &value)
{
    OpenedKey opened;
    if (!openKey(key.root, key.path, opened, SettingsTurn::Writing))
        return kStatusFileNotFound;
    if (!opened.settings->isWritable())
        return kStatusAccessDenied;
    const QString file = opened.settings->fileName();
    const qint64 replacedMs = changedMs(QFile::encodeName(file));
    const QString name = fullKey(opened, valueName);
    if (kind == RegNumber)
        opened.settings->setValue(name, value.ToInt32());
    else
        opened.settings->setValue(name, value.ToString());
    opened.settings->sync();
    const bool written = opened.settings->status() == QSettings::NoError;
    opened.settings.reset(); // let go of the file before the turn
    if (written)
        dateAfter(file, replacedMs);
    return written ? kStatusOk : kStatusAccessDenied;
}

void SetRegValue(RegRoot root, const QString &keyPath, const QString &valueName, const Variant &value,
                 bool &success)
{
    success = WriteRegValue(RegKey{root, keyPath}, valueName, RegText, Variant(textOf(value))) == kStatusOk;
}

QString ProductKey()
{
    return QStringLiteral("SOFTWARE\\") + kMaker + QLatin1Char('\\') + GlobalX::ProductTitle();
}

QString SettingsKey(const QString &sectionPath)
{
    const QString key = ProductKey() + QLatin1Char('\\') + QString::number(GlobalX::VersionMajor);
    checkSection(sectionPath);
    return appendSection(key, sectionPath);
}

QString LegacySettingsKey(const QString &sectionPath)
{
    const QString key = QStringLiteral("SOFTWARE\\") + kMaker + QStringLiteral("\\Cibolux\\3.0\\RT");
    checkSection(sectionPath);
    return appendSection(key, sectionPath);
}

QStringList ReadSettingTexts(const QString &sectionPath, const QStringList &valueNames)
{
    QStringList texts;
    OpenedKey opened;
    const bool open = openKey(RegRoot::CurrentUser, SettingsKey(sectionPath), opened);
    for (const QString &name : valueNames) {
        Variant value;
        const QVariant stored = open ? opened.settings->value(fullKey(opened, name)) : QVariant();
        texts << (stored.isValid() && storedValue(stored, value) ? value.ToString() : QString());
    }
    return texts;
}

QString ReadSetting(const QString &sectionPath, const QString &valueName, const Variant &defaultValue,
                    int typeCode)
{
    const QString defaultText = defaultValue.ToString();
    const Variant stored =
        GetRegValue(RegRoot::CurrentUser, SettingsKey(sectionPath), valueName, Variant(defaultText));
    const Variant text(stored.ToString());
    try {
        switch (typeCode) {
        case SettingType::Text:
            return text.ToString();
        case SettingType::Single:
            return text.IsNumeric() ? Variant(text.ToSingle()).ToString() : defaultText;
        case SettingType::Long:
            return text.IsNumeric() ? Variant(text.ToInt32()).ToString() : defaultText;
        case SettingType::Boolean:
            return Variant(text.ToBool()).ToString();
        case SettingType::Integer:
            return Variant(text.ToInt16()).ToString();
        case SettingType::Date:
            return Variant(text.ToDate()).ToString();
        default:
            WER::ReportAssert(false, QStringLiteral("WIN287897-") + QString::number(typeCode));
            return QString();
        }
    } catch (const CxError &) {
        if (DebugMod::DeveloperMode && !defaultValue.IsNumeric())
            WER::ReportAssert(false, QStringLiteral("WIN738734-") + valueName);
        return defaultText;
    }
}

void WriteSetting(const QString &sectionPath, const QString &valueName, const Variant &value)
{
    writeText(RegRoot::CurrentUser, SettingsKey(sectionPath), valueName, textOf(value));
}

bool ReadSettingBool(const QString &sectionPath, const QString &valueName, bool defaultValue)
{
    const QString text = ReadSetting(sectionPath, valueName, Variant(QString()), SettingType::Text);
    if (text.isEmpty())
        return defaultValue;
    try {
        return Variant(text).ToBool();
    } catch (const CxError &) {
        return defaultValue;
    }
}

int32_t ReadSettingLong(const QString &sectionPath, const QString &valueName, int32_t defaultValue)
{
    const QString text = ReadSetting(sectionPath, valueName, Variant(QString()), SettingType::Text);
    if (text.isEmpty())
        return defaultValue;
    try {
        return Variant(text).ToInt32();
    } catch (const CxError &) {
        return defaultValue;
    }
}

void WriteSettingBool(const QString &sectionPath, const QString &valueName, bool value)
{
    WriteSetting(sectionPath, valueName, Variant(value));
}

QString ReadMachineSetting(const QString &sectionPath, const QString &valueName, const QString &defaultValue)
{
    return GetRegValue(RegRoot::LocalMachine, SettingsKey(sectionPath), valueName, Variant(defaultValue))
        .ToString();
}

Variant ReadLegacySetting(const QString &sectionPath, const QString &valueName, const Variant &defaultValue,
                          int typeCode)
{
    const Variant stored = GetRegValue(RegRoot::CurrentUser, LegacySettingsKey(sectionPath), valueName,
                                       Variant(defaultValue.ToString()));
    const Variant text(stored.ToString());
    try {
        switch (typeCode) {
        case SettingType::Text:
            return text;
        case SettingType::Single:
            return Variant(text.ToSingle());
        case SettingType::Long:
            return Variant(text.ToInt32());
        case SettingType::Boolean:
            return Variant(text.ToBool());
        case SettingType::Integer:
            return Variant(text.ToInt16());
        case SettingType::Date:
            return text.ToString().isEmpty() ? defaultValue : Variant(text.ToDate());
        default:
            WER::ReportAssert(false, QStringLiteral("WIN287897"));
            return defaultValue;
        }
    } catch (const CxError &) {
        GlobalX::ErrorBox(QStringLiteral("Invalid registry key: ") + valueName + QStringLiteral(" (") +
                          text.ToString() + QLatin1Char(')'));
        return defaultValue;
    }
}

void WriteLegacySetting(const QString &sectionPath, const QString &valueName, const QString &text)
{
    writeText(RegRoot::CurrentUser, LegacySettingsKey(sectionPath), valueName, text);
}

QString ReadVersion3InstallValue(const QString &valueName, const QString &defaultValue)
{
    const QString key = QStringLiteral("SOFTWARE\\") + kMaker + QStringLiteral("\\Cibolux\\3");
    return GetRegValue(RegRoot::LocalMachine, key, valueName, Variant(defaultValue)).ToString();
}

QString DatabaseSettingsSection(const QString &databasePath, const QString &section)
{
    QString path = databasePath;
    path.replace(QLatin1Char('/'), QLatin1Char('|'));
    path.replace(QLatin1Char('\\'), QLatin1Char('|'));
    return QStringLiteral("databases\\") + path + QLatin1Char('\\') + section;
}

void SetSettingsFolders(const QString &userFolder, const QString &machineFolder)
{
    if (!userFolder.isEmpty())
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userFolder);
    if (!machineFolder.isEmpty())
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, machineFolder);
}

std::unique_ptr<QSettings> OpenSettingsFile(RegRoot root, const QString &organisation, const QString &application)
{
    const QString file = SettingsFilePath(root, organisation, application);
    const SettingsTurn turn(file, SettingsTurn::Reading);
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

QString SettingsFilePath(RegRoot root, const QString &organisation, const QString &application)
{
    // Opening the application's own file would read it outside any turn; the
    // organisation's file ("<folder>/<organisation>.ini") lies beside the
    // folder that holds the application's ("<folder>/<organisation>/<application>.ini").
    const QString organisationFile = QSettings(QSettings::IniFormat, scopeOf(root), organisation).fileName();
    if (application.isEmpty())
        return organisationFile;
    const QString extension = QStringLiteral(".ini");
    QString base = organisationFile;
    if (base.endsWith(extension))
        base.chop(extension.size());
    return base + QLatin1Char('/') + application + extension;
}

} // namespace Win32API

namespace GlobalX {

namespace {
const QString kGeneral = QStringLiteral("General");
}

QString GetDatabasePath()
{
    return Win32API::ReadSetting(kGeneral, QStringLiteral("DatabasePath"), Variant(QString()),
                                 Win32API::SettingType::Text);
}

void SetDatabasePath(const QString &path)
{
    WER::ReportAssert(MainModule::ProductId() != 0, QStringLiteral("GX993982"));
    Win32API::WriteSetting(kGeneral, QStringLiteral("DatabasePath"), Variant(AbsoluteDatabasePath(path)));
}

QString GetInterviewDatabasePath()
{
    return Win32API::ReadSetting(kGeneral, QStringLiteral("IDatabasePath"), Variant(QString()),
                                 Win32API::SettingType::Text);
}

void SetInterviewDatabasePath(const QString &path)
{
    WER::ReportAssert(MainModule::ProductId() != 0, QStringLiteral("GX993982"));
    Win32API::WriteSetting(kGeneral, QStringLiteral("IDatabasePath"), Variant(AbsoluteDatabasePath(path)));
}

bool GetDoNotShowStartWindow()
{
    if (MainModule::StressTestRequested)
        return true;
    const QString text = Win32API::ReadSetting(kGeneral, QStringLiteral("DoNotShowOpenDBDlgAtStart"),
                                               Variant(false), Win32API::SettingType::Boolean);
    return Variant(text).ToBool();
}

void SetDoNotShowStartWindow(bool value)
{
    Win32API::WriteSetting(kGeneral, QStringLiteral("DoNotShowOpenDBDlgAtStart"), Variant(value));
}

QString GetDefaultFolderPath()
{
    return Win32API::ReadSetting(kGeneral, QStringLiteral("DefaultFolderPath"), Variant(QString()),
                                 Win32API::SettingType::Text);
}

void SetDefaultFolderPath(const QString &path)
{
    Win32API::WriteSetting(kGeneral, QStringLiteral("DefaultFolderPath"), Variant(path));
}

} // namespace GlobalX
