// The update settings window: the choice of a check at every start and a
// "Check Now" button that opens the update-check window. The program offers no
// command that opens it; a host that wants it makes one.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

class CheckForUpdatesFrm : public QDialog {
    Q_OBJECT

public:
    explicit CheckForUpdatesFrm(QWidget *parent = nullptr);

    Q_INVOKABLE void DisableUI();

private:
    void autoCheckToggleClicked();
    void checkNowCmdClicked();

    QCheckBox *autoCheckToggle_;
    QPushButton *checkNowCmd_;
    QPushButton *closeCmd_;
};
