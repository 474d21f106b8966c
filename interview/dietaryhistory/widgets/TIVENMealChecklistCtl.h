// The food checklist of one meal page: the MealChecklist model shown in a tree
// with a check box on every node, full-row selection and the text-only style.
// The user's ticks, clicks and digit keys go to the model, which announces
// them; the other panes reach the model through Checklist().
#pragma once

#include "interview/dietaryhistory/MealChecklist.h"
#include "ui/controls/UserControl.h"

class DocumentClass;
class InterviewTreeView;

class TIVENMealChecklistCtl : public UserControl {
    Q_OBJECT
public:
    explicit TIVENMealChecklistCtl(QWidget *parent = nullptr);

    MealChecklist &Checklist() { return checklist_; }
    InterviewTreeView *Tree() const { return tree_; }

    // Binds the control to the document and loads the checklist of its
    // template; a failing query reaches the caller (outside developer mode).
    void Init(DocumentClass *document, const QString &mealName);
    DocumentClass *Doc() const { return checklist_.Doc(); }
    QString MealName() const { return checklist_.MealName(); }

signals:
    void GotFocus1();
    void LostFocus1();

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void Layout() override;
    // The container's font is followed only under the interview layout switch.
    void AmbientChanged(const QString &propertyName) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MealChecklist checklist_;
    InterviewTreeView *tree_ = nullptr;
};
