// A food-description database for the keyword editor's tests: a copy of the
// standard template ("Recipe" and "Food" among its templates) with documents
// given by code (name, questions, folder by name, published mark, food key and
// source ids), folders made by name ("Foods", "_Archived", …), documents in the
// deleted-items and templates folders, a copy without the "Recipe" template,
// the session on it, and any table read back as texts.
#pragma once

#include "tests/common/PrintQString.h"
#include "tests/data/access/DatabaseFixtures.h"
#include "tests/session/SessionTestSupport.h"

#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "session/DBClass.h"
#include "session/ProgramDatabaseBuilder.h"

#include <QFile>
#include <QHash>
#include <gtest/gtest.h>
#include <memory>

namespace KeywordTest {

// Folder names that stand for the database's own folders.
inline const QString kTemplatesFolder = QStringLiteral("Templates");
inline const QString kDeletedItemsFolder = QStringLiteral("Deleted Items");

// One document; empty texts are stored as Null.
struct Doc {
    QString name;
    QString description = {};
    QString folder = QStringLiteral("Foods");
    bool published = false;
    QString mapTo = {};
    QString sourceId = {};
    QString sourceId2 = {};
};

class KeywordDatabase {
public:
    explicit KeywordDatabase(const QString &fileName = QStringLiteral("fdd test.CXB"))
        : path_(folder_.Path(fileName))
    {
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        EXPECT_TRUE(QFile::copy(shipped, path_));
        QFile(path_).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    ~KeywordDatabase() { Close(); }
    KeywordDatabase(const KeywordDatabase &) = delete;
    KeywordDatabase &operator=(const KeywordDatabase &) = delete;

    QString Path() const { return path_; }
    QString FolderPath() const { return folder_.path(); }

    // The id of the folder of that name, made when missing.
    int32_t FolderId(const QString &name)
    {
        const QStringList found = Rows(QStringLiteral("SELECT ID FROM Folders WHERE Name = '%1'")
                                           .arg(QString(name).replace(QLatin1Char('\''), QStringLiteral("''"))));
        if (!found.isEmpty())
            return found.first().toInt();
        const int32_t id = next(QStringLiteral("Folders"), 100);
        Execute(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (?, ?, 0)"),
                {Variant(id), Variant(name)});
        return id;
    }

    // Adds the document (a food, copied from no template) and gives its id.
    int32_t Add(const Doc &doc)
    {
        const int32_t id = next(QStringLiteral("Documents"), 1000);
        Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType, Description, IsPublished, MapTo, "
                               "SourceID, SourceID2) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?)"),
                {Variant(id), orNull(doc.name), Variant(FolderId(doc.folder)), orNull(doc.description),
                 Variant(doc.published), orNull(doc.mapTo), orNull(doc.sourceId), orNull(doc.sourceId2)});
        return id;
    }
    // The names as unpublished foods in "Foods"; their ids in that order.
    QVector<int32_t> AddNames(const QStringList &names)
    {
        QVector<int32_t> ids;
        for (const QString &name : names)
            ids << Add(Doc{name});
        return ids;
    }

    // Takes the template of that name out of the templates folder.
    void DropTemplate(const QString &name)
    {
        Execute(QStringLiteral("DELETE FROM Documents WHERE Name = ? AND FolderID = ?"),
                {Variant(name), Variant(ProgramDatabase::TemplatesFolderId)});
    }

    // A statement on the file on a connection of its own (before the session opens,
    // or for what the session does not cache).
    void Execute(const QString &sql, const QVector<Variant> &values = {})
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, false, false, false);
        db->Execute(sql, Variant(int32_t(128)), values);
        db->CloseDB();
    }

    // Each row of the query as its columns' texts joined by "|" ("" for Null).
    QStringList Rows(const QString &sql) const
    {
        return Fixtures::QueryRows(path_, sql);
    }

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
    static Variant orNull(const QString &text) { return text.isEmpty() ? Variant::Null() : Variant(text); }
    int32_t next(const QString &table, int32_t least) const
    {
        const QStringList top = Rows(QStringLiteral("SELECT MAX(ID) FROM ") + table);
        const int32_t highest = top.isEmpty() ? 0 : top.first().toInt();
        return std::max(least, highest + 1);
    }

    SessionTest::Folder folder_;
    QString path_;
    std::unique_ptr<DBClass> session_;
};

} // namespace KeywordTest
