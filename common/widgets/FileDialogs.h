// The program's one file dialog over QFileDialog: every Open and Save dialog
// shows through it, so that a caller asking for the replace question gets it
// the same way everywhere, and callers that decide about existing files
// themselves are asked nothing.
#pragma once

#include <QString>

class QWidget;

namespace GlobalX {

struct FileDialogRequest {
    QString title;
    QString folder;       // where the dialog opens; empty: Qt's own choice
    QString filter;       // Qt's "Description (*.x);;..." form (GlobalX::QtFileDialogFilter)
    int filterIndex = 0;  // the filter entry chosen first, from 0
    QString proposedName; // the name (or path) the dialog offers
    bool save = false;
    bool fileMustExist = true; // for opening: only an existing file is taken
    QString defaultSuffix;     // added to a name typed without an extension; no dot
    // For saving: an existing file is taken only after Yes to the replace
    // question; No goes back to the dialog.
    bool overwritePrompt = false;
};

struct FileDialogAnswer {
    QString path;       // the chosen file, "" when the user cancelled
    QString nameFilter; // the filter chosen when the dialog closed
};

FileDialogAnswer RunFileDialog(const FileDialogRequest &request, QWidget *owner);

// The question asked before an existing file is replaced.
QString ReplaceFileQuestion(const QString &path);

} // namespace GlobalX
