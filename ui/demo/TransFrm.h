// A small window that shows the word "TRANS" in large bold letters, prepared
// on load like every dialog of the program. Nothing in the program opens it.
#pragma once

#include <QDialog>

class QLabel;

class TransFrm : public QDialog {
    Q_OBJECT

public:
    explicit TransFrm(QWidget *parent = nullptr);

    Q_INVOKABLE void DisableUI();

private:
    QLabel *label1_;
};
