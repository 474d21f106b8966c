// The run every food-table import shares: a fixed list of steps, each named by
// its task label, run once against the open database. The window shows the
// labels and a progress bar, and lets Cancel and its close box through while
// the steps pump events; all three reach the run through the small interfaces
// below, so a build step runs with none of them and a test can cancel at a
// chosen row with a pump of its own.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>

class DBClass;
class QObject;

// The task-list pane: the labels, the current one and those done.
class ImportTaskList {
public:
    virtual ~ImportTaskList() = default;
    // The labels joined by "|", the first one made current.
    virtual void Start(const QString &labels) { (void)labels; }
    // The current label done, the next made current.
    virtual void NextTask() {}
};

// The progress bar of a step's row loop.
class ImportProgressBar {
public:
    virtual ~ImportProgressBar() = default;
    // Shown, with that maximum and the value 0.
    virtual void Show(int32_t max) { (void)max; }
    virtual void Increment() {}
    // Hidden, and the window repainted.
    virtual void Hide() {}
    // The window repainted without pumping events.
    virtual void Repaint() {}
};

// Lets pending events through once; the window's pump goes through
// DebugMod::SafeDoEvents, which raises 9999 once the program closes.
class ImportEventPump {
public:
    virtual ~ImportEventPump() = default;
    virtual void Pump() {}
};

class SteppedRun {
public:
    struct Step {
        QString label;               // its task label
        std::function<void()> body;  // works on the importer's members
    };

    // `sourceName` ends the closing message; the labels come from the steps.
    SteppedRun(DBClass &db, const QString &sourceName);
    ~SteppedRun();
    SteppedRun(const SteppedRun &) = delete;
    SteppedRun &operator=(const SteppedRun &) = delete;

    // The window's parts; none of them is owned. Null leaves the silent default.
    void SetTaskList(ImportTaskList *taskList);
    void SetProgressBar(ImportProgressBar *bar);
    void SetEventPump(ImportEventPump *pump);
    // Whether the run pumps after the first step too (the data-source dialog);
    // the food-table dialogs pump after every step but the first.
    void SetPumpAfterFirstStep(bool pump) { pumpAfterFirst_ = pump; }

    DBClass &Db() const { return db_; }
    QString SourceName() const { return sourceName_; }
    void SetSourceName(const QString &name) { sourceName_ = name; }

    // The cancel flag: raised by Cancel or a close the user starts, never cleared.
    void Cancel() { cancelled_ = true; }
    bool Cancelled() const { return cancelled_; }
    // A step stopped with an error, which was shown; the later steps were skipped.
    bool Failed() const { return failed_; }
    // The steps ran to their end, neither cancelled nor failed.
    bool Finished() const { return finished_; }

    // Runs the steps in order, once: a run that has started, or one on a
    // program that has begun to close, does nothing. The steps are one unit of
    // work in one write transaction of the session: a step that ends with an
    // error has its message shown, stops the run, and everything the run wrote
    // is rolled back, the earlier steps' work included. A cancel keeps the
    // steps done and what the cancelled step did outside its rows (it rolls
    // those back itself). When it ends uncancelled the closing message
    // "Finished importing from <source>." is shown, unless `closingMessage` is
    // false.
    // `hidden` is called once the steps are over, before that message, so the
    // window can end its modal display.
    void Run(const QVector<Step> &steps, const std::function<void()> &hidden = {}, bool closingMessage = true);
    bool HasStarted() const { return started_; }

    // ---- For the steps
    // A step's row loop: the bar shown with the row count for as long as the
    // object lives, hidden again however the loop ends.
    class Rows {
    public:
        Rows(SteppedRun &run, int32_t count) : run_(run) { run_.BeginRows(count); }
        ~Rows() { run_.EndRows(); }
        Rows(const Rows &) = delete;
        Rows &operator=(const Rows &) = delete;

    private:
        SteppedRun &run_;
    };

    // The row loop: the bar shown with the row count, the value 0.
    void BeginRows(int32_t count);
    // After a row: events pumped, the bar stepped.
    void RowDone();
    // The bar hidden, the window repainted.
    void EndRows();
    void Pump();
    void Repaint();
    // The bar stepped without a pump (a step that pumps no events).
    void IncrementBar();

    // The body inside one write transaction of the session: rolled back when
    // the flag is raised by its end or when it ends with an error (which then
    // goes on to the caller), else committed.
    void InTransaction(const std::function<void()> &body);

    // A step's notice that folders changed: during a run it goes out once the
    // run's work is kept or taken back, so that no window lists a folder of
    // work that is then taken back; outside a run it goes out at once.
    void AdviseFolderChanged(int32_t folderId);

    // A log line naming a source row that a step passed over, and why.
    void LogPassedOver(const QString &step, const QString &row, const QString &why);

    // The closing message's text.
    static QString FinishedMessage(const QString &sourceName);
    // The labels of the steps, joined by "|".
    static QString TaskLabels(const QVector<Step> &steps);

private:
    // The run's one transaction, and the notices heard while it lasts.
    void beginWork();
    void keepWork();
    void takeBackWork();
    void endWork(bool takenBack);

    DBClass &db_;
    QString sourceName_;
    ImportTaskList *taskList_ = nullptr;
    ImportProgressBar *bar_ = nullptr;
    ImportEventPump *pump_ = nullptr;
    bool pumpAfterFirst_ = false;
    bool cancelled_ = false;
    bool failed_ = false;
    bool finished_ = false;
    bool started_ = false;

    bool inWork_ = false;
    int32_t workDepth_ = -1; // the session's transaction depth before the run's own; -1 without a database
    std::unique_ptr<QObject> listening_;
    QVector<int32_t> heldFolders_;    // the steps' own notices, raised at the end
    QVector<int32_t> heardFolders_;   // notices others raised during the run
    QVector<int32_t> heardDocuments_;
};
