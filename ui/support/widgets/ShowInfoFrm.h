// The "Log" window: a block of text in a scrolling box with a Close button under
// it, shown modally over an owner by ShowInfo. Close hides it and keeps the text.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class ShowInfoFrm : public QDialog {
    Q_OBJECT
public:
    explicit ShowInfoFrm(QWidget *parent = nullptr);

    // Puts the text in the box and shows the window modally over the owner;
    // returns when the window is hidden or closed.
    void ShowInfo(const QString &text, QWidget *owner);
    Q_INVOKABLE void DisableUI();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange();

    QLabel *topLabel_ = nullptr;
    QPlainTextEdit *info_ = nullptr;
    QWidget *bottomPane_ = nullptr;
    QWidget *bPane_ = nullptr;
    QPushButton *continueCmd_ = nullptr;
};
