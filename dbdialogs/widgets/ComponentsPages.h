// The "Nutrients & Components" and "Measures" pages of the database
// properties dialog: the nutrients enabled for the database, narrowed by a
// choice above the list, and the standard measures offered for quantities.
#pragma once

#include "dbdialogs/widgets/DBPropertiesPage.h"
#include "nutrients/model/NutList.h"

#include <QWidget>

class NutListCtl;
class QComboBox;
class QLabel;
class StandardMeasuresLB;

class ComponentsPage : public QWidget, public DBPropertiesPage {
    Q_OBJECT

public:
    explicit ComponentsPage(QWidget *parent = nullptr);

    PropertiesTab Tab() const override { return PropertiesTab::NutrientsAndComponents; }
    QWidget *Frame() override { return this; }
    void SetHost(DBPropertiesHost *host) override { host_ = host; }
    void Bind(DBCC &control) override;
    void LoadSettingsFrom(DBClass &source, bool fromTemplate) override;
    void Shown() override { FillComponentsPage(); }
    void Save(PropertiesSaveStep step, DBCC &control) override;
    void LockReadOnly() override;

    void FillComponentsPage();
    // A data source was ticked or unticked: the next showing builds the list again.
    void DropAvailableNutrients() { available_.reset(); }
    int32_t ShowComponentsChoice() const;
    // Shows one nutrient group of the list, as the label dialogs ask for.
    void ShowNutrientGroup(const QString &group);

    QComboBox *ShowAvailableNutrients() const { return choice_; }
    NutListCtl *NutList() const { return list_; }

private:
    DBPropertiesHost *host_ = nullptr;
    DBCC *control_ = nullptr;
    QComboBox *choice_;
    NutListCtl *list_;
    NutListRef available_;
};

class MeasuresPage : public QWidget, public DBPropertiesPage {
    Q_OBJECT

public:
    explicit MeasuresPage(QWidget *parent = nullptr);

    PropertiesTab Tab() const override { return PropertiesTab::Measures; }
    QWidget *Frame() override { return this; }
    void SetHost(DBPropertiesHost *host) override { host_ = host; }
    void Bind(DBCC &control) override;
    // A reset leaves the measures as they are.
    void LoadSettingsFrom(DBClass &source, bool fromTemplate) override { (void)source, (void)fromTemplate; }
    void Save(PropertiesSaveStep step, DBCC &control) override;
    void LockReadOnly() override;

    StandardMeasuresLB *Measures() const { return measures_; }
    QLabel *V3Msg() const { return v3Msg_; }

private:
    DBPropertiesHost *host_ = nullptr;
    StandardMeasuresLB *measures_;
    QLabel *v3Msg_;
};
