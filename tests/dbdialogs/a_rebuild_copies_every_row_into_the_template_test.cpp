// The rebuild: the template's copy is emptied, then given the source's rows
// table by table, and takes the destination's place only when whole; the
// table check writes every row of a table with a counter back unchanged.
#include "RecordingProgress.h"
#include "SessionTestSupport.h"

#include "session/ProgramSchema.h"

using namespace SessionTest;

namespace {

// The rows of both tables as flat texts, so that two files can be compared with one ==. The ORDER
// BY clauses matter: without them the order could differ between files holding the same rows.
QStringList rowsKept(const QString &path)
{
    return Column(path, QStringLiteral("SELECT ID & '/' & Name AS R FROM Documents ORDER BY ID"), QStringLiteral("R")) +
           Column(path, QStringLiteral("SELECT Id & '/' & SeqNo & '/' & Qty AS R FROM DocFoods ORDER BY Id, SeqNo"),
                  QStringLiteral("R"));
}

} // namespace

TEST(Rebuild, TheTemplatesCopyHoldsTheSourcesRowsAndNoneOfItsOwn)
{
    Folder folder;
    const QString source = folder.Path(QStringLiteral("Source.CXB"));
    const QString templ = folder.Path(QStringLiteral("Blank.CXT"));
    const QString destination = folder.Path(QStringLiteral("Rebuilt.CXB"));
    // The source gets 12 documents and the template 2, so rows left over from the template, or a
    // copy that never happened, would make the lists differ.
    ProgramDatabase::SampleContent many;
    many.documents = 12;
    MakeDatabase(source, ProgramSchema::CurrentVersion, many);
    ProgramDatabase::SampleContent few;
    few.documents = 2;
    MakeDatabase(templ, ProgramSchema::CurrentVersion, few);
    {
        // The destination already exists and is not even a database, so the rebuild has to replace
        // it rather than open it. The block closes the file before the rebuild starts.
        QFile old(destination);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older file of that name");
    }
    const QByteArray templateBefore = Digest(templ);
    RecordingProgress bar;
    Boxes boxes;
    DatabaseCompaction::RebuildDatabase(source, destination, templ, bar);
    EXPECT_EQ(rowsKept(destination), rowsKept(source));
    EXPECT_EQ(Digest(templ), templateBefore);
    EXPECT_TRUE(bar.actions.contains(QStringLiteral("Deleting Documents...")));
    EXPECT_TRUE(bar.actions.contains(QStringLiteral("Copying DocFoods...")));
    // Just the three named files may remain, so a working copy left in the folder would fail here.
    EXPECT_EQ(folder.Files(), (QStringList{QStringLiteral("Blank.CXT"), QStringLiteral("Rebuilt.CXB"),
                                           QStringLiteral("Source.CXB")}))
        << folder.Listing();
}

TEST(TableCheck, ATableWithACounterIsWrittenBackUnchanged)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Counter.CXB"));
    DAODBEngine::CreateDatabase(path, {});
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        db->Execute(QStringLiteral("CREATE TABLE DocCount (ID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, "
                                   "Note TEXT(20), Qty DOUBLE)"));
        // ID is left to the counter, and each of the other columns is null in one row, so the
        // write-back is tried on nulls as well as on values.
        for (const char *row : {"('a', 1.5)", "('b', NULL)", "(NULL, 3)"})
            db->Execute(QStringLiteral("INSERT INTO DocCount (Note, Qty) VALUES ") + QLatin1String(row));
        db->CloseDB();
    }
    const QString sql = QStringLiteral("SELECT ID & '/' & Note & '/' & Qty AS R FROM DocCount ORDER BY ID");
    const QStringList before = Column(path, sql, QStringLiteral("R"));
    RecordingProgress bar;
    const auto problems = DatabaseCompaction::DetectAndRepairProblemsInDatabaseTables(path, bar);
    // Rewriting intact rows must not be reported as a problem of either kind.
    EXPECT_FALSE(problems.fatal);
    EXPECT_FALSE(problems.nonFatal);
    EXPECT_EQ(Column(path, sql, QStringLiteral("R")), before);
    // Without this count, two empty lists would also pass the comparison above.
    EXPECT_EQ(before.size(), 3);
}
