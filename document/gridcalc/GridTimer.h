// The grid's timers (the recalculation wait, the selected-nutrient set-up) as a
// seam: on a QTimer in the program, on a clock the test moves by hand in tests.
// A timer repeats while it runs; each handler stops it first.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class GridTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts the wait again from the beginning, with the interval given.
    virtual void Start(int milliseconds) = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
    virtual int Interval() const = 0;
    virtual void SetInterval(int milliseconds) = 0;

signals:
    void Timeout();
};

class QtGridTimer : public GridTimer {
    Q_OBJECT
public:
    explicit QtGridTimer(QObject *parent = nullptr);
    void Start(int milliseconds) override;
    void Stop() override { mTimer.stop(); }
    bool IsRunning() const override { return mTimer.isActive(); }
    int Interval() const override { return mTimer.interval(); }
    void SetInterval(int milliseconds) override { mTimer.setInterval(milliseconds); }

private:
    QTimer mTimer;
};

// Time moves only when the test says so; every interval that passes while the
// timer runs gives one tick, and a timer started with no wait ticks at the
// next move, however small.
class ManualGridTimer : public GridTimer {
    Q_OBJECT
public:
    using GridTimer::GridTimer;
    void Start(int milliseconds) override;
    void Stop() override { mRunning = false; }
    bool IsRunning() const override { return mRunning; }
    int Interval() const override { return mInterval; }
    void SetInterval(int milliseconds) override { mInterval = milliseconds; }
    void Advance(int milliseconds);
    int Ticks() const { return mTicks; }

private:
    bool mRunning = false;
    int mInterval = 0;
    int mElapsed = 0;
    int mTicks = 0;
};

using GridTimerFactory = std::function<std::unique_ptr<GridTimer>()>;
