// The desktop's handler for local files as a test plays it: an xdg-open of the
// test's own, alone on the PATH, that notes each file it is handed and ends
// with the status it was given, or no xdg-open at all. While one is in scope
// the program hands files over as it does for a user (the desktop of the test
// main, which opens nothing, gives way), so what it makes of the handler's
// answer is what a user meets.
#pragma once

#include "common/ShellServices.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace TestSupport {

class DesktopHandler {
public:
    // exitStatus: what the handler ends with; none: no handler on the PATH.
    // held: the handler ends only once Release() is called (after ten seconds
    // at the latest, with the status 99).
    explicit DesktopHandler(std::optional<int> exitStatus, bool held = false);
    ~DesktopHandler();
    DesktopHandler(const DesktopHandler &) = delete;
    DesktopHandler &operator=(const DesktopHandler &) = delete;

    // The files it was handed, oldest first.
    QStringList Handed() const;
    void Release();
    // Processes events until every hand-over has ended; false when one is still
    // running after timeoutMs.
    static bool WaitForHandOvers(int timeoutMs = 10000);
    // "exits 3", "exits 0", "none": for the messages of a table of cases.
    QString Name() const { return name_; }

private:
    QTemporaryDir folder_;
    QString name_;
    QByteArray previousPath_;
    bool hadPath_ = false;
    Win32API::DesktopLauncher previousLauncher_;
};

} // namespace TestSupport
