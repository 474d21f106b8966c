// The "Create new documents" dialog: asks over one database control for the
// folder (picked, or typed to be made) and the template of documents that are
// to be created. A template pick suggests the folder named after it until a
// folder is chosen. Nothing in the program opens it yet.
#pragma once

#include <QDialog>
#include <cstdint>

class cxObjectsComboBox;
class DBCC;
class QLabel;
class QListWidget;
class QPushButton;

class MissingDocsFrm : public QDialog {
    Q_OBJECT

public:
    explicit MissingDocsFrm(QWidget *parent = nullptr);

    // Binds both boxes to the database control and shows the dialog modally;
    // returns when OK or Cancel has hidden it.
    void ShowDlg(DBCC *db);
    Q_INVOKABLE void DisableUI();

    // How the dialog was last closed.
    bool Accepted() const { return accepted_; }
    bool Cancelled() const { return cancelled_; }
    // The choices once it is closed: FolderBox's and DocTemplate's ids (-1 for none).
    int32_t FolderID() const;
    int32_t TemplateID() const;

    QLabel *Label2() const { return label2_; }
    QListWidget *MissingDocsList() const { return missingDocsList_; }
    cxObjectsComboBox *FolderBox() const { return folderBox_; }
    cxObjectsComboBox *DocTemplate() const { return docTemplate_; }
    QPushButton *OKCmd() const { return okCmd_; }
    QPushButton *CancelCmd() const { return cancelCmd_; }

protected:
    // Escape and the window's close button cancel as the Cancel button does.
    void reject() override;

private:
    void OKCmd_Click();
    void CancelCmd_Click();
    void FolderBox_Change();
    void FolderBox_Click();
    void DocTemplate_Click();
    void run(const QString &procedureName, void (MissingDocsFrm::*handler)());

    QLabel *label2_;
    QListWidget *missingDocsList_;
    cxObjectsComboBox *folderBox_;
    cxObjectsComboBox *docTemplate_;
    QPushButton *okCmd_;
    QPushButton *cancelCmd_;
    QPushButton *commandYes_;
    QPushButton *commandNo_;

    DBCC *db_ = nullptr;
    bool isFolderChosen_ = false;
    bool accepted_ = false;
    bool cancelled_ = false;
};
