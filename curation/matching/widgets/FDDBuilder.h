// The Match FDD Foods window: the food descriptions of a client study's FDD
// database under one of four mapping filters; for the selected one the
// matcher's candidates, best ones in capitals, with its current mapping ticked;
// the editor's ticks stored as the description's rows; the best candidates
// accepted for one description (Accept & Next) or for every listed one in a
// batch of 20 ms ticks inside one transaction (Accept All); the deletion of
// every default mapping; and the approval of the listed descriptions. There is
// one window, without an owner: opening it again binds it again.
#pragma once

#include "curation/matching/MapFDDFoodsBuilder.h"
#include "data/access/TransactionScope.h"

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>

class DBClass;
class MyRecordset;
class ProgressBarEx;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;

class FDDBuilder : public QWidget {
    Q_OBJECT

public:
    explicit FDDBuilder(QWidget *parent = nullptr);
    ~FDDBuilder() override;

    // Opens the window on the session and shows it modeless, without an owner:
    // the one window when it is open (bound again and raised), else a new one,
    // which deletes itself when closed. Whoever opens it closes it with itself
    // (the main window's closing rule); the utilities window hides itself
    // before it asks for this.
    static FDDBuilder *Open(DBClass &session);
    // The window that is open, or null.
    static FDDBuilder *OpenWindow();

    // Keeps the session, opens the DocFoods recordset every mapping row is
    // written through, makes a new matcher and loads the list (Refresh).
    void Init(DBClass &session);
    Q_INVOKABLE void DisableUI();

    // ---- What the window shows
    QListWidget *List() const { return List_; }
    QListWidget *List2() const { return List2_; }
    QListWidget *UsageList() const { return UsageList_; }
    QListWidget *NoMatchList() const { return NoMatchList_; }
    QLineEdit *FoodDesc() const { return FoodDesc_; }
    QLabel *FoodName() const { return FoodName_; }
    QComboBox *PriorityDD() const { return PriorityDD_; }
    QComboBox *ListFilter() const { return ListFilter_; }
    QCheckBox *ExcludeIfBasedOnIsSet() const { return ExcludeIfBasedOnIsSet_; }
    QCheckBox *AllowTermSubs() const { return AllowTermSubs_; }
    QPushButton *AcceptCmd() const { return AcceptCmd_; }
    QPushButton *StartCmd() const { return StartCmd_; }
    QPushButton *PauseCmd() const { return PauseCmd_; }
    QPushButton *InitCmd() const { return InitCmd_; }
    QPushButton *DeleteAllCmd() const { return DeleteAllCmd_; }
    QPushButton *MarkAsApprovedCmd() const { return MarkAsApprovedCmd_; }
    QLabel *successbox() const { return successbox_; }
    ProgressBarEx *ProgressBar() const { return ProgressBar_; }
    // The candidate search's timer and the batch's.
    QTimer *GoTimer() const { return GoTimer_; }
    QTimer *Timer() const { return Timer_; }

    DBClass *DB() const { return DB_; }
    MapFDDFoodsBuilder *Matcher() const { return Matcher_.get(); }
    // The food key of each entry of List2, "" for an entry that names no food.
    const QStringList &CandidateKeys() const { return CandidateKeys_; }
    int32_t ProcessedCount() const { return ProcessedCount_; }
    int32_t SuccessCount() const { return SuccessCount_; }
    // Whether a batch's transaction is open (from Accept All to its commit).
    bool BatchTransactionOpen() const { return batch_ != nullptr; }

    // ---- The timers' passes, which the timers run
    void GoTimer_Timer();
    void Timer_Timer();

    // The first entry of List2 whose key is exactly the food key; -1 for none.
    int CandidateIndex(const QString &foodKey) const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();
    void Form_Resize();
    void InitCmd_Click();
    void List_Click();
    void List2_ItemCheck(QListWidgetItem *entry);
    void PriorityDD_Click();
    void AcceptCmd_Click();
    void StartCmd_Click();
    void DeleteAllCmd_Click();
    void MarkAsApprovedCmd_Click();

    void RestartCandidateSearch();
    void SaveUserMapping();
    void LoadDescriptionList();
    void AcceptDefaultMapping(int32_t docId, const QString &name);
    void FillCandidates();
    void TickCurrentMapping(int32_t docId);
    void FillUsageList(int32_t docId);

    // List2's entries with their keys beside them.
    void ClearCandidates();
    void AddCandidate(const QString &text, const QString &foodKey);
    void InsertCandidate(int position, const QString &text, const QString &foodKey);
    void AddBatchNote(const QString &text);

    int SelectedRow() const;
    void SetSuccessLine();
    void CommitBatch();
    // Runs a handler with the program's error report.
    template <class Handler>
    void guarded(const char *procName, Handler handler);

    DBClass *DB_ = nullptr;
    std::unique_ptr<MapFDDFoodsBuilder> Matcher_;
    std::shared_ptr<MyRecordset> DocFoodsRS_;
    std::unique_ptr<TransactionScope<DBClass>> batch_;
    QStringList CandidateKeys_;
    bool IsFilling_ = false;
    bool IsDirty_ = false;
    int32_t DirtyDocId_ = 0;
    int32_t BatchPosition_ = 0;
    int32_t ProcessedCount_ = 0;
    int32_t SuccessCount_ = 0;
    bool unloaded_ = false;

    QListWidget *List_;
    QListWidget *List2_;
    QListWidget *UsageList_;
    QListWidget *NoMatchList_;
    QLineEdit *FoodDesc_;
    QLabel *FoodName_;
    QLabel *Label1_;
    QComboBox *PriorityDD_;
    QComboBox *ListFilter_;
    QCheckBox *ExcludeIfBasedOnIsSet_;
    QCheckBox *AllowTermSubs_;
    QPushButton *AcceptCmd_;
    QPushButton *StartCmd_;
    QPushButton *PauseCmd_;
    QPushButton *InitCmd_;
    QPushButton *DeleteAllCmd_;
    QPushButton *MarkAsApprovedCmd_;
    QLabel *successbox_;
    ProgressBarEx *ProgressBar_;
    QTimer *GoTimer_;
    QTimer *Timer_;
};
