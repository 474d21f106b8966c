// The steps of a multi-step operation as a list of up to eight task names: a
// check mark in front of each finished task and an arrow in front of the one
// under way. A host sets TaskLabels, calls start when the work begins and
// NextTask whenever a task completes.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;

class ProgressPane : public QWidget {
    Q_OBJECT

public:
    explicit ProgressPane(QWidget *parent = nullptr);

    // Names separated by "|"; rows beyond the new list keep what they showed.
    // An ampersand in a name is written "&&". Names past the eighth are dropped.
    void SetTaskLabels(const QString &labels);
    // Clears the check marks and points at the first task.
    Q_INVOKABLE void start();
    // Marks the current task done and points at the next one, if any.
    Q_INVOKABLE void NextTask();
    Q_INVOKABLE void DisableUI();

    QLabel *ProgressLabel(int row) const;
    QLabel *Progress(int row) const;
    QLabel *Arrow() const { return mArrow; }

private:
    void AmbientFontChanged();

    std::array<QLabel *, 8> mProgressLabel{};
    std::array<QLabel *, 8> mProgress{};
    QLabel *mArrow;
    int16_t mCurrentTask = 0;
};
