// The report designer, the options pane of a report: the printer, copies and
// collation, the sections to print, the nutrients of the analysis table, graphs
// or tables for the reference values, the compact food list and landscape for
// wide tables. SetDoc reads the stored choices, SaveSettings writes them; the
// rules are ReportDesignerRules', the Print dialog and Design Report window host it.
#pragma once

#include "reports/PrintSettings.h"
#include "reports/ReportDesignerRules.h"
#include "ui/controls/UserControl.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class ReportEditor;

class ReportDesigner : public UserControl {
    Q_OBJECT

public:
    explicit ReportDesigner(QWidget *parent = nullptr);

    // Sets the designer up for the editor's document: the printers, the section
    // rows and every stored choice. Comes before SaveSettings.
    void SetDoc(ReportEditor &editor);
    // Writes every choice; the argument changes nothing.
    void SaveSettings(bool IsPrinting);
    // The prefix that takes the place of "Printing" when not empty.
    QString RegKey() const { return settings_.RegKey(); }
    void setRegKey(const QString &value) { settings_.setRegKey(value); }
    bool IsPrinterSelected() const;
    // True while a section row the report prints is ticked.
    bool IsSectionChosen() const;

    // The choices as the controls hold them.
    ReportDesignerRules::Choices CurrentChoices() const;

    QComboBox *PrinterName() const { return printerName_; }
    QPushButton *PrinterPropertiesCmd() const { return propertiesCmd_; }
    QListWidget *Sections() const { return sections_; }
    QCheckBox *AllSections() const { return allSections_; }
    QGroupBox *Nutrients() const { return nutrients_; }
    // Index 1 "All Nutrients", 0 "Nutrients in Current Profile".
    QRadioButton *Nuts(int index) const { return index == 1 ? allNuts_ : profileNuts_; }
    QCheckBox *IncludeRDIsGoalsCB() const { return includeRDIsGoals_; }
    QGroupBox *NRVFrame() const { return nrvFrame_; }
    QCheckBox *NRVGraphsCB() const { return nrvGraphs_; }
    QCheckBox *NRVTablesCB() const { return nrvTables_; }
    QPushButton *GraphDesignCmd() const { return graphDesignCmd_; }
    QCheckBox *IsCompactLayoutForFoods() const { return compactLayout_; }
    QCheckBox *ForceLandscape() const { return forceLandscape_; }
    QGroupBox *CopiesFrame() const { return copiesFrame_; }
    QLineEdit *Copies() const { return copies_; }
    QCheckBox *Collate() const { return collate_; }

signals:
    // The printer list changed or was clicked.
    void Changed();

private:
    void SetAllSectionsQuietly(bool on);
    void SetCheck(QCheckBox *box, bool on);
    void SelectPrinterByName(const QString &name);
    void Sections_ItemCheck(QListWidgetItem *item);
    void AllSections_Click();
    void NRVCB_Click();
    void Nuts_Click();
    void PrinterPropertiesCmd_Click();
    void GraphDesignCmd_Click();
    std::vector<ReportDesignerRules::SectionRow> rows() const;
    void showRows(const std::vector<ReportDesignerRules::SectionRow> &rows);
    bool eventFilter(QObject *watched, QEvent *event) override;

    QLabel *label1_;
    QComboBox *printerName_;
    QPushButton *propertiesCmd_;
    QLabel *label3_;
    QListWidget *sections_;
    QCheckBox *allSections_;
    QGroupBox *nutrients_;
    QRadioButton *allNuts_;
    QRadioButton *profileNuts_;
    QCheckBox *includeRDIsGoals_;
    QGroupBox *nrvFrame_;
    QCheckBox *nrvGraphs_;
    QCheckBox *nrvTables_;
    QPushButton *graphDesignCmd_;
    QCheckBox *compactLayout_;
    QCheckBox *forceLandscape_;
    QGroupBox *copiesFrame_;
    QLabel *label2_;
    QLineEdit *copies_;
    QCheckBox *collate_;

    PrintSettings settings_;
    ReportEditor *editor_ = nullptr;
    // On while the designer itself switches AllSections or the rows.
    bool quiet_ = false;
};
