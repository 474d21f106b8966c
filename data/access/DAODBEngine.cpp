// Engine choice and the file-level services of the engines: open, create, compact.
#include "data/access/DAODBEngine.h"

#include "common/FilesAndPaths.h"
#include "common/ServerAddress.h"
#include "data/access/AccessDriver.h"
#include "data/access/DaoErrors.h"
#include "data/access/JetSql.h"
#include "data/access/MyDatabase.h"
#include "data/access/PostgresDriver.h"
#include "data/access/SqliteDriver.h"
#include "data/access/SqliteListOfTables.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DAODBEngine {

namespace {

// Registers the callback through which SqliteEngine opens a file that a linked table names.
// OpenDriver calls this before it chooses an engine, so the callback is in place by the time a
// driver can need it.
void ensureLinkOpener()
{
    static bool set = false;
    if (set)
        return;
    // The flag lives as long as the process, so later calls return at once and the callback is
    // registered a single time.
    set = true;
    SqliteEngine::SetLinkOpener([](const QString &path) -> std::shared_ptr<SqliteEngine::SharedTableHost> {
        if (KindOfFile(path) == FileKind::Access)
            return AccessEngine::OpenHost(path);
        // A file that is not recognised as Access goes to SQLite, a missing one included, as in
        // OpenDriver.
        return SqliteEngine::OpenFileAsHost(path);
    });
}

} // namespace

// Judges a file by its content, not its extension. A path that leads to nothing is Missing, while
// one that exists but cannot be opened for reading is Unknown, so callers can report the two
// differently.
FileKind KindOfFile(const QString &path)
{
    const QFileInfo fi(path);
    if (!fi.exists())
        return FileKind::Missing;
    // A pipe, a socket or a device is no database, and opening one to read may
    // wait for ever; should the path have become one since, the open does not wait.
    if (!fi.isFile())
        return FileKind::Unknown;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FileKind::Unknown;
    struct stat st {};
    QByteArray head(32, '\0');
    // The check is repeated on the open descriptor, because the path may have come to name
    // something else since isFile was asked.
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ssize_t n = regular ? ::pread(fd, head.data(), head.size(), 0) : -1;
    // Cut to the bytes really read, so a file of 10 bytes is judged by 10 bytes and not by the
    // zero padding; a failed read leaves nothing.
    head.truncate(n > 0 ? int(n) : 0);
    FileKind kind = FileKind::Unknown;
    if (SqliteEngine::HasSqliteHeader(head)) {
        kind = FileKind::Sqlite;
    } else if (AccessEngine::HasAccessHeader(head)) {
        kind = FileKind::Access;
    } else if (regular) {
        // Page 1, up to the largest page size, or the file's other pages show
        // a database whose first bytes were changed.
        QByteArray start(65536, '\0');
        n = ::pread(fd, start.data(), start.size(), 0);
        start.truncate(n > 0 ? int(n) : 0);
        // Reads at a given position for the check below, and gives -1 on failure. It borrows fd,
        // so it must not be used after the close.
        const auto read = [fd](qint64 at, char *to, qint64 count) { return qint64(::pread(fd, to, size_t(count), at)); };
        if (SqliteEngine::ListOfTables::IsDatabaseWithoutItsMagic(start, read, st.st_size))
            kind = FileKind::Sqlite;
    }
    ::close(fd);
    return kind;
}

// A server address is sorted out before the file system is asked about the path. The login matters
// to the server alone, and the exclusive and readOnly wishes reach only the SQLite driver.
std::unique_ptr<EngineDriver> OpenDriver(const QString &path, bool exclusive, bool readOnly, const ServerLogin *login)
{
    ensureLinkOpener();
    if (GlobalX::IsServerPath(path))
        return PostgresEngine::Open(path, login);
    if (KindOfFile(path) == FileKind::Access)
        return AccessEngine::Open(path);
    // Missing and Unknown files come here as well as SQLite ones, so it is SqliteEngine::OpenFile
    // that deals with them. The extension is compared without regard to case.
    const bool compact = GlobalX::FileExtension(path).compare(QLatin1String("CXDL"), Qt::CaseInsensitive) == 0;
    return SqliteEngine::OpenFile(path, exclusive, readOnly, compact);
}

