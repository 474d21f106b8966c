// The "Compact and Repair" window: loaded hidden by the session's compact
// command, it checks that nobody else has the closed file open and that it
// opens for this process alone, then shows itself and its bar while the file
// is compacted in place.
#pragma once

#include "dbdialogs/DatabaseCompaction.h"

#include <QDialog>

class ProgressBarEx;
class QPushButton;
class DBClass;

class CompactAndRepairDlg : public QDialog, public CompactionProgress {
    Q_OBJECT

public:
    explicit CompactAndRepairDlg(QWidget *owner = nullptr);

    // A file that another run has open asks whether to try again (no ends it);
    // one that cannot be opened for this process alone for another reason
    // shows the engine's description. Either way the file stays as it was and
    // the window is never shown.
    void CompactAndRepairDatabase(DBClass &session, const QString &path, bool iscompact);

    ProgressBarEx *ProgressBar() const { return bar_; }
    QPushButton *CancelCmd() const { return cancel_; }

    void SetMax(int32_t maximum) override;
    void Increment() override;
    void SetActionName(const QString &name) override;

private:
    ProgressBarEx *bar_ = nullptr;
    QPushButton *cancel_ = nullptr;
};
