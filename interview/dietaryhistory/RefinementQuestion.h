// The refinement question without its window: for a food group of the meal
// checklist it asks which kinds of it the respondent eats most often, over a
// tree of the group's sub-items copied from the checklist with their ticks
// (keys as in the checklist, no records). Ticking a sub-item here ticks it in
// the checklist, from where the summary records it.
//
// The tree is rebuilt when a top-level checklist node is clicked, and when the
// checklist's selected node reports a tick and is a cut-off node (which is how
// the summary's Back and Next reach it). The control TIVENRefineCtl shows
// Tree(), sets its caption from Question() and lays out on QuestionChanged,
// and hands the user's ticks to UserChangedCheck.
#pragma once

#include "interview/dietaryhistory/InterviewTree.h"

#include <QObject>
#include <QPointer>
#include <QString>

class MealChecklist;

class RefinementQuestion : public QObject {
    Q_OBJECT
public:
    explicit RefinementQuestion(QObject *parent = nullptr);

    InterviewTree &Tree() { return tree_; }
    const InterviewTree &Tree() const { return tree_; }
    // The caption; "label" until a checklist node is announced.
    QString Question() const { return question_; }

    // The meal checklist whose ticks it refines (the control's MealChecklist);
    // setting it binds to the checklist's NodeClick and NodeCheck.
    MealChecklist *Checklist() const { return checklist_.data(); }
    void setChecklist(MealChecklist *checklist);

    // Empties the tree and copies the children of the checklist node under it
    // as top-level nodes, every ticked node expanded. Nothing for null.
    void BuildTree(const InterviewNode *checklistNode);
    // The user ticked or unticked a refinement node.
    void UserChangedCheck(InterviewNode *node, bool checked);

    // What the checklist's events do (bound by setMealChecklist).
    void ChecklistNodeClicked(InterviewNode *checklistNode);
    void ChecklistNodeChecked(InterviewNode *checklistNode);

signals:
    // Raised after a user's tick has reached the checklist, when the node is
    // still in the tree (that tick may have rebuilt it).
    void NodeCheck(InterviewNode *node);
    void QuestionChanged();

private:
    InterviewNode *copySubtree(InterviewNode *parent, const InterviewNode *source);
    void setQuestionFor(const InterviewNode *checklistNode);

    InterviewTree tree_;
    QPointer<MealChecklist> checklist_;
    QMetaObject::Connection clickConnection_;
    QMetaObject::Connection checkConnection_;
    QString question_ = QStringLiteral("label");
    int builds_ = 0;
};
