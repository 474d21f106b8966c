// The "Local Copies" page of the database properties dialog: the automatic
// local copies setting, the template and folder of the copies, and "Create
// local copies now...", which runs with the page's current choices while the
// dialog's Cancel stays usable to stop it.
#pragma once

#include "dbdialogs/LocalCopies.h"
#include "dbdialogs/widgets/DBPropertiesPage.h"

#include <QWidget>
#include <functional>

class cxObjectsComboBox;
class cxObjectsComboDropDownListBox;
class ProgressBarEx;
class QCheckBox;
class QPushButton;

class LocalCopiesPage : public QWidget, public DBPropertiesPage, public LocalCopiesProgress {
    Q_OBJECT

public:
    explicit LocalCopiesPage(QWidget *parent = nullptr);

    PropertiesTab Tab() const override { return PropertiesTab::LocalCopies; }
    QWidget *Frame() override { return this; }
    void SetHost(DBPropertiesHost *host) override { host_ = host; }
    void Bind(DBCC &control) override;
    void LoadSettingsFrom(DBClass &source, bool fromTemplate) override;
    void FillValidation(PropertiesValidationInput &input) const override;
    void PrepareSave(DBCC &control) override;
    void FillProperties(PropertiesFields &fields) const override;
    void LockReadOnly() override;
    void UpdateEnabling() override;

    // The dialog disables its tab strip, OK, Reset... and Apply while true.
    std::function<void(bool busy)> BusyChanged;

    QCheckBox *CreateLocalDocsFromFoodsCB() const { return automatic_; }
    cxObjectsComboDropDownListBox *DefaultLocalDocTemplate() const { return template_; }
    cxObjectsComboBox *DefaultLocalDocFolder() const { return folder_; }
    QPushButton *CreateLocalDocsFromFoodsCmd() const { return create_; }
    ProgressBarEx *ProgressBar() const { return bar_; }

    // The progress of the process.
    void Show() override;
    void Start(int maximum) override;
    void Increment() override;
    void Hide() override;
    // The dialog's Cancel hides it.
    bool IsStopped() override;

private:
    void modified();
    void createNow();

    DBPropertiesHost *host_ = nullptr;
    DBCC *control_ = nullptr;
    QCheckBox *automatic_;
    cxObjectsComboDropDownListBox *template_;
    cxObjectsComboBox *folder_;
    QPushButton *create_;
    ProgressBarEx *bar_;
    int32_t savedFolderId_ = -1;
};
