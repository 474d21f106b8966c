// Test databases: SQLite files in temporary folders, and one throw-away
// PostgreSQL cluster per test process (a Unix socket in a temporary folder of
// the user "postgres", no TCP listener), stopped when the process ends. initdb
// runs once per build tree: each process starts from a copy of that cluster.
#include "DatabaseFixtures.h"

#include "TestSupport.h"

#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyIndex.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QUuid>
#include <gtest/gtest.h>
#include <unistd.h>

namespace Fixtures {

QString EngineName(Engine engine)
{
    return engine == Engine::Sqlite ? QStringLiteral("Sqlite") : QStringLiteral("Postgres");
}

// Creating and opening are two separate engine calls; the caller gets the open database and closes
// it itself.
std::shared_ptr<MyDatabase> NewDatabaseFile(const QString &path)
{
    DAODBEngine::CreateDatabase(path);
    return DAODBEngine::OpenDatabase(path);
}

namespace {

// Folder names are sorted as text and walked backwards, so of 14, 15 and 16 the 16 is tried first.
// A version that lacks initdb or pg_ctl is passed over. The result is empty when no version has
// both.
QString findPgBin()
{
    QDir root(QStringLiteral("/usr/lib/postgresql"));
    QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    std::reverse(versions.begin(), versions.end());
    for (const QString &v : versions) {
        const QString bin = root.absoluteFilePath(v + QStringLiteral("/bin"));
        if (QFile::exists(bin + QStringLiteral("/initdb")) && QFile::exists(bin + QStringLiteral("/pg_ctl")))
            return bin;
    }
    return {};
}

// Runs a server program as the unprivileged user when the tests run as root.
int runAsServerUser(const QString &program, const QStringList &args, QString *output = nullptr)
{
    QProcess p;
    // Error output joins normal output, so the text handed back also holds the server program's
    // complaints, which end up in the skip reason of a test.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // initdb and the server refuse to run as root, hence the change of user through runuser.
    if (::geteuid() == 0)
        p.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program} + args);
    else
        p.start(program, args);
    if (!p.waitForStarted(10000))
        return -1;
    // A program that reads its input meets the end of it at once instead of waiting for an answer
    // nobody gives.
    p.closeWriteChannel();
    p.waitForFinished(120000);
    if (output)
        *output = QString::fromLocal8Bit(p.readAll());
    // A crash gives -1, as does a program that could not be started, so callers need only compare
    // with 0.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The one server of this process. Start() comes before EnsureCatalog(), which uses the program
// folder and socket folder that Start() sets.
class Cluster {
public:
    static Cluster &Instance()
    {
        static Cluster c;
        return c;
    }
    ~Cluster() { stop(); }

