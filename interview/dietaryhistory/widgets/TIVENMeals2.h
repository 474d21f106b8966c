// One meal page of the dietary-history interview: on the left the meal's
// checklist ("All") or its summary of answers ("Selected"), then the splitter,
// then the question pane, which takes the help label's place once the
// checklist or the summary first gets the focus. The right pane's width is one
// setting for every page (TIVEN\RPW), stored when the user releases the splitter.
#pragma once

#include "ui/controls/UserControl.h"

class DocumentClass;
class HResizer;
class QLabel;
class QTabBar;
class TIVENMealChecklistCtl;
class TIVENPromptsCtl;
class TIVENSummaryCtl;

class TIVENMeals2 : public UserControl {
    Q_OBJECT
public:
    explicit TIVENMeals2(QWidget *parent = nullptr);

    // Wires the checklist, the summary and the question pane of the meal and
    // loads the answers stored for it; failures reach the caller.
    void Init(DocumentClass *document, const QString &mealName);
    // The document the page's checklist is bound to.
    DocumentClass *Doc() const;
    QString MealName() const { return mealName_; }
    // Writes the meal's answers (the summary's Save).
    void Save();

    bool PanesFocused() const { return panesFocused_; }
    // Places the panes from the page's size, the stored width and the tab.
    void LayoutPanes();

    QTabBar *TabStrip() const { return tabStrip_; }
    HResizer *HResizerB() const { return splitter_; }
    TIVENPromptsCtl *Prompts() const { return prompts_; }
    TIVENSummaryCtl *Summary() const { return summary_; }
    TIVENMealChecklistCtl *Checklist() const { return checklist_; }
    QLabel *CheckListLabel() const { return checkListLabel_; }
    QLabel *SummaryLabel() const { return summaryLabel_; }
    QLabel *Help() const { return help_; }

protected:
    void Layout() override;

private:
    void panesGotFocus();
    void splitterMoved();

    QString mealName_;
    bool panesFocused_ = false;
    QTabBar *tabStrip_ = nullptr;
    HResizer *splitter_ = nullptr;
    TIVENPromptsCtl *prompts_ = nullptr;
    TIVENSummaryCtl *summary_ = nullptr;
    TIVENMealChecklistCtl *checklist_ = nullptr;
    QLabel *checkListLabel_ = nullptr;
    QLabel *summaryLabel_ = nullptr;
    QLabel *help_ = nullptr;
};
