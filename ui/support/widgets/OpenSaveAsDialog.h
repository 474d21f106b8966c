// The document Open and Save As dialog: the open database's folder tree and the
// chosen folder's documents, a name box and a switch to the templates folder.
// It asks nothing and writes nothing to the database; it remembers the folder
// it was left in ("LastFolderID") for the next Open.
#pragma once

#include "ui/support/OpenSaveAsRules.h"

#include <QDialog>
#include <QPointer>
#include <cstdint>

class DatabaseControl;
class DBClass;
class DocumentsView;
class FoldersView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class OpenSaveAsDialog : public QDialog {
    Q_OBJECT

public:
    explicit OpenSaveAsDialog(QWidget *parent = nullptr);

    // Each takes the database control (it must be given) and shows the dialog
    // modally over the owner; it returns once the dialog is hidden or closed.
    void ShowOpenDialog(DatabaseControl *control, QWidget *owner);
    void ShowSaveAsDialog(DatabaseControl *control, QWidget *owner);

    // False only after OK.
    bool Cancelled() const { return cancelled_; }
    // The document selected in the list; -1 when none.
    int32_t docid() const;
    // The folder selected in the tree; -1 when none. Writing selects it and
    // points the list at it.
    int32_t FolderID() const;
    void setFolderID(int32_t folderId);
    // The name box's text as typed.
    QString DocName() const;
    void setDocName(const QString &name);
    // Stores the control and binds the tree and the list to it, without the
    // deleted-items folder.
    void SetDB(DatabaseControl *control);
    void setEnableFolders(bool enabled);
    Q_INVOKABLE void DisableUI();

    FoldersView *Folders() const { return folders_; }
    DocumentsView *DocList() const { return docList_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    DBClass *session() const;
    int32_t templatesFolderId() const;
    OpenSaveAs::Mode mode() const { return openMode_ ? OpenSaveAs::Mode::Open : OpenSaveAs::Mode::SaveAs; }
    void applyCaptions();
    void applyOkRule();
    void showDocLabel();
    void placeControls();
    void selectFolder(int32_t folderId);
    void showOver(QWidget *owner);
    void answerForStressTest(QWidget *owner);

    void folderClicked();
    void templatesSwitch();
    void okCommand();
    void cancelCommand();
    void saveLastFolder();

    QLabel *folderCaption_ = nullptr;
    FoldersView *folders_ = nullptr;
    QLabel *docLabel_ = nullptr;
    DocumentsView *docList_ = nullptr;
    QLabel *label2_ = nullptr;
    QLineEdit *nameBox_ = nullptr;
    QPushButton *okCmd_ = nullptr;
    QPushButton *cancelCmd_ = nullptr;
    QCheckBox *asTemplate_ = nullptr;

    bool cancelled_ = true;
    bool openMode_ = false;
    DatabaseControl *control_ = nullptr;
    // Guards control_: the control may go while the dialog is still loaded.
    QPointer<QObject> controlObject_;
    int32_t folderBeforeTemplates_ = 0;
    // The folder the caller proposed through FolderID.
    int32_t proposedFolder_ = -1;
};
