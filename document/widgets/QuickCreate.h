// The "Create New" dialog: the user names a document made from a fixed template
// and chooses its folder; on OK the document is made from the template, named,
// filed and saved. The food search list opens it for its "New ..." rows.
#pragma once

#include "foods/widgets/NewDocumentDialog.h"

#include <QDialog>
#include <cstdint>

class cxObjectsComboBox;
class DBCC;
class QLineEdit;
class QPushButton;

class QuickCreate : public QDialog {
    Q_OBJECT

public:
    explicit QuickCreate(QWidget *parent = nullptr);

    // The new document's id, or -1 when the user cancelled or the document could
    // not be made (the document has said why).
    int32_t NewDoc(DBCC &database, int32_t templateId, const QString &proposedName);

    QLineEdit *NameBox() const { return nameBox_; }
    cxObjectsComboBox *FolderBox() const { return folderBox_; }
    QPushButton *OKCmd() const { return okCmd_; }
    QPushButton *CancelCmd() const { return cancelCmd_; }
    // The chosen folder's id; -1 with none.
    int32_t FolderID() const;
    // Switches the dialog and every control on it off, each control's own
    // DisableUI first where it has one.
    Q_INVOKABLE void DisableUI();

private:
    void UpdateOKButton();
    void OKCmd_Click();

    QLineEdit *nameBox_;
    cxObjectsComboBox *folderBox_;
    QPushButton *okCmd_;
    QPushButton *cancelCmd_;
    DBCC *database_ = nullptr;
};

// What start-up installs for the food search list: a fresh dialog for every call.
class QuickCreateDialogs : public NewDocumentDialogs {
public:
    int32_t NewDoc(DBCC &database, int32_t templateId, const QString &proposedName) override;
};

// Installs the "Create New" dialog for the food search list.
void InstallQuickCreate();
