// A program database damaged anywhere in its file (cut inside a page, a page
// overwritten) is refused at the open: the user is offered the repair and told
// "Unable to open"; no error report, the file stays as it was when the repair
// is declined, and the program goes on to open another database.
#include "SessionTestSupport.h"

#include "session/ProgramSchema.h"

#include <QRandomGenerator>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace SessionTest;

namespace {

// Builds one good database, copies it for each case, harms the copy on disk and opens it through a
// DBClass session, whose outcome is read from three places: the session's error state, the message
// boxes caught by Boxes, and a digest of the file taken before the open. Harm comes in two kinds:
// apply cuts or overwrites pages, which the check of the pages finds, and breakIndex leaves sound
// pages that contradict each other. The digest must be taken after the harm and before the open,
// as it is the measure of whether a declined repair wrote anything.
const QString kRepairQuestion = QStringLiteral("Attempt to recover database?");

// A version-19 database with some documents that the session has opened and
// closed once, made once and copied for each case.
QString openedDatabase()
{
    // Both statics are set up on the first call and live until the program ends, so later cases
    // copy the same finished file. The folder is declared first because the lambda that makes the
    // path uses it, and it has to outlive each test that copies from it.
    static Folder folder;
    static const QString path = [] {
        const QString p = folder.Path(QStringLiteral("Opened.CXB"));
        ProgramDatabase::SampleContent content;
        content.documents = 10;
        MakeDatabase(p, ProgramSchema::CurrentVersion, content);
        Boxes boxes;
        DBClass session;
        session.OpenDB2(p);
        // An EXPECT and not an ASSERT, because the lambda returns a QString and a failed ASSERT
        // can leave only a function that returns void.
        EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
        session.CloseDB();
        // Free pages at the end, as a database that has had rows deleted keeps
        // them: a cut there loses no row, so a repair can make the file whole.
        auto db = DAODBEngine::OpenDatabase(p, false, false, false, false);
        db->Execute(QStringLiteral("CREATE TABLE Filler (x MEMO)"));
        // With pages of 4096 bytes, 20000 characters spread over about five pages. Dropping the
        // table frees them, which leaves more room at the end than the largest cut of 4095 bytes
        // takes.
        db->Execute(QStringLiteral("INSERT INTO Filler (x) VALUES ('") + QString(20000, QLatin1Char('f')) +
                    QStringLiteral("')"));
        db->Execute(QStringLiteral("DROP TABLE Filler"));
        db->CloseDB();
        return p;
    }();
    return path;
}

// Reads the page size from the SQLite file header, where it is a two-byte number at offset 16 with
// the high byte first. Answers 0 when the file can't be opened or is shorter than 18 bytes, and
// apply asserts on that before it calculates with the size.
int pageSizeOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = f.read(18);
    if (head.size() < 18)
        return 0;
    // Bytes 10 00 (hex) give 16 * 256 + 0 = 4096. The largest size, 65536, doesn't fit in two
    // bytes, so the format stores it as 1. The casts to uint8_t keep a byte above 127 from turning
    // negative where char is signed.
    const int size = (uint8_t(head[16]) << 8) | uint8_t(head[17]);
    return size == 1 ? 65536 : size;
}

// One way to harm a file. A zero means that this kind of harm is not done, so a case fills in one
// number and leaves the other at 0: {"cut", 100} cuts, {"page", 0, 30} overwrites.
struct Damage {
    const char *name;
    int cutBytes = 0;   // cut from the end of the file
    int scrambled = 0;  // page (from 1) overwritten with random bytes
};

// GoogleTest prints a parameter through this operator when it lists or reports a case; without it
// the output would be the raw bytes of the struct.
std::ostream &operator<<(std::ostream &os, const Damage &d)
{
    return os << d.name;
}

// Harms the file in place. The QFile closes as the function returns, which puts buffered bytes on
// disk before the caller takes its digest or opens the database.
void apply(const Damage &d, const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    if (d.cutBytes > 0) {
        ASSERT_TRUE(f.resize(f.size() - d.cutBytes));
    }
    if (d.scrambled > 0) {
        const int page = pageSizeOf(path);
        ASSERT_GT(page, 0);
        // The whole page has to lie inside the file, otherwise the write would lengthen the file
        // instead of damaging it. Page 30 at 4096 bytes needs a file of at least 122880 bytes.
        ASSERT_GE(f.size(), qint64(d.scrambled) * page);
        // The page number is the seed, so each run writes the same bytes and a failure can be
        // repeated.
        QRandomGenerator random(quint32(d.scrambled));
        QByteArray bytes(page, '\0');
        for (char &c : bytes)
            c = char(random.bounded(256));
        // Pages count from 1 but offsets from 0: page 30 starts at 29 * 4096 = 118784.
        ASSERT_TRUE(f.seek(qint64(d.scrambled - 1) * page));
        ASSERT_EQ(f.write(bytes), page);
    }
}

