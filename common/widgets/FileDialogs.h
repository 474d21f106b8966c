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
    QString defaultSuffix;     // a save's extension where the chosen filter names none; no dot
    // For saving: an existing file is taken only after Yes to the replace
    // question; No goes back to the dialog.
    bool overwritePrompt = false;
};

struct FileDialogAnswer {
    QString path;       // the chosen file, "" when the user cancelled
    QString nameFilter; // the filter chosen when the dialog closed
};

FileDialogAnswer RunFileDialog(const FileDialogRequest &request, QWidget *owner);

// A save that asks before it replaces a file, starting at start (a folder, or
// a file whose folder opens with its name proposed) with filter in Qt's form;
// the chosen file, "" when the user cancelled.
QString AskSaveFile(QWidget *owner, const QString &title, const QString &start, const QString &filter);

// The question asked before an existing file is replaced.
QString ReplaceFileQuestion(const QString &path);

// The file a save keeps for the name typed in a box whose chosen filter is
// nameFilter ("PDF Files (*.pdf *.PDF)"): a name typed without an extension
// takes the filter's first one ("Pear label" -> "Pear label.pdf"), as the
// box's own proposal has it, spelt as fallback where that is the same
// extension ("CXB" for "*.cxb"), or else, where the filter names none (any
// file), fallback when one is given; a name with an extension of its own
// ("Pear label.PDF", "a.b.pdf", "notes.txt") is kept as typed. An extension is
// a last dot followed by up to five letters and digits, one a letter at least:
// "Mrs. Smith" and "Milk 1.5" have none.
QString WithFilterExtension(const QString &path, const QString &nameFilter, const QString &fallback = QString());

} // namespace GlobalX
