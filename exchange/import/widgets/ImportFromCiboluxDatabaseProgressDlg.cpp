// The import window of a copy from another program database: its frame, the
// copy engine's steps run modally for chosen folders or straight through,
// hidden, for one document or one interview database; and the importers the
// database control reaches them by.
#include "exchange/import/widgets/ImportFromCiboluxDatabaseProgressDlg.h"

#include "common/FilesAndPaths.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/FormsAndBusy.h"
#include "data/access/MyDatabase.h"
#include "exchange/import/DocumentCopy.h"
#include "exchange/import/widgets/ImportFromCiboluxDatabaseFrm.h"

namespace {

// Places and sizes in twips of the window's inside.
const StepImportLayout kLayout{QSize(4155, 1650), QRect(90, 90, 3975, 1005), QRect(90, 1170, 2670, 420),
                               QRect(2880, 1170, 1230, 315)};

QString sourceName(MyDatabase &source)
{
    return GlobalX::FileBaseName(source.name());
}

} // namespace

ImportFromCiboluxDatabaseProgressDlg::ImportFromCiboluxDatabaseProgressDlg()
    : StepImportDialog(QStringLiteral("ImportFromCiboluxDatabaseProgressDlg"), QStringLiteral("Importing"), kLayout)
{
}

void ImportFromCiboluxDatabaseProgressDlg::Import(QWidget *owner, DBClass &db, MyDatabase &fromdb,
                                                  const QVector<int32_t> &FromFolders)
{
    SteppedRun run(db, sourceName(fromdb));
    DocumentCopy copy(run, fromdb);
    copy.BeginImport(FromFolders);
    // A finished copy closes without a message: the new folders were announced.
    RunModally(owner, run, copy.ImportSteps(), false);
}

int32_t ImportFromCiboluxDatabaseProgressDlg::ImportDoc(QWidget *owner, DBClass &db, MyDatabase &fromdb, int32_t docid,
                                                        int32_t FolderID)
{
    (void)owner;
    WER::ReportAssert(FolderID != -1, QStringLiteral("IFD939283"));
    // With no folder to receive it the copy would keep the other database's
    // folder id, which may name no folder here: nothing is copied instead.
    if (FolderID == -1)
        return 0;
    SteppedRun run(db, sourceName(fromdb));
    run.SetTaskList(this);
    run.SetProgressBar(this);
    run.SetEventPump(this);
    DocumentCopy copy(run, fromdb);
    copy.BeginImportDoc(docid, FolderID);
    const QVector<SteppedRun::Step> steps = copy.ImportDocSteps();
    // Straight through, the window never shown: an error in a step goes on to
    // the caller rather than into a message of the run's own.
    GlobalX::SetBusy(this, true);
    Start(SteppedRun::TaskLabels(steps));
    Pump();
    try {
        for (const SteppedRun::Step &step : steps) {
            if (run.Cancelled())
                break;
            step.body();
            NextTask();
            Pump();
        }
    } catch (...) {
        GlobalX::SetBusy(this, false);
        throw;
    }
    GlobalX::SetBusy(this, false);
    hide();
    return copy.ImportedID(docid);
}

void ImportFromCiboluxDatabaseProgressDlg::Import24HourRecall(DBClass &db, MyDatabase &fromdb, const QString &dbguid,
                                                              const QString &copytofoldername,
                                                              const QDateTime &datecreatedoverride)
{
    SteppedRun run(db, dbguid);
    run.SetProgressBar(this);
    run.SetEventPump(this);
    ::Import24HourRecall(run, fromdb, dbguid, copytofoldername, datecreatedoverride);
}

void ProgramDatabaseImporters::ImportFromCiboluxDatabase(QWidget *owner, DBClass &session, const QString &fromdb)
{
    ImportFromCiboluxDatabaseFrm chooser;
    chooser.Import(owner, session, fromdb);
}

int32_t ProgramDatabaseImporters::ImportDoc(DBClass &session, MyDatabase &source, int32_t docId, int32_t folderId)
{
    ImportFromCiboluxDatabaseProgressDlg dialog;
    return dialog.ImportDoc(nullptr, session, source, docId, folderId);
}

bool ProgramDatabaseImporters::Import24HourRecall(DBClass &db, MyDatabase &fromdb, const QString &dbguid,
                                                  const QString &copytofoldername, const QDateTime &datecreatedoverride)
{
    ImportFromCiboluxDatabaseProgressDlg dialog;
    dialog.Import24HourRecall(db, fromdb, dbguid, copytofoldername, datecreatedoverride);
    return true;
}
