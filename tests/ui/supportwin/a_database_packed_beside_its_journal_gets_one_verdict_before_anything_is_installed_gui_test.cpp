// A database packed with its journal or log beside it ("Databases\Lab.CXB" and
// "Databases\Lab.CXB-journal") gets one verdict, reached before the question
// and before anything is installed. A journal or log that holds a change (the
// database's own, copied in the middle of a write, or another database's) means
// the file as packed may hold only part of that change: the cabinet is refused
// in one box naming the database and its companion, and nothing of it is
// installed. A companion that holds nothing (an empty journal, one whose header
// is zeroed, a log of its header alone, the log's index) is no component: the
// database is installed as it stands, without it. No box names the private
// folder the cabinet was extracted into.
#include "CabinetInstallerFixture.h"

#include <sqlite3.h>

namespace a_database_packed_beside_its_journal_gets_one_verdict {
namespace {

using namespace CabinetInstallerTest;
using GlobalX::Msg::ResultYes;

void exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (error ? error : "");
    sqlite3_free(error);
}

class APackedJournal : public CabinetMachine {
protected:
    // The files of a database as they stand in the middle of a write that has
    // already reached the file (its cache holds one page, so the change spills
    // into it), copied before the write ends: the database and its journal, or
    // in WAL mode the database and its log of committed changes not yet
    // written into it.
    struct MidWrite {
        std::string database;
        std::string companion;
    };
    MidWrite CopiedMidWrite(const QString &marker, bool wal)
    {
        const QString path = Path(QStringLiteral("elsewhere/") + marker + QStringLiteral(".live"));
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        QFile::remove(path + QStringLiteral("-wal"));
        sqlite3 *db = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        exec(db, wal ? "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;" : "PRAGMA journal_mode=DELETE;");
        exec(db, ("CREATE TABLE Menus (ID INTEGER PRIMARY KEY, Dish TEXT);"
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                  "INSERT INTO Menus (Dish) SELECT '" + marker.toStdString() +
                  " ' || i || ' with a long enough name to fill pages' FROM n;")
                     .c_str());
        MidWrite files;
        if (wal) {
            exec(db, "UPDATE Menus SET Dish = Dish || ' changed';");
            files = {Bytes(path).toStdString(), Bytes(path + QStringLiteral("-wal")).toStdString()};
        } else {
            exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE Menus SET Dish = Dish || ' half changed';");
            files = {Bytes(path).toStdString(), Bytes(path + QStringLiteral("-journal")).toStdString()};
            exec(db, "ROLLBACK;");
        }
        sqlite3_close(db);
        EXPECT_FALSE(files.companion.empty()) << "the write left its companion beside the file";
        return files;
    }

