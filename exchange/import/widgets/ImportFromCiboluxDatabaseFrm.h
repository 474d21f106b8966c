// The dialog behind Tools > Import > From Cibolux Database: it checks that the
// other program database can be imported from, lists its ordinary folders with
// a tick each and, for the highlighted one, the documents it holds, and hands
// the ticked folders to the import window, which copies them whole.
#pragma once

#include <QDialog>
#include <QVector>
#include <cstdint>
#include <memory>

class DBClass;
class MyDatabase;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

class ImportFromCiboluxDatabaseFrm : public QDialog {
    Q_OBJECT
public:
    ImportFromCiboluxDatabaseFrm();
    ~ImportFromCiboluxDatabaseFrm() override;

    // Checks and opens the database at path, lists its folders and shows the
    // dialog modally over the owner; returns once it is hidden. A database
    // that cannot be imported from is refused with a message and no dialog.
    void Import(QWidget *owner, DBClass &session, const QString &path);

    // The ticked folders' ids, in list order.
    QVector<int32_t> CheckedFolders() const;

    Q_INVOKABLE void DisableUI();

    QLabel *Label19() const { return label19_; }
    QListWidget *ImportFromFolders() const { return importFromFolders_; }
    QLabel *DocumentsLabel() const { return documentsLabel_; }
    QListWidget *FromDocuments() const { return fromDocuments_; }
    QCheckBox *AllFolderCB() const { return allFolderCB_; }
    QPushButton *ImportCmd() const { return importCmd_; }
    QPushButton *CancelCmd() const { return cancelCmd_; }

protected:
    void reject() override;

private:
    void ImportFromFolders_Click();
    void ShowFolderDocuments();
    void AllFolderCB_Click();
    void ImportCmd_Click();
    void CancelCmd_Click();
    void fillFolders();

    QWidget *owner_ = nullptr;
    DBClass *session_ = nullptr;
    std::shared_ptr<MyDatabase> source_;
    QLabel *label19_;
    QListWidget *importFromFolders_;
    QLabel *documentsLabel_;
    QListWidget *fromDocuments_;
    QCheckBox *allFolderCB_;
    QPushButton *importCmd_;
    QPushButton *cancelCmd_;
    bool filling_ = false;
};
