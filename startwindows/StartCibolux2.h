// The start window: create a new database, open an existing one or reopen a
// recent one, and the choice to skip the window at later starts. The chosen
// database is stored in General\DatabasePath; IsCancelled is true unless one was
// chosen.
#pragma once

#include <QDialog>

class CommandLinkList;
class QCheckBox;
class QLabel;
class QPushButton;
class RecentDatabasesCommandList;

class StartCibolux2 : public QDialog {
    Q_OBJECT

public:
    // Named "StartCibolux2".
    explicit StartCibolux2(QWidget *parent = nullptr);

    bool IsCancelled() const { return cancelled_; }
    bool Is24HourRecall() const { return is24HourRecall_; }
    void DisableUI();

    CommandLinkList *OpenorCreateCmdList() const { return openOrCreate_; }
    RecentDatabasesCommandList *RecentDatabases() const { return recent_; }
    QLabel *NoRecentDatabasesMsg() const { return noRecent_; }
    QCheckBox *DoNotShowCB() const { return doNotShow_; }
    QPushButton *CancelCmd() const { return cancel_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openOrCreateClicked(int index);
    void chooseDatabase(bool isNew, const QString &assertTag);
    void recentDatabaseClicked(int index);
    void doNotShowClicked();
    void cancelClicked();
    void showRecentListOrMessage();
    void hideButtons();

    bool cancelled_ = true;
    bool is24HourRecall_ = false;
    QWidget *pane_ = nullptr;
    CommandLinkList *openOrCreate_ = nullptr;
    RecentDatabasesCommandList *recent_ = nullptr;
    QLabel *noRecent_ = nullptr;
    QCheckBox *doNotShow_ = nullptr;
    QPushButton *cancel_ = nullptr;
};
