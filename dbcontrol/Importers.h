// What the database control asks of the importers, which install their own at
// start-up: each command shows its form or wizard modally over the open
// database and unloads it again. The least default has no importer: it answers
// that neither import is available, so their commands stay disabled, and
// imports nothing (the recall import answers false); the version-1 import
// counts as cancelled, so nothing is refreshed.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>

class DBCC;
class DBClass;
class MyDatabase;
class QWidget;

class Importers {
public:
    virtual ~Importers() = default;
    // Whether the two imports below are built; an importer says true for those it does.
    virtual bool ImportFromCiboluxDatabaseAvailable() const { return false; }
    virtual bool ImportFromDataSourceAvailable() const { return false; }
    // The folders and documents of another program database, for import.
    virtual void ImportFromCiboluxDatabase(QWidget *owner, DBClass &session, const QString &fromdb)
    {
        (void)owner, (void)session, (void)fromdb;
    }
    // The documents published in a data-source file.
    virtual void ImportFromDataSource(QWidget *owner, DBClass &session, const QString &cxs)
    {
        (void)owner, (void)session, (void)cxs;
    }
    // The older program's data, through its wizard.
    virtual void ImportRovani1Data(DBCC &control) { (void)control; }
    // Copies one document of another program database into a folder of the open
    // one, showing the copy's progress; the new document's id, or 0 when nothing
    // was copied.
    virtual int32_t ImportDoc(DBClass &session, MyDatabase &source, int32_t docId, int32_t folderId)
    {
        (void)session, (void)source, (void)docId, (void)folderId;
        return 0;
    }
    // The records of one interview database copied into the open one as recall
    // records, in the folder of that name (made when missing), described by
    // dbguid and dated datecreatedoverride when that is set; false when no
    // importer is installed, so nothing was copied.
    virtual bool Import24HourRecall(DBClass &db, MyDatabase &fromdb, const QString &dbguid,
                                    const QString &copytofoldername, const QDateTime &datecreatedoverride)
    {
        (void)db, (void)fromdb, (void)dbguid, (void)copytofoldername, (void)datecreatedoverride;
        return false;
    }
    // Version-1 documents, through their wizard; true when the wizard was cancelled.
    virtual bool ImportCXVersion1Data(DBCC &control, QWidget *owner)
    {
        (void)control, (void)owner;
        return true;
    }
};

// The importers once installed, else the least default.
Importers &InstalledImporters();
// Null goes back to the least default.
void SetImporters(std::shared_ptr<Importers> importers);
