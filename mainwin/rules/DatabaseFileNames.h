// The names the database file commands make and check: the extensions of the
// program's database kinds, the target of a new database, the default backup
// folder and name, the names of cabinets for mail and drives, the mail message
// and its mail-program arguments, and the one free name a new cabinet reserves;
// the extension, filter and texts of a backup.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace DatabaseFileNames {

// ".CXC" in any letter case.
bool IsCabinetPath(const QString &path);

// The filter kind the Save New Database As dialog offers for a template: 2
// (Cibolux databases) for CXB, CXBT or CXT, 4 (Menuvo databases) for MVB, MVBT or
// MVT, any case; 0 for any other extension, which is not a template.
int32_t NewDatabaseFilterKind(const QString &templatePath);
// The refusal of a template of another kind.
QString UnknownTemplateMessage(const QString &templatePath);
// The chosen name with ".CXB" added when it has no extension, in both variants.
QString NewDatabaseTarget(const QString &chosenName);

// "dd-MMM-yy" with English month names (16-Dec-24), whatever the user's locale,
// so that names sort and read alike on every machine.
QString MediumDate(const QDate &date);
// "hh-mmAM" on the 12-hour clock (03-45PM).
QString BackupTime(const QTime &time);

// The folder beside the database: "<folder of the database>/<product> Backups".
QString DefaultBackupFolder(const QString &databasePath, const QString &productTitle);
// "<base name> Backup (16-Dec-24 03-45PM)", without an extension.
QString BackupName(const QString &databasePath, const QDateTime &when);
// The name the Backup Database To dialog offers, without an extension:
// folder + "/" + BackupName, or the same with " (2)", " (3)" ... after it, the
// first that no file (nor a link) has with the backup's extension in any
// letter case, so that a second backup in the same minute is written beside
// the first.
QString OfferedBackupName(const QString &folder, const QString &databasePath, const QDateTime &when,
                          const QString &extension);
// The extension a backup is written with, with its dot: the database file's
// own (".CXB" for Foods.CXB), or for a file without one the variant's
// database extension given without a dot ("CXB" or "MVB").
QString BackupExtension(const QString &databasePath, const QString &variantExtension);
// The Backup Database To dialog's one filter, for copies of the database with
// that extension: "Cibolux Database (*.cxb)|*.cxb", "Menuvo Database
// (*.mvb)|*.mvb", or "Database Copy (*.xyz)|*.xyz" for any other.
QString BackupFilter(const QString &extension);
// The file a backup is written to: the chosen name, with the extension added
// when the name has none. What follows a name's last full stop is no extension
// when it is empty or holds a blank ("Foods v1.2 Backup (16-Dec-24 03-45PM)").
QString BackupTarget(const QString &chosenName, const QString &extension);
// The status text once the backup is written.
QString BackedUpStatus(const QString &target);
// The status text once the database is compacted and repaired.
QString CompactedStatus(const QString &databasePath);
// The folder the next backup offers: the chosen file's folder, or "" when that
// is the database's own folder (the next backup then offers the default one).
QString BackupFolderToRemember(const QString &chosenFile, const QString &databasePath);
// Two folders are one when their canonical paths are equal (their cleaned
// absolute forms while they do not exist).
bool SameFolder(const QString &a, const QString &b);

// "<base name> (16-Dec-24)": a cabinet sent by mail adds " (n)" and ".CXC"; a
// drive copy is offered without an extension.
QString CabinetBaseName(const QString &databasePath, const QDate &date);
// attempt 0 is "<base>.CXC", attempt n "<base> (n).CXC".
QString NumberedCabinetName(const QString &baseName, int attempt);
// Creates the first free numbered cabinet name in the folder with exclusive
// creation (an empty file that the cabinet then replaces) and gives its path;
// "" when no file could be created there.
QString ReserveCabinetFile(const QString &folder, const QString &baseName);
// A drive copy's proposed path: the base name in the drive's root folder.
QString DriveCopyPath(const QString &driveRoot, const QString &baseName);
// The question while a drive is not ready.
QString DriveNotReadyQuestion(const QString &driveRoot);

// The question asked before a published database leaves the machine.
QString PublishedDatabaseWarning();

// The message that carries a database cabinet.
struct MailMessage {
    QString recipient; // "" leaves the address for the user to fill in
    QString subject;
    QString body;
    QString attachmentPath;
    QString attachmentName; // the database's base name with ".CXC"
};
MailMessage DatabaseMailMessage(const QString &productTitle, const QString &recipient, const QString &cabinetPath,
                                const QString &databasePath);
// The arguments of the desktop's mail program (xdg-email). The recipient goes
// as one "mailto:" address with its special characters encoded, so that no
// stored address can be read as an option or as more than one recipient.
QStringList MailProgramArguments(const MailMessage &message);

} // namespace DatabaseFileNames
