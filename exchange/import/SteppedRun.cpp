// The run of an import's steps, with its cancel flag, progress and pumps.
#include "exchange/import/SteppedRun.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/diagnostics/DebugMod.h"
#include "data/access/MyDatabase.h"
#include "session/DBClass.h"

SteppedRun::SteppedRun(DBClass &db, const QString &sourceName) : db_(db), sourceName_(sourceName) {}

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
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (cancelled_)
            break;
        try {
            runStep(steps[i]);
        } catch (const CxError &e) {
            // A pump that found the program closing ends the run quietly.
            if (e.Number() == 9999 || DebugMod::ReportingOrClosing) {
                failed_ = true;
                return;
            }
            // The step's rows are rolled back by now; what it stopped on is shown
            // and nothing after it runs, so no half-import is called finished.
            failed_ = true;
            if (hidden)
                hidden();
            GlobalX::ErrorBox(QStringLiteral("Unable to finish \"") + steps[i].label + QStringLiteral("\".\r\n\r\n") +
                              e.Description());
            return;
        }
        if (taskList_)
            taskList_->NextTask();
        if (i > 0 || pumpAfterFirst_)
            Pump();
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

void SteppedRun::runStep(const Step &step)
{
    // Each step is one unit of work: a step that stops with an error leaves
    // nothing of what it wrote, also what it wrote outside a transaction of its
    // own (the folders step, a table emptied before its rows). A cancel is no
    // error: the step has rolled back its rows and keeps the rest, as it says.
    const auto db = db_.DB();
    if (!db || !db->IsOpen()) {
        // Without a database the step has nothing to write into.
        step.body();
        return;
    }
    const int32_t depth = db->TransactionDepth();
    db_.BeginWriteTrans();
    try {
        step.body();
    } catch (...) {
        // Also a level the step left open when it stopped.
        while (db->IsOpen() && db->TransactionDepth() > depth) {
            try {
                db->Rollback();
            } catch (const CxError &) {
                break; // the error the step stopped with is the one to show
            }
        }
        throw;
    }
    db_.CommitTrans();
}

void SteppedRun::LogPassedOver(const QString &step, const QString &row, const QString &why)
{
    DebugMod::LogLine(step + QStringLiteral(": passed over ") + row + QStringLiteral(" (") + why + QLatin1Char(')'));
}
