// The dialog in which the user ticks the documents changed on this client that
// a web database is to commit. It has no close box: it is left through OK,
// which records the ticks in DocumentsEx, or Cancel, which touches nothing.
#pragma once

#include <QDialog>

class DBClass;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class SaveToWebDlg : public QDialog {
    Q_OBJECT
public:
    SaveToWebDlg();
    ~SaveToWebDlg() override;

    // Fills the list from db; call before showing the dialog.
    void Init(DBClass &db);

    // True after Cancel, false after OK. Until either, nothing is chosen, and
    // that counts as cancelled.
    bool Cancelled = true;

    Q_INVOKABLE void DisableUI();

    QLabel *Label1() const { return label1_; }
    QListWidget *SaveList() const { return saveList_; }
    QLabel *Label2() const { return label2_; }
    QPlainTextEdit *Text1() const { return text1_; }
    QPushButton *OKCmd() const { return okCmd_; }
    QPushButton *CancelCmd() const { return cancelCmd_; }

protected:
    // Escape and a close asked of the window manager are Cancel.
    void reject() override;

private:
    void OKCmd_Click();
    void CancelCmd_Click();
    void MarkForCommit();

    DBClass *db_ = nullptr;
    QLabel *label1_;
    QListWidget *saveList_;
    QLabel *label2_;
    QPlainTextEdit *text1_;
    QPushButton *okCmd_;
    QPushButton *cancelCmd_;
};