// If Init throws, the shared pointer frees the half-opened object and the caller gets the error
// alone.
std::shared_ptr<MyDatabase> OpenDatabase(const QString &path, bool exclusive, bool ReadOnly, bool isattemptrepair,
                                         bool OpenAsDAO)
{
    auto db = std::make_shared<MyDatabase>();
    db->Init(path, exclusive, ReadOnly, isattemptrepair, OpenAsDAO);
    return db;
}

std::shared_ptr<MyDatabase> OpenDatabase(const QString &path, bool exclusive, bool ReadOnly, bool isattemptrepair,
                                         bool OpenAsDAO, const ServerLogin &login)
{
    auto db = std::make_shared<MyDatabase>();
    db->Init(path, exclusive, ReadOnly, isattemptrepair, OpenAsDAO, login);
    return db;
}

void CompactDatabase(const QString &source, const QString &destination, const Variant &locale, const Variant &options,
                     const Variant &password)
{
    (void)locale;
    (void)options;
    (void)password;
    // An empty file is the caller's, made for the copy (and marked as in use).
    const QFileInfo target(destination);
    // A folder or a file with content raises 3204 here, before the source is looked at, so an
    // occupied destination is reported even when the source is missing too.
    if (target.exists() && !(target.isFile() && target.size() == 0))
        DaoErrors::Raise(DaoErr::DatabaseExists);
    // Raise does not return, so the Missing and Unknown cases cannot run on into the case after
    // them.
    switch (KindOfFile(source)) {
    case FileKind::Missing:
        DaoErrors::Raise(DaoErr::FileNotFound, {source});
    case FileKind::Access:
        // The conversion makes its file itself.
        if (target.exists())
            QFile::remove(destination);
        AccessEngine::ConvertToDatabaseFile(source, destination);
        return;
    case FileKind::Unknown:
        DaoErrors::Raise(DaoErr::UnrecognisedFormat, {source});
    case FileKind::Sqlite:
        SqliteEngine::CompactFile(source, destination);
        return;
    }
}

QStringList RepairDatabase(const QString &source, const QString &destination, const DeclaredSchema *schema)
{
    // Only a SQLite source with a free destination is rebuilt. The rest goes to CompactDatabase,
    // which converts an Access file and raises for a missing or unknown source or an occupied
    // destination; the empty list then means that nothing was lost.
    if (KindOfFile(source) != FileKind::Sqlite || QFileInfo::exists(destination)) {
        CompactDatabase(source, destination);
        return {};
    }
    SqliteEngine::Rebuilt rebuilt = SqliteEngine::RepairFile(source, destination, schema);
    if (!rebuilt.declared.isEmpty()) {
        try {
            // The second step works on the new file, and what it could not keep joins the losses
            // of the first in one list.
            rebuilt.lost << SqliteEngine::MakeDeclaredTablesWhole(destination, rebuilt.declared);
        } catch (...) {
            // A destination that lacks some of its declared tables must not pass for a finished
            // repair, so it is removed before the error goes on to the caller.
            QFile::remove(destination);
            throw;
        }
    }
    return rebuilt.lost;
}

namespace {

// The engine keeps its copies under the file's canonical path.
QString keptUnder(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // The canonical path is empty when the file does not exist; the absolute path then stands in,
    // so there is still a key to look under.
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

std::optional<FileAsFound> KeptFileAsFound(const QString &path)
{
    return SqliteEngine::Companions::KeptAsFound(keptUnder(path));
}

// Uses the same key as KeptFileAsFound, so a copy found through one spelling of the path is
// dropped through another.
void ForgetFileAsFound(const QString &path)
{
    SqliteEngine::Companions::ForgetAsFound(keptUnder(path));
}

void CreateDatabase(const QString &path, const QString &locale, const Variant &options)
{
    (void)locale;
    (void)options;
    SqliteEngine::CreateFile(path);
}

void CreateDatabaseForOtherPrograms(const QString &path)
{
    SqliteEngine::CreateFileForOtherPrograms(path);
}

QString ConvertJetSQL(const QString &statement)
{
    // A blank statement goes back as it came, without a call to the translator.
    if (statement.trimmed().isEmpty())
        return statement;
    return JetSql::Translate(statement, JetSql::PostgresDialect()).sql;
}

} // namespace DAODBEngine
