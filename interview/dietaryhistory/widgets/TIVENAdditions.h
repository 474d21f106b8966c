// The additions question on screen: the caption over a tree with check boxes
// of what may be eaten with the food. The control follows AdditionsQuestion,
// which follows the summary's NodeClick; a tick is handed to the summary. Its
// height is the host's: the tree fills what is under the caption. Nothing
// fills the tree yet, so count() stays 0 and the question pane keeps it hidden.
#pragma once

#include "interview/dietaryhistory/AdditionsQuestion.h"
#include "interview/dietaryhistory/AnswerSummary.h"
#include "ui/controls/UserControl.h"

class InterviewTreeView;
class SmartLabel;

class TIVENAdditions : public UserControl {
    Q_OBJECT
public:
    explicit TIVENAdditions(QWidget *parent = nullptr);

    AnswerSummary *SummaryChecklist() const { return question_.SummaryChecklist(); }
    void setSummaryChecklist(AnswerSummary *summary) { question_.setSummaryChecklist(summary); }
    std::shared_ptr<MyDatabase> DB() const { return question_.DB(); }
    void setDB(const std::shared_ptr<MyDatabase> &db) { question_.setDB(db); }
    int32_t AdditionID() const { return question_.AdditionID(); }
    void setAdditionID(int32_t id);
    // The additions offered for the current food.
    int16_t count() const { return question_.count(); }
    void SetNodeCheck(const QString &key, bool checked) { question_.SetNodeCheck(key, checked); }

    AdditionsQuestion &Question() { return question_; }
    SmartLabel *Label() const { return label_; }
    InterviewTreeView *TreeView() const { return tree_; }

signals:
    void NodeClick(InterviewNode *node);
    void NodeCheck(InterviewNode *node);

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;

private:
    void ArrangeControls();

    AdditionsQuestion question_;
    SmartLabel *label_;
    InterviewTreeView *tree_;
};
