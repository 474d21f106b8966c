// The document Open and Save As form as the database control drives it: the
// control binds the form's folder tree "Folders" and document list "DocList"
// to itself, proposes a name and folder, shows the form modally and reads the
// choice. The default maker makes the UI support library's dialog; tests
// install makers of their own (one that makes no form counts as cancelled).
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class DBCC;
class QWidget;

class OpenSaveAsForm {
public:
    virtual ~OpenSaveAsForm() = default;
    // The form, whose children "Folders" and "DocList" take SetDataSource(DatabaseControl*).
    virtual QWidget *Form() = 0;
    virtual QString DocName() const = 0;
    virtual void setDocName(const QString &name) = 0;
    virtual int32_t FolderID() const = 0;
    virtual void setFolderID(int32_t id) = 0;
    // The document chosen in the Open dialog; -1 when none.
    virtual int32_t docid() const = 0;
    // True when the form was closed without a choice.
    virtual bool Cancelled() const = 0;
    // Each shows the form modally over the control's folders and documents.
    virtual void ShowSaveAsDialog(DBCC &control, QWidget *owner) = 0;
    virtual void ShowOpenDialog(DBCC &control, QWidget *owner) = 0;
};

class OpenSaveAsDialogs {
public:
    virtual ~OpenSaveAsDialogs() = default;
    // A new form; null when there is none. The default makes the program's dialog.
    virtual std::unique_ptr<OpenSaveAsForm> NewOpenSaveAsDialog();
};

// The maker once installed, else the default.
OpenSaveAsDialogs &InstalledOpenSaveAsDialogs();
// Null goes back to the default.
void SetOpenSaveAsDialogs(std::shared_ptr<OpenSaveAsDialogs> dialogs);
