// The modal "Select Food/Recipe" picker: a search box over the food search list
// on the left, the data sources to search on the right, remembered per database
// and per calling place. Callers go through GetFoodID, which makes a fresh dialog
// for every call through the installed maker; tests install a scripted picker.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class DBCC;
class DataSourceChoice;
class DatasourceSelListBox2;
class FoodList2;
class FoodListScope;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class SelectorTicks;
class BooleanSettings;

class GetFoodDlg : public QDialog {
    Q_OBJECT

public:
    explicit GetFoodDlg(QWidget *owner = nullptr);
    ~GetFoodDlg() override;

    // Shows the picker modally and answers the chosen food key, or "" when the
    // user cancelled, closed the window or chose no row. key must not be empty;
    // excludedDocId -1 leaves nothing out.
    QString GetFoodID(DBCC *db, const QString &caption, const QString &key, const QString &filter,
                      int32_t excludedDocId);
    void DisableUI();

    QLineEdit *Filter() const { return filter_; }
    FoodList2 *FoodList() const { return foodList_; }
    QCheckBox *CheckLocalData() const { return checkLocalData_; }
    DatasourceSelListBox2 *DataSources() const { return dataSources_; }
    QPushButton *SelectCmd() const { return selectCmd_; }
    QPushButton *OKButton() const { return okButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }
    QMenu *SelectMenu() const { return selectMenu_; }
    DataSourceChoice *Choice() const { return choice_.get(); }
    // "GetFood\" and the key.
    QString SettingsSection() const;

    // Called once the dialog is up, before the user acts (tests drive it from here).
    static void SetShownHook(std::function<void(GetFoodDlg &)> hook);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void guarded(const QString &procedure, const std::function<void()> &body);
    void moveInList(int step);

    QLabel *label1_ = nullptr;
    QLineEdit *filter_ = nullptr;
    FoodList2 *foodList_ = nullptr;
    QCheckBox *checkLocalData_ = nullptr;
    QLabel *label2_ = nullptr;
    DatasourceSelListBox2 *dataSources_ = nullptr;
    QPushButton *selectCmd_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QMenu *selectMenu_ = nullptr;

    QString key_;
    DBCC *db_ = nullptr;
    bool cancelled_ = true;
    std::unique_ptr<SelectorTicks> ticks_;
    std::unique_ptr<FoodListScope> scope_;
    std::unique_ptr<BooleanSettings> settings_;
    std::unique_ptr<DataSourceChoice> choice_;
};

// What the callers call: one fresh picker for every call.
class FoodPicker {
public:
    virtual ~FoodPicker() = default;
    virtual QString GetFoodID(DBCC *db, const QString &caption, const QString &key, const QString &filter,
                              int32_t excludedDocId) = 0;
};

// The installed picker; null puts the program's dialog back.
FoodPicker &InstalledFoodPicker();
void SetFoodPicker(std::shared_ptr<FoodPicker> picker);
