// A new database opened in a session, with folders and documents written by
// code, the event hub's folder and document notices and the food-name cache's
// discard recorded in one ordered log, and the directory stamp read back.
#pragma once

#include "SessionTestSupport.h"

#include "common/diagnostics/AppEvents.h"
#include "data/access/DaoErrors.h"
#include "common/ControlLookups.h"
#include "session/ProgramSchema.h"

#include <sqlite3.h>

namespace SessionTest {

class DirectoryFixture : public ::testing::Test {
protected:
    DirectoryFixture() : hub_(CreateAppEventHub()) {}

    void SetUp() override
    {
        path_ = folder_.Path(QStringLiteral("Directory.CXB"));
        ProgramDatabase::SampleContent content;
        content.folders = 0;
        content.documents = 0;
        MakeDatabase(path_, ProgramSchema::CurrentVersion, content);
        session_ = std::make_unique<DBClass>();
        session_->OpenDB2(path_);
        ASSERT_FALSE(session_->iserror());
        QObject::connect(hub_, &AppEvents::FolderChanged, &receiver_,
                         [this](int32_t id) { Log() << QStringLiteral("folder %1 changed").arg(id); });
        QObject::connect(hub_, &AppEvents::DocumentChanged, &receiver_,
                         [this](int32_t id) { Log() << QStringLiteral("document %1 changed").arg(id); });
        log_.clear();
    }
    void TearDown() override
    {
        session_.reset();
    }

public:
    // Opens the session again, so that it reads the settings record afresh.
    void Reopen()
    {
        session_->OpenDB2(path_);
        ASSERT_FALSE(session_->iserror());
        log_.clear();
    }

    DBClass &S() { return *session_; }

    // The log, with a discard of the food-name cache (its arrays losing slot 0)
    // entered where it is first seen: at a notice or when the log is read. The
    // cache is then marked built again, so that the next discard shows too.
    QStringList &Log()
    {
        if (Publics::SharedFoodNames().names.isEmpty()) {
            log_ << QStringLiteral("cache discarded");
            Publics::ResetGlobalArrays();
        }
        return log_;
    }
    MyDatabase &Db() { return *session_->DB(); }

    void AddFolder(int32_t id, const QString &name)
    {
        Db().Execute(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (?, ?, 0)"), Variant(int32_t(128)),
                     {Variant(id), Variant(name)});
    }

    struct Doc {
        int32_t id = 0;
        int32_t folder = ProgramDatabase::MyDocumentsFolderId;
        QString name;
        Variant template_ = Variant::Null();
        bool published = false;
        bool incremental = false;
    };
    void AddDocument(const Doc &d)
    {
        Db().Execute(QStringLiteral("INSERT INTO Documents (ID, FolderId, Name, BasedOnTemplateID, IsPublished, "
                                    "IsIncrementalPublish, DocType) VALUES (?, ?, ?, ?, ?, ?, 1)"),
                     Variant(int32_t(128)),
                     {Variant(d.id), Variant(d.folder), Variant(d.name), d.template_, Variant(d.published),
                      Variant(d.incremental)});
    }
    void AddDocument(int32_t id, int32_t folder, const QString &name)
    {
        Doc d;
        d.id = id;
        d.folder = folder;
        d.name = name;
        AddDocument(d);
    }
    // A food row of the document: another document of this database (no data
    // source) or a data-source food.
    void AddFood(int32_t doc, int32_t food, const Variant &dataSource = Variant::Null())
    {
        Db().Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodID, fooddsid, FoodName) VALUES (?, ?, ?, ?, 'x')"),
                     Variant(int32_t(128)), {Variant(doc), Variant(int16_t(nextSeq_++)), Variant(food), dataSource});
    }
    int Count(const QString &sql)
    {
        auto rs = Db().OpenRecordset(sql, RecordsetType::Snapshot);
        const int n = rs->RecordCount();
        rs->CloseRS();
        return n;
    }
    QStringList Names(const QString &sql) { return Column(Db(), sql, QStringLiteral("Name")); }
    QString FolderNameOf(int32_t id)
    {
        const QStringList n = Names(QStringLiteral("SELECT Name FROM Folders WHERE ID=%1").arg(id));
        return n.isEmpty() ? QStringLiteral("<none>") : n.first();
    }
    QString DocNameOf(int32_t id)
    {
        const QStringList n = Names(QStringLiteral("SELECT Name FROM Documents WHERE ID=%1").arg(id));
        return n.isEmpty() ? QStringLiteral("<none>") : n.first();
    }
    int32_t Stamp()
    {
        auto rs = Db().OpenRecordset(QStringLiteral("SELECT UpdateID FROM Properties"), RecordsetType::Snapshot);
        const int32_t v = rs->FValue(QStringLiteral("UpdateID")).ToInt32();
        rs->CloseRS();
        return v;
    }
    // Statements run on a connection of their own to the file (triggers the
    // program's dialect cannot write, locks held by another user).
    void Raw(const char *sql)
    {
        SessionTest::RawStatement(path_, sql);
    }

protected:
    Folder folder_;
    QString path_;
    AppEvents *hub_;
    QObject receiver_;
    QStringList log_;
    std::unique_ptr<DBClass> session_;
    int nextSeq_ = 1;
};

} // namespace SessionTest
