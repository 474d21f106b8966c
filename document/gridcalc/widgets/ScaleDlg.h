// The "Scale" dialog: the number of serves a recipe is to be adjusted to make.
#pragma once

#include <QDialog>

class MeasuresListBox;
class QLineEdit;
class QPushButton;

class ScaleDlg : public QDialog {
    Q_OBJECT
public:
    explicit ScaleDlg(QWidget *parent = nullptr);

    // The typed number; -32 after Cancel or for an empty box.
    float NumServes() const;
    Q_INVOKABLE void DisableUI();

protected:
    // Escape and the close box press Cancel.
    void reject() override;

private:
    QLineEdit *mServes = nullptr;
    QPushButton *mCancel = nullptr;
    MeasuresListBox *mMeasures = nullptr;
};
