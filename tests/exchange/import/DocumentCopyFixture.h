// What the tests of the copy between program databases share: a target and a
// source database made by code, rows added to them by plain statements, a data
// source written beside the target (so its session installs it), the source
// opened read-only, and runs of the copy with a pump and id draws of the test's own.
#pragma once

#include "../../session/SessionTestSupport.h"
#include "tests/datasources/DataSourceTestSupport.h"

#include "TestSupport.h"
#include "calcbinding/CalcLib.h"
#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "exchange/import/DocumentCopy.h"
#include "session/DBClass.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/ProgramDatabaseBuilder.h"
#include "session/StandardMeasures.h"

#include <QStringList>
#include <deque>
#include <functional>

namespace dcopy {

// The pump of a run: counts its calls and raises the cancel flag the first
// time the test's condition holds.
class RunPump : public ImportEventPump, public ImportProgressBar {
public:
    void Pump() override
    {
        ++calls;
        if (run && cancelWhen && !run->Cancelled() && cancelWhen())
            run->Cancel();
    }
    void Show(int32_t maximum) override { max = maximum; }

    SteppedRun *run = nullptr;
    std::function<bool()> cancelWhen;
    int calls = 0;
    int32_t max = -1;
};

// Ids handed out in order, then the real draw.
class Draws {
public:
    explicit Draws(std::deque<int32_t> ids = {}) : ids_(std::move(ids)) {}
    std::function<int32_t()> Function()
    {
        return [this] {
            ++drawn;
            if (ids_.empty())
                return 100000000 + drawn;
            const int32_t id = ids_.front();
            ids_.pop_front();
            return id;
        };
    }
    int drawn = 0;

private:
    std::deque<int32_t> ids_;
};

// Public, so the cases of a table can arrange and check through it.
class CopyTest : public ::testing::Test {
public:
    // The template of the source's documents, in its templates folder.
    static constexpr int32_t kRecipeTemplate = 1001;
    static constexpr int32_t kFruit = 10;   // a folder of the source
    static constexpr int32_t kDrinks = 11;  // another one

