// The small window "Updating Linked Data" in which one synchronisation runs: the
// run's tasks, a progress bar for the rows of the current step, and Cancel. It
// is the run host of the catering and B-Pix runs, which it starts by the kind
// of the link; Cancel and closing the window set the flag the runs read.
#pragma once

#include "links/LinkRunHost.h"

#include <QDialog>

class DBClass;
class ProgressBarEx;
class ProgressPane;
class QPushButton;

class LinkDataForm : public QDialog, public LinkRunHost {
    Q_OBJECT

public:
    explicit LinkDataForm(QWidget *owner = nullptr);

    ProgressPane *ProgressP() const { return mProgressP; }
    ProgressBarEx *Progress() const { return mProgress; }
    QPushButton *CancelCmd() const { return mCancelCmd; }

    // Runs the B-Pix run for a B-Pix link and the catering run for the others.
    void Synch(DBClass &session, const QString &path, bool isUpdateAll, bool &updated);

    Q_INVOKABLE void DisableUI();

    // The run host.
    void SetTasks(const QString &labels) override;
    void StartTasks() override;
    void NextTask() override;
    void ShowWindow() override;
    void Repaint() override;
    void HideWindow() override;
    void ShowProgress(bool visible) override;
    void SetProgressMax(int32_t maximum) override;
    int32_t ProgressMax() const override;
    void SetProgressValue(int32_t value) override;
    int32_t ProgressValue() const override;
    bool IsCancelled() const override { return mCancelled; }
    void SetCancelled(bool cancelled) override { mCancelled = cancelled; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void CancelCmd_Click();

    ProgressPane *mProgressP;
    ProgressBarEx *mProgress;
    QPushButton *mCancelCmd;
    QWidget *mOwner;
    bool mCancelled = false;
};
