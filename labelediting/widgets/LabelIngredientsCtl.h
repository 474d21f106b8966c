// The "Label Declaration" pane of the editor's General page: how the open
// document is declared when a recipe uses it as an ingredient. It reads the
// declaration from the document on the load notice and writes the whole of it
// back after every edit; the rules are DeclarationRules'. It derives from the
// editor's own pane class, so the editor sites it and handles its Resized.
#pragma once

#include "document/widgets/DocumentControl.h"
#include "editor/widgets/EditorPanes.h"
#include "labelediting/DeclarationRules.h"

#include <QPointer>

#include <functional>

class AppEvents;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace LabelEditing {

class LabelIngredientsCtl : public ::LabelIngredientsCtl {
    Q_OBJECT

public:
    explicit LabelIngredientsCtl(QWidget *parent = nullptr);

    DocumentControl *Doc() const { return mDoc; }
    void setDoc(DocumentControl *doc) { mDoc = doc; }
    // The position of the selected type in the list, -1 for none.
    int16_t IngredientType() const;
    // The type number of the selected entry, -1 for none.
    int32_t SelectedType() const;
    // The load notice reloads every field; a store notice only clears the
    // dirty flag, since every edit is already in the document.
    Q_INVOKABLE void Update(DocumentControl *doc, bool save = false, bool force = false) override;
    QString xIngredientStatement(bool isUnder5Percent) const;
    Q_INVOKABLE void DisableUI();
    // The pane's height in twips, as the layout set it.
    int32_t Height() const { return height_; }
    const DeclarationRules::PaneLayout &Layout() const { return layout_; }
    bool IsLoading() const { return isLoading_; }

signals:
    void Change();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void LoadDeclaration();
    void StoreDeclaration();
    void FillTypeList();
    void SelectType(int32_t type);
    void FillGroupList();
    void ArrangeFrames();
    void RefreshBoundGrids();
    void ShowAllergenBolding();
    // The handlers of the boxes: nothing without a document or while loading.
    void BoxChanged();
    void LT5BoxChanged();
    void Guarded(const char *procedure, const std::function<void()> &body);

    QPointer<DocumentControl> mDoc;
    AppEvents *mAppEvents = nullptr;
    bool isLoading_ = false;
    int32_t height_ = 0;
    DeclarationRules::PaneDesign design_;
    DeclarationRules::PaneLayout layout_;
    QString acceptedLT5_;

    QFrame *line1_;
    QFrame *line2_;
    QLabel *label1_;
    QComboBox *ingredientTypeLB_;
    QWidget *dnFrame_;
    QLineEdit *ilistNameBox_;
    QComboBox *declarationGroup_;
    QPushButton *allergenKeywordHelperCmd_;
    QWidget *acFrame_;
    QComboBox *additiveClassName_;
    QLineEdit *additiveCodeNumberBox_;
    QWidget *isFrame_;
    QPlainTextEdit *ingredientStatementBox_;
    QComboBox *lt5Type_;
    QPlainTextEdit *ingredientStatementLT5Box_;
    QWidget *rcFrame_;
    QLineEdit *reconstitutionRatio_;
    QWidget *allergenKeywordsFrame_;
    QPushButton *allergenKeyWordsSelectorCmd_;
    QCheckBox *isShowInIngredientStatementCB_;
};

} // namespace LabelEditing

// Every editor made afterwards hosts this pane.
void InstallIngredientDeclarations();
