/*
 * Mirrors the nodes below one checklist node in a tree of its own and passes the user's ticks back
 * to the checklist. Clicks and ticks there arrive through two bound handlers, which rebuild the
 * copy or adjust a single node and then renew the question. Nodes are matched by key alone. A tick
 * sent out can come straight back as a rebuild, so builds_ counts the rebuilds to tell whether a
 * node pointer still holds.
 */
#include "interview/dietaryhistory/RefinementQuestion.h"

#include "common/diagnostics/DebugMod.h"
#include "interview/dietaryhistory/MealChecklist.h"
#include "interview/dietaryhistory/QuestionTexts.h"

namespace {
const QString kRefineModule = QStringLiteral("TIVENRefineCtl");
} // namespace

RefinementQuestion::RefinementQuestion(QObject *parent) : QObject(parent), tree_(this) {}

void RefinementQuestion::setChecklist(MealChecklist *checklist)
{
    // Dropping the old links first keeps a repeated call with the same checklist from handling
    // each event twice.
    disconnect(clickConnection_);
    disconnect(checkConnection_);
    checklist_ = checklist;
    if (!checklist)
        return;
    clickConnection_ = connect(
        checklist, &MealChecklist::NodeClick, this,
        [this](InterviewNode *node) {
            DebugMod::RunEntryPoint(-1, kRefineModule, QStringLiteral("mCL_NodeClick"),
                                    [&] { ChecklistNodeClicked(node); });
        },
        Qt::DirectConnection);
    // This link has to be direct: UserChangedCheck compares builds_ as soon as SetNodeCheck
    // returns, so any rebuild must have happened by then.
    checkConnection_ = connect(
        checklist, &MealChecklist::NodeCheck, this,
        [this](InterviewNode *node) {
            DebugMod::RunEntryPoint(-1, kRefineModule, QStringLiteral("mCL_NodeCheck"),
                                    [&] { ChecklistNodeChecked(node); });
        },
        Qt::DirectConnection);
}

InterviewNode *RefinementQuestion::copySubtree(InterviewNode *parent, const InterviewNode *source)
{
    InterviewNode *copy = tree_.Add(parent, source->Key(), source->Text());
    // A key the tree refuses, such as one it already holds, drops the whole branch below it from
    // the copy.
    if (!copy)
        return nullptr;
    copy->SetChecked(source->Checked());
    for (const InterviewNode *child : source->Children())
        copySubtree(copy, child);
    return copy;
}

void RefinementQuestion::BuildTree(const InterviewNode *checklistNode)
{
    if (!checklistNode)
        return;
    ++builds_;
    InterviewTree::BulkChange building(tree_);
    tree_.Clear();
    for (const InterviewNode *child : checklistNode->Children())
        copySubtree(nullptr, child);
    // The node collection is flat, so this one loop reaches the copies at every depth.
    for (int i = 0; i < tree_.Count(); ++i)
        tree_.At(i)->SetExpanded(tree_.At(i)->Checked());
}

void RefinementQuestion::setQuestionFor(const InterviewNode *checklistNode)
{
    const CheckListNode *record = checklistNode->Record();
    question_ = DietQuestionTexts::Refinement(record ? record->FullName : QString());
    emit QuestionChanged();
}

void RefinementQuestion::ChecklistNodeClicked(InterviewNode *checklistNode)
{
    if (!checklistNode || !checklist_)
        return;
    if (checklist_->IsPass1(checklistNode))
        BuildTree(checklistNode);
    setQuestionFor(checklistNode);
}

void RefinementQuestion::ChecklistNodeChecked(InterviewNode *checklistNode)
{
    // SetNodeCheck selects only pass-1 nodes, so a tick sent from this tree for a deeper node ends
    // here unless the checklist already had that node selected.
    if (!checklistNode || !checklist_ || checklist_->Tree().Selected() != checklistNode)
        return;
    const CheckListNode *record = checklistNode->Record();
    if (record && record->IsPass1CutoffNode) {
        BuildTree(checklistNode);
    } else if (InterviewNode *mirror = tree_.FindNode(checklistNode->Key())) {
        mirror->SetChecked(checklistNode->Checked());
        mirror->SetExpanded(mirror->Checked());
    }
    setQuestionFor(checklistNode);
}

void RefinementQuestion::UserChangedCheck(InterviewNode *node, bool checked)
{
    if (!node)
        return;
    node->SetChecked(checked);
    node->SetExpanded(node->Checked());
    // The key is copied because the node may be deleted while SetNodeCheck runs.
    const QString key = node->Key();
    const int buildsBefore = builds_;
    if (checklist_)
        checklist_->SetNodeCheck(key, node->Checked());
    // The checklist's answer may have rebuilt this tree from the node, which
    // then is gone; only a node still standing is announced.
    if (builds_ == buildsBefore)
        emit NodeCheck(node);
}
