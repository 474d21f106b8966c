// Databases the data-access tests work on, built by code: a fresh database file in
// a temporary folder, or a fresh catalog on a throw-away PostgreSQL cluster of the
// test run, and the small tables the tests share.
#pragma once

#include "tests/common/PrintQString.h"

#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace Fixtures {

// Which engine a parametrised test runs on.
enum class Engine { Sqlite, Postgres };
QString EngineName(Engine engine);
inline void PrintTo(Engine engine, std::ostream *os)
{
    *os << EngineName(engine).toStdString();
}

// A database of its own for one test; empty when the engine is not available
// (the test then skips itself).
class TestDatabase {
public:
    explicit TestDatabase(Engine engine);
    ~TestDatabase();
    bool Available() const { return db_ != nullptr; }
    QString SkipReason() const { return skipReason_; }
    std::shared_ptr<MyDatabase> db() const { return db_; }
    // Opens the same database again through a second database object.
    std::shared_ptr<MyDatabase> OpenAgain() const;
    QString Path() const { return path_; }

private:
    Engine engine_;
    QString path_;
    QString skipReason_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::shared_ptr<MyDatabase> db_;
};

// A new database file in the folder (created and opened).
std::shared_ptr<MyDatabase> NewDatabaseFile(const QString &path);

// Foods: ID (auto-number, primary key), Name (Text 50, required), Energy (Double),
// IsFavourite (Yes/No, default False), Added (Date), Notes (Memo), with the three
// rows "Apple pie", "green APPLE" and "Crème BRÛLÉE".
void MakeFoods(MyDatabase &db);
// A closed database file at the path holding the Foods table.
void MakeFoodsFile(const QString &path);

// A test on a fresh database of the engine it is given, holding the Foods table;
// it skips itself where that engine cannot run.
class FoodsOn : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        t_ = std::make_unique<TestDatabase>(GetParam());
        if (!t_->Available())
            GTEST_SKIP() << t_->SkipReason().toStdString();
        db = t_->db();
        MakeFoods(*db);
    }
    void TearDown() override { t_.reset(); }

    std::unique_ptr<TestDatabase> t_;
    std::shared_ptr<MyDatabase> db;
};

// The server address of the test cluster's catalog of the given name ("" when the
// cluster cannot run here); the catalog is created empty on first use.
QString ServerAddress(const QString &catalog, QString *whyNot = nullptr);
// The same for a catalog whose own default for text is the C library's rather
// than ICU's, as on a server set up without ICU.
QString LibcServerAddress(const QString &catalog, QString *whyNot = nullptr);

// Each row of the recordset from where it stands as its columns' texts joined
// by "|" ("" for Null); the recordset is closed after.
QStringList RecordsetRows(MyRecordset &rs);
// The same for the query on the database file, read on a read-only connection
// of its own.
QStringList QueryRows(const QString &path, const QString &sql);

} // namespace Fixtures
