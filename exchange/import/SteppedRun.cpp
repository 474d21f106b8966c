// The run of an import's steps, with its cancel flag, progress and pumps.
#include "exchange/import/SteppedRun.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "data/access/MyDatabase.h"
#include "session/DBClass.h"

#include <QObject>
#include <utility>

SteppedRun::SteppedRun(DBClass &db, const QString &sourceName) : db_(db), sourceName_(sourceName) {}

SteppedRun::~SteppedRun() = default;

void SteppedRun::SetTaskList(ImportTaskList *taskList)
{
    taskList_ = taskList;
}

void SteppedRun::SetProgressBar(ImportProgressBar *bar)
{
    bar_ = bar;
}

void SteppedRun::SetEventPump(ImportEventPump *pump)
{
    pump_ = pump;
}

QString SteppedRun::FinishedMessage(const QString &sourceName)
{
    return QStringLiteral("Finished importing from ") + sourceName + QLatin1Char('.');
}

QString SteppedRun::TaskLabels(const QVector<Step> &steps)
{
    QStringList labels;
    for (const Step &step : steps)
        labels << step.label;
    return labels.join(QLatin1Char('|'));
}

void SteppedRun::Run(const QVector<Step> &steps, const std::function<void()> &hidden, bool closingMessage)
{
    // A pump inside the run must never start it again.
    if (started_)
        return;
    started_ = true;
    if (DebugMod::ReportingOrClosing)
        return;
    if (taskList_)
        taskList_->Start(TaskLabels(steps));
    Pump();
    qsizetype current = 0;
    try {
        beginWork();
        for (qsizetype i = 0; i < steps.size() && !cancelled_; ++i) {
            current = i;
            steps[i].body();
            if (taskList_)
                taskList_->NextTask();
            if (i > 0 || pumpAfterFirst_)
                Pump();
        }
        keepWork();
    } catch (const CxError &e) {
        // Nothing of a run that stopped is kept, so no half-import is left
        // behind, nor called finished.
        takeBackWork();
        failed_ = true;
        // A pump that found the program closing ends the run quietly.
        if (e.Number() == 9999 || DebugMod::ReportingOrClosing)
            return;
        if (hidden)
            hidden();
        const QString label = steps.isEmpty() ? QString() : steps[current].label;
        GlobalX::ErrorBox(QStringLiteral("Unable to finish \"") + label + QStringLiteral("\".\r\n\r\n") + e.Description());
        return;
    } catch (...) {
        takeBackWork();
        failed_ = true;
        throw;
    }
    if (hidden)
        hidden();
    if (cancelled_)
        return;
    finished_ = true;
    if (closingMessage)
        GlobalX::InformationBox(FinishedMessage(sourceName_));
}

void SteppedRun::BeginRows(int32_t count)
{
    if (bar_)
        bar_->Show(count);
}

void SteppedRun::RowDone()
{
    Pump();
    if (bar_)
        bar_->Increment();
}

void SteppedRun::EndRows()
{
    if (bar_)
        bar_->Hide();
}

void SteppedRun::Pump()
{
    if (pump_)
        pump_->Pump();
}

void SteppedRun::Repaint()
{
    if (bar_)
        bar_->Repaint();
}

void SteppedRun::IncrementBar()
{
    if (bar_)
        bar_->Increment();
}

void SteppedRun::InTransaction(const std::function<void()> &body)
{
    // A writer from the start, so another user's write makes this wait at the
    // beginning instead of failing halfway through the rows.
    db_.BeginWriteTrans();
    try {
        body();
    } catch (...) {
        db_.Rollback(true);
        throw;
    }
    if (cancelled_)
        db_.Rollback(false);
    else
        db_.CommitTrans();
}

void SteppedRun::AdviseFolderChanged(int32_t folderId)
{
    if (inWork_) {
        if (!heldFolders_.contains(folderId))
            heldFolders_ << folderId;
    } else if (AppEventHub) {
        AppEventHub->AdviseFolderChanged(folderId);
    }
}

void SteppedRun::beginWork()
{
    // The steps write through the session's own calls too (a folder made, a
    // document saved), which tell the windows at once: what they were told
    // of is told again should the work be taken back, so that they show what
    // the database holds.
    heldFolders_.clear();
    heardFolders_.clear();
    heardDocuments_.clear();
    if (AppEventHub) {
        listening_ = std::make_unique<QObject>();
        QObject::connect(AppEventHub, &AppEvents::FolderChanged, listening_.get(), [this](int32_t id) {
            if (!heardFolders_.contains(id))
                heardFolders_ << id;
        });
        QObject::connect(AppEventHub, &AppEvents::DocumentChanged, listening_.get(), [this](int32_t id) {
            if (!heardDocuments_.contains(id))
                heardDocuments_ << id;
        });
    }
    const auto db = db_.DB();
    workDepth_ = -1;
    if (db && db->IsOpen()) {
        // A writer from the start, so another user's write makes this wait at
        // the beginning instead of failing halfway through the rows.
        const int32_t depth = db->TransactionDepth();
        db_.BeginWriteTrans();
        workDepth_ = depth;
    }
    inWork_ = true;
}

void SteppedRun::keepWork()
{
    if (workDepth_ >= 0)
        db_.CommitTrans();
    workDepth_ = -1;
    endWork(false);
}

void SteppedRun::takeBackWork()
{
    // Also the levels a step left open when it stopped; a rollback that fails
    // ends the attempt, since the error that stopped the run is the one to show.
    const auto db = db_.DB();
    while (workDepth_ >= 0 && db && db->IsOpen() && db->TransactionDepth() > workDepth_) {
        try {
            db->Rollback();
        } catch (...) {
            break;
        }
    }
    workDepth_ = -1;
    endWork(true);
}

void SteppedRun::endWork(bool takenBack)
{
    inWork_ = false;
    listening_.reset();
    QVector<int32_t> folders = std::exchange(heldFolders_, {});
    const QVector<int32_t> heardFolders = std::exchange(heardFolders_, {});
    const QVector<int32_t> heardDocuments = std::exchange(heardDocuments_, {});
    // A program that is closing has no window left to tell.
    if (!AppEventHub || DebugMod::ReportingOrClosing)
        return;
    if (takenBack) {
        for (int32_t id : heardFolders)
            if (!folders.contains(id))
                folders << id;
        for (int32_t id : heardDocuments)
            AppEventHub->AdviseDocumentChanged(id);
    }
    for (int32_t id : folders)
        AppEventHub->AdviseFolderChanged(id);
}

void SteppedRun::LogPassedOver(const QString &step, const QString &row, const QString &why)
{
    DebugMod::LogLine(step + QStringLiteral(": passed over ") + row + QStringLiteral(" (") + why + QLatin1Char(')'));
}
