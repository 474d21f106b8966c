// The small "Person Details" dialog: one person details pane on its own with OK
// and Cancel, both of which only hide it. Whoever opens it binds the pane before
// showing it and reads the pane afterwards; the dialog records no button.
#pragma once

#include <QDialog>

class PersonInfo;
class QPushButton;

class PersonDetailForm : public QDialog {
    Q_OBJECT

public:
    // Hosts the pane given (taking it over), else a person details pane of its own.
    explicit PersonDetailForm(QWidget *owner = nullptr, PersonInfo *pane = nullptr);
    ~PersonDetailForm() override;

    Q_INVOKABLE void DisableUI();

    PersonInfo *PersonInfo1() const { return personInfo1_; }
    QPushButton *OKCmd() const { return okCmd_; }
    QPushButton *CancelCmd() const { return cancelCmd_; }

public slots:
    // Escape and the close box hide the dialog as Cancel does.
    void reject() override;

private:
    void Form_Load();

    PersonInfo *personInfo1_ = nullptr;
    QPushButton *okCmd_ = nullptr;
    QPushButton *cancelCmd_ = nullptr;
};
