// The Options dialog behind Tools > Options: the three calculation options of
// the open database (shown from and written back to the program-wide flags the
// calculation reads), the start prompt, the default database folder, and Clear
// History for the recent-database list. Two tabs, one frame of controls each.
// With no database open the calculation options are shown but cannot change,
// and OK stores nothing for a database.
#pragma once

#include <QDialog>
#include <QList>

class DBCC;
class FolderCtl;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class TabStrip2;

class Options : public QDialog {
    Q_OBJECT

public:
    // Named "Options"; it reaches the open database through the main window's control.
    explicit Options(DBCC *db, QWidget *owner = nullptr);

    void DisableUI();

    // The handlers, run as the controls run them.
    void OKCmd_Click();
    void CancelCmd_Click();
    void ResetRecentlyUsedFilesCmd_Click();
    void EmptyCacheCmd_Click();
    // Lays each frame over the tab strip's client area and shows the selected tab's.
    void ArrangeTabFrames();

    TabStrip2 *Tabs() const { return tabs_; }
    // The frames in their order: "General", then "Performance".
    QList<QFrame *> TabFrames() const { return frames_; }
    QCheckBox *CheckIsFlagNaBrands() const { return checkIsFlagNaBrands_; }
    QLabel *SodiumLbl() const { return sodiumLbl_; }
    QPushButton *ResetRecentlyUsedFilesCmd() const { return resetRecentCmd_; }
    QCheckBox *PromtForDBAtStart() const { return promptAtStart_; }
    FolderCtl *DefaultDBFolder() const { return defaultDBFolder_; }
    QCheckBox *CheckGenAnalyserData() const { return checkGenAnalyserData_; }
    QCheckBox *CheckGenISData() const { return checkGenISData_; }
    QPushButton *EmptyCacheCmd() const { return emptyCacheCmd_; }
    QCheckBox *IsDebugMode() const { return isDebugMode_; }
    QPushButton *OKCmd() const { return ok_; }
    QPushButton *CancelCmd() const { return cancel_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void load();
    bool hasOpenDatabase() const;
    int32_t edition() const;

    DBCC *db_;
    TabStrip2 *tabs_;
    QList<QFrame *> frames_;
    QCheckBox *checkIsFlagNaBrands_;
    QLabel *sodiumLbl_;
    QPushButton *resetRecentCmd_;
    QCheckBox *promptAtStart_;
    FolderCtl *defaultDBFolder_;
    QCheckBox *checkGenAnalyserData_;
    QCheckBox *checkGenISData_;
    QPushButton *emptyCacheCmd_;
    QCheckBox *isDebugMode_;
    QPushButton *ok_;
    QPushButton *cancel_;
};
