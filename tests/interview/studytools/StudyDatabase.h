// A study for the post-interview steps' tests: "quelt test.CXB" made from the
// standard template, "QUELTFoods.CXB" beside it (the same template, published
// as data source 80), diet records and DocFoods rows written by the tests,
// the steps bound to the study's session and a bar that counts, the boxes
// answered by a script, and any table of either database read back as texts.
// The interviews database "queltinterviews.mdb" is each test's own.
#pragma once

#include "tests/data/access/DatabaseFixtures.h"
#include "tests/session/SessionTestSupport.h"

#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "interview/studytools/PostInterviewProcessingTasks.h"
#include "session/DBClass.h"
#include "session/ProgramDatabaseBuilder.h"

#include <QFile>
#include <QHash>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

namespace StudyTest {

constexpr int32_t kFoodRecordTemplate = 10; // "Food Record" of the standard template
constexpr int32_t kRecipeTemplate = 11;     // "Recipe"

// One DocFoods row; the food key holds ":" for a data-source food. Empty texts are Null.
struct FoodRow {
    QString name;
    QString qty = {};
    QString ql = {}; // the quick-list text (Reserved5)
    QString note = {};
    QString food = {};
};

// Counts what a step tells its bar.
class CountingProgress : public StepProgress {
public:
    void SetMax(int32_t maximum) override { maxima << maximum; }
    void start() override { ++starts; }
    void Increment() override { ++increments; }
    QList<int32_t> maxima;
    int starts = 0;
    int increments = 0;
};

// Each row of the query on that file as its columns' texts joined by "|" ("" for
// Null), read on a connection of its own.
inline QStringList QueryRows(const QString &path, const QString &sql)
{
    return Fixtures::QueryRows(path, sql);
}

class StudyDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        ASSERT_TRUE(QFile::copy(shipped, StudyPath()));
        ASSERT_TRUE(QFile::copy(shipped, LocalFoodsPath()));
        for (const QString &p : {StudyPath(), LocalFoodsPath()})
            QFile(p).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        LocalFoods(QStringLiteral("UPDATE Properties SET PublishID=80, IsPublished=-1"));
    }
    void TearDown() override
    {
        tasks.reset();
        if (session_ && session_->DB())
            session_->CloseDB();
    }

    QString StudyPath() const { return folder.Path(QStringLiteral("quelt test.CXB")); }
    QString LocalFoodsPath() const { return folder.Path(kLocalFoodsFileName); }
    QString InterviewsPath() const { return folder.Path(QStringLiteral("queltinterviews.mdb")); }

    // A raw statement on the study or the local foods, before or between runs.
    void Study(const QString &sql, const QVector<Variant> &values = {}) { execute(StudyPath(), sql, values); }
    void LocalFoods(const QString &sql, const QVector<Variant> &values = {}) { execute(LocalFoodsPath(), sql, values); }

    // A document of the template in the folder; the id it was given.
    int32_t AddDocument(const QString &path, const QString &name, int32_t folderId = ProgramDatabase::MyDocumentsFolderId,
                        int32_t templateId = kFoodRecordTemplate, int16_t docType = 2)
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        auto rs = db->OpenRecordset(QStringLiteral("SELECT MAX(ID) AS M FROM Documents"), RecordsetType::Snapshot);
        const int32_t id = std::max(1000, GlobalX::LongOrDefault(rs->FieldValue(0), 0) + 1);
        rs->CloseRS();
        db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType) "
                                   "VALUES (?, ?, ?, ?, ?)"),
                    Variant(int32_t(128)), {Variant(id), Variant(name), Variant(folderId), Variant(templateId), Variant(docType)});
        db->CloseDB();
        return id;
    }
    // A diet record of the study.
    int32_t AddRecord(const QString &name) { return AddDocument(StudyPath(), name); }
    // A local food (a recipe document in the local foods' folder of that id).
    int32_t AddLocalFood(const QString &name, int32_t folderId = ProgramDatabase::MyDocumentsFolderId)
    {
        return AddDocument(LocalFoodsPath(), name, folderId, kRecipeTemplate, 1);
    }

    // Rows of a document, SeqNo 1 on after those written before.
    void AddRows(const QString &path, int32_t docId, const QVector<FoodRow> &rows)
    {
        for (const FoodRow &row : rows) {
            int16_t &last = lastSeqNo_[path + QString::number(docId)];
            ++last;
            const qsizetype colon = row.food.indexOf(QLatin1Char(':'));
            execute(path,
                    QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, fooddsid, FoodID, FoodName, Qty, Note, Reserved5) "
                                   "VALUES (?,?,?,?,?,?,?,?)"),
                    {Variant(docId), Variant(last), colon < 0 ? Variant::Null() : Variant(row.food.left(colon).toInt()),
                     row.food.isEmpty() ? Variant::Null() : Variant(row.food.mid(colon + 1).toInt()),
                     orNull(row.name), orNull(row.qty), orNull(row.note), orNull(row.ql)});
        }
    }

    // Opens the study's session and binds a new set of steps to it and the bar.
    DBClass &Open()
    {
        tasks.reset();
        if (session_ && session_->DB())
            session_->CloseDB();
        session_ = std::make_shared<DBClass>();
        session_->OpenDB2(StudyPath());
        EXPECT_FALSE(session_->iserror()) << boxes.All().toStdString();
        tasks = std::make_unique<PostInterviewProcessingTasks>();
        tasks->Init(*session_, &progress);
        return *session_;
    }
    DBClass &session() { return *session_; }

    // Each row of the query on that file as its columns' texts joined by "|"
    // ("" for Null), read on a connection of its own.
    QStringList Rows(const QString &path, const QString &sql) { return QueryRows(path, sql); }

    SessionTest::Folder folder;
    SessionTest::Boxes boxes;
    CountingProgress progress;
    std::unique_ptr<PostInterviewProcessingTasks> tasks;

    // ---- For the base-food and weighted-food steps' tests
    // A statement on that file straight through SQLite, for what the program's
    // own SQL does not write (a trigger that makes a write fail).
    void RawSqlite(const QString &path, const QString &sql)
    {
        sqlite3 *raw = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
        char *message = nullptr;
        EXPECT_EQ(sqlite3_exec(raw, sql.toUtf8().constData(), nullptr, nullptr, &message), SQLITE_OK)
            << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(raw);
    }

private:
    static Variant orNull(const QString &t) { return t.isEmpty() ? Variant::Null() : Variant(t); }
    void execute(const QString &path, const QString &sql, const QVector<Variant> &values)
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        db->Execute(sql, Variant(int32_t(128)), values);
        db->CloseDB();
    }
    std::shared_ptr<DBClass> session_;
    QHash<QString, int16_t> lastSeqNo_;

    // ---- The interview importer and the note clean-up
protected:
    // The study's session as the importer keeps it (after Open).
    std::shared_ptr<DBClass> SharedSession() const { return session_; }
};

} // namespace StudyTest
