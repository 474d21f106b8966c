// Answering a modal dialog from inside a test: the step runs once the dialog
// is up and waiting, as the user would act on it. The step is dropped with its
// scope, so one left unused never acts on a later test's dialog.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace GridCalcTest {

class WhenModal {
public:
    explicit WhenModal(std::function<void(QWidget *)> step) : mTimer(std::make_unique<QTimer>())
    {
        mTimer->setInterval(5);
        QObject::connect(mTimer.get(), &QTimer::timeout, [this, step = std::move(step)] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            mTimer->stop();
            step(modal);
        });
        mTimer->start();
    }

private:
    std::unique_ptr<QTimer> mTimer;
};

} // namespace GridCalcTest
