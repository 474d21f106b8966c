// The modal "Edit Nutrient Profile" dialog: the database's viewable nutrients
// under their category headings in a check list of three columns, ticked when
// in the profile; a heading ticks its own nutrients, "Include All Nutrients"
// ticks or clears them all, and OK writes the ticks into the profile.
#pragma once

#include "analysis/NutrientProfile.h"
#include "nutrients/model/Nutrients.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class EditSummaryDlg : public QDialog {
    Q_OBJECT

public:
    explicit EditSummaryDlg(QWidget *owner = nullptr);
    ~EditSummaryDlg() override;

    // Lists the collection and shows the dialog modally; returns once it has
    // closed. Without a collection: "Error 9898" and no dialog.
    void Edit(const NutrientsRef &nutrients);
    Q_INVOKABLE void DisableUI();

    QListWidget *Nutrients() const { return nutrients_; }
    QCheckBox *IncludeAll() const { return includeAll_; }
    QPushButton *OKButton() const { return okButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }

public slots:
    // Cancel, Esc and closing the window: the collection dropped, nothing changed.
    void reject() override;

private:
    void Form_Load();
    void Nutrients_ItemCheck(QListWidgetItem *item);
    void IncludeAll_Click();
    void OKButton_Click();
    void CancelButton_Click();
    // The list's ticks from the check list, without raising tick changes.
    void showTicks();
    // Three columns across the list's width, one row a nutrient.
    void fitColumns();

    QLabel *label1_ = nullptr;
    QListWidget *nutrients_ = nullptr;
    QCheckBox *includeAll_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;

    NutrientsRef collection_;
    NutrientProfile::ProfileChecklist checklist_;
    bool showingTicks_ = false;
};
