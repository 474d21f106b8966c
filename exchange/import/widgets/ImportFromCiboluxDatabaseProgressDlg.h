// The import window of a copy from another program database: the stepped
// window's task list, bar and Cancel over the copy engine's three tasks. Shown
// modally for the chosen folders of the folder chooser; kept hidden while it
// copies one document for the food-items grid or one interview database's
// recalls for the study tools.
#pragma once

#include "dbcontrol/Importers.h"
#include "exchange/import/widgets/StepImportDialog.h"

#include <QDateTime>
#include <QVector>
#include <cstdint>

class DBClass;
class MyDatabase;

class ImportFromCiboluxDatabaseProgressDlg : public StepImportDialog {
    Q_OBJECT
public:
    ImportFromCiboluxDatabaseProgressDlg();

    // Copies the documents of those source folders into new folders of db,
    // each under its own id where that is free; shown modally over the owner
    // until the run is over.
    void Import(QWidget *owner, DBClass &db, MyDatabase &fromdb, const QVector<int32_t> &FromFolders);
    // Copies one source document (with what it needs) into that folder of db,
    // without showing the window; the document's id in db. Errors reach the caller.
    int32_t ImportDoc(QWidget *owner, DBClass &db, MyDatabase &fromdb, int32_t docid, int32_t FolderID);
    // Copies the recalls of one interview database into the folder of that
    // name, without showing the window.
    void Import24HourRecall(DBClass &db, MyDatabase &fromdb, const QString &dbguid, const QString &copytofoldername,
                            const QDateTime &datecreatedoverride);
};

// The importers of other program databases for the database control: the
// folder chooser, the one-document copy and the recall import. The importers
// installed at start-up build on it.
class ProgramDatabaseImporters : public Importers {
public:
    bool ImportFromCiboluxDatabaseAvailable() const override { return true; }
    void ImportFromCiboluxDatabase(QWidget *owner, DBClass &session, const QString &fromdb) override;
    int32_t ImportDoc(DBClass &session, MyDatabase &source, int32_t docId, int32_t folderId) override;
    bool Import24HourRecall(DBClass &db, MyDatabase &fromdb, const QString &dbguid, const QString &copytofoldername,
                            const QDateTime &datecreatedoverride) override;
};
