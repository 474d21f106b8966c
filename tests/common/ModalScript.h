// Answers the modal windows a command opens, one step for each in turn, as a
// user answers them: a step sees the modal window on top and says whether it
// took it. What a step does that may open another modal window (a key, a
// click) it leaves to Later, so the script keeps watching inside that window.
// A modal window that no step takes for half a minute fails the test and is
// closed, so that a script that went astray ends instead of waiting for ever.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

namespace CommonTest {

class ModalScript {
public:
    using Step = std::function<bool(QWidget *modal)>;

    explicit ModalScript(std::deque<Step> steps) : steps_(std::move(steps))
    {
        watch_.setInterval(20);
        sinceTaken_.start();
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) {
                sinceTaken_.restart();
                return;
            }
            if (!steps_.empty() && steps_.front()(modal)) {
                steps_.pop_front();
                sinceTaken_.restart();
                return;
            }
            if (sinceTaken_.elapsed() < kPatienceMs)
                return;
            ADD_FAILURE() << "A modal window (" << modal->metaObject()->className() << " \""
                          << modal->windowTitle().toStdString() << "\") was left open with "
                          << steps_.size() << " steps of the script not taken";
            sinceTaken_.restart();
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        });
        watch_.start();
    }
    // The steps not taken yet.
    size_t Left() const { return steps_.size(); }

    // Runs the action once the step that asks for it has returned.
    static void Later(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

private:
    static constexpr qint64 kPatienceMs = 30000;
    std::deque<Step> steps_;
    QTimer watch_;
    QElapsedTimer sinceTaken_;
};

} // namespace CommonTest
