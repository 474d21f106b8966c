// The "Contact Us" window: the contact panel, the support organisation's logo
// and a Close button that answers both Enter and Esc. Its caller shows it
// modally over its own window and releases it afterwards; every showing starts
// again from the regional country.
#pragma once

#include <QDialog>

class ContactDetails;
class QLabel;
class QPushButton;

class ContactUs : public QDialog {
    Q_OBJECT

public:
    explicit ContactUs(QWidget *parent = nullptr);

    Q_INVOKABLE void DisableUI();
    ContactDetails *Details() const { return details_; }
    QPushButton *CloseButton() const { return closeCmd_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    ContactDetails *details_;
    QLabel *logo_;
    QPushButton *closeCmd_;
};
