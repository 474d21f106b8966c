// A version-19 database whose statement of a table no longer names a field of
// the program's schema (a letter of a column's name changed on the schema's
// page, every page whole) is damaged: the open refuses it with the repair
// offered before it reads or writes anything, never an error report when a
// statement first names the field. A declined repair leaves the file as it was
// found; an accepted one makes the table again with the program's fields,
// carries the rows across where the file's columns match in number and kind
// and names the column and the rows it could not keep where they do not; the
// repaired database then opens without a word.
#include "SessionTestSupport.h"
#include "../dbdialogs/DamagedFiles.h"

#include "session/ProgramFileChecks.h"
#include "session/ProgramSchema.h"

namespace a_table_whose_statement_lost_a_field_test {
namespace {

using namespace SessionTest;

const QString kRepairQuestion = QStringLiteral("Attempt to recover database?");
const QString kRepaired = QStringLiteral("A backup copy of your database file has been created.");

struct Case {
    const char *name;
    QByteArray from, to;  // the text of the statement changed
    const char *table;
    const char *heldRows; // the rows of the file as found, as the repaired table should hold them
    const char *said;     // the repair's words of the table
    bool integrityFails;  // an index still names the changed column
};

std::ostream &operator<<(std::ostream &os, const Case &c)
{
    return os << c.name;
}

// A database with saved documents, each with goals and grid columns of its own.
QString damaged(const Folder &folder, const Case &c)
{
    const QString path = folder.Path(QStringLiteral("Changed.CXB"));
    ProgramDatabase::SampleContent content;
    content.documents = 4;
    MakeDatabaseWithTemplates(path, ProgramSchema::CurrentVersion, content);
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        for (int nutrient : {112, 113, 201})
            db->Execute(QStringLiteral("INSERT INTO DocGoals (ID, Nutrient, MinGoal, MaxGoal) SELECT ID, %1, 1.5, 40 "
                                       "FROM Documents WHERE FolderId <> (SELECT TemplatesFolder FROM Properties)")
                            .arg(nutrient),
                        Variant());
        db->CloseDB();
    }
    const QString original = folder.Path(QStringLiteral("Original.CXB"));
    EXPECT_TRUE(QFile::copy(path, original));
    DamagedFiles::changeStatement(path, c.from, c.to);
    return path;
}

class AStatementThatLostAField : public ::testing::TestWithParam<Case> {};

TEST_P(AStatementThatLostAField, IsDamageTheOpenRefusesBeforeItWritesAnything)
{
    const Case &c = GetParam();
    Folder folder;
    const QString path = damaged(folder, c);
    EXPECT_EQ(DamagedFiles::integrity(path) == QStringLiteral("ok"), !c.integrityFails);
    ExpectARepairDeclinedLeavesTheFile(path, kRepairQuestion);
}

TEST_P(AStatementThatLostAField, IsMadeAgainWithTheProgramsFieldsAndTheDatabaseOpens)
{
    const Case &c = GetParam();
    Folder folder;
    const QString path = damaged(folder, c);
    const QString original = folder.Path(QStringLiteral("Original.CXB"));
    const QByteArray found = Digest(path);

    Boxes boxes;
    DBClass session;
    const QStringList reports = WithReports([&] { session.OpenDB2(path); });
    EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(boxes.Count(kRepairQuestion), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(kRepaired), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QString::fromUtf8(c.said)), 1) << boxes.All().toStdString();
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    EXPECT_TRUE(ProgramSchema::Lacks(*session.DB(), ProgramSchema::CurrentVersion).isEmpty());
    session.CloseDB();

    const QStringList backups = QDir(folder.path()).entryList({QStringLiteral("Changed_backup*")}, QDir::Files);
    ASSERT_EQ(backups.size(), 1u) << folder.Listing();
    EXPECT_TRUE(Digest(folder.Path(backups.first())) == found) << "the backup is the file as it was found";
    const QByteArray rows = "SELECT _rowid_, * FROM \"" + QByteArray(c.table) + "\" ORDER BY _rowid_";
    EXPECT_EQ(DamagedFiles::Raw(path).Rows(rows), DamagedFiles::Raw(original).Rows(c.heldRows));
    EXPECT_EQ(DamagedFiles::integrity(path), QStringLiteral("ok"));

    boxes.shown.clear();
    const QStringList later = WithReports([&] { session.OpenDB2(path); });
    EXPECT_TRUE(later.isEmpty()) << later.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    session.CloseDB();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, AStatementThatLostAField,
    ::testing::Values(
        // One letter: the column keeps its place and kind, so its values fill the field.
        Case{"first_column_renamed", "\"DocGoals\" (\"ID\" INTEGER", "\"DocGoals\" (\"HD\" INTEGER", "DocGoals",
             "SELECT _rowid_, * FROM DocGoals ORDER BY _rowid_",
             "Table DocGoals lacked the field ID of the program's schema: it has been made again with the "
             "program's fields, its column HD read as ID.",
             true},
        Case{"column_renamed_that_an_index_still_names", "\"DocFoodItemsGridCols\" (\"Id\" INTEGER",
             "\"DocFoodItemsGridCols\" (\"Hd\" INTEGER", "DocFoodItemsGridCols",
             "SELECT _rowid_, * FROM DocFoodItemsGridCols ORDER BY _rowid_",
             "Table DocFoodItemsGridCols lacked the field Id of the program's schema: it has been made again with "
             "the program's fields, its column Hd read as Id.",
             true},
        // Name and kind changed: the column can fill no field, and no row is
        // kept without the nutrient it is a goal of.
        Case{"column_of_every_row_renamed_to_another_kind", "\"Nutrient\" INTEGER, \"MinGoal\"",
             "\"Nutrienx\" DATEGER, \"MinGoal\"", "DocGoals", "SELECT * FROM DocGoals WHERE 0",
             "Table DocGoals lacked the field Nutrient of the program's schema: it has been made again with the "
             "program's fields; its column Nutrienx is none of them. Table DocGoals: 0 rows kept, 12 could not be "
             "kept without a value of Nutrient.",
             false},
        // A field rows may leave empty: the rows are kept without the column's values.
        Case{"other_column_renamed_to_another_kind", "\"MinGoal\" SINGLE", "\"MinGoax\" MEMOXX", "DocGoals",
             "SELECT _rowid_, ID, Nutrient, NULL, MaxGoal FROM DocGoals ORDER BY _rowid_",
             "Table DocGoals lacked the field MinGoal of the program's schema: it has been made again with the "
             "program's fields; its column MinGoax is none of them, and its values in 12 rows could not be kept.",
             false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace a_table_whose_statement_lost_a_field_test
