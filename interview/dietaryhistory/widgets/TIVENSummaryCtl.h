// The answer summary of one meal page: the AnswerSummary model shown in a tree
// with check boxes. It mirrors the ticks of the page's checklist, is the
// interview's cursor and keeps its tree per document and meal; a right-click
// shows the selected node's answer record in a one-item pop-up menu.
#pragma once

#include "interview/dietaryhistory/AnswerSummary.h"
#include "ui/controls/UserControl.h"

#include <QPointer>

class InterviewTreeView;
class QMenu;
class TIVENMealChecklistCtl;

class TIVENSummaryCtl : public UserControl {
    Q_OBJECT
public:
    explicit TIVENSummaryCtl(QWidget *parent = nullptr);

    AnswerSummary &Summary() { return summary_; }
    InterviewTreeView *Tree() const { return tree_; }
    // The pop-up menu "main" and its one item "m".
    QMenu *PopupMenu() const { return menu_; }

    // The checklist this summary mirrors; its document and meal are the summary's.
    TIVENMealChecklistCtl *TIVENChecklist() const { return checklist_.data(); }
    void setTIVENChecklist(TIVENMealChecklistCtl *checklist);

    // The stored answers of the checklist's document and meal; failures reach the caller.
    void LoadData() { summary_.LoadData(); }
    void Save() { summary_.Save(); }

signals:
    void GotFocus1();
    void LostFocus1();

protected:
    void Layout() override;
    // The container's font is followed only under the interview layout switch.
    void AmbientChanged(const QString &propertyName) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPopup(const QPoint &globalPos);

    AnswerSummary summary_;
    InterviewTreeView *tree_ = nullptr;
    QMenu *menu_ = nullptr;
    QPointer<TIVENMealChecklistCtl> checklist_;
};