    // Every box the run showed is about the cabinet, never about the folder
    // it was extracted into.
    void ExpectNoTemporaryPath() const
    {
        for (const QString &text : BoxTexts())
            EXPECT_FALSE(text.contains(Path(QStringLiteral("tmp")))) << text.toStdString();
    }
};

TEST_F(APackedJournal, ThatHoldsAChangeRefusesTheCabinetInOneBoxBeforeAnythingIsInstalled)
{
    const std::string alpha = DataSource(2001, QStringLiteral("Alpha"), 1);
    const MidWrite own = CopiedMidWrite(QStringLiteral("Lab"), false);
    const MidWrite other = CopiedMidWrite(QStringLiteral("Other"), false);
    const MidWrite log = CopiedMidWrite(QStringLiteral("Lab"), true);
    const QString journalSaid = QStringLiteral(" was packed in the middle of a change: the journal Lab.CXB-journal "
                                               "beside it holds what the change replaced. Nothing was installed. As "
                                               "packed, the database may hold only part of that change.");
    const QString logSaid = QStringLiteral(" was packed with changes not yet written into it: they are in the log "
                                           "Lab.CXB-wal beside it. Nothing was installed. Without them, the "
                                           "database is not as its sender left it.");
    const struct {
        const char *what;
        std::vector<CabinetMaker::Entry> databases;
        QString said;
    } cases[] = {
        {"its own journal, copied in the middle of a write",
         {{"Databases\\Lab.CXB", own.database, 0}, {"Databases\\Lab.CXB-journal", own.companion, 0}}, journalSaid},
        {"another database's journal",
         {{"Databases\\Lab.CXB", Database(QStringLiteral("Lab")), 0}, {"Databases\\Lab.CXB-journal", other.companion, 0}},
         journalSaid},
        {"its log of changes not yet written into it",
         {{"Databases\\Lab.CXB", log.database, 0}, {"Databases\\Lab.CXB-wal", log.companion, 0}}, logSaid},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CabinetMaker::Entry> entries = {{"Data\\a.CXS", alpha, 0}};
        entries.insert(entries.end(), c.databases.begin(), c.databases.end());
        const QString cabinet = Cabinet(QStringLiteral("Lab.cxc"), entries);
        const QStringList everythingBefore = Tree(Path(QString()));
        Forget();
        boxAnswers = {ResultYes, ResultYes};
        saveAnswers = {Documents(QStringLiteral("Lab.CXB"))};

        EXPECT_FALSE(CXCFileInstaller::InstallCabinetFile(cabinet, true));
        const QStringList texts = BoxTexts();
        ASSERT_EQ(texts.size(), 2) << texts.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(texts[0], QStringLiteral("Lab.CXB in the cabinet ") + cabinet + c.said +
                                QStringLiteral(" Ask the sender to open the database in Cibolux once and close it, "
                                               "then to pack the cabinet again."));
        EXPECT_EQ(boxes[0].Icon(), GlobalX::Msg::Critical);
        EXPECT_EQ(boxes[0].title, QStringLiteral("Install Cibolux Component"));
        EXPECT_EQ(texts[1], QStringLiteral("Components not installed"));
        EXPECT_TRUE(saveRequests.empty()) << "no database is offered to save";
        EXPECT_EQ(Tree(Path(QString())), everythingBefore) << "nothing installed, nothing left behind";
        ExpectNoTemporaryPath();
    }
}

TEST_F(APackedJournal, ThatHoldsNothingIsLeftOutAndTheDatabaseIsInstalledAsItStands)
{
    const std::string alpha = DataSource(2001, QStringLiteral("Alpha"), 1);
    const std::string lab = Database(QStringLiteral("Lab"));
    const MidWrite log = CopiedMidWrite(QStringLiteral("Lab"), true);
    std::string zeroedJournal = CopiedMidWrite(QStringLiteral("Lab"), false).companion;
    std::fill(zeroedJournal.begin(), zeroedJournal.begin() + 28, '\0');
    const struct {
        const char *what;
        std::vector<CabinetMaker::Entry> companions;
    } cases[] = {
        {"an empty journal", {{"Databases\\Lab.CXB-journal", "", 0}}},
        {"a journal whose header is zeroed", {{"Databases\\Lab.CXB-journal", zeroedJournal, 0}}},
        {"a log of its header alone and the log's index",
         {{"Databases\\Lab.CXB-wal", log.companion.substr(0, 32), 0},
          {"Databases\\Lab.CXB-shm", std::string(32768, '\0'), 0}}},
        {"a journal in another letter case", {{"Databases\\lab.cxb-JOURNAL", "", 0}}},
    };
    int round = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CabinetMaker::Entry> entries = {{"Data\\a.CXS", alpha, 0}, {"Databases\\Lab.CXB", lab, 0}};
        entries.insert(entries.end(), c.companions.begin(), c.companions.end());
        const QString cabinet = Cabinet(QStringLiteral("Lab.cxc"), entries);
        const QString saved = Documents(QStringLiteral("Lab %1.CXB").arg(++round));
        Forget();
        boxAnswers = {ResultYes, ResultYes};
        saveAnswers = {saved};

        QString installed;
        EXPECT_TRUE(CXCFileInstaller::ExtractAndInstall(cabinet, installed)) << BoxTexts().join('|').toStdString();
        EXPECT_EQ(installed, saved);
        EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Ready to install Cibolux data. Continue?")});
        EXPECT_EQ(saveRequests.size(), 1u) << "one database, one save dialog";
        EXPECT_EQ(Bytes(saved), QByteArray::fromStdString(lab)) << "the database as it stands";
        QStringList beside = QDir(Path(QStringLiteral("documents"))).entryList(
            {QFileInfo(saved).fileName() + QStringLiteral("*")}, QDir::Files | QDir::Hidden);
        EXPECT_EQ(beside, QStringList{QFileInfo(saved).fileName()}) << "and nothing beside it";
        EXPECT_EQ(Bytes(CommonData() + QStringLiteral("/a.CXS")), QByteArray::fromStdString(alpha));
        ExpectNoTemporaryPath();
    }
}

} // namespace
} // namespace a_database_packed_beside_its_journal_gets_one_verdict
