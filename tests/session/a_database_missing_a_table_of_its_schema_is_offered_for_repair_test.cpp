// A version-19 database that lacks a table of the program's schema (its
// folders, its documents, its enabled measures, its published labels) is
// damaged: the open refuses it with the repair offered, never an error report
// when a read first needs the table. A declined repair leaves the file as it
// was found; an accepted one makes the table again, says so, and the database
// opens with every table of its schema.
#include "SessionTestSupport.h"

#include "session/ProgramSchema.h"

#include <sqlite3.h>

namespace a_database_missing_a_table_of_its_schema_test {
namespace {

using namespace SessionTest;

const QString kRepairQuestion = QStringLiteral("Attempt to recover database?");

QString withoutTable(const Folder &folder, const char *table)
{
    const QString path = folder.Path(QStringLiteral("Missing.CXB"));
    ProgramDatabase::SampleContent content;
    content.documents = 4;
    MakeDatabase(path, ProgramSchema::CurrentVersion, content);
    sqlite3 *db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    const QByteArray drop = "DROP TABLE \"" + QByteArray(table) + '"';
    EXPECT_EQ(sqlite3_exec(db, drop.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    return path;
}

class AMissingTable : public ::testing::TestWithParam<const char *> {};

TEST_P(AMissingTable, IsDamageTheOpenRefusesWithTheRepairOffered)
{
    Folder folder;
    const QString path = withoutTable(folder, GetParam());
    ExpectARepairDeclinedLeavesTheFile(path, kRepairQuestion);
}

TEST_P(AMissingTable, IsMadeAgainByTheRepairAndTheDatabaseOpens)
{
    Folder folder;
    const QString path = withoutTable(folder, GetParam());

    Boxes boxes;
    DBClass session;
    const QStringList reports = WithReports([&] { session.OpenDB2(path); });
    EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(boxes.Count(kRepairQuestion), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("A backup copy of your database file has been created.")), 1)
        << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("except: Table %1 was missing: it has been made again, empty.")
                              .arg(QString::fromLatin1(GetParam()))),
              1)
        << boxes.All().toStdString();
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    for (const QString &table : ProgramSchema::TableNamesAt(ProgramSchema::CurrentVersion))
        EXPECT_TRUE(session.TableExists(table)) << table.toStdString();
    session.CloseDB();

    boxes.shown.clear();
    session.OpenDB2(path);
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    session.CloseDB();
}

INSTANTIATE_TEST_SUITE_P(OfTheSchema, AMissingTable,
                         ::testing::Values("Folders", "Documents", "EnabledMeasures", "cx_labels"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
} // namespace a_database_missing_a_table_of_its_schema_test
