// Answers the modal windows a command opens, one step for each in turn, as a
// user answers them: a step sees the modal window on top and says whether it
// took it. What a step does that may open another modal window (a key, a
// click) it leaves to Later, so the script keeps watching inside that window.
#pragma once

#include <QApplication>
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
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && !steps_.empty() && modal->isVisible() && steps_.front()(modal))
                steps_.pop_front();
        });
        watch_.start();
    }
    // The steps not taken yet.
    size_t Left() const { return steps_.size(); }

    // Runs the action once the step that asks for it has returned.
    static void Later(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

private:
    std::deque<Step> steps_;
    QTimer watch_;
};

} // namespace CommonTest
