// The prompt for a new folder's name. It creates nothing: the caller puts a
// proposed name into FolderName, runs the dialog and reads the name back; an
// empty name means the user cancelled (Cancel, Esc or the window's close box).
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class NewFolderDlg : public QDialog {
    Q_OBJECT

public:
    explicit NewFolderDlg(QWidget *parent = nullptr);

    QLabel *Label1() const { return label_; }
    QLineEdit *FolderName() const { return folderName_; }
    QPushButton *CommandOK() const { return ok_; }
    QPushButton *CommandCancel() const { return cancel_; }

    Q_INVOKABLE void DisableUI();

public slots:
    // Cancel and Esc: the name is emptied, then the dialog hides.
    void reject() override;

protected:
    // A close request from the window (close box, system menu, Alt+F4) answers
    // as Cancel and leaves the dialog alive for the caller to read and delete.
    void closeEvent(QCloseEvent *event) override;

private:
    void nameChanged(const QString &text);

    QLabel *label_ = nullptr;
    QLineEdit *folderName_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
};
