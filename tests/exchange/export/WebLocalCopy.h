// What the commit selection tests share: a program database holding the
// DocumentsEx table a web database's local copy has (the program never makes
// it), two folders and documents added by code, and the request flags read back.
#pragma once

#include "../../session/SessionTestSupport.h"

#include "TestSupport.h"
#include "common/Variant.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

namespace WebCommitTest {

constexpr int32_t kSoups = 701;
constexpr int32_t kCakes = 702;
constexpr int32_t kGoneFolder = 799; // no Folders row
constexpr int32_t kFoodTemplate = 12; // the shipped "Food" template

struct Doc {
    int32_t id;
    const char *name; // null: a document without a name
    int32_t folder;
    int modified;     // IsModifiedByClient; -1: no DocumentsEx row
    int requested = 1; // IsRequestCommit before the test acts
};

class WebLocalCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = folder_.Path(QStringLiteral("Web Kitchen.CXB"));
        ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT"), path_));
        QFile(path_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // The template's own documents are known to the server and unchanged.
        Write({QStringLiteral("CREATE TABLE DocumentsEx (DocId LONG, IsModifiedByClient SHORT, IsRequestCommit SHORT)"),
               QStringLiteral("INSERT INTO DocumentsEx (DocId, IsModifiedByClient, IsRequestCommit) SELECT ID, 0, 0 FROM Documents"),
               QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (%1, 'Soups', 0)").arg(kSoups),
               QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (%1, 'Cakes', 0)").arg(kCakes)});
    }
    void TearDown() override
    {
        if (session_.DB())
            session_.CloseDB();
    }

    void Add(const QList<Doc> &docs)
    {
        QStringList sql;
        for (const Doc &d : docs) {
            const QString name = d.name ? QLatin1Char('\'') + QString::fromUtf8(d.name) + QLatin1Char('\'') : QStringLiteral("Null");
            sql << QStringLiteral("INSERT INTO Documents (ID, FolderID, Name, BasedOnTemplateID) VALUES (%1, %2, %3, %4)")
                       .arg(d.id)
                       .arg(d.folder)
                       .arg(name)
                       .arg(kFoodTemplate);
            if (d.modified >= 0)
                sql << QStringLiteral("INSERT INTO DocumentsEx (DocId, IsModifiedByClient, IsRequestCommit) VALUES (%1, %2, %3)")
                           .arg(d.id)
                           .arg(d.modified)
                           .arg(d.requested);
        }
        Write(sql);
    }
    void Open()
    {
        session_.OpenDB2(path_);
        ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
    }
    // IsRequestCommit of each of the test's documents (id 9000 and up); -1 for Null.
    QMap<int32_t, int> Requests()
    {
        QMap<int32_t, int> out;
        auto rs = session_.DB()->OpenRecordset(
            QStringLiteral("SELECT DocId, IsRequestCommit FROM DocumentsEx WHERE DocId >= 9000"), RecordsetType::Snapshot);
        while (!rs->EOF_()) {
            const Variant v = rs->FValue(QStringLiteral("IsRequestCommit"));
            out.insert(rs->FValue(QStringLiteral("DocId")).ToInt32(), v.IsNull() ? -1 : v.ToInt32());
            rs->MoveNext();
        }
        rs->CloseRS();
        return out;
    }
    // How many of the template's own documents are requested.
    int TemplateRequests()
    {
        const Variant n = session_.DB()->LookupValue(
            QStringLiteral("SELECT COUNT(*) FROM DocumentsEx WHERE DocId < 9000 AND IsRequestCommit<>0"), {});
        return n.IsNull() || n.IsEmpty() ? 0 : n.ToInt32();
    }

    SessionTest::Folder folder_;
    SessionTest::Boxes boxes_;
    DBClass session_;
    QString path_;

private:
    void Write(const QStringList &statements)
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, false, false, false);
        for (const QString &sql : statements)
            db->Execute(sql, Variant(int32_t(128)));
        db->CloseDB();
    }
};

} // namespace WebCommitTest
