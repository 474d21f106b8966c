/*
 * Turns a click on a summary node into a question and a selected amount, and writes later edits
 * back to that node. List clicks go through the same text setters as typing, so both share one
 * path to the summary. The remembered node is a raw pointer, so it is dropped when the summary is
 * replaced or its tree signals a reset; until the next click, edits change only the boxes.
 */
#include "interview/dietaryhistory/QuantityQuestion.h"

#include "interview/dietaryhistory/AnswerSummary.h"
#include "interview/dietaryhistory/QuestionTexts.h"

const QStringList &QuantityQuestion::Amounts()
{
    static const QStringList amounts = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    return amounts;
}

const QStringList &QuantityQuestion::Measures()
{
    static const QStringList measures = {QStringLiteral("<measure 1>"), QStringLiteral("<measure 2>"),
                                         QStringLiteral("<measure 3>"), QStringLiteral("<measure 4>")};
    return measures;
}

int QuantityQuestion::AmountRowOfStoredQuantity(const QString &storedQuantity)
{
    // The empty test comes first because front() needs a character. "3 kg" gives 3 and so row 2,
    // while "7 kg" and "kg" give -1.
    if (storedQuantity.isEmpty() || !storedQuantity.front().isDigit())
        return -1;
    const int sought = storedQuantity.front().digitValue();
    for (int i = 0; i < Amounts().size(); ++i)
        if (Amounts()[i].toInt() == sought)
            return i;
    return -1;
}

QuantityQuestion::QuantityQuestion(QObject *parent) : QObject(parent) {}

void QuantityQuestion::setSummaryChecklist(AnswerSummary *summary)
{
    disconnect(clickConnection_);
    disconnect(resetConnection_);
    summary_ = summary;
    node_ = nullptr;
    if (!summary)
        return;
    clickConnection_ =
        summary->FollowNodeClicks(this, QStringLiteral("TIVENQtyCtl"), [this](InterviewNode *node) { NodeClicked(node); });
    resetConnection_ = connect(&summary->Tree(), &InterviewTree::Reset, this, [this] { node_ = nullptr; });
}

QString QuantityQuestion::Quantity() const
{
    const QString amount = amountRow_ < 0 ? QString() : Amounts()[amountRow_];
    return amount + QLatin1Char(' ') + measure_;
}

void QuantityQuestion::setAmountText(const QString &text)
{
    // An unchanged text stops here, so a listener that echoes the new text back from
    // AmountTextChanged ends the round instead of looping.
    if (amount_ == text)
        return;
    amount_ = text;
    emit AmountTextChanged(amount_);
    if (node_ && summary_)
        summary_->setFoodQuantity(node_->Key(), (amount_ + QStringLiteral(" kg")).trimmed());
}

void QuantityQuestion::setMeasureText(const QString &text)
{
    if (measure_ == text)
        return;
    measure_ = text;
    emit MeasureTextChanged(measure_);
    if (!node_ || !summary_)
        return;
    // Amount "2" with "<measure 1>" is stored as "2 <measure 1>"; an empty amount clears the
    // quantity, so that no measure is stored alone.
    if (CheckListNode *record = AnswerSummary::cln(node_))
        record->Qty = amount_.isEmpty() ? QString() : (amount_ + QLatin1Char(' ') + measure_).trimmed();
    summary_->UpdateNodeCaption(node_);
}

void QuantityQuestion::AmountClicked(int row)
{
    if (row < 0 || row >= Amounts().size())
        return;
    amountRow_ = row;
    setAmountText(Amounts()[row]);
}

void QuantityQuestion::MeasureClicked(int row)
{
    if (row < 0 || row >= Measures().size())
        return;
    measureRow_ = row;
    setMeasureText(Measures()[row]);
}

void QuantityQuestion::NodeClicked(InterviewNode *node)
{
    if (!node || !summary_)
        return;
    // Set before the amount is filled in below, because setAmountText writes to the node
    // remembered here.
    node_ = node;
    const CheckListNode *record = AnswerSummary::cln(node);
    const QString name = record ? record->FullName : QString();
    if (!AnswerSummary::IsAdditionNode(node)) {
        question_ = DietQuestionTexts::FoodFrequency(name);
    } else {
        const CheckListNode *food = node->Parent() ? AnswerSummary::cln(node->Parent()) : nullptr;
        question_ = DietQuestionTexts::AdditionQuantity(name, food ? food->FullName : QString());
    }
    amountRow_ = -1;
    measureRow_ = -1;
    // A stored "3 kg" selects row 2; without a listed digit the row is -1, which AmountClicked
    // ignores, leaving no row selected.
    AmountClicked(AmountRowOfStoredQuantity(record ? record->Qty : QString()));
    emit QuestionChanged();
}
