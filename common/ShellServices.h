// Opening addresses and files and starting outside programs, the locations of
// installed programs, and GUID texts. Nothing here goes through a shell: an
// address opens only when it is http, https or mailto; a local file opens with
// the desktop's handler, whose answer is heard when it ends; a program starts
// with an argument vector.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace Win32API {

// What actually reaches the desktop. Tests install their own to record the calls;
// an openUrl of theirs answers for local files too, at once.
struct DesktopLauncher {
    std::function<bool(const QUrl &)> openUrl;          // addresses and local files
    std::function<bool(const QString &, const QStringList &, const QString &)> startProgram; // program, arguments, folder
};
// Installs a launcher (empty members keep the real behaviour) and returns the previous one.
DesktopLauncher SetDesktopLauncher(DesktopLauncher launcher);

// The shell's rule for its result codes: 32 and more mean success.
bool ShellResultIsSuccess(long result);
// Performs the verb ("open" or "") on an http, https or mailto address or an
// existing local file, which opens with its handler and is never run. Anything
// else is refused. Returns true on success.
bool ShellExecuteFile(void *ownerWindow, const QString &verb, const QString &file, const QString &parameters,
                      const QString &workingFolder, int showCommand);
// Expands the macros (keeping the scheme) and opens the address; an address that
// is not http, https or mailto, or that cannot be opened, shows
// "Unable to open <address>." and gives false.
bool OpenUrl(const QString &address);
// A local file (a report, an export), handed to the desktop's handler without
// waiting for it; false when the file is missing or no handler could be
// started. A handler that ends with a status other than 0 (nothing is set to
// open the file's kind) runs whenNotOpened then, however late that is. The
// commands hand files on through OpenForUser and its kin, which say every way
// the hand-over fails.
bool OpenLocalFile(const QString &path, std::function<void()> whenNotOpened = {});
// The hand-overs whose handler has not ended yet.
int DesktopHandOversRunning();
// A file for the user, with its handler; true when it was handed on. Where
// nothing is set to open its kind, at once or when the handler answers so, a
// box says so (NoHandlerMessage), naming the file, which stays where it is; a
// file that is not there is named with its folder (MissingFileMessage).
bool OpenForUser(const QString &path, bool justWritten = true);
// The same hand-over with the caller's own word for every way it fails: the
// file missing, no handler, or a handler that ends saying nothing took it.
// sayNotOpened runs once, at once or when the handler ends, and its box
// stands over the window that handed the file on.
bool OpenForUserSaying(const QString &path, const std::function<void()> &sayNotOpened);
// A report the program has just written, with the error box "Unable to open
// <path>." for every way the hand-over fails.
bool OpenReportForUser(const QString &path);
// "Saved as <path>; no program is set to open .<ext> files." for a file just
// written, "Unable to open <path>: no program is set to open .<ext> files."
// for one that was there.
QString NoHandlerMessage(const QString &path, bool justWritten = true);
// "Unable to open <name>: the file is not in <folder>."
QString MissingFileMessage(const QString &path);
// An outside program with its own arguments, never through a shell.
bool StartProgram(const QString &program, const QStringList &arguments, const QString &workingFolder = {});

// The full path of an installed program, looked up on the PATH by its name and by
// its lower-case name without ".exe"; "" when it is not installed.
QString GetAppPath(const QString &executableName);
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
QString NewGuidText();

} // namespace Win32API
