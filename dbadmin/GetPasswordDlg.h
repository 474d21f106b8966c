// The "Database Password" prompt: one masked entry, OK while it holds more than
// blanks, Cancel. It keeps no password: GetPassword returns the entry trimmed
// ("" after Cancel), and the entry stays only until the prompt is closed.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class GetPasswordDlg : public QDialog {
    Q_OBJECT

public:
    explicit GetPasswordDlg(QWidget *parent = nullptr);
    // Shows the prompt modally; the entry trimmed, "" after Cancel or Escape.
    QString GetPassword();
    Q_INVOKABLE void DisableUI();

    QLineEdit *NewPassword() const { return entry_; }
    QPushButton *OKCmd() const { return ok_; }
    QPushButton *CancelCmd() const { return cancel_; }

public slots:
    void reject() override;

private:
    void OKCmd_Click();

    QLineEdit *entry_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
};
