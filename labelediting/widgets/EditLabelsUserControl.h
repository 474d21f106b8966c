// The label editing pane of the label window: the open document's label texts
// and panel options ("General"), the panel's nutrients ("NIP") and its groups,
// characterising ingredients and components ("Ingredients"). It keeps nothing
// of its own: it loads from the document editor and, 300 ms after the last
// edit, writes every field back through the editor's label members.
#pragma once

#include "ui/controls/UserControl.h"

#include <QPointer>
#include <functional>

class CharacterisingIngredients;
class CiboluxCC1;
class LabelGroupsCtl;
class LabelNutrientsLB;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTimer;

class EditLabelsUserControl : public UserControl {
    Q_OBJECT
public:
    explicit EditLabelsUserControl(QWidget *parent = nullptr);
    ~EditLabelsUserControl() override;

    // flag: open on the "NIP" tab (else "General").
    void Init(bool flag, CiboluxCC1 *editor);
    void Init0();
    void InitLayout();
    // The pane's height in pixels at which the General page shows all its
    // boxes (its warning line aside, which takes what room is left).
    int NeededHeight() const;
    void SetTabs();
    // A write the 300 ms timer still holds back runs now (the window is left or closed).
    void FlushPendingWrite();
    bool IsCancelled() const { return isCancelled_; }
    CiboluxCC1 *Editor() const;

    // The beep of a refused or cut storage instruction; tests record it.
    static void SetBeepForTests(std::function<void()> beep);
    // Told each time a write ends with the editor's Refresh2.
    static void SetEditorRefreshObserverForTests(std::function<void()> observer);

    // ---- The children, by their names
    QTabBar *Tabs() const { return tabs_; }
    QWidget *TabFrames(int index) const { return frames_[index]; }
    QWidget *BPane() const { return bPane_; }
    QLineEdit *LabelNameBox() const { return labelNameBox_; }
    QPlainTextEdit *LabelDescriptionBox() const { return labelDescriptionBox_; }
    QLineEdit *ServingSizeDescriptionBox() const { return servingSizeDescriptionBox_; }
    QCheckBox *ShowDICheckbox() const { return showDI_; }
    QCheckBox *ShowPer100mlCheckbox() const { return showPer100ml_; }
    QCheckBox *ShowPerServeCheckBox() const { return showPerServe_; }
    QCheckBox *ShowServeSizeCB() const { return showServeSize_; }
    QCheckBox *ShowServesPerPackCB() const { return showServesPerPack_; }
    QWidget *LabelPropFrame() const { return labelPropFrame_; }
    QComboBox *PreparationInstructionsLB() const { return preparationInstructions_; }
    QComboBox *StorageInstructionsLB() const { return storageInstructions_; }
    QPlainTextEdit *LabelFootnotesBox() const { return labelFootnotesBox_; }
    QLabel *ComplianceMsg() const { return complianceMsg_; }
    ::LabelNutrientsLB *LabelNutrientsList() const { return labelNutrients_; }
    QWidget *NutrientsBottomPane() const { return nutrientsBottomPane_; }
    QCheckBox *ShowAllNutrientsCB() const { return showAllNutrients_; }
    QPushButton *ResetCmd() const { return resetCmd_; }
    LabelGroupsCtl *LabelGroupsLB() const { return labelGroups_; }
    ::CharacterisingIngredients *CharacterisingIngredientsLB() const { return characterisingIngredients_; }
    QLabel *LabelCharacterisingIngredients() const { return ciCaption_; }
    QLabel *CharacterisingComponentsLabel() const { return ccCaption_; }
    QListWidget *CharacterisingComponentsLB() const { return characterisingComponents_; }
    QLabel *CurrentIngredList() const { return currentIngredList_; }
    QLineEdit *IngredList() const { return ingredList_; }
    QPushButton *CopyIngredCmd() const { return copyIngredCmd_; }
    QPushButton *AdvancedCmd() const { return advancedCmd_; }
    QTimer *Timer() const { return timer_; }
    QTimer *RefreshTimer() const { return refreshTimer_; }

protected:
    void Layout() override;
    void AmbientChanged(const QString &propertyName) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void connectEditor();
    void ApplyTabColours();
    void FieldChanged();
    void Timer_Timer();
    void ApplyToDocument();
    void RefreshTimer_Timer();
    void UpdateComplianceWarning();
    std::shared_ptr<class NutList> SelectedCharacterisingComponents() const;
    void StorageInstructionsLB_Change();
    void CharacterisingComponentsLB_ItemCheck(QListWidgetItem *item);
    void AdvancedCmd_Click();
    void fillInstructions(QComboBox *box, const QStringList &entries, const QString &text);
    void beep();

    QPointer<CiboluxCC1> mDoc_;
    QMetaObject::Connection analysisChanged_;
    QMetaObject::Connection afterOpen_;
    bool isLoading_ = false;
    bool isEditorRefreshNeeded_ = false;
    bool isCancelled_ = false;

    QTabBar *tabs_;
    QWidget *frames_[4];
    QWidget *bPane_;
    QLabel *labelNameLabel_;
    QLineEdit *labelNameBox_;
    QLabel *label1_;
    QPlainTextEdit *labelDescriptionBox_;
    QLabel *label10_;
    QLineEdit *servingSizeDescriptionBox_;
    QCheckBox *showDI_;
    QCheckBox *showPer100ml_;
    QCheckBox *showPerServe_;
    QCheckBox *showServeSize_;
    QCheckBox *showServesPerPack_;
    QWidget *labelPropFrame_;
    QLabel *preparationLabel_;
    QComboBox *preparationInstructions_;
    QLabel *storageLabel_;
    QComboBox *storageInstructions_;
    QLabel *footnotesLabel_;
    QPlainTextEdit *labelFootnotesBox_;
    QLabel *complianceMsg_;
    QLabel *label2_;
    ::LabelNutrientsLB *labelNutrients_;
    QWidget *nutrientsBottomPane_;
    QCheckBox *showAllNutrients_;
    QPushButton *resetCmd_;
    QLabel *groupsCaption_;
    LabelGroupsCtl *labelGroups_;
    QLabel *ciMessage_;
    QLabel *ciCaption_;
    ::CharacterisingIngredients *characterisingIngredients_;
    QLabel *ccCaption_;
    QListWidget *characterisingComponents_;
    QLabel *currentIngredList_;
    QLineEdit *ingredList_;
    QPushButton *copyIngredCmd_;
    QPushButton *advancedCmd_;
    QTimer *timer_;
    QTimer *refreshTimer_;
};
