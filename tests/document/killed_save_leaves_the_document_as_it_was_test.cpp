// A save killed part way (after the documents row, after the food rows, or just
// before the commit) leaves a database that passes its integrity check, holds
// every row as before the save and opens the document as it was: a child
// process saves and kills itself at the moment its statements reach that point.
#include "DocumentDatabase.h"
#include "KilledWriteChecks.h"

#include "common/TextConversions.h"
#include "data/access/SqliteConnection.h"

#include <atomic>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QRegularExpression>

using namespace DocumentTest;

namespace {

constexpr int32_t kSaveTemplate = 11;
constexpr int32_t kApplePie = 201;

// The trace callback fires as a statement starts, before it has run. "After" a row is therefore
// detected at the start of a later statement, when the one that wrote the row has finished.
enum class KillPoint { AfterDocumentsRow, AfterFoodRows, BeforeCommit };

// The child's watch over its own statements; only armed while it saves.
std::atomic<bool> armed{false};
// These three are plain globals. The child sets them after the fork, so the parent's copies keep
// their starting values and each case's child begins with both flags false.
KillPoint killAt = KillPoint::BeforeCommit;
bool documentsWritten = false;
bool foodsWritten = false;

// The table a writing statement names, else empty.
QString writtenTable(const QString &sql)
{
    // Skips an optional schema prefix and one opening quote character, so `INSERT INTO
    // main."Documents"` yields "documents". Reads and COMMIT do not match and yield an empty name.
    static const QRegularExpression write(
        QStringLiteral(R"(^\s*(?:INSERT\s+INTO|UPDATE|DELETE\s+FROM)\s+(?:\w+\.)?["`\[]?(\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = write.match(sql);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

int onStatement(unsigned, void *, void *statement, void *)
{
    // Statements of opening and reading the document must not count, so nothing is examined until
    // the child arms the watch just before saving.
    if (!armed)
        return 0;
    const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
    const QString table = writtenTable(sql);
    bool kill = false;
    // The kill is decided from the flags as earlier statements left them; the flags are updated
    // further down. If this order were reversed, the statement writing the documents row would be
    // killed before it ran, and the case would test an untouched file.
    switch (killAt) {
    case KillPoint::AfterDocumentsRow:
        kill = documentsWritten;
        break;
    case KillPoint::AfterFoodRows:
        // Several food rows may be written one after another, so the kill waits for a write to a
        // different table. Reads and COMMIT have an empty table name and do not trigger it.
        kill = foodsWritten && !table.isEmpty() && table != QLatin1String("docfoods");
        break;
    case KillPoint::BeforeCommit:
        kill = sql.trimmed().compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0;
        break;
    }
    // SIGKILL cannot be caught: no destructor, rollback or closing of the connection runs, and the
    // file stays exactly as the last finished write left it.
    if (kill)
        ::kill(::getpid(), SIGKILL);
    if (table == QLatin1String("documents"))
        documentsWritten = true;
    // Clearing the old food rows does not count as having written the new ones, so a DELETE leaves
    // the flag unset.
    if (table == QLatin1String("docfoods") && !sql.contains(QLatin1String("DELETE"), Qt::CaseInsensitive))
        foodsWritten = true;
    return 0;
}

class KilledSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.Make(Engine::Sqlite));
        addDocument(kSaveTemplate, QStringLiteral("Recipe"), ProgramDatabase::TemplatesFolderId, Variant::Null(),
                    {QStringLiteral("1 cup"), QStringLiteral("2 tbsp")});
        addDocument(kApplePie, QStringLiteral("Apple pie"), ProgramDatabase::MyDocumentsFolderId, kSaveTemplate,
                    {QStringLiteral("4 g"), QStringLiteral("5 g"), QStringLiteral("6 g")});
        // A first session does what every open does, so that only the save differs.
        database.Open().CloseDB();
    }

    void addDocument(int32_t id, const QString &name, int32_t folder, const Variant &templateId,
                     const QStringList &quantities)
    {
        database.AddDocument(id, name, folder, templateId, quantities, QDateTime(QDate(2020, 5, 4), QTime(9, 30)));
    }

    // The document's values as the program reads them.
    QStringList applePie()
    {
        // The session is opened and closed within this call, and the document is released before
        // its session closes. The parent thus holds no open session from here when it forks; an
        // SQLite connection must not be carried across a fork.
        database.Open();
        auto doc = database.NewDocument();
        bool opened = false;
        doc->OpenDoc(kApplePie, false, true, opened);
        EXPECT_TRUE(opened);
        // Entry 0 is the name, entry 1 the description, and the food rows follow in their stored
        // order.
        QStringList out{doc->DocName(), GlobalX::NullToText(doc->DataProperty(QStringLiteral("Description")))};
        const Variant foods = doc->DataProperty(QStringLiteral("Foods"));
        for (const Variant &row : foods.Array().Items())
            out << GlobalX::NullToText(row);
        doc.reset();
        database.Session()->CloseDB();
        return out;
    }

    DocumentDatabase database;
};

TEST_F(KilledSave, LeavesEveryRowAndTheDocumentAsBefore)
{
    const struct {
        const char *name;
        KillPoint point;
        // When true, the child opens the template and saves it under the name and folder of the
        // existing Apple pie; when false, it changes Apple pie itself.
        bool saveAsOntoName;
    } cases[] = {
        {"save, after the documents row", KillPoint::AfterDocumentsRow, false},
        {"save, after the food rows", KillPoint::AfterFoodRows, false},
        {"save, before the commit", KillPoint::BeforeCommit, false},
        {"save as, after the documents row", KillPoint::AfterDocumentsRow, true},
        {"save as, after the food rows", KillPoint::AfterFoodRows, true},
        {"save as, before the commit", KillPoint::BeforeCommit, true},
    };
    // Taken once, before the first child. The database is not rebuilt between cases, because each
    // killed save must leave it equal to this state.
    const QStringList docBefore = applePie();
    ASSERT_EQ(docBefore.value(0), QStringLiteral("Apple pie"));
    const QStringList rowsBefore = KilledWriteChecks::EveryRow(database.Address());
    for (const auto &c : cases) {
        const pid_t pid = ::fork();
        // Each path of the child ends in the kill or in _exit, so it does not return into the test
        // framework or run the parent's clean-up a second time.
        if (pid == 0) {
            killAt = c.point;
            SessionTest::Boxes boxes;
            database.Open();
            // The program's files share one connection, the one the save writes through.
            sqlite3_trace_v2(SqliteEngine::Shared().db(), SQLITE_TRACE_STMT, onStatement, nullptr);
            auto doc = database.NewDocument();
            bool done = false;
            doc->OpenDoc(c.saveAsOntoName ? kSaveTemplate : kApplePie, c.saveAsOntoName, true, done);
            if (!done)
                ::_exit(2);
            doc->setDataProperty(QStringLiteral("Description"), QStringLiteral("changed"));
            armed = true;
            if (c.saveAsOntoName) {
                doc->setDocName(QStringLiteral("Apple pie"));
                doc->setFolderID(ProgramDatabase::MyDocumentsFolderId);
                doc->SaveAs(QStringLiteral("Apple pie"), ProgramDatabase::MyDocumentsFolderId, done);
            } else {
                VariantArray foods = doc->DataProperty(QStringLiteral("Foods")).Array();
                // Dropping the last food row makes the saved list differ from the stored one, in
                // addition to the changed description.
                foods.Resize(foods.UBound() - 1);
                doc->setDataProperty(QStringLiteral("Foods"), Variant(std::move(foods)));
                doc->Save(done, false, false, 0);
            }
            ::_exit(done ? 0 : 3);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child that ends by itself (0 saved, 3 not saved, 2 not opened) did not reach its kill
        // point, so the case would prove nothing and the test stops.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << c.name << ": the child ended with " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        EXPECT_EQ(KilledWriteChecks::Integrity(database.Address()), QStringLiteral("ok")) << c.name;
        EXPECT_EQ(KilledWriteChecks::EveryRow(database.Address()), rowsBefore) << c.name;
        EXPECT_EQ(applePie(), docBefore) << c.name;
    }
}

} // namespace
