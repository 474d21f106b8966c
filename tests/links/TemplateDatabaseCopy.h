// A program database for the link tests: a copy of the standard template in a
// folder of its own, statements on it over a connection of their own, its
// tables read back as texts, and the session on it opened on first use.
#pragma once

#include "tests/common/PrintQString.h"
#include "tests/data/access/DatabaseFixtures.h"
#include "tests/session/SessionTestSupport.h"

#include "common/Variant.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "session/DBClass.h"

#include <QFile>
#include <QStringList>
#include <QVector>
#include <gtest/gtest.h>
#include <memory>

namespace LinkTest {

class TemplateDatabaseCopy {
public:
    explicit TemplateDatabaseCopy(const QString &fileName) : path_(folder_.Path(fileName))
    {
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        EXPECT_TRUE(QFile::copy(shipped, path_));
        QFile(path_).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    ~TemplateDatabaseCopy() { Close(); }
    TemplateDatabaseCopy(const TemplateDatabaseCopy &) = delete;
    TemplateDatabaseCopy &operator=(const TemplateDatabaseCopy &) = delete;

    QString Path() const { return path_; }
    QString FolderPath() const { return folder_.path(); }
    // A file of that name beside the program database.
    QString Beside(const QString &name) const { return folder_.Path(name); }

    // A statement on the file on a connection of its own (before the session
    // opens, or for what the session does not cache).
    void Execute(const QString &sql, const QVector<Variant> &values = {})
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, false, false, false);
        db->Execute(sql, Variant(int32_t(128)), values);
        db->CloseDB();
    }
    // Each row of the query as its columns' texts joined by "|" ("" for Null).
    QStringList Rows(const QString &sql) const { return Fixtures::QueryRows(path_, sql); }

    // The session on the database, opened on first use.
    DBClass &Session()
    {
        if (!session_) {
            session_ = std::make_unique<DBClass>();
            session_->OpenDB2(path_);
            EXPECT_FALSE(session_->iserror());
        }
        return *session_;
    }
    void Close()
    {
        if (session_ && session_->DB())
            session_->CloseDB();
        session_.reset();
    }

private:
    SessionTest::Folder folder_;
    QString path_;
    std::unique_ptr<DBClass> session_;
};

} // namespace LinkTest
