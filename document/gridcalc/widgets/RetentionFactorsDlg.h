// The "Retention Factors" tool window: the user picks a food group, then the
// process whose profile the grid's selected rows take, and moves down the rows
// with "Next". The window holds the grid's row position (range and value) and
// follows the cursor row the grid tells it.
#pragma once

#include "document/gridcalc/GridToolWindows.h"

#include <QWidget>

class QLabel;
class QPushButton;
class RFGroups;
class RFProcess;

class RetentionFactorsDlg : public QWidget, public RetentionFactorsWindow {
    Q_OBJECT
public:
    explicit RetentionFactorsDlg(QWidget *owner = nullptr);
    ~RetentionFactorsDlg() override;

    int32_t RetentionFactorID() const override;
    void setRetentionFactorID(int32_t id) override;
    QString Title() const override;
    void setTitle(const QString &title) override;
    int16_t ScrollBarMax() const override { return int16_t(mMax); }
    void setScrollBarMax(int16_t n) override;
    int16_t ScrollbarValue() const override { return int16_t(mValue); }
    void setScrollbarValue(int16_t v) override;
    void ShowModeless() override;
    void Unload() override;
    Q_INVOKABLE void DisableUI();

    // The row position's holder is never shown; whether it would take input.
    bool IsScrollBarEnabled() const { return mScrollEnabled; }
    RFGroups *Groups() const { return mGroups; }
    RFProcess *Processes() const { return mProcesses; }
    QPushButton *NextButton() const { return mNextCmd; }

signals:
    void RetentionFactorChanged();
    void Scroll();
    void Unloaded();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A new row position from the window itself: the grid follows it.
    void MoveTo(int32_t value);
    void UpdateNext();
    void GroupsClicked();

    QLabel *mTitleBox = nullptr;
    QPushButton *mNextCmd = nullptr;
    QLabel *mGLabel = nullptr;
    QLabel *mPLabel = nullptr;
    RFGroups *mGroups = nullptr;
    RFProcess *mProcesses = nullptr;
    QLabel *mBLabel = nullptr;
    int32_t mMin = 1;
    int32_t mMax = 1;
    int32_t mValue = 1;
    bool mScrollEnabled = false;
    bool mBusy = false;
    bool mUnloaded = false;
};
