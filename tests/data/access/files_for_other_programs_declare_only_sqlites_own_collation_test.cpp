// A database file written for other programs to read declares its text with
// SQLite's own NOCASE, which every SQLite reader has: such a reader orders,
// compares, joins and checks every text column of it, the layer's own tables
// included, and the program reads back what it declared there as from its own
// files. The program's own files keep the program's collation.
#include "DatabaseFixtures.h"
#include "PlainSqliteReader.h"

#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyIndex.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

enum class Made { ForOtherPrograms, ForTheProgram };

// The Foods table of the fixtures with a text column added afterwards, as the
// export adds its columns to the template's tables.
QString foodsFile(const QTemporaryDir &dir, Made made)
{
    const QString path = dir.filePath(made == Made::ForOtherPrograms ? QStringLiteral("Export.sqlite")
                                                                      : QStringLiteral("Study.CXB"));
    if (made == Made::ForOtherPrograms)
        DAODBEngine::CreateDatabaseForOtherPrograms(path);
    else
        DAODBEngine::CreateDatabase(path);
    auto db = DAODBEngine::OpenDatabase(path);
    Fixtures::MakeFoods(*db);
    auto foods = db->TableDefs()->Item(Variant(QStringLiteral("Foods")));
    foods->Fields()->Append(foods->CreateField(QStringLiteral("FoodGroup"), Variant(DaoType::Text), Variant(20)));
    db->Execute(QStringLiteral("UPDATE Foods SET FoodGroup = 'Desserts' WHERE Name LIKE '*PIE*' OR Name LIKE 'crème*'"),
                Variant(128));
    db->CloseDB();
    return path;
}

TEST(AFileForOtherPrograms, IsOrderedComparedAndCheckedByAPlainSqliteReader)
{
    QTemporaryDir dir;
    const QString path = foodsFile(dir, Made::ForOtherPrograms);
    const struct {
        const char *sql;
        QStringList rows;
    } cases[] = {
        {"SELECT Name FROM Foods ORDER BY Name",
         {QStringLiteral("Apple pie"), QStringLiteral("Crème BRÛLÉE"), QStringLiteral("green APPLE")}},
        {"SELECT Name FROM Foods WHERE Name = 'APPLE PIE'", {QStringLiteral("Apple pie")}},
        {"SELECT FoodGroup, count(*) FROM Foods GROUP BY FoodGroup ORDER BY FoodGroup",
         {QStringLiteral("|1"), QStringLiteral("Desserts|2")}},
        {"SELECT count(*) FROM Foods a JOIN Foods b ON a.Notes = b.Notes", {QStringLiteral("0")}},
        {"SELECT count(*) FROM MSysCxFields WHERE TableName = 'FOODS' AND FieldName > 'a'", {QStringLiteral("7")}},
        {"SELECT IndexName FROM MSysCxIndexes ORDER BY IndexName", {QStringLiteral("Name"), QStringLiteral("PrimaryKey")}},
        {"PRAGMA integrity_check", {QStringLiteral("ok")}},
        {"SELECT count(*) FROM sqlite_master WHERE sql LIKE '%CXNOCASE%'", {QStringLiteral("0")}},
    };
    for (const auto &c : cases) {
        const PlainSqlite::Answer a = PlainSqlite::Query(path, QString::fromUtf8(c.sql));
        EXPECT_EQ(a.error, QString()) << c.sql;
        EXPECT_EQ(a.rows, c.rows) << c.sql;
    }
}

// What the program reads of the Foods table: its declarations and its rows.
QStringList asTheProgramReadsIt(const QString &path)
{
    QStringList out;
    auto db = DAODBEngine::OpenDatabase(path);
    auto foods = db->TableDefs()->Item(Variant(QStringLiteral("FOODS")));
    for (int16_t i = 0; i < foods->Fields()->count(); ++i) {
        auto f = foods->Fields()->Item(Variant(int32_t(i)));
        out << QStringLiteral("%1 type %2 size %3 required %4 default %5")
                   .arg(f->name())
                   .arg(f->FType())
                   .arg(f->FType() == DaoType::Text ? QString::number(f->Size()) : QStringLiteral("-"))
                   .arg(f->Required())
                   .arg(f->Defaultvalue().ToString());
    }
    for (int16_t i = 0; i < foods->Indexes()->count(); ++i) {
        auto x = foods->Indexes()->Item(Variant(int32_t(i)));
        out << QStringLiteral("index %1 on %2 primary %3").arg(x->name(), x->Fields()).arg(x->Primary());
    }
    for (const char *sql : {"SELECT Name, FoodGroup FROM Foods ORDER BY Name",
                            "SELECT Name FROM Foods WHERE Name = 'GREEN apple' OR FoodGroup = 'DESSERTS'"})
        out << Fixtures::RecordsetRows(*db->OpenRecordset(QString::fromUtf8(sql), RecordsetType::Snapshot));
    db->CloseDB();
    return out;
}

TEST(AFileForOtherPrograms, ReadsInTheProgramAsTheProgramsOwnFilesDo)
{
    QTemporaryDir dir;
    const QStringList own = asTheProgramReadsIt(foodsFile(dir, Made::ForTheProgram));
    const QStringList other = asTheProgramReadsIt(foodsFile(dir, Made::ForOtherPrograms));
    EXPECT_EQ(other, own);
    EXPECT_GT(own.size(), 10);
}

TEST(TheProgramsOwnFile, KeepsTheProgramsCollation)
{
    QTemporaryDir dir;
    const QString path = foodsFile(dir, Made::ForTheProgram);
    const PlainSqlite::Answer declared =
        PlainSqlite::Query(path, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%COLLATE CXNOCASE%' "
                                                "AND name IN ('Foods', 'MSysCxFields')"));
    EXPECT_EQ(declared.rows, QStringList{QStringLiteral("2")});
    EXPECT_FALSE(PlainSqlite::Query(path, QStringLiteral("SELECT Name FROM Foods ORDER BY Name")).error.isEmpty())
        << "a reader without the program's collation cannot order the program's own text";
}

} // namespace
