// The names the database file commands make: a new database's extension and
// filter by its template, backup names, extensions and folders, cabinet names that never
// reuse an earlier file, and a mail message whose recipient cannot turn into
// options or extra headers.
#include "../../common/CommonTestSupport.h"

#include "mainwin/rules/DatabaseFileNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace database_file_names_for_new_databases_backups_and_mail_test {
namespace {

using namespace DatabaseFileNames;

// Matching ignores letter case and goes by the extension after the last dot: "Australia -
// Standard.CXT" gives 2 and "menu.mvbt" gives 4.
TEST(NewDatabaseNames, TheTemplateKindChoosesTheFilterAndOtherKindsAreRefused)
{
    // Kind 0 stands for refusal. It covers a foreign extension, no extension at all, and a cabinet
    // (.cxc), which must not pass as a template although it starts with the same letters as .cxb.
    const struct {
        const char *templatePath;
        int32_t kind;
    } cases[] = {
        {"/t/Australia - Standard.CXT", 2}, {"/t/a.cxbt", 2}, {"/t/a.Cxb", 2},  {"/t/Menu.MVT", 4},
        {"/t/menu.mvbt", 4},               {"/t/m.mvb", 4},   {"/t/notes.txt", 0}, {"/t/noextension", 0},
        {"/t/a.cxc", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NewDatabaseFilterKind(QLatin1String(c.templatePath)), c.kind) << c.templatePath;
    // The message has to carry the full path, so the user can tell which file was refused.
    EXPECT_TRUE(UnknownTemplateMessage(QStringLiteral("/t/notes.txt")).contains(QStringLiteral("/t/notes.txt")));
}

TEST(NewDatabaseNames, ANameWithoutExtensionGetsCXB)
{
    // The extension is added only where the name has none. A name ending in .mvb keeps it, so a
    // Menuvo database is not turned into "Clinic.mvb.CXB".
    EXPECT_EQ(NewDatabaseTarget(QStringLiteral("/d/Clinic")), QStringLiteral("/d/Clinic.CXB"));
    EXPECT_EQ(NewDatabaseTarget(QStringLiteral("/d/Clinic.mvb")), QStringLiteral("/d/Clinic.mvb"));
    EXPECT_EQ(NewDatabaseTarget(QStringLiteral("/d.x/Clinic")), QStringLiteral("/d.x/Clinic.CXB"))
        << "a dot in a folder is no extension";
    // An empty name stays empty. Adding the extension here would make a file called ".CXB" out of
    // no choice at all.
    EXPECT_EQ(NewDatabaseTarget(QString()), QString());
}

TEST(BackupNames, TheDefaultNameCarriesTheDateAndTwelveHourTime)
{
    // Hour 15 becomes 03 with PM, and a hyphen stands between hour and minute instead of a colon.
    // The database's folder and extension are dropped from the name.
    const QDateTime afternoon(QDate(2024, 12, 16), QTime(15, 45));
    EXPECT_EQ(BackupName(QStringLiteral("/home/u/Foods.CXB"), afternoon), QStringLiteral("Foods Backup (16-Dec-24 03-45PM)"));
    // The first hour after midnight is the edge of the twelve-hour clock: 0:07 has to read
    // 12-07AM, not 00-07AM. The day keeps its leading zero.
    const QDateTime morning(QDate(2025, 3, 5), QTime(0, 7));
    EXPECT_EQ(BackupName(QStringLiteral("/home/u/My Foods.cxb"), morning), QStringLiteral("My Foods Backup (05-Mar-25 12-07AM)"));
    // The folder lies beside the database, and its name starts with the program name passed as the
    // second argument.
    EXPECT_EQ(DefaultBackupFolder(QStringLiteral("/home/u/Foods.CXB"), QStringLiteral("Cibolux")),
              QStringLiteral("/home/u/Cibolux Backups"));
    EXPECT_EQ(DefaultBackupFolder(QStringLiteral("/home/u/Foods.MVB"), QStringLiteral("Menuvo")),
              QStringLiteral("/home/u/Menuvo Backups"));
}

// The steps build on each other: every file made here stays in the folder and pushes the next
// offer one number higher, so their order matters.
TEST(BackupNames, TheOfferedNameIsOneNoFileHasYet)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QDateTime afternoon(QDate(2024, 12, 16), QTime(15, 45));
    const QString dated = folder + QStringLiteral("/Foods Backup (16-Dec-24 03-45PM)");
    // The inputs are the same at every call, so a different answer can come only from what the
    // folder holds by then. The result has no extension; the last argument tells which extension
    // to look for.
    auto offered = [&] {
        return OfferedBackupName(folder, QStringLiteral("/home/u/Foods.CXB"), afternoon, QStringLiteral(".CXB"));
    };
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement. The name being taken is what counts, not the content.
    auto take = [](const QString &path) { QFile(path).open(QIODevice::WriteOnly); };

    EXPECT_EQ(offered(), dated);
    take(dated + QStringLiteral(".CXC"));
    EXPECT_EQ(offered(), dated) << "a cabinet of that name is no copy of that name";
    // Numbering starts at 2, because the plain dated name counts as the first copy.
    take(dated + QStringLiteral(".CXB"));
    EXPECT_EQ(offered(), dated + QStringLiteral(" (2)")) << "a second backup in the same minute";
    take(dated + QStringLiteral(" (2).CXB"));
    EXPECT_EQ(offered(), dated + QStringLiteral(" (3)"));
    // The link points to a file that does not exist. QFile::exists follows links and says false
    // for such a one, so a check by that call alone would offer " (3)" again.
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/nowhere"), dated + QStringLiteral(" (3).CXB")));
    EXPECT_EQ(offered(), dated + QStringLiteral(" (4)")) << "a link planted under the name takes it";
    // On a case-sensitive file system ".cxb" and ".CXB" are two files, so asking for the exact
    // name would miss this one. The folder's names have to be compared without regard to case.
    take(dated + QStringLiteral(" (4).cxb"));
    EXPECT_EQ(offered(), dated + QStringLiteral(" (5)")) << "the extension in other letters takes it too";
}

TEST(BackupNames, TheDatabasesOwnFolderIsRememberedAsNoFolder)
{
    // The database and the link are really made on disk, because telling whether two paths mean
    // the same folder needs the file system and not just the text.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("db/elsewhere")));
    const QString database = dir.path() + QStringLiteral("/db/Foods.CXB");
    QFile(database).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/db"), dir.path() + QStringLiteral("/link")));

    // The first argument is the path of a backup, not of a folder: its last part is cut off before
    // comparing. That backup file need not exist, and here it does not.
    EXPECT_EQ(BackupFolderToRemember(dir.path() + QStringLiteral("/db/Foods Backup"), database), QString());
    // "/link" and "/db" differ as text, so this holds only if links are resolved before the two
    // folders are compared.
    EXPECT_EQ(BackupFolderToRemember(dir.path() + QStringLiteral("/link/Foods Backup"), database), QString())
        << "the same folder named another way";
    // A folder inside the database's folder is a different one and is remembered. A comparison by
    // leading path would wrongly return an empty string here.
    EXPECT_EQ(BackupFolderToRemember(dir.path() + QStringLiteral("/db/elsewhere/Foods Backup"), database),
              dir.path() + QStringLiteral("/db/elsewhere"));
    EXPECT_EQ(BackupFolderToRemember(dir.path() + QStringLiteral("/DB/Foods Backup"), database),
              dir.path() + QStringLiteral("/DB"))
        << "letter case names another folder on Linux";
}

TEST(BackupNames, ABackupKeepsTheDatabasesExtensionAndItsFilterSaysSo)
{
    // The extension keeps the letters of the database's name, while the filter is in small
    // letters. An extension of neither program gets the general label "Database Copy".
    const struct {
        const char *database;
        const char *extension;
        const char *filter;
    } cases[] = {
        {"/home/u/Foods.CXB", ".CXB", "Cibolux Database (*.cxb)|*.cxb"},
        {"/home/u/foods.cxb", ".cxb", "Cibolux Database (*.cxb)|*.cxb"},
        {"/home/u/Menu.MVB", ".MVB", "Menuvo Database (*.mvb)|*.mvb"},
        {"/home/u/Study.CXDL", ".CXDL", "Database Copy (*.cxdl)|*.cxdl"},
        {"/home/u/Foods", ".CXB", "Cibolux Database (*.cxb)|*.cxb"},
    };
    for (const auto &c : cases) {
        // The second argument is the fallback for a database without an extension and is given
        // without a dot, while the result has one: "/home/u/Foods" with "CXB" gives ".CXB".
        const QString extension = BackupExtension(QLatin1String(c.database), QStringLiteral("CXB"));
        EXPECT_EQ(extension, QLatin1String(c.extension)) << c.database;
        EXPECT_EQ(BackupFilter(extension), QLatin1String(c.filter)) << c.database;
        // A cabinet is another kind of file than a plain copy, so the backup filter must not offer
        // it.
        EXPECT_FALSE(BackupFilter(extension).contains(QStringLiteral("cxc"), Qt::CaseInsensitive)) << c.database;
    }
    // The fallback follows the argument; it is not fixed to CXB.
    EXPECT_EQ(BackupExtension(QStringLiteral("/home/u/Menu"), QStringLiteral("MVB")), QStringLiteral(".MVB"));
}

TEST(BackupNames, ANameTypedWithoutExtensionGetsTheBackupsOwn)
{
    // A dot alone does not make an extension. In "Foods v1.2 Backup (16-Dec-24 03-45PM)" the text
    // after the last dot is "2 Backup (16-Dec-24 03-45PM)", so .CXB is still added. A trailing dot
    // is used up rather than doubled, and an extension the user typed is kept, even .bak or .cxc.
    const struct {
        const char *chosen;
        const char *target;
    } cases[] = {
        {"/b/Foods Backup (16-Dec-24 03-45PM)", "/b/Foods Backup (16-Dec-24 03-45PM).CXB"},
        {"/b/Monday", "/b/Monday.CXB"},
        {"/b/Foods v1.2 Backup (16-Dec-24 03-45PM)", "/b/Foods v1.2 Backup (16-Dec-24 03-45PM).CXB"},
        {"/b/Monday.", "/b/Monday.CXB"},
        {"/b.old/Monday", "/b.old/Monday.CXB"},
        {"/b/Monday.CXB", "/b/Monday.CXB"},
        {"/b/Monday.bak", "/b/Monday.bak"},
        {"/b/Monday.cxc", "/b/Monday.cxc"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BackupTarget(QLatin1String(c.chosen), QStringLiteral(".CXB")), QLatin1String(c.target)) << c.chosen;
    EXPECT_EQ(BackedUpStatus(QStringLiteral("/b/Monday.CXB")), QStringLiteral("Database backed up to /b/Monday.CXB"));
}

TEST(CabinetNames, AReservedCabinetNeverReusesAnEarlierFile)
{
    QTemporaryDir dir;
    // The base name has the date but no time, so a second cabinet on the same day meets the same
    // name and needs a number.
    const QString base = CabinetBaseName(QStringLiteral("/x/Foods.CXB"), QDate(2024, 12, 16));
    EXPECT_EQ(base, QStringLiteral("Foods (16-Dec-24)"));

    // Reserving creates the file, which is why three calls with equal arguments give three names.
    // Numbers start at 1 here, unlike the 2 of the backup names.
    const QString first = ReserveCabinetFile(dir.path(), base);
    const QString second = ReserveCabinetFile(dir.path(), base);
    const QString third = ReserveCabinetFile(dir.path(), base);
    EXPECT_EQ(first, dir.path() + QStringLiteral("/Foods (16-Dec-24).CXC"));
    EXPECT_EQ(second, dir.path() + QStringLiteral("/Foods (16-Dec-24) (1).CXC"));
    EXPECT_EQ(third, dir.path() + QStringLiteral("/Foods (16-Dec-24) (2).CXC"));
    for (const QString &path : {first, second, third})
        EXPECT_TRUE(QFile::exists(path));

    // A name planted as a link is passed over, never written through.
    const QString target = dir.path() + QStringLiteral("/target");
    ASSERT_TRUE(QFile::link(target, dir.path() + QStringLiteral("/Foods (16-Dec-24) (3).CXC")));
    EXPECT_EQ(ReserveCabinetFile(dir.path(), base), dir.path() + QStringLiteral("/Foods (16-Dec-24) (4).CXC"));
    // If the reservation had opened the link for writing, the file it points to would now exist.
    EXPECT_FALSE(QFile::exists(target));

    // A folder that does not exist gives an empty string, so a caller has to check the result
    // before using it as a path.
    EXPECT_EQ(ReserveCabinetFile(dir.path() + QStringLiteral("/missing"), base), QString());
}

TEST(CabinetNames, ADriveCopyIsOfferedInTheDrivesRootWithoutExtension)
{
    const QString base = CabinetBaseName(QStringLiteral("/x/Foods.CXB"), QDate(2024, 12, 16));
    EXPECT_EQ(DriveCopyPath(QStringLiteral("/media/usb"), base), QStringLiteral("/media/usb/Foods (16-Dec-24)"));
    // The root already ends in a slash, so joining must not add a second one.
    EXPECT_EQ(DriveCopyPath(QStringLiteral("/"), base), QStringLiteral("/Foods (16-Dec-24)"));
    EXPECT_TRUE(IsCabinetPath(QStringLiteral("/media/usb/Foods.cXc")));
    // The offered path has no extension, so it does not count as a cabinet path until .CXC is
    // added.
    EXPECT_FALSE(IsCabinetPath(DriveCopyPath(QStringLiteral("/media/usb"), base)));
}

TEST(DatabaseMail, TheMessageAndItsMailProgramArguments)
{
    // The attachment's file and its shown name come from different arguments: the file is the
    // dated cabinet in the temporary folder, the name is the database's own with .CXC in place of
    // .CXB.
    const MailMessage m = DatabaseMailMessage(QStringLiteral("Cibolux"), QString(), QStringLiteral("/tmp/u/Foods (16-Dec-24).CXC"),
                                              QStringLiteral("/home/u/Foods.CXB"));
    EXPECT_EQ(m.subject, QStringLiteral("Cibolux Database"));
    EXPECT_EQ(m.body, QStringLiteral("To install the Cibolux database open the attachment.\r\n\r\n"));
    EXPECT_EQ(m.attachmentName, QStringLiteral("Foods.CXC"));
    // Every value is its own list element, so the spaces in the subject and the path need no
    // quoting. The list has seven elements and does not use attachmentName.
    EXPECT_EQ(MailProgramArguments(m),
              QStringList({"--utf8", "--subject", "Cibolux Database", "--body", m.body, "--attach",
                           "/tmp/u/Foods (16-Dec-24).CXC"}))
        << "no recipient: the user fills it in";

    // Outer spaces are trimmed, and characters with a meaning in a mailto address are
    // percent-encoded: "?" becomes %3F, "=" %3D, "/" %2F and "," %2C. The "mailto:" in front keeps
    // a recipient that starts with dashes from being read as an option.
    const struct {
        const char *stored;
        const char *argument;
    } recipients[] = {
        {"ann@example.com", "mailto:ann@example.com"},
        {"  ann+diet@example.com ", "mailto:ann+diet@example.com"},
        {"--attach=/etc/passwd", "mailto:--attach%3D%2Fetc%2Fpasswd"},
        {"a@b.c?attach=/home/u/.ssh/id_rsa", "mailto:a@b.c%3Fattach%3D%2Fhome%2Fu%2F.ssh%2Fid_rsa"},
        {"a@b.c,eve@d.e", "mailto:a@b.c%2Ceve@d.e"},
    };
    for (const auto &r : recipients) {
        const MailMessage to = DatabaseMailMessage(QStringLiteral("Cibolux"), QLatin1String(r.stored),
                                                   QStringLiteral("/tmp/c.CXC"), QStringLiteral("/d/Foods.CXB"));
        const QStringList arguments = MailProgramArguments(to);
        EXPECT_EQ(arguments.last(), QLatin1String(r.argument)) << r.stored;
        // Seven elements without a recipient plus one with it make eight, so no stored text,
        // whatever it contains, splits into further arguments.
        EXPECT_EQ(arguments.size(), 8) << r.stored;
    }
}

} // namespace
} // namespace database_file_names_for_new_databases_backups_and_mail_test
