// Rejects every modal window that comes up and keeps its name, for start-up
// tests whose failures bring up the start window or a dialog: the test goes on
// (and can say what came up) rather than wait on a window nobody answers.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>

namespace MainWinTest {

class RejectModalWindows {
public:
    RejectModalWindows()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                shown << dialog->objectName();
                dialog->reject();
            }
        });
        timer_.start(20);
    }
    QStringList shown;

private:
    QTimer timer_;
};

} // namespace MainWinTest
