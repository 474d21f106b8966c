// A study's collection folder built by code for the importer's tests: review
// folders holding interview databases (new program databases, each with one
// diet record, its user and its notes) and files of other kinds; and a copy
// engine that adds the interview's records to the open database in a
// transaction of its own, as the program's importer of program databases does,
// noting each call and running what a test asks for while it copies.
#pragma once

#include "StudyDatabase.h"

#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "interview/studytools/InterviewImportScan.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <vector>

namespace InterviewImportTest {

// The one record of an interview database.
struct InterviewRecord {
    QString user = QStringLiteral("Robyn");
    QString notes = {};
    QString name = QStringLiteral("Day 1");
};

class Collection {
public:
    explicit Collection(QString root) : root_(std::move(root)) { QDir().mkpath(root_); }
    QString Root() const { return root_; }
    QString Folder(const QString &review) const
    {
        const QString path = root_ + QLatin1Char('/') + review;
        QDir().mkpath(path);
        return path;
    }
    // An interview database in the review folder; its path.
    QString AddInterview(const QString &review, const QString &fileName, const InterviewRecord &record = {}) const
    {
        const QString path = Folder(review) + QLatin1Char('/') + fileName;
        ProgramDatabase::CreateFile(path);
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, UserName, "
                                   "Notes) VALUES (5001, ?, ?, 10, 2, ?, ?)"),
                    Variant(int32_t(128)),
                    {Variant(record.name), Variant(ProgramDatabase::MyDocumentsFolderId), Variant(record.user),
                     record.notes.isEmpty() ? Variant::Null() : Variant(record.notes)});
        db->CloseDB();
        return path;
    }
    // A file of any other kind.
    QString AddFile(const QString &review, const QString &fileName, const QByteArray &bytes = "not a database") const
    {
        const QString path = Folder(review) + QLatin1Char('/') + fileName;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

private:
    QString root_;
};

// What the copy engine was asked to copy.
struct CopyCall {
    QString identifier;
    QString folder;
    QDateTime date;
    QString source; // the file handed over
};

class AddingCopyEngine : public InterviewCopyEngine {
public:
    bool Import24HourRecall(DBClass &db, MyDatabase &fromdb, const QString &dbguid, const QString &copytofoldername,
                            const QDateTime &datecreatedoverride) override
    {
        calls.push_back({dbguid, copytofoldername, datecreatedoverride, fromdb.name()});
        TransactionScope<DBClass> scope(db);
        if (!db.FolderExists(copytofoldername)) {
            QString name;
            int32_t id = -1;
            db.FolderAddNew(name, id, copytofoldername, false);
        }
        const int32_t folder = db.FolderIdFromName(copytofoldername);
        auto rs = fromdb.OpenRecordset(QStringLiteral("SELECT Name, UserName, Notes FROM Documents WHERE DocType=2"),
                                       RecordsetType::Snapshot);
        for (; !rs->EOF_(); rs->MoveNext()) {
            const Variant last = db.DB()->LookupValue(QStringLiteral("SELECT MAX(ID) FROM Documents"), {});
            db.ExecuteSQL(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, "
                                         "Description, DateCreated, UserName, Notes) VALUES (?,?,?,10,2,?,?,?,?)"),
                          {Variant(std::max(20000, GlobalX::LongOrDefault(last, 0) + 1)), rs->FValue(QStringLiteral("Name")),
                           Variant(folder), Variant(dbguid),
                           datecreatedoverride.isValid() ? Variant(DateValue::FromDateTime(datecreatedoverride)) : Variant::Null(),
                           rs->FValue(QStringLiteral("UserName")), rs->FValue(QStringLiteral("Notes"))});
        }
        rs->CloseRS();
        if (during)
            during(int(calls.size()));
        scope.Commit();
        return true;
    }

    std::vector<CopyCall> calls;
    // Runs inside each copy, with the copy's number from 1.
    std::function<void(int)> during;
};

} // namespace InterviewImportTest