    void SetUp() override
    {
        CalcLib::SetLibraryFolder(TestSupport::BinaryDir());
        InstallDataSourceServices();
        target_ = folder_.Path(QStringLiteral("Target.CXB"));
        source_ = folder_.Path(QStringLiteral("Source.CXB"));
        ProgramDatabase::CreateFile(target_);
        ProgramDatabase::CreateFile(source_);
        Source(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (10, 'Fruit', 0)"));
        Source(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (11, 'Drinks', 0)"));
        AddDoc(source_, kRecipeTemplate, ProgramDatabase::TemplatesFolderId, QStringLiteral("Recipe"), kRecipeTemplate);
    }
    void TearDown() override
    {
        closeWriters();
        if (fromdb_)
            fromdb_->CloseDB();
        if (session_.DB())
            session_.CloseDB();
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
        SetStandardMeasures(nullptr);
        ReleaseSharedServer();
    }

    // ---- Building the databases (before Open)
    // Through the data layer, which knows the columns' text comparison.
    void Exec(const QString &path, const QString &sql)
    {
        std::shared_ptr<MyDatabase> &db = path == source_ ? sourceWriter_ : targetWriter_;
        if (!db)
            db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        db->Execute(sql, Variant(int32_t(128)));
    }
    void Source(const QString &sql) { Exec(source_, sql); }
    void Target(const QString &sql)
    {
        if (session_.DB())
            session_.ExecuteSQL(sql);
        else
            Exec(target_, sql);
    }
    // A statement the program's dialect does not write (a key dropped).
    void SourceRaw(const QString &sql)
    {
        closeWriters();
        SessionTest::RawStatement(source_, sql.toUtf8().constData());
    }
    void TargetRaw(const QString &sql)
    {
        closeWriters();
        SessionTest::RawStatement(target_, sql.toUtf8().constData());
    }
    void AddDoc(const QString &path, int32_t id, int32_t folder, const QString &name, int32_t templateId,
                const QString &extraColumns = {}, const QString &extraValues = {})
    {
        QString sql = QStringLiteral("INSERT INTO Documents (ID, FolderID, Name, BasedOnTemplateID, DocType") +
                      extraColumns + QStringLiteral(") VALUES (") + QString::number(id) + QLatin1Char(',') +
                      QString::number(folder) + QStringLiteral(",'") + QString(name).replace("'", "''") +
                      QStringLiteral("',") + (templateId == 0 ? QStringLiteral("NULL") : QString::number(templateId)) +
                      QStringLiteral(",1") + extraValues + QLatin1Char(')');
        Exec(path, sql);
    }
    void SourceDoc(int32_t id, int32_t folder, const QString &name, int32_t templateId = kRecipeTemplate)
    {
        AddDoc(source_, id, folder, name, templateId);
    }
    void TargetDoc(int32_t id, const QString &name, int32_t folder = ProgramDatabase::MyDocumentsFolderId)
    {
        AddDoc(target_, id, folder, name, 0);
    }
    // A food row of a source document: local (a document id) or of a data source.
    void SourceFood(int32_t doc, int32_t seq, int32_t foodId, int32_t dsId = 0, const QString &name = QStringLiteral("food"))
    {
        Source(QStringLiteral("INSERT INTO DocFoods (ID, SeqNo, FoodID, FoodDSID, FoodName, Qty) VALUES (%1, %2, %3, %4, '%5', '100g')")
                   .arg(doc)
                   .arg(seq)
                   .arg(foodId)
                   .arg(dsId == 0 ? QStringLiteral("NULL") : QString::number(dsId))
                   .arg(name));
    }
    // A data source of that id with the foods given, installed beside the target.
    void InstallDataSource(int32_t id, const std::vector<std::pair<int32_t, QString>> &foods)
    {
        DataSourceTest::Builder builder(id, QStringLiteral("Published %1").arg(id));
        for (const auto &[foodId, name] : foods)
            builder.Add(name, foodId).Value(0, 100.0f).Value(1, 250.0f);
        ASSERT_TRUE(DataSourceTest::WriteFile(folder_.Path(QStringLiteral("DS%1.CXS").arg(id)), builder.Bytes()));
    }

    void closeWriters()
    {
        for (auto *db : {&sourceWriter_, &targetWriter_})
            if (*db) {
                (*db)->CloseDB();
                db->reset();
            }
    }
    void Open()
    {
        closeWriters();
        session_.OpenDB2(target_);
        ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
        fromdb_ = DAODBEngine::OpenDatabase(source_, false, true, false, false);
    }

    // ---- Runs
    struct Outcome {
        DocumentIdMap ids;
        DocumentIdMap folders;
        bool cancelled = false;
        bool failed = false;
    };
    // The chosen folders' documents, as the dialog's run copies them.
    Outcome Import(const QVector<int32_t> &folders, Draws *draws = nullptr, std::function<bool()> cancelWhen = {})
    {
        if (!session_.DB())
            Open();
        SteppedRun run(session_, QStringLiteral("Source"));
        RunPump pump;
        pump.run = &run;
        pump.cancelWhen = std::move(cancelWhen);
        run.SetEventPump(&pump);
        run.SetProgressBar(&pump);
        DocumentCopy copy(run, *fromdb_);
        if (draws)
            copy.SetRandomDocID(draws->Function());
        copy.BeginImport(folders);
        run.Run(copy.ImportSteps(), {}, false);
        return {copy.IdMap(), copy.FolderMap(), run.Cancelled(), run.Failed()};
    }
    // One document into a folder of the target, as the food-items grid copies it.
    int32_t ImportDoc(int32_t docId, int32_t folderId, Draws *draws = nullptr)
    {
        if (!session_.DB())
            Open();
        SteppedRun run(session_, QStringLiteral("Source"));
        DocumentCopy copy(run, *fromdb_);
        if (draws)
            copy.SetRandomDocID(draws->Function());
        copy.BeginImportDoc(docId, folderId);
        run.Run(copy.ImportDocSteps(), {}, false);
        return copy.ImportedID(docId);
    }

    // One interview database's records into the folder "Interviews".
    void Recall(const QString &dbguid, const QDateTime &date = {})
    {
        if (!session_.DB())
            Open();
        Import24HourRecall(session_, *fromdb_, dbguid, QStringLiteral("Interviews"), date);
    }

    // ---- Reading the target
    Variant Lookup(const QString &sql)
    {
        if (!session_.DB())
            Open();
        return session_.DB()->LookupValue(sql, {});
    }
    int32_t Count(const QString &sql)
    {
        const Variant n = Lookup(sql);
        return n.IsNull() || n.IsEmpty() ? 0 : n.ToInt32();
    }
    QString Text(const QString &sql) { return GlobalX::NullToText(Lookup(sql)); }
    QString DocColumn(int32_t id, const QString &column)
    {
        const Variant v = Lookup(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Documents WHERE ID=") +
                                 QString::number(id));
        return v.IsNull() ? QStringLiteral("<null>") : v.ToString();
    }
    QStringList Column(const QString &sql, const QString &field) { return SessionTest::Column(*session_.DB(), sql, field); }
    int32_t FolderNamed(const QString &name) { return session_.FolderIdFromName(name); }

    SessionTest::Boxes boxes_;
    SessionTest::Folder folder_;
    QString target_;
    QString source_;
    DBClass session_;
    std::shared_ptr<MyDatabase> fromdb_;
    std::shared_ptr<MyDatabase> sourceWriter_;
    std::shared_ptr<MyDatabase> targetWriter_;
};

} // namespace dcopy
