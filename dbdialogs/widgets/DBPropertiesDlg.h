// The modal "Database Properties" dialog: a tab strip over six page frames, the
// pages bound to one database control, and OK, Apply, Cancel, Close and
// Reset... around the save, which writes every page in one transaction and
// then reopens the database so the rest of the program reads the new settings.
#pragma once

#include "dbdialogs/widgets/DBPropertiesPage.h"

#include <QDialog>

#include <memory>
#include <vector>

class QPushButton;
class QTabBar;
class QTimer;

class DBPropertiesDlg : public QDialog, public DBPropertiesHost {
    Q_OBJECT

public:
    explicit DBPropertiesDlg(QWidget *owner = nullptr);
    ~DBPropertiesDlg() override;

    void SetDB(DBCC *control);
    // A position the strip lacks after binding shows the first page.
    void setCurrentTab(int32_t position);
    // Not empty: the components page shows that nutrient group.
    void setCurrentNutrientGroup(const QString &group);
    QString CurrentNutrientGroup() const { return nutrientGroup_; }
    bool Cancelled() const { return cancelled_; }
    bool ResetApplied() const { return resetApplied_; }
    void Apply();
    void UpdateSilentMode() { ResetFromTemplate(); }

    // DBPropertiesHost
    void SetModified(bool modified) override;
    bool HasTab(PropertiesTab tab) const override;
    void SelectTab(PropertiesTab tab) override;
    bool IsReadOnly() const override;

    QTabBar *Tabs() const { return tabs_; }
    DBPropertiesPage *Page(PropertiesTab tab) const;
    DBCC *Control() const { return control_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void AddPage(std::unique_ptr<DBPropertiesPage> page);
    void LoadSettingsFrom(DBClass &source, bool fromTemplate);
    bool ValidateSettings();
    bool SaveProperties();
    void LockReadOnly();
    void TabClicked();
    void OK();
    void Cancel();
    void CloseVariant();
    void ResetFromTemplate();

    DBCC *control_ = nullptr;
    bool cancelled_ = false;
    bool resetApplied_ = false;
    bool menuvo_ = false;
    QString nutrientGroup_;
    // The stored "Show Components" position, read at binding; the page always
    // opens on "all nutrients" and the position is written back at unload.
    int32_t storedComponentsChoice_ = 1;
    QTabBar *tabs_ = nullptr;
    std::vector<QWidget *> frames_;
    std::vector<std::unique_ptr<DBPropertiesPage>> pages_;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *apply_ = nullptr;
    QPushButton *close_ = nullptr;
    QPushButton *copyFrom_ = nullptr;
    QTimer *infoTimer_ = nullptr;
    QTimer *testTimer_ = nullptr;
};
