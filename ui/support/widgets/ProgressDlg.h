// The shared progress dialog: a message line over a progress bar, modeless, with
// the busy pointer and no close box. Long operations without a window of their
// own show it through ProgressMod; the bar's members pass through to its bar.
#pragma once

#include <QDialog>
#include <cstdint>

class ProgressBarEx;
class QLineEdit;
class QPushButton;

class ProgressDlg : public QDialog {
    Q_OBJECT

public:
    explicit ProgressDlg(QWidget *parent = nullptr);

    QLineEdit *Label() const { return mLabel; }
    ProgressBarEx *ProgressBar() const { return mProgressBar; }
    QPushButton *CancelCmd() const { return mCancelCmd; }

    // Whether Cancel was pressed since the dialog was made or since Reset.
    bool Cancelled() const { return mCancelled; }
    void Reset();
    // Sizes the dialog for the Cancel button or without it; the button's own
    // visibility is left alone.
    void SetShowCancelButton(bool show);

    // The bar's members, passed through.
    QString ActionName() const;
    void SetActionName(const QString &name);
    bool AutoIncrement() const;
    void SetAutoIncrement(bool on);
    Q_INVOKABLE void DisableUI();
    void Increment();
    int32_t Max() const;
    void SetMax(int32_t maximum);
    bool ShowStatusMessage() const;
    void SetShowStatusMessage(bool show);
    void start();
    int32_t value() const;
    void SetValue(int32_t position);

public slots:
    // Escape presses Cancel where it is shown and is ignored where it is not.
    void reject() override;

protected:
    // The dialog has no close box: a request to close it is refused.
    void closeEvent(QCloseEvent *event) override;

private:
    void Load();

    QLineEdit *mLabel;
    ProgressBarEx *mProgressBar;
    QPushButton *mCancelCmd;
    bool mCancelled = false;
};
