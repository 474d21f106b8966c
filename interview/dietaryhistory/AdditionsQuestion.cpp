/*
 * Keeps the additions question in step with the answer summary. A click on a summary node words
 * the question from that node's record, reloads the tree by its additions id and then raises
 * QuestionChanged. Ticks travel the other way, from UserChangedCheck to the summary, which files
 * them under the food selected there. Until a summary is set, a tick stays in this tree and no
 * load runs.
 */
#include "interview/dietaryhistory/AdditionsQuestion.h"

#include "interview/dietaryhistory/AnswerSummary.h"
#include "interview/dietaryhistory/QuestionTexts.h"

AdditionsQuestion::AdditionsQuestion(QObject *parent) : QObject(parent), tree_(this)
{
    tree_.SetPathSeparator(QStringLiteral(", "));
}

void AdditionsQuestion::setSummaryChecklist(AnswerSummary *summary)
{
    // Dropped before the new connection is made, so an earlier summary cannot reach this question
    // and setting the same one twice does not handle each click twice.
    disconnect(clickConnection_);
    summary_ = summary;
    if (!summary)
        return;
    clickConnection_ =
        summary->FollowNodeClicks(this, QStringLiteral("TIVENAdditions"), [this](InterviewNode *node) { NodeClicked(node); });
}

void AdditionsQuestion::setDB(const std::shared_ptr<MyDatabase> &db)
{
    db_ = db;
    tree_.Clear();
}

void AdditionsQuestion::setAdditionID(int32_t id)
{
    additionId_ = id;
    tree_.Clear();
    if (summary_)
        loadAdditions(id);
}

void AdditionsQuestion::loadAdditions(int32_t)
{
    // No list of additions is kept anywhere yet: the tree stays empty.
    passOneCutoffs_.clear();
}

void AdditionsQuestion::SetNodeCheck(const QString &key, bool checked)
{
    InterviewNode *node = tree_.FindNode(key);
    if (!node)
        return;
    node->SetChecked(checked);
    if (IsPass1(node))
        tree_.Select(node);
    // Only ticks set by key raise this; UserChangedCheck tells the summary instead.
    emit NodeCheck(node);
}

void AdditionsQuestion::UserChangedCheck(InterviewNode *node, bool checked)
{
    if (!node)
        return;
    node->SetChecked(checked);
    if (summary_)
        summary_->SetNodeAddition(node->Key(), node->Text(), node->Checked());
}

void AdditionsQuestion::UserClickedNode(InterviewNode *node)
{
    if (!node)
        return;
    tree_.Select(node);
    emit NodeClick(node);
}

void AdditionsQuestion::NodeClicked(InterviewNode *summaryNode)
{
    if (!summaryNode)
        return;
    const CheckListNode *record = AnswerSummary::cln(summaryNode);
    question_ = DietQuestionTexts::Additions(record ? record->FullName : QString());
    setAdditionID(record ? record->AdditionsID : 0);
    emit QuestionChanged();
}
