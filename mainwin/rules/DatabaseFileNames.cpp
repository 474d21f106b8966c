// The database file commands' names. Dates and times in names use English
// month names and the C locale, so a name never depends on who made it.
#include "mainwin/rules/DatabaseFileNames.h"

#include "common/FilesAndPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

namespace DatabaseFileNames {

namespace {

// Extensions are listed without their dot, which is how FileExtension returns them; with the dot,
// nothing would ever match.
bool extensionIn(const QString &path, std::initializer_list<const char *> extensions)
{
    const QString extension = GlobalX::FileExtension(path);
    for (const char *e : extensions)
        if (extension.compare(QLatin1String(e), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString canonicalFolder(const QString &folder)
{
    const QFileInfo info(folder);
    // The canonical path resolves links and "..", but is empty for a folder that does not exist.
    // The cleaned absolute path then stands in, so a missing folder can still be compared.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// The folder part of a path, "/" and "\" alike.
QString folderOf(const QString &path)
{
    const int separator = GlobalX::LastBackslashPosition(path);
    // The position counts from 1, with 0 for no separator: in "a/b.cxb" it is 2, and the first
    // character, "a", is the folder.
    return separator > 0 ? path.left(separator - 1) : QString();
}

} // namespace

bool IsCabinetPath(const QString &path)
{
    return extensionIn(path, {"CXC"});
}

// Gives 2 for the CX family and 4 for the MV family. A result of 0 means that the file is no known
// template, the case UnknownTemplateMessage has words for.
int32_t NewDatabaseFilterKind(const QString &templatePath)
{
    if (extensionIn(templatePath, {"CXB", "CXBT", "CXT"}))
        return 2;
    if (extensionIn(templatePath, {"MVB", "MVBT", "MVT"}))
        return 4;
    return 0;
}

QString UnknownTemplateMessage(const QString &templatePath)
{
    return QStringLiteral("The file ") + templatePath + QStringLiteral(" is not a database template.");
}

QString NewDatabaseTarget(const QString &chosenName)
{
    // An empty name stays empty instead of becoming a bare ".CXB", and any extension the user
    // typed is kept: "Menu" becomes "Menu.CXB", "Menu.mvb" stays.
    if (chosenName.isEmpty() || !GlobalX::FileExtension(chosenName).isEmpty())
        return chosenName;
    return chosenName + QStringLiteral(".CXB");
}

QString MediumDate(const QDate &date)
{
    // 5 March 2024 gives "05-Mar-24".
    return QLocale::c().toString(date, QStringLiteral("dd-MMM-yy"));
}

QString BackupTime(const QTime &time)
{
    // With AP in the format the hours run to 12, so 14:30 gives "02-30PM". The hyphen replaces the
    // colon, which Windows does not allow in file names.
    return QLocale::c().toString(time, QStringLiteral("hh-mmAP"));
}

QString DefaultBackupFolder(const QString &databasePath, const QString &productTitle)
{
    return GlobalX::FolderOfFile(databasePath) + QLatin1Char('/') + productTitle + QStringLiteral(" Backups");
}

// Has no extension and is exact only to the minute, as in "Recipes Backup (05-Mar-24 02-30PM)".
// Two backups within a minute get the same name, which OfferedBackupName then numbers.
QString BackupName(const QString &databasePath, const QDateTime &when)
{
    return GlobalX::FileBaseName(databasePath) + QStringLiteral(" Backup (") + MediumDate(when.date()) +
           QLatin1Char(' ') + BackupTime(when.time()) + QLatin1Char(')');
}

QString OfferedBackupName(const QString &folder, const QString &databasePath, const QDateTime &when,
                          const QString &extension)
{
    const QString stem = folder + QLatin1Char('/') + BackupName(databasePath, when);
    // A copy spelt ".cxb" beside the database's ".CXB" is one the user takes
    // for the same name, and is the same file where letter case is not kept.
    auto taken = [&extension](const QString &name) {
        for (const QString &spelling : {extension, extension.toLower(), extension.toUpper()}) {
            // The test goes through BackupTarget so that it looks for the very file a save under
            // this name would write.
            const QFileInfo file(BackupTarget(name, spelling));
            // A link whose target is gone does not count as existing, so links are asked about
            // separately to keep their names taken.
            if (file.exists() || file.isSymLink())
                return true;
        }
        return false;
    };
    // The plain name is tried first and numbering starts at 2. The number is filled into the short
    // literal only, so a "%1" in the folder's name is left alone.
    QString name = stem;
    // Bounded so that a folder full of such names does not hold the command for ever.
    for (int number = 2; number < 10000 && taken(name); ++number)
        name = stem + QStringLiteral(" (%1)").arg(number);
    return name;
}

QString BackupExtension(const QString &databasePath, const QString &variantExtension)
{
    const QString own = GlobalX::FileExtension(databasePath);
    // The dot is added here, so variantExtension must come without one. The database's own
    // extension wins: "data.mvb" gives ".mvb".
    return QLatin1Char('.') + (own.isEmpty() ? variantExtension : own);
}

QString BackupFilter(const QString &extension)
{
    // Expects the extension with its dot: ".CXB" yields "Cibolux Database (*.cxb)|*.cxb".
    const QString pattern = QLatin1Char('*') + extension.toLower();
    QString description = QStringLiteral("Database Copy");
    if (extension.compare(QLatin1String(".CXB"), Qt::CaseInsensitive) == 0)
        description = QStringLiteral("Cibolux Database");
    else if (extension.compare(QLatin1String(".MVB"), Qt::CaseInsensitive) == 0)
        description = QStringLiteral("Menuvo Database");
    return description + QStringLiteral(" (") + pattern + QStringLiteral(")|") + pattern;
}

QString BackupTarget(const QString &chosenName, const QString &extension)
{
    if (chosenName.isEmpty())
        return chosenName;
    const QString own = GlobalX::FileExtension(chosenName);
    // A dot inside the name can look like an extension. For "Menu v1.2 Backup (05-Mar-24 02-30PM)"
    // the part after the dot contains spaces, so it is not taken for one and the real extension is
    // still added.
    if (!own.isEmpty() && !own.contains(QLatin1Char(' ')))
        return chosenName;
    // A name that ends in its full stop takes the extension after it.
    if (chosenName.endsWith(QLatin1Char('.')) && extension.startsWith(QLatin1Char('.')))
        return chosenName + extension.mid(1);
    return chosenName + extension;
}

QString BackedUpStatus(const QString &target)
{
    return QStringLiteral("Database backed up to ") + QDir::toNativeSeparators(target);
}

QString CompactedStatus(const QString &databasePath)
{
    return QStringLiteral("Database compacted and repaired: ") + QDir::toNativeSeparators(databasePath);
}

bool SameFolder(const QString &a, const QString &b)
{
    // Two empty paths count as the same folder and one empty path matches nothing, so
    // canonicalFolder is never given an empty path.
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() && b.isEmpty();
    return canonicalFolder(a) == canonicalFolder(b);
}

QString BackupFolderToRemember(const QString &chosenFile, const QString &databasePath)
{
    const QString chosenFolder = folderOf(chosenFile);
    // An empty result means that the backup went beside the database itself, so there is no
    // separate folder to remember.
    return SameFolder(chosenFolder, GlobalX::FolderOfFile(databasePath)) ? QString() : chosenFolder;
}

QString CabinetBaseName(const QString &databasePath, const QDate &date)
{
    return GlobalX::FileBaseName(databasePath) + QStringLiteral(" (") + MediumDate(date) + QLatin1Char(')');
}

QString NumberedCabinetName(const QString &baseName, int attempt)
{
    // Attempt 0 is the plain name, and attempt 1 adds " (1)", unlike the backup names, whose first
    // number is 2.
    if (attempt <= 0)
        return baseName + QStringLiteral(".CXC");
    return baseName + QStringLiteral(" (") + QString::number(attempt) + QStringLiteral(").CXC");
}

// Returns the path of an empty file it has just created, which the caller then owns and must fill
// or remove. An empty result means that no name could be reserved.
QString ReserveCabinetFile(const QString &folder, const QString &baseName)
{
    if (folder.isEmpty() || baseName.isEmpty())
        return QString();
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    // Bounded so that a folder that refuses every file does not hold the command for ever.
    for (int attempt = 0; attempt < 10000; ++attempt) {
        const QString path = prefix + NumberedCabinetName(baseName, attempt);
        QFile file(path);
        // NewOnly makes the open fail if the file exists, so testing and claiming the name are a
        // single step. The file closes when it goes out of scope and stays on disk.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        // The open failed although nothing has this name, so the folder itself refuses the file
        // and further numbers would not help.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return QString();
    }
    return QString();
}

QString DriveCopyPath(const QString &driveRoot, const QString &baseName)
{
    return driveRoot.endsWith(QLatin1Char('/')) ? driveRoot + baseName : driveRoot + QLatin1Char('/') + baseName;
}

QString DriveNotReadyQuestion(const QString &driveRoot)
{
    return QStringLiteral("Device ") + driveRoot + QStringLiteral(" is not ready. Retry?");
}

QString PublishedDatabaseWarning()
{
    return QStringLiteral("WARNING: This database has been published as a datasource. To avoid versioning issues you "
                          "should ensure that only one copy of this database") +
           QStringLiteral(" is used for publishing in the future. Are you sure you want to continue?");
}

MailMessage DatabaseMailMessage(const QString &productTitle, const QString &recipient, const QString &cabinetPath,
                                const QString &databasePath)
{
    MailMessage m;
    m.recipient = recipient;
    m.subject = productTitle + QStringLiteral(" Database");
    m.body = QStringLiteral("To install the ") + productTitle + QStringLiteral(" database open the attachment.") +
             QStringLiteral("\r\n\r\n");
    m.attachmentPath = cabinetPath;
    // The attachment is named after the database alone, without the date or number that the
    // cabinet's path may carry.
    m.attachmentName = GlobalX::FileBaseName(databasePath) + QStringLiteral(".CXC");
    return m;
}

QStringList MailProgramArguments(const MailMessage &message)
{
    // Each option and its value are separate list entries, so spaces or quotes in the subject or
    // body need no escaping when the list is handed over as process arguments.
    QStringList arguments = {QStringLiteral("--utf8"), QStringLiteral("--subject"), message.subject,
                             QStringLiteral("--body"), message.body};
    if (!message.attachmentPath.isEmpty())
        arguments << QStringLiteral("--attach") << message.attachmentPath;
    const QString recipient = message.recipient.trimmed();
    // Encoding keeps a "?" or "&" in the recipient from being read as the start of further mailto
    // fields; "@" and "+" stay readable. A blank recipient adds no address at all.
    if (!recipient.isEmpty())
        arguments << QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(recipient, "@+"));
    return arguments;
}

} // namespace DatabaseFileNames
