// The "Food Selections" page of the database properties dialog: the data
// sources whose foods may be picked, the database's own foods, the templates
// whose documents may pick them, and the details of a clicked data source
// shown after a short pause.
#pragma once

#include "dbdialogs/widgets/DBPropertiesPage.h"

#include <QTimer>
#include <QWidget>
#include <functional>

class CountriesDropDownList;
class cxObjectsSelListBox;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FoodSelectionPage : public QWidget, public DBPropertiesPage {
    Q_OBJECT

public:
    explicit FoodSelectionPage(QWidget *parent = nullptr);

    PropertiesTab Tab() const override { return PropertiesTab::FoodSelections; }
    QWidget *Frame() override { return this; }
    void SetHost(DBPropertiesHost *host) override { host_ = host; }
    void Bind(DBCC &control) override;
    void LoadSettingsFrom(DBClass &source, bool fromTemplate) override;
    void FillProperties(PropertiesFields &fields) const override;
    void Save(PropertiesSaveStep step, DBCC &control) override;
    void Saved(DBCC &control) override;
    void LockReadOnly() override;

    // Called whenever a data source is ticked or unticked (the components
    // page drops its list of offered nutrients).
    std::function<void()> DataSourcesChanged;

    cxObjectsSelListBox *Profiles() const { return profiles_; }
    CountriesDropDownList *Country() const { return country_; }
    QCheckBox *IncludeDB() const { return includeDB_; }
    QPlainTextEdit *DSDescription() const { return description_; }
    QLineEdit *TemplatesBox() const { return templatesBox_; }
    QPushButton *AdvancedFoodSelectionsCmd() const { return change_; }
    cxObjectsSelListBox *TemplatesLB() const { return templates_; }
    QTimer *InfoTimer() { return &infoTimer_; }

private:
    void modified();
    void showDetails();
    void chooseTemplates();
    void rebuildSummary();
    void saveCountry(DBClass &session, int32_t country);

    DBPropertiesHost *host_ = nullptr;
    DBCC *control_ = nullptr;
    cxObjectsSelListBox *profiles_;
    CountriesDropDownList *country_;
    QCheckBox *includeDB_;
    QPlainTextEdit *description_;
    QLineEdit *templatesBox_;
    QPushButton *change_;
    cxObjectsSelListBox *templates_;
    QTimer infoTimer_;
    bool loading_ = false;
};
