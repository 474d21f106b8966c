// What the NUTTAB import tests share: a session on a copy of the shipped
// template, a source written by code beside it, a run whose pump cancels on a
// chosen call and whose task list keeps what it was told, the folder notices of
// the event hub, and small readers of the database's rows.
#pragma once

#include "ShippedTemplateCopy.h"
#include "../../session/SessionTestSupport.h"
#include "NuttabSource.h"

#include "common/diagnostics/AppEvents.h"
#include "exchange/import/NuttabImport.h"
#include "exchange/import/PellagoImport.h"
#include "exchange/import/SteppedRun.h"

#include <QObject>
#include <map>

namespace nuttab_import {

// The document ids of the food codes the tests use: 01A10010, 02B20020 and
// the recipes 13R00001 to 13R00003.
constexpr int32_t kButter = 16510010, kApple = 26620020;
constexpr int32_t kCake = 138200001, kPie = 138200002, kTart = 138200003;

// Cancels the run on its nth call (0: never) and counts the calls.
class CancellingPump : public ImportEventPump {
public:
    SteppedRun *run = nullptr;
    int cancelAt = 0;
    int calls = 0;
    void Pump() override
    {
        ++calls;
        if (run && calls == cancelAt)
            run->Cancel();
    }
};

class KeptTaskList : public ImportTaskList {
public:
    QString labels;
    int done = 0;
    void Start(const QString &text) override { labels = text; }
    void NextTask() override { ++done; }
};

class KeptBar : public ImportProgressBar {
public:
    QList<int32_t> maxima;
    int increments = 0;
    void Show(int32_t max) override { maxima << max; }
    void Increment() override { ++increments; }
};

class NuttabImportTest : public ::testing::Test {
protected:
    NuttabImportTest() : hub_(CreateAppEventHub()) {}

    void SetUp() override
    {
        path_ = ImportTest::CopyOfShippedTemplate(folder_);
        session_.OpenDB2(path_);
        ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
        QObject::connect(hub_, &AppEvents::FolderChanged, &receiver_, [this](int32_t id) {
            notices_ << QStringLiteral("folder %1 changed after %2 steps").arg(id).arg(tasks_.done);
        });
    }
    void TearDown() override
    {
        if (source_)
            source_->CloseDB();
        source_.reset();
        session_.CloseDB();
    }
    // A fresh copy of the template opened again, the boxes forgotten.
    void Reopen()
    {
        TearDown();
        QFile::remove(path_);
        boxes_.shown.clear();
        ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT"), path_));
        QFile(path_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        session_.OpenDB2(path_);
        ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
    }

    // The tables written as the source "Nuttab Sample" and opened read-only.
    MyDatabase &Source(const NuttabSource::Tables &tables)
    {
        if (source_)
            source_->CloseDB();
        const QString path = folder_.Path(QStringLiteral("Nuttab Sample %1.mdb").arg(++sources_));
        tables.Write(path);
        source_ = NuttabSource::Open(path);
        return *source_;
    }

    // A run over the session with the test's pump, task list and bar.
    std::unique_ptr<SteppedRun> NewRun(int cancelAt = 0)
    {
        auto run = std::make_unique<SteppedRun>(session_, QStringLiteral("Nuttab Sample"));
        pump_ = CancellingPump();
        pump_.run = run.get();
        pump_.cancelAt = cancelAt;
        tasks_ = KeptTaskList();
        bar_ = KeptBar();
        run->SetEventPump(&pump_);
        run->SetTaskList(&tasks_);
        run->SetProgressBar(&bar_);
        return run;
    }

    // Every step of the import of that kind, run once on the tables.
    template <class Import>
    std::unique_ptr<SteppedRun> RunImport(const NuttabSource::Tables &tables, int cancelAt = 0)
    {
        MyDatabase &source = Source(tables);
        auto run = NewRun(cancelAt);
        Import import(*run, source);
        run->Run(import.Steps());
        return run;
    }

    // One step alone on the tables, run as the run runs it: an error reaches the test.
    template <class Import>
    void RunStep(const NuttabSource::Tables &tables, void (PellagoImport::*step)())
    {
        MyDatabase &source = Source(tables);
        auto run = NewRun();
        Import import(*run, source);
        (import.*step)();
    }

    QStringList Column(const QString &sql, const QString &field)
    {
        return SessionTest::Column(*session_.DB(), sql, field);
    }
    int Count(const QString &sql) { return Column(sql, QStringLiteral("N")).value(0).toInt(); }
    // The values of DocNutrients by document id and nutrient id ("<null>" when empty).
    std::map<std::pair<int32_t, int32_t>, QString> StoredValues()
    {
        std::map<std::pair<int32_t, int32_t>, QString> out;
        auto rs = session_.DB()->OpenRecordset(QStringLiteral("SELECT * FROM DocNutrients"), RecordsetType::Snapshot);
        while (!rs->EOF_()) {
            const Variant v = rs->FValue(QStringLiteral("Value"));
            out[{rs->FValue(QStringLiteral("Id")).ToInt32(), rs->FValue(QStringLiteral("Nutrient")).ToInt32()}] =
                v.IsNull() ? QStringLiteral("<null>") : QString::number(v.ToSingle());
            rs->MoveNext();
        }
        rs->CloseRS();
        return out;
    }
    // The ids of the nutrients the database's table marks in use, as stored.
    QStringList EnabledInTable()
    {
        return Column(QStringLiteral("SELECT id FROM Nutrients WHERE IsEnabledForView<>0 ORDER BY id"),
                      QStringLiteral("id"));
    }
    int32_t FoodsFolder() { return session_.FolderIdFromName(QStringLiteral("Foods")); }
    int32_t Template(const char *name)
    {
        return session_.docid(QString::fromUtf8(name), Variant(session_.TemplatesFolderID()));
    }

    AppEvents *hub_;
    QObject receiver_;
    QStringList notices_;
    SessionTest::Boxes boxes_;
    SessionTest::Folder folder_;
    QString path_;
    DBClass session_;
    std::shared_ptr<MyDatabase> source_;
    int sources_ = 0;
    CancellingPump pump_;
    KeptTaskList tasks_;
    KeptBar bar_;
};

} // namespace nuttab_import
