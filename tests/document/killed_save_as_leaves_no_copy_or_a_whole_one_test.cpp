// A save under a new name killed at any change of the file leaves a database that
// passes its integrity check, the source document as it was, and in the target
// folder either no copy at all or the whole copy: a child process saves as and
// kills itself at its Nth writing statement (or commit), for every N until the
// save completes.
#include "DocumentDatabase.h"
#include "KilledWriteChecks.h"

#include "common/TextConversions.h"
#include "data/access/SqliteConnection.h"
#include "document/SaveDraws.h"

#include <QMap>
#include <QRegularExpression>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace DocumentTest;

namespace killed_save_as {

constexpr int32_t kRecipe = 11;
constexpr int32_t kApplePie = 201;
constexpr int32_t kCopyId = 950;
constexpr int kMostWrites = 400;

// The child's count of its file changes while it saves.
bool armed = false;
int killAtWrite = 0;
int writes = 0;

bool changesTheFile(const QString &sql)
{
    static const QRegularExpression write(QStringLiteral(R"(^\s*(INSERT|UPDATE|DELETE|REPLACE|COMMIT|END)\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
    return write.match(sql).hasMatch();
}

int onStatement(unsigned, void *, void *statement, void *)
{
    if (!armed || !changesTheFile(QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)))))
        return 0;
    if (++writes == killAtWrite)
        ::kill(::getpid(), SIGKILL);
    return 0;
}

// The number of rows of each table.
QMap<QString, int> rowsPerTable(const QStringList &rows)
{
    QMap<QString, int> out;
    for (const QString &row : rows)
        ++out[row.section(QLatin1Char('|'), 0, 0)];
    return out;
}

class KilledSaveAs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.Make(Engine::Sqlite));
        add(kRecipe, QStringLiteral("Recipe"), ProgramDatabase::TemplatesFolderId, Variant::Null(),
            {QStringLiteral("1 cup")});
        add(kApplePie, QStringLiteral("Apple pie"), ProgramDatabase::MyDocumentsFolderId, kRecipe,
            {QStringLiteral("4 g"), QStringLiteral("5 g"), QStringLiteral("6 g")});
        // A first session does what every open does, so that only the save differs.
        database.Open().CloseDB();
    }

    void add(int32_t id, const QString &name, int32_t folder, const Variant &templateId, const QStringList &quantities)
    {
        database.AddDocument(id, name, folder, templateId, quantities, QDateTime(QDate(2020, 5, 4), QTime(9, 30)));
    }

    // A document's name, description and food rows as the program reads them;
    // empty when there is no such document.
    QStringList document(int32_t id)
    {
        database.Open();
        auto doc = database.NewDocument();
        bool opened = false;
        doc->OpenDoc(id, false, true, opened);
        QStringList out;
        if (opened) {
            out << doc->DocName() << GlobalX::NullToText(doc->DataProperty(QStringLiteral("Description")));
            for (const Variant &row : doc->DataProperty(QStringLiteral("Foods")).Array().Items())
                out << GlobalX::NullToText(row);
        }
        doc.reset();
        database.Session()->CloseDB();
        return out;
    }

    // Saves Apple pie as Pear pie in a child that kills itself at its Nth file
    // change; true when the child was killed, false when its save completed.
    bool saveAsKilledAt(int n)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            killAtWrite = n;
            SessionTest::Boxes boxes;
            SaveDraws::ReplaceIdDraw([] { return double(kCopyId - 1) / 2147483640.0; });
            database.Open();
            // The program's files share one connection, the one the save writes through.
            sqlite3_trace_v2(SqliteEngine::Shared().db(), SQLITE_TRACE_STMT, onStatement, nullptr);
            auto doc = database.NewDocument();
            bool done = false;
            doc->OpenDoc(kApplePie, false, true, done);
            if (!done)
                ::_exit(2);
            doc->setDataProperty(QStringLiteral("Description"), QStringLiteral("copied"));
            doc->setDocName(QStringLiteral("Pear pie"));
            doc->setFolderID(ProgramDatabase::MyDocumentsFolderId);
            armed = true;
            doc->SaveAs(QStringLiteral("Pear pie"), ProgramDatabase::MyDocumentsFolderId, done);
            ::_exit(done ? 0 : 3);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            return true;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "at write " << n << " the child ended with " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return false;
    }

    DocumentDatabase database;
};

TEST_F(KilledSaveAs, LeavesNoCopyOrTheWholeCopyAndTheSourceAsItWas)
{
    const QStringList sourceBefore = document(kApplePie);
    ASSERT_EQ(sourceBefore.value(0), QStringLiteral("Apple pie"));
    ASSERT_TRUE(document(kCopyId).isEmpty());
    const QStringList rowsBefore = KilledWriteChecks::EveryRow(database.Address());

    struct Killed {
        int at;
        QStringList rows;
    };
    std::vector<Killed> killed;
    int n = 1;
    for (; n <= kMostWrites; ++n) {
        if (!saveAsKilledAt(n))
            break;
        EXPECT_EQ(KilledWriteChecks::Integrity(database.Address()), QStringLiteral("ok")) << "killed at write " << n;
        killed.push_back({n, KilledWriteChecks::EveryRow(database.Address())});
        // Each run starts from the database as it was.
        if (killed.back().rows != rowsBefore) {
            EXPECT_EQ(document(kApplePie), sourceBefore) << "killed at write " << n;
            database.Execute(QStringList{QStringLiteral("DELETE FROM Documents WHERE ID=%1").arg(kCopyId),
                                         QStringLiteral("DELETE FROM DocFoods WHERE Id=%1").arg(kCopyId)});
        }
    }
    ASSERT_LE(n, kMostWrites) << "the save never completed";
    ASSERT_GT(n, 1) << "the save changed nothing";

    // The completed save: the whole copy, beside the source as it was.
    QStringList copy = document(kCopyId);
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_EQ(copy.value(0), QStringLiteral("Pear pie"));
    EXPECT_EQ(copy.value(1), QStringLiteral("copied"));
    EXPECT_EQ(copy.mid(2), sourceBefore.mid(2));
    EXPECT_EQ(document(kApplePie), sourceBefore);
    const QMap<QString, int> whole = rowsPerTable(KilledWriteChecks::EveryRow(database.Address()));

    for (const Killed &k : killed) {
        if (k.rows == rowsBefore)
            continue;
        EXPECT_EQ(rowsPerTable(k.rows), whole) << "killed at write " << k.at << ": a part of the copy was left";
        for (const QString &row : rowsBefore)
            EXPECT_TRUE(k.rows.contains(row)) << "killed at write " << k.at << ": lost " << row.toStdString();
    }
}

} // namespace killed_save_as
