// A program database of recall records for the inline recipes' tests: the
// standard templates (without the folder "Recipes" until it is added), a data
// source beside it whose foods carry probe categories, the record 'R 1024' and
// the rows each test writes; the manager bound to the open session, a progress
// bar that counts, and the tables read back as texts.
#pragma once

#include "tests/datasources/DataSourceTestSupport.h"
#include "tests/data/access/DatabaseFixtures.h"
#include "tests/document/DocumentDatabase.h"

#include "common/SettingsStore.h"
#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "interview/recall/InlineRecipesManager.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/ProgramDatabaseBuilder.h"
#include "session/StandardMeasures.h"

#include <QHash>
#include <functional>

namespace RecallTest {

// The data source's foods and the probe categories stored with them.
constexpr int32_t kRecallSource = 1001;
const QString Lasagne = QStringLiteral("1001:1"); // ingredients (2)
const QString Pasta = QStringLiteral("1001:2");
const QString BeefMince = QStringLiteral("1001:3");
const QString Apple = QStringLiteral("1001:4");
const QString Stew = QStringLiteral("1001:5");   // main ingredients (8) and added fat (1)
const QString Chips = QStringLiteral("1001:6");  // added fat (1)
const QString Oil = QStringLiteral("1001:7");
const QString Curry = QStringLiteral("1001:8");  // ingredients (2) and added fat (1)
const QString Korma = QStringLiteral("77:1");    // a food of a data source not installed
const QString Cheese = QStringLiteral("1001:9");

constexpr int32_t kRecord = 1024;
constexpr int32_t kSecondRecord = 2048;
constexpr int32_t kRecipeTemplate = 11; // "Recipe" of the standard templates
constexpr int32_t kRecipesFolder = 5;   // "Recipes" of the standard templates

// One DocFoods row; the food key holds ":" for a data-source food.
struct FoodRow {
    QString ql;   // the quick-list text (Reserved5); empty is Null
    QString food; // food key
    QString name;
    QString qty = {};
    QString day = QStringLiteral("1");
    QString meal = QStringLiteral("dinner");
    QString time = {};
    QString freq = {};
    QString note = {};
};

// Counts what a run tells its bar; throws at the increment numbered throwAt.
class CountingProgress : public StepProgress {
public:
    void SetMax(int32_t maximum) override { maxima << maximum; }
    void start() override { ++starts; }
    void Increment() override
    {
        ++increments;
        if (increments == throwAt)
            throw CxError(3022, QStringLiteral("The changes were not saved."));
    }
    QList<int32_t> maxima;
    int starts = 0;
    int increments = 0;
    int throwAt = 0;
};

class RecallDatabase : public ::testing::Test {
protected:
    // The engine of the database; the tests on both engines say which.
    virtual DocumentTest::Engine Engine() const { return DocumentTest::Engine::Sqlite; }

    void SetUp() override
    {
        previousDefaultFolder = GlobalX::GetDefaultFolderPath();
        QString whyNot;
        if (!database.Make(Engine(), &whyNot))
            GTEST_SKIP() << whyNot.toStdString();
        {
            auto db = Engine() == DocumentTest::Engine::Sqlite
                          ? DAODBEngine::OpenDatabase(database.Address(), false, false, false, false)
                          : DAODBEngine::OpenDatabase(database.Address());
            ProgramDatabase::AddStandardTemplates(*db);
            db->CloseDB();
        }
        database.Execute(QStringLiteral("DELETE FROM Folders WHERE ID=?"), {Variant(kRecipesFolder)});
        InstallDataSourceServices();
        DataSourceTest::Builder recall(kRecallSource, QStringLiteral("Recall foods"));
        const struct {
            const char *name;
            int32_t id;
            int32_t questions;
        } foods[] = {{"Lasagne", 1, 2}, {"Pasta", 2, 0},  {"Beef mince", 3, 0}, {"Apple", 4, 0},   {"Stew", 5, 9},
                     {"Chips", 6, 1},   {"Oil", 7, 0},    {"Curry", 8, 3}, {"Cheese", 9, 0}};
        for (const auto &f : foods)
            recall.Add(QString::fromUtf8(f.name), f.id).Value(0, 100.0f).questions = f.questions;
        ASSERT_TRUE(DataSourceTest::WriteFile(database.Folder().Path(QStringLiteral("Recall.CXS")), recall.Bytes()));
        // A server database has no folder of its own: the registry finds the
        // data source in the default folder.
        if (Engine() != DocumentTest::Engine::Sqlite)
            GlobalX::SetDefaultFolderPath(database.Folder().path());
        AddRecord(kRecord, QStringLiteral("R 1024"));
        ASSERT_FALSE(HasFatalFailure());
    }

