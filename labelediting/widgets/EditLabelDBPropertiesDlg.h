// "Advanced Label Properties": the label options every label of the open
// database shares, edited by section with their case choosers, check boxes and
// the label font, stored through the label engine at OK or Apply.
#pragma once

#include "labelediting/LabelOptions.h"

#include <QDialog>
#include <QFont>
#include <QHash>

#include <array>
#include <memory>

class CaseCombo;
class CiboluxCC1;
class DBClass;
class DocumentClass;
class ListBoxEx;
class Nutrients;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// What the dialog uses of the document editor: the document its label engine
// binds to, the database session, and the editor's refresh after Apply.
class LabelOptionsEditor {
public:
    virtual ~LabelOptionsEditor() = default;
    virtual std::shared_ptr<DocumentClass> Document() const = 0;
    virtual DBClass *Session() const = 0;
    // CiboluxCC1.Refresh2, not a database refresh, at once.
    virtual void RefreshEditor() = 0;
};

class EditLabelDBPropertiesDlg : public QDialog {
    Q_OBJECT

public:
    explicit EditLabelDBPropertiesDlg(QWidget *parent = nullptr);
    ~EditLabelDBPropertiesDlg() override;

    // Fills, loads and shows the dialog over the owner; modal unless
    // IsModeless, and then stores the options after OK. IsShowNutrientsFirst is
    // not read: the first page is always "Name".
    void Edit(bool IsShowNutrientsFirst, CiboluxCC1 *editor, QWidget *owner = nullptr, bool IsModeless = false);
    void Edit(bool IsShowNutrientsFirst, std::shared_ptr<LabelOptionsEditor> editor, QWidget *owner = nullptr,
              bool IsModeless = false);
    // True unless the dialog was closed with OK.
    bool IsCancelled() const { return isCancelled_; }
    Q_INVOKABLE void DisableUI();

    // The program's current printer, which a stored "Printing\DeviceName"
    // chooses; empty for the catalogue's default.
    static QString CurrentPrinterName();
    static void SetCurrentPrinterName(const QString &name);

private:
    void buildForm();
    QWidget *newPane(int index);
    QCheckBox *newCheckBox(QWidget *pane, const QString &name, const QString &caption, LabelOption option);
    CaseCombo *newCaseChooser(QWidget *pane, const QString &name, const QString &labelName,
                              const QString &caption, LabelOption option);

    // The option model's load and save over the controls.
    void LoadOptions();
    void SaveOptions();
    void applyOption(LabelOption option, const Variant &value);
    Variant controlValue(LabelOption option) const;

    int SelectedSectionId() const;
    int SectionListIndex(int id) const;
    void Sections_Click();
    void ShowSectionPane();
    void SetHeading(const QString &text);
    void SectionCB_Click();
    void SetChanged(bool changed);
    void FontCmd_Click();
    void ShowFontInfo();
    void CommandAllergens_Click();
    void CommandCC_Click();
    void showPropertiesPage(const QString &nutrientGroup);
    // The allergen and characterising-component buttons open categories of the
    // Database Properties that only a labelling-edition database lists.
    void enableCategoryButtons();

    void OKButton_Click();
    void ApplyCmd_Click();
    void CancelButton_Click();
    // A handler's body with the form's error report.
    void guard(const QString &procedureName, const std::function<void()> &body);

    std::shared_ptr<LabelOptionsEditor> editor_;
    std::array<bool, SectionCount> sectionShown_{};
    bool fontChanged_ = false;
    bool isCancelled_ = true;
    std::shared_ptr<::Nutrients> workingNutrients_;
    QFont chooserFont_;

    ListBoxEx *sections_ = nullptr;
    QLabel *heading_ = nullptr;
    QCheckBox *sectionCB_ = nullptr;
    std::array<QWidget *, 11> frames_{};
    QHash<int, QCheckBox *> boxes_;     // by LabelOption
    QHash<int, CaseCombo *> choosers_;  // by LabelOption
    QCheckBox *showOmegaFAInG_ = nullptr;
    QLineEdit *contaminantsStatement_ = nullptr;
    QPushButton *allergensCmd_ = nullptr;
    QPushButton *componentsCmd_ = nullptr;
    QLineEdit *fontInfo_ = nullptr;
    QLabel *fontSample_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QPushButton *applyCmd_ = nullptr;
    QWidget *bPane_ = nullptr;
};
