// The first-use dialog that asks how a new user keeps the data: on the product's
// web server, on another server, or as earlier versions did. Nothing shows it yet.
// A link hides it; its close box ends the program.
#pragma once

#include <QDialog>

class CommandLinkList;
class QPushButton;
class Web;

class FirstUseSelectOnlineModeDlg : public QDialog {
    Q_OBJECT

public:
    explicit FirstUseSelectOnlineModeDlg(QWidget *parent = nullptr);
    void DisableUI();

    CommandLinkList *Links() const { return links_; }
    Web *WebPane() const { return web_; }
    QPushButton *CancelCmd() const { return cancel_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void linkClicked(int index);

    CommandLinkList *links_ = nullptr;
    Web *web_ = nullptr;
    QPushButton *cancel_ = nullptr;
};