    // Starts the server on the first call and returns at once on later ones. whyNot must not be
    // null: it is written on every failure path.
    bool Start(QString *whyNot)
    {
        if (started_)
            return true;
        // A failed start is remembered, so the tests after it get the same reason at once and do
        // not repeat the slow attempt.
        if (!failure_.isEmpty()) {
            *whyNot = failure_;
            return false;
        }
        bin_ = findPgBin();
        if (bin_.isEmpty()) {
            failure_ = QStringLiteral("PostgreSQL server programs are not installed");
            *whyNot = failure_;
            return false;
        }
        // A short folder path: the socket path must stay within the system's limit.
        char tmpl[] = "/tmp/cxpg-XXXXXX";
        // mkdtemp writes the real name over the X's in tmpl. A result such as /tmp/cxpg-a1B2c3
        // leaves the socket path at 30 characters with the default port.
        if (!::mkdtemp(tmpl)) {
            failure_ = QStringLiteral("no temporary folder");
            *whyNot = failure_;
            return false;
        }
        folder_ = QString::fromLatin1(tmpl);
        // mkdtemp leaves the folder to root with no access for others, so the server user could
        // not enter it without this change of owner.
        if (::geteuid() == 0)
            QProcess::execute(QStringLiteral("chown"), {QStringLiteral("postgres:postgres"), folder_});
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QString out;
        // This folder is only named here. cp must create it: were it already there, cp would put
        // the cluster in a folder inside it.
        const QString data = folder_ + QStringLiteral("/data");
        const QString initialised = initialisedCluster(&out);
        if (initialised.isEmpty()) {
            failure_ = QStringLiteral("initdb failed: ") + out;
            *whyNot = failure_;
            return false;
        }
        // cp -a keeps the owner (the server user) and the modes the server insists on.
        if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), initialised, data}) != 0) {
            failure_ = QStringLiteral("the initialised cluster could not be copied");
            *whyNot = failure_;
            return false;
        }
        // The empty quotes reach the server as an empty address list. fsync=off trades survival of
        // a system crash, which throw-away data does not need, for speed.
        const QString options = QStringLiteral("-c listen_addresses='' -k %1 -c fsync=off").arg(folder_);
        // With -w, pg_ctl returns only once the server is up, so createdb can follow directly.
        if (runAsServerUser(bin_ + QStringLiteral("/pg_ctl"),
                            {QStringLiteral("-D"), data, QStringLiteral("-o"), options, QStringLiteral("-l"),
                             folder_ + QStringLiteral("/server.log"), QStringLiteral("-w"), QStringLiteral("start")},
                            &out) != 0) {
            failure_ = QStringLiteral("the server did not start: ") + out;
            *whyNot = failure_;
            return false;
        }
        started_ = true;
        // The tests log in as the cluster's owner through the socket.
        qputenv("PGUSER", "postgres");
        return true;
    }

    bool EnsureCatalog(const QString &catalog, QString *whyNot, const QStringList &options = {})
    {
        // Only the name is compared. The options count when the catalog is created, and a later
        // call with the same name and other options gets the catalog as it stands.
        if (catalogs_.contains(catalog))
            return true;
        QString out;
        // A host that begins with a slash is taken as the folder of the Unix socket.
        if (runAsServerUser(bin_ + QStringLiteral("/createdb"),
                            QStringList{QStringLiteral("-h"), folder_, QStringLiteral("-U"), QStringLiteral("postgres")} +
                                options + QStringList{catalog},
                            &out) != 0) {
            *whyNot = QStringLiteral("createdb failed: ") + out;
            return false;
        }
        catalogs_ << catalog;
        return true;
    }

    QString Folder() const { return folder_; }

    void stop()
    {
        // The test environment calls this first and the destructor calls it again at exit; the
        // second call ends here.
        if (!started_)
            return;
        // The immediate mode skips the orderly shutdown, as the data is deleted next. -w holds the
        // deletion back until the server has gone.
        runAsServerUser(bin_ + QStringLiteral("/pg_ctl"),
                        {QStringLiteral("-D"), folder_ + QStringLiteral("/data"), QStringLiteral("-m"),
                         QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
        started_ = false;
        QDir(folder_).removeRecursively();
    }

private:
    // The cluster initdb made for this build tree and server version, made by
    // the first process that needs it; the others wait on the lock.
    QString initialisedCluster(QString *output)
    {
        const QString root = TestSupport::BinaryDir() + QStringLiteral("/pg-clusters");
        QDir().mkpath(root);
        // The hash covers the path of the server programs, so each installed version gets a
        // cluster folder of its own.
        const QString name = QString::fromLatin1(QCryptographicHash::hash(bin_.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
        const QString ready = root + QLatin1Char('/') + name;
        // The lock file stands beside the cluster folder, since the folder itself is removed and
        // renamed below. The lock is released on every return.
        QLockFile lock(ready + QStringLiteral(".lock"));
        // Zero keeps a lock from expiring by age. By default it would count as stale after 30
        // seconds, and a second process could break in on a slow initdb.
        lock.setStaleLockTime(0);
        if (!lock.lock())
            return {};
        // Checked under the lock, as another process may have finished the cluster during the
        // wait. The folder gets this name only after initdb succeeded, so a cluster found here is
        // complete.
        if (QFile::exists(ready + QStringLiteral("/PG_VERSION")))
            return ready;
        QDir(ready).removeRecursively();
        const QString work = ready + QStringLiteral(".initdb");
        QDir(work).removeRecursively();
        QDir().mkpath(work);
        if (::geteuid() == 0)
            QProcess::execute(QStringLiteral("chown"), {QStringLiteral("postgres:postgres"), work});
        QFile::setPermissions(work, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // initdb works in the side folder, and the rename runs only if it returned 0. A run cut
        // short thus leaves nothing under the final name.
        if (runAsServerUser(bin_ + QStringLiteral("/initdb"),
                            {QStringLiteral("-D"), work, QStringLiteral("-U"), QStringLiteral("postgres"),
                             QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8"),
                             QStringLiteral("--locale-provider=icu"), QStringLiteral("--icu-locale=und"),
                             QStringLiteral("--auth=trust"), QStringLiteral("--no-sync")},
                            output) != 0 ||
            !QDir().rename(work, ready)) {
            QDir(work).removeRecursively();
            return {};
        }
        return ready;
    }

    QString bin_;
    QString folder_;
    // Empty until a start fails; once set, Start() does not try again.
    QString failure_;
    QStringList catalogs_;
    bool started_ = false;
};

// Stops the cluster when the test run ends, while the application still runs.
class ClusterStopper : public ::testing::Environment {
public:
    void TearDown() override { Cluster::Instance().stop(); }
};

// The variable exists so that the registration runs before main. googletest owns the object and
// deletes it.
[[maybe_unused]] ::testing::Environment *const stopper = ::testing::AddGlobalTestEnvironment(new ClusterStopper);

} // namespace

QString ServerAddress(const QString &catalog, QString *whyNot)
{
    // A local text, because the cluster's methods write the reason without a null check while
    // whyNot may be null here.
    QString reason;
    Cluster &c = Cluster::Instance();
    if (!c.Start(&reason) || !c.EnsureCatalog(catalog, &reason)) {
        if (whyNot)
            *whyNot = reason;
        return {};
    }
    // Folder /tmp/cxpg-a1B2c3 and catalog cxfoods give cxserver::/tmp/cxpg-a1B2c3.cxfoods.
    return QStringLiteral("cxserver::%1.%2").arg(c.Folder(), catalog);
}

QString LibcServerAddress(const QString &catalog, QString *whyNot)
{
    QString reason;
    Cluster &c = Cluster::Instance();
    // template0 is needed because PostgreSQL refuses a locale provider that differs from the
    // template's with any other template. Use a name that ServerAddress() has not already created,
    // or these options have no effect.
    if (!c.Start(&reason) ||
        !c.EnsureCatalog(catalog, &reason,
                         {QStringLiteral("--template=template0"), QStringLiteral("--locale-provider=libc"),
                          QStringLiteral("--locale=C.UTF-8")})) {
        if (whyNot)
            *whyNot = reason;
        return {};
    }
    return QStringLiteral("cxserver::%1.%2").arg(c.Folder(), catalog);
}

TestDatabase::TestDatabase(Engine engine) : engine_(engine)
{
    if (engine == Engine::Sqlite) {
        folder_ = std::make_unique<QTemporaryDir>();
        path_ = folder_->filePath(QStringLiteral("test.CXB"));
        db_ = NewDatabaseFile(path_);
        return;
    }
    // Twelve hex digits of a new UUID after "cx" give each test object its own catalog, which
    // stays until the cluster goes.
    const QString catalog = QStringLiteral("cx") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    path_ = ServerAddress(catalog, &skipReason_);
    // db_ stays null, which is what Available() reports, and skipReason_ already holds the cause.
    if (path_.isEmpty())
        return;
    db_ = DAODBEngine::OpenDatabase(path_);
}

TestDatabase::~TestDatabase()
{
    // A test may have closed the database itself or left transactions open, even nested ones. Each
    // level is rolled back before the close. Afterwards db_ is released before folder_, as it is
    // declared later, so the temporary folder goes last.
    if (db_ && db_->IsOpen()) {
        while (db_->TransactionDepth() > 0)
            db_->Rollback();
        db_->CloseDB();
    }
}

std::shared_ptr<MyDatabase> TestDatabase::OpenAgain() const
{
    return DAODBEngine::OpenDatabase(path_);
}

void MakeFoods(MyDatabase &db)
{
    auto t = db.CreateTableDef(QStringLiteral("Foods"));
    auto id = t->CreateField(QStringLiteral("ID"), Variant(DaoType::Long));
    id->setAttributes(DaoAttr::AutoIncrField);
    t->Fields()->Append(id);
    auto name = t->CreateField(QStringLiteral("Name"), Variant(DaoType::Text), Variant(50));
    name->setRequired(true);
    t->Fields()->Append(name);
    t->Fields()->Append(t->CreateField(QStringLiteral("Energy"), Variant(DaoType::Double)));
    auto fav = t->CreateField(QStringLiteral("IsFavourite"), Variant(DaoType::Boolean));
    fav->setDefaultvalue(Variant(false));
    t->Fields()->Append(fav);
    t->Fields()->Append(t->CreateField(QStringLiteral("Added"), Variant(DaoType::Date)));
    t->Fields()->Append(t->CreateField(QStringLiteral("Notes"), Variant(DaoType::Memo)));
    auto pk = t->CreateIndex(QStringLiteral("PrimaryKey"));
    pk->setFields(QStringLiteral("+ID"));
    pk->setPrimary(true);
    pk->setUnique(true);
    t->Indexes()->Append(pk);
    auto byName = t->CreateIndex(QStringLiteral("Name"));
    byName->setFields(QStringLiteral("Name"));
    t->Indexes()->Append(byName);
    // The fields and indexes are gathered first and the table is appended with them; the inserts
    // below need it in place.
    db.TableDefs()->Append(t);

    // IDs are left to the auto-number. The second and third rows give only Name and Energy, so
    // IsFavourite takes its default and Added stays Null; no row has Notes.
    db.Execute(QStringLiteral("INSERT INTO Foods (Name, Energy, IsFavourite, Added) VALUES ('Apple pie', 1000, True, #2010-03-05 14:07:33#)"), Variant(128));
    db.Execute(QStringLiteral("INSERT INTO Foods (Name, Energy) VALUES (\"green APPLE\", 200)"), Variant(128));
    db.Execute(QStringLiteral("INSERT INTO Foods (Name, Energy) VALUES ('Crème BRÛLÉE', 1500)"), Variant(128));
}

void MakeFoodsFile(const QString &path)
{
    auto db = NewDatabaseFile(path);
    MakeFoods(*db);
    db->CloseDB();
}

QStringList RecordsetRows(MyRecordset &rs)
{
    QStringList out;
    // Selecting ID, Name and Added gives "2|green APPLE|" for the second food, the Null date
    // leaving an empty last cell. A "|" inside a text is not escaped.
    for (; !rs.EOF_(); rs.MoveNext()) {
        QStringList cells;
        for (int c = 0; c < rs.FieldCount(); ++c)
            cells << GlobalX::NullToText(rs.FieldValue(c));
        out << cells.join(QLatin1Char('|'));
    }
    rs.CloseRS();
    return out;
}

QStringList QueryRows(const QString &path, const QString &sql)
{
    auto db = DAODBEngine::OpenDatabase(path, false, true, false, false);
    // The pointer OpenRecordset returns lives until the end of this statement, long enough for the
    // rows to be read and the recordset closed before the database is.
    const QStringList out = RecordsetRows(*db->OpenRecordset(sql, RecordsetType::Snapshot));
    db->CloseDB();
    return out;
}

} // namespace Fixtures
