// The main window. It hosts the database control "DB" and the navigation pane
// "DBView"; Init opens the database stored in General\DatabasePath. The editor,
// the report control and the start-up document arrive with their own work.
#pragma once

#include "startwindows/StressTestTarget.h"

#include <QMainWindow>
#include <QString>

class DBCC;
class DBView;
class QLabel;

class MainWin : public QMainWindow, public StressTestTarget {
    Q_OBJECT

public:
    // Named "MainWin"; loading leaves it hidden and deletes it when it closes.
    explicit MainWin(QWidget *parent = nullptr);
    ~MainWin() override;

    // Opens the stored database path through the database control. A path that is
    // neither a file, a server path nor a web address is reported ("The Cibolux
    // database could not be found.") and gives false. When the open fails and
    // mayShowStartWindow is true, the start window is shown again and its choice
    // opened. On success CurrentNutrients is the session's collection.
    void Init(bool &success, bool mayShowStartWindow);

    DBCC *DB() const { return db_; }
    DBView *View() const { return view_; }
    // The status bar text ("" clears it); developer mode appends the counts of
    // open databases and recordsets.
    void SetStatusMsg(const QString &text);
    QString StatusMsg() const;
    // Imports a transfer file into the open document.
    void ImportCASTTransferData(const QString &path);
    void StartStressTest();

    // StressTestTarget
    QWidget *TargetWindow() override { return this; }
    bool IsTargetVisible() const override { return isVisible(); }
    void FocusTarget() override;
    void TestAction(const QString &actionName, const QString &text) override;
    void GotoNextItem() override;
    void GotoRandomItem() override;
    void GotoFirstItem() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    // The title bar and the central pane follow the open database.
    void showOpenDatabase();

    DBCC *db_ = nullptr;
    DBView *view_ = nullptr;
    QLabel *databaseLabel_ = nullptr;
    QLabel *statusLabel_ = nullptr;
};