class DamagedDatabase : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedDatabase, IsRefusedWithTheRepairOfferAndTheProgramGoesOn)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Damaged.CXB"));
    ASSERT_TRUE(QFile::copy(openedDatabase(), path));
    apply(GetParam(), path);
    // Taken once the damage is done, so a later difference can come only from the open itself.
    const QByteArray damaged = Digest(path);

    Boxes boxes(AnswerNoTo(kRepairQuestion));
    DBClass session;
    session.OpenDB2(path);
    EXPECT_TRUE(session.iserror());
    EXPECT_FALSE(session.DB());
    EXPECT_EQ(session.LastOpenErrorNumber(), 3049) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(kRepairQuestion), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to open ") + path + QLatin1Char('.')), 1) << boxes.All().toStdString();
    EXPECT_EQ(Digest(path), damaged) << "a declined repair leaves the file as it was";
    // No backup, journal or half-made repair may stay beside the database when the user says no.
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Damaged.CXB")});

    // The program goes on: the same session opens a sound database.
    const QString sound = folder.Path(QStringLiteral("Sound.CXB"));
    ASSERT_TRUE(QFile::copy(openedDatabase(), sound));
    // Forgets the boxes of the refused open, so that the check for an empty list speaks of the
    // second open alone. The session gets no CloseDB in between: a refused open must leave it
    // ready for the next one.
    boxes.shown.clear();
    session.OpenDB2(sound);
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    session.CloseDB();
}

// SQLite page sizes are powers of two from 512 up, and none of the five cuts is a multiple of 512,
// so each leaves a broken last page. The two overwrites keep the file's length and so have to be
// found by content. GoogleTest accepts letters, digits and underscores in case names, hence the
// spelling of the names.
INSTANTIATE_TEST_SUITE_P(CutOrOverwritten, DamagedDatabase,
                         ::testing::Values(Damage{"cut_by_1_byte", 1}, Damage{"cut_by_10_bytes", 10},
                                           Damage{"cut_by_100_bytes", 100}, Damage{"cut_by_3000_bytes", 3000},
                                           Damage{"cut_by_4095_bytes", 4095}, Damage{"page_29_overwritten", 0, 29},
                                           Damage{"page_30_overwritten", 0, 30}),
                         [](const auto &info) { return std::string(info.param.name); });

// A plain TEST under the same suite name: it gets no parameter and builds its own Damage. A repair
// has to write to the file, so for a read-only one the refusal comes without the question.
TEST(DamagedDatabase, AFileMarkedReadOnlyIsRefusedWithoutTheOffer)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Locked.CXB"));
    ASSERT_TRUE(QFile::copy(openedDatabase(), path));
    apply(Damage{"page", 0, 30}, path);
    // Write permission goes last, because apply has to open the file for writing.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    const QByteArray damaged = Digest(path);

    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_TRUE(session.iserror());
    EXPECT_EQ(session.LastOpenErrorNumber(), 3049) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(kRepairQuestion), 0) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to open ") + path + QLatin1Char('.')), 1) << boxes.All().toStdString();
    EXPECT_EQ(Digest(path), damaged);
}

// Boxes is made without an answer function here, and the repair then goes ahead. The digest from
// before the open is compared with the backup at the end, which shows that the backup holds the
// damaged bytes and not the repaired ones.
TEST(DamagedDatabase, AnAcceptedRepairKeepsTheDamagedFileAsABackup)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Cut.CXB"));
    ASSERT_TRUE(QFile::copy(openedDatabase(), path));
    apply(Damage{"cut", 100}, path);
    const QByteArray damaged = Digest(path);

    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_EQ(boxes.Count(kRepairQuestion), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("A backup copy of your database file has been created.")), 1)
        << boxes.All().toStdString();
    // The repaired file is whole pages and opens.
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    // The cut of 100 bytes had left a part page at the end; a remainder of 0 shows that it is
    // gone.
    EXPECT_EQ(QFileInfo(path).size() % pageSizeOf(path), 0);
    session.CloseDB();
    // The backup is looked for by a part of its name, so the test doesn't depend on what follows
    // it.
    QStringList backups = folder.Files().filter(QStringLiteral("Cut_backup"));
    ASSERT_EQ(backups.size(), 1) << folder.Files().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(Digest(folder.Path(backups.first())), damaged);
}

// An index that names a row its table no longer holds: every page is sound, so
// the open's check of the pages passes, and the first read through the index
// meets the damage.
struct BrokenIndex {
    // Serves three uses: the table to update, the first part of the index name ("Folders" gives
    // "Folders$PrimaryKey") and the name of the test case.
    const char *table;
    int32_t id; // the row that moves away from its index entry
};

std::ostream &operator<<(std::ostream &os, const BrokenIndex &b)
{
    return os << b.table;
}