    void TearDown() override
    {
        if (auto s = database.Session(); s && s->DB())
            s->CloseDB();
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
        SetStandardMeasures(nullptr);
        ReleaseSharedServer();
        GlobalX::SetDefaultFolderPath(previousDefaultFolder);
    }

    // Opens the session on the rows written and binds the manager to it.
    DBClass &Open()
    {
        DBClass &s = database.Open();
        manager.Init(s);
        return s;
    }
    DBClass &session() { return *database.Session(); }

    // The standard templates' folder "Recipes", before the session opens.
    void AddRecipesFolder()
    {
        database.Execute(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType, IsPublished, IsPublishedForLabels) "
                                        "VALUES (?, 'Recipes', 0, 0, 0)"),
                         {Variant(kRecipesFolder)});
    }

    // A diet record of the "Food Record" template in the documents folder.
    void AddRecord(int32_t id, const QString &name, int16_t docType = 2)
    {
        database.Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType) "
                                        "VALUES (?, ?, ?, 10, ?)"),
                         {Variant(id), Variant(name), Variant(ProgramDatabase::MyDocumentsFolderId), Variant(docType)});
    }

    // Rows from SeqNo 2 on (the grid's first row), after those written before.
    void AddRows(int32_t docId, const QVector<FoodRow> &rows)
    {
        for (const FoodRow &row : rows) {
            int16_t &last = lastSeqNo[docId];
            last = last == 0 ? 2 : int16_t(last + 1);
            const qsizetype colon = row.food.indexOf(QLatin1Char(':'));
            auto textOrNull = [](const QString &t) { return t.isEmpty() ? Variant::Null() : Variant(t); };
            database.Execute(
                QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, Day, Meal, [time], fooddsid, FoodID, FoodName, Qty, "
                               "Freq, Note, Reserved5) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
                {Variant(docId), Variant(last), textOrNull(row.day), textOrNull(row.meal), textOrNull(row.time),
                 colon < 0 ? Variant::Null() : Variant(row.food.left(colon).toInt()),
                 row.food.isEmpty() ? Variant::Null() : Variant(row.food.mid(colon + 1).toInt()), textOrNull(row.name),
                 textOrNull(row.qty), textOrNull(row.freq), textOrNull(row.note), textOrNull(row.ql)});
        }
    }

    // Each row of the query as its columns' texts joined by "|" ("" for Null).
    QStringList Rows(const QString &sql)
    {
        auto rs = session().DB()->OpenRecordset(sql, RecordsetType::Snapshot);
        const QStringList out = Fixtures::RecordsetRows(*rs);
        return out;
    }

    // "quick-list|food name" of a document's rows in order.
    QStringList Items(int32_t docId)
    {
        return Rows(QStringLiteral("SELECT Reserved5, FoodName FROM DocFoods WHERE Id=%1 ORDER BY SeqNo").arg(docId));
    }

    // The ids of the documents of that name.
    QList<int32_t> DocumentsNamed(const QString &name)
    {
        QList<int32_t> ids;
        for (const QString &id : Rows(QStringLiteral("SELECT ID FROM Documents WHERE Name='%1' ORDER BY ID").arg(name)))
            ids << id.toInt();
        return ids;
    }

    // Every table the conversion may write, as texts.
    QStringList Everything()
    {
        return Rows(QStringLiteral("SELECT Id, SeqNo, Day, Meal, [time], fooddsid, FoodID, FoodName, Qty, Freq, Note, "
                                   "Reserved5 FROM DocFoods ORDER BY Id, SeqNo")) +
               Rows(QStringLiteral("SELECT ID, Name, FolderID, BasedOnTemplateID, DocType FROM Documents ORDER BY ID")) +
               Rows(QStringLiteral("SELECT ID, Name FROM Folders ORDER BY ID")) +
               Rows(QStringLiteral("SELECT Id, Measure, EPWeight FROM DocMeasures ORDER BY Id, Measure"));
    }

    DocumentTest::DocumentDatabase database;
    QString previousDefaultFolder;
    InlineRecipesManager manager;
    QHash<int32_t, int16_t> lastSeqNo;
};

} // namespace RecallTest
