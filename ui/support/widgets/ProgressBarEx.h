// The program's progress bar: a bar with a status line under it that tells the
// percentage done, the running action and the time left, and that can advance
// itself once a second. Hosts set Max when work begins, then value or Increment
// once per item; the bar and the line are written only when it shows.
#pragma once

#include "ui/support/ProgressTexts.h"

#include <QWidget>
#include <cstdint>

class QLabel;
class QProgressBar;
class QTimer;

class ProgressBarEx : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Max READ Max WRITE SetMax)
    Q_PROPERTY(int value READ value WRITE SetValue)
    Q_PROPERTY(QString ActionName READ ActionName WRITE SetActionName)
    Q_PROPERTY(bool AutoIncrement READ AutoIncrement WRITE SetAutoIncrement)
    Q_PROPERTY(bool ShowStatusMessage READ ShowStatusMessage WRITE SetShowStatusMessage)

public:
    explicit ProgressBarEx(QWidget *parent = nullptr);

    // Starts over: position 0, an empty status line, the clock from now. A
    // maximum of 0 counts as 1; a negative one raises 380 and changes nothing.
    int32_t Max() const;
    void SetMax(int32_t maximum);
    // Values above Max are kept as Max; a negative one raises 380 and changes nothing.
    int32_t value() const;
    void SetValue(int32_t position);
    void Increment();
    // Measures the time left from now, leaving the bar where it is.
    Q_INVOKABLE void start();
    // Shown after the percentage from the next value on.
    QString ActionName() const;
    void SetActionName(const QString &name);
    // Increment once a second.
    bool AutoIncrement() const;
    void SetAutoIncrement(bool on);
    // Shows or hides the status line at once; the bar takes the room at the next resize.
    bool ShowStatusMessage() const;
    void SetShowStatusMessage(bool show);
    Q_INVOKABLE void DisableUI();

    // Tests: the seconds the estimate is measured with; null goes back to the
    // monotonic clock.
    void SetClock(ProgressTexts::Clock clock);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ReadProperties();
    void AmbientFontChanged();
    void LayOut();
    void WriteStatus(const QString &caption);
    double Now() const;

    QProgressBar *mBar;
    QLabel *mStatus;
    QTimer *mAutoTimer;
    int32_t mValue = 0;
    QString mActionName;
    bool mShowStatusMessage = false;
    ProgressTexts::StatusLine mStatusLine;
    ProgressTexts::Clock mClock;
};
