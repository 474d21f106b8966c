// A current program database for the document tests, on a SQLite file or on a
// catalog of the throw-away PostgreSQL cluster (the case skips itself where the
// cluster cannot run): the standard folders and no documents, a session opened
// on it, raw statements and column reads beside the session.
#pragma once

#include "tests/data/access/DatabaseFixtures.h"
#include "tests/session/SessionTestSupport.h"

#include "document/DocumentClass.h"
#include "session/ProgramSchema.h"

#include <QDateTime>
#include <QUuid>

namespace DocumentTest {

using Fixtures::Engine;

inline std::string EngineParamName(const ::testing::TestParamInfo<Engine> &info)
{
    return info.param == Engine::Sqlite ? "Sqlite" : "Postgres";
}

class DocumentDatabase {
public:
    // Makes the database; false (with the reason) when the engine cannot run here.
    bool Make(Engine engine, QString *whyNot = nullptr)
    {
        engine_ = engine;
        if (engine == Engine::Sqlite) {
            address_ = folder_.Path(QStringLiteral("Documents.CXB"));
            SessionTest::MakeDatabase(address_, ProgramSchema::CurrentVersion,
                                      ProgramDatabase::SampleContent{0, 0, 0, 0});
            return true;
        }
        const QString catalog = QStringLiteral("cxd") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        address_ = Fixtures::ServerAddress(catalog, whyNot);
        if (address_.isEmpty())
            return false;
        auto db = DAODBEngine::OpenDatabase(address_);
        ProgramDatabase::CreateIn(*db, ProgramSchema::CurrentVersion);
        ProgramDatabase::AddSampleContent(*db, ProgramSchema::CurrentVersion, ProgramDatabase::SampleContent{0, 0, 0, 0});
        db->CloseDB();
        return true;
    }

    // Opens the session on it (a second call reopens).
    DBClass &Open()
    {
        if (session_ && session_->DB())
            session_->CloseDB();
        session_ = std::make_shared<DBClass>();
        session_->OpenDB2(address_);
        EXPECT_FALSE(session_->iserror()) << boxes_.All().toStdString();
        return *session_;
    }
    std::shared_ptr<DBClass> Session() const { return session_; }

    // A document object bound to the open session.
    std::unique_ptr<DocumentClass> NewDocument() const
    {
        auto doc = std::make_unique<DocumentClass>();
        doc->SetDB2(session_);
        return doc;
    }

    // Statements through a connection of their own, values bound in order.
    void Execute(const QStringList &statements, const QVector<Variant> &values = {}) const
    {
        auto db = openRaw(false);
        for (const QString &sql : statements)
            db->Execute(sql, Variant(int32_t(128)), values);
        db->CloseDB();
    }
    void Execute(const QString &sql, const QVector<Variant> &values = {}) const { Execute(QStringList{sql}, values); }

    // A documents row created on the given day, with food rows "Food 1", "Food 2"
    // ... of the given quantities.
    void AddDocument(int32_t id, const QString &name, int32_t folder, const Variant &templateId,
                     const QStringList &quantities, const QDateTime &created) const
    {
        Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, "
                               "DateCreated) VALUES (?, ?, ?, ?, 1, ?)"),
                {id, name, folder, templateId, DateValue::FromDateTime(created)});
        for (int i = 0; i < quantities.size(); ++i)
            Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty) VALUES (?, ?, ?, ?)"),
                    {id, int16_t(i + 1), QStringLiteral("Food %1").arg(i + 1), quantities[i]});
    }

    // One column of a query as texts ("<null>" for Null), in the query's order.
    QStringList Column(const QString &sql, const QString &field) const
    {
        auto db = openRaw(true);
        QStringList out = SessionTest::Column(*db, sql, field);
        db->CloseDB();
        return out;
    }

    Engine engine() const { return engine_; }
    QString Address() const { return address_; }
    SessionTest::Boxes &Boxes() { return boxes_; }
    SessionTest::Folder &Folder() { return folder_; }

private:
    std::shared_ptr<MyDatabase> openRaw(bool readOnly) const
    {
        return engine_ == Engine::Sqlite ? DAODBEngine::OpenDatabase(address_, false, readOnly, false, false)
                                         : DAODBEngine::OpenDatabase(address_);
    }

    Engine engine_ = Engine::Sqlite;
    SessionTest::Folder folder_;
    SessionTest::Boxes boxes_;
    QString address_;
    std::shared_ptr<DBClass> session_;
};

// A test run once on each engine, with the database made and the session open.
class OnBothEngines : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        QString whyNot;
        if (!database.Make(GetParam(), &whyNot))
            GTEST_SKIP() << whyNot.toStdString();
        database.Open();
    }
    void TearDown() override
    {
        if (auto s = database.Session(); s && s->DB())
            s->CloseDB();
    }

    DBClass &session() { return *database.Session(); }

    DocumentDatabase database;
};

} // namespace DocumentTest
