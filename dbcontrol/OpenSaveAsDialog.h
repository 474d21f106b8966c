// The document Open and Save As form as the database control drives it: the
// control binds the form's folder tree "Folders" and document list "DocList"
// to itself, proposes a name and folder, shows the form modally and reads the
// choice. The UI support library installs the maker at start-up; the least
// default makes no form, which counts as cancelled and changes nothing.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class DBCC;
class QWidget;

class OpenSaveAsDialog {
public:
    virtual ~OpenSaveAsDialog() = default;
    // The form, whose children "Folders" and "DocList" take SetDataSource(DBCC*).
    virtual QWidget *Form() = 0;
    virtual QString DocName() const = 0;
    virtual void setDocName(const QString &name) = 0;
    virtual int32_t FolderID() const = 0;
    virtual void setFolderID(int32_t id) = 0;
    // The document chosen in the Open dialog.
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
    // A new form; null when there is none.
    virtual std::unique_ptr<OpenSaveAsDialog> NewOpenSaveAsDialog() { return nullptr; }
};

// The maker once installed, else the least default.
OpenSaveAsDialogs &InstalledOpenSaveAsDialogs();
// Null goes back to the least default.
void SetOpenSaveAsDialogs(std::shared_ptr<OpenSaveAsDialogs> dialogs);
