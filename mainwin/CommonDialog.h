// The main window's file dialog: a command sets the title, the filter, the
// flags, the start folder and the file name, shows it for opening or saving and
// reads the chosen file back. An empty FileName after a show means the user
// cancelled. Tests replace what shows the dialog with a script of their own.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

class CommonDialog {
public:
    // Flags set before a show (the values the commands use).
    enum : int32_t {
        ReadOnlyChecked = 0x1, // comes back set when the read-only box was ticked
        HideReadOnly = 0x4,
        // a save asks before it replaces an existing file; No goes back to the dialog
        OverwritePrompt = 0x2,
        PathMustExist = 0x800,
        FileMustExist = 0x1000,
        Explorer = 0x80000,
    };

    QString DialogTitle;
    // "Description|pattern|..." as GlobalX::FileDialogFilter makes it.
    QString Filter;
    // The filter entry the dialog starts with, from 1.
    int FilterIndex = 1;
    int32_t Flags = 0;
    // The folder the dialog starts in. Left empty, the dialog starts where the
    // user last chose a file in a dialog of the same title, else in the user's
    // documents folder, never in the program's working folder.
    QString InitDir;
    // In: the proposed name; out: the chosen path, "" when cancelled.
    QString FileName;
    // For a save: the extension (no dot) as the command spells its own files
    // ("CXB"); a name typed without one takes the chosen filter's in this
    // spelling where it is the same extension.
    QString DefaultExt;

    // The dialogs; FileName holds the answer afterwards.
    void ShowOpen(QWidget *owner);
    void ShowSave(QWidget *owner);

    // What shows a dialog: (the dialog's settings, save or open, owner) -> the
    // chosen path or "" when cancelled; it may set ReadOnlyChecked in Flags.
    using Runner = std::function<QString(CommonDialog &dialog, bool save, QWidget *owner)>;
    // Installs a runner (empty restores the real dialogs) and returns the previous one.
    static Runner SetRunner(Runner runner);

    // The per-user settings section that remembers, by dialog title, the folder
    // of the file last chosen.
    static const char *const LastFolderSection;

private:
    void show(bool save, QWidget *owner);
};