// Compares two texts for SQLite, which passes lengths because the bytes need not end in a zero.
// The sign of the result gives the order, and 0 makes texts that differ only in case equal.
int caseless(void *, int an, const void *a, int bn, const void *b)
{
    const QString x = QString::fromUtf8(static_cast<const char *>(a), an);
    const QString y = QString::fromUtf8(static_cast<const char *>(b), bn);
    return x.compare(y, Qt::CaseInsensitive);
}

// Saves the page of the primary key index, lets SQLite move one row, then puts the saved page
// back. SQLite had updated table and index together; after the write the index again names the old
// rowid, say 5, while the row sits at 100005. This relies on an index small enough to fit in its
// root page: in a larger one the entries lie in other pages, which are not restored.
void breakIndex(const QString &path, const BrokenIndex &b)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // A collation belongs to one connection and is not stored in the file. SQLite needs it to
    // update an index that sorts by it, so it is registered before any statement runs.
    sqlite3_create_collation(db, "CXNOCASE", SQLITE_UTF8, nullptr, caseless);
    sqlite3_stmt *s = nullptr;
    const QByteArray index = QByteArray(b.table) + "$PrimaryKey";
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name=?", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, index.constData(), -1, SQLITE_TRANSIENT);
    // Page numbers start at 1, so 0 can stand for an index that was not found, and the assertion
    // below stops there.
    const int root = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
    // Finalizing ends the read, and sqlite3_close would refuse to close while a statement is left
    // over.
    sqlite3_finalize(s);
    ASSERT_GT(root, 0);
    const int page = pageSizeOf(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(qint64(root - 1) * page));
    // Has to be read before the update runs, while the index still names the row's old place.
    const QByteArray before = f.read(page);
    const QByteArray move = "UPDATE \"" + QByteArray(b.table) + "\" SET rowid=rowid+100000 WHERE ID=" +
                            QByteArray::number(b.id);
    char *error = nullptr;
    // EXPECT lets the function carry on after a failure, so the error text is freed and the
    // connection closed.
    EXPECT_EQ(sqlite3_exec(db, move.constData(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    // With no row changed, the restored page would match the table and the file would not be
    // damaged at all.
    EXPECT_EQ(sqlite3_changes(db), 1);
    // The connection closes before the page is written by hand, so SQLite has finished with the
    // file and can't write over the old page afterwards.
    sqlite3_close(db);
    ASSERT_TRUE(f.seek(qint64(root - 1) * page));
    ASSERT_EQ(f.write(before), page);
}

class DamageBeyondThePageCheck : public ::testing::TestWithParam<BrokenIndex> {};

// Here the error appears in the first read after the page check, yet the user must get the same
// question, refusal and error number as for a damaged page.
TEST_P(DamageBeyondThePageCheck, StillFailsTheOpenWithTheRepairOffer)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Index.CXB"));
    ASSERT_TRUE(QFile::copy(openedDatabase(), path));
    breakIndex(path, GetParam());
    const QByteArray damaged = Digest(path);

    Boxes boxes(AnswerNoTo(kRepairQuestion));
    DBClass session;
    session.OpenDB2(path);
    EXPECT_TRUE(session.iserror());
    EXPECT_FALSE(session.DB());
    EXPECT_EQ(session.LastOpenErrorNumber(), 3049) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("Cannot open database '") + path + QStringLiteral("'.")), 2)
        << "the question and the refusal name the database: " << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(kRepairQuestion), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to open ") + path + QLatin1Char('.')), 1) << boxes.All().toStdString();
    EXPECT_EQ(Digest(path), damaged) << "a declined repair leaves the file as it was";

    const QString sound = folder.Path(QStringLiteral("Sound.CXB"));
    ASSERT_TRUE(QFile::copy(openedDatabase(), sound));
    boxes.shown.clear();
    session.OpenDB2(sound);
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    session.CloseDB();
}

TEST_P(DamageBeyondThePageCheck, AnAcceptedRepairOpensTheRepairedDatabase)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Index.CXB"));
    ASSERT_TRUE(QFile::copy(openedDatabase(), path));
    breakIndex(path, GetParam());

    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_EQ(boxes.Count(kRepairQuestion), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("A backup copy of your database file has been created.")), 1)
        << boxes.All().toStdString();
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    ASSERT_TRUE(session.DB());
    // The name belongs to the very row whose index entry was broken, so this looks past the
    // successful open to the data.
    EXPECT_EQ(session.DeletedItemsFolderName(), QStringLiteral("Deleted Items"));
    session.CloseDB();
    EXPECT_EQ(folder.Files().filter(QStringLiteral("Index_backup")).size(), 1);
}

// The settings record reads the deleted-items folder's name through the index.
INSTANTIATE_TEST_SUITE_P(IndexNamesAMissingRow, DamageBeyondThePageCheck,
                         ::testing::Values(BrokenIndex{"Folders", ProgramDatabase::DeletedItemsFolderId}),
                         [](const auto &info) { return std::string(info.param.table); });

} // namespace
