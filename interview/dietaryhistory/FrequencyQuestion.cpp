/*
 * Turns the node the summary announces into a question and the clicked row back into a frequency
 * code for the summary. NodeClicked chooses the list and the starting row and emits
 * QuestionChanged; ChoiceClicked goes the other way and writes through the node remembered there.
 * That node belongs to the summary's tree, so it is dropped when the tree resets or another
 * summary is bound.
 */
#include "interview/dietaryhistory/FrequencyQuestion.h"

#include "interview/dietaryhistory/AnswerSummary.h"
#include "interview/dietaryhistory/QuestionTexts.h"

FrequencyQuestion::FrequencyQuestion(QObject *parent) : QObject(parent) {}

void FrequencyQuestion::setSummaryChecklist(AnswerSummary *summary)
{
    disconnect(clickConnection_);
    disconnect(resetConnection_);
    summary_ = summary;
    node_ = nullptr;
    if (!summary)
        return;
    clickConnection_ =
        summary->FollowNodeClicks(this, QStringLiteral("TIVENFreqCtl"), [this](InterviewNode *node) { NodeClicked(node); });
    // The summary's tree forgets its nodes on a reload; so does the question.
    resetConnection_ = connect(&summary->Tree(), &InterviewTree::Reset, this, [this] { node_ = nullptr; });
}

void FrequencyQuestion::setRow(int row)
{
    if (row < 0 || row >= static_cast<int>(Rows().size()))
        row = -1;
    // An unchanged row emits nothing, so a view that sets the row back while handling
    // CurrentRowChanged does not start a loop.
    if (row_ == row)
        return;
    row_ = row;
    emit CurrentRowChanged(row_);
}

void FrequencyQuestion::setFrequency(const QString &code)
{
    setRow(FrequencyChoices::RowOfCode(mode_, code));
}

QString FrequencyQuestion::value() const
{
    return row_ < 0 ? QString() : Rows()[static_cast<size_t>(row_)].caption;
}

void FrequencyQuestion::ChoiceClicked(int row)
{
    if (selectingStored_)
        return;
    // Clicking the row that is already current changes nothing here, yet its code still goes to
    // the summary below.
    setRow(row);
    if (!node_ || !summary_)
        return;
    summary_->setFoodFreq(node_->Key(), Frequency());
}

void FrequencyQuestion::NodeClicked(InterviewNode *node)
{
    if (!node || !summary_)
        return;
    node_ = node;
    const CheckListNode *record = AnswerSummary::cln(node);
    const QString name = record ? record->FullName : QString();
    if (!AnswerSummary::IsAdditionNode(node)) {
        mode_ = FrequencyChoices::ListMode::Times;
        // Assigned directly, without CurrentRowChanged: the mode changes with it, and
        // QuestionChanged announces list, row and caption together.
        row_ = FrequencyChoices::RowOfCode(mode_, record ? record->Fq : QString());
        question_ = DietQuestionTexts::FoodFrequency(name);
    } else {
        mode_ = FrequencyChoices::ListMode::Share;
        row_ = -1;
        const CheckListNode *food = node->Parent() ? AnswerSummary::cln(node->Parent()) : nullptr;
        question_ = DietQuestionTexts::AdditionFrequency(name, food ? food->FullName : QString());
    }
    // The view selects the stored row while it refills its list: that is no
    // answer, so a click it passes on meanwhile is not handed over.
    selectingStored_ = true;
    emit QuestionChanged();
    selectingStored_ = false;
}
