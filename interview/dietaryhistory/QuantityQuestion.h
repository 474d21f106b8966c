// The quantity question without its window: it follows the summary's
// NodeClick and asks how much of a food, or of an addition with its food, is
// eaten, offering the amounts "1" to "6" and four placeholder measures. The
// amount box shows the stored quantity's amount; each change of the amount is
// handed to the summary's FoodQuantity, and each change of the measure stores
// the node's quantity (amount, blank, measure) and refreshes its caption.
//
// The control TIVENQtyCtl shows AmountText() and MeasureText() in its two
// boxes and the lists with AmountRow() and MeasureRow() selected, refilling on
// QuestionChanged (then lays out and raises Resized); it hands typing to
// setAmountText and setMeasureText and list clicks to AmountClicked and
// MeasureClicked.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class AnswerSummary;
class InterviewNode;

class QuantityQuestion : public QObject {
    Q_OBJECT
public:
    // "1" to "6", and "<measure 1>" to "<measure 4>".
    static const QStringList &Amounts();
    static const QStringList &Measures();
    // The row of the amounts that a stored quantity's first character names; -1
    // for an empty quantity, one that begins with no digit, or a digit not listed.
    static int AmountRowOfStoredQuantity(const QString &storedQuantity);

    explicit QuantityQuestion(QObject *parent = nullptr);

    AnswerSummary *SummaryChecklist() const { return summary_.data(); }
    void setSummaryChecklist(AnswerSummary *summary);

    QString Question() const { return question_; }
    InterviewNode *CurrentNode() const { return node_; }
    QString AmountText() const { return amount_; }
    QString MeasureText() const { return measure_; }
    int AmountRow() const { return amountRow_; }
    int MeasureRow() const { return measureRow_; }
    // The selected amount's text, a blank and the measure.
    QString Quantity() const;
    // The amount box's text: the question is answered when it is not empty.
    QString value() const { return amount_; }

    // The amount box changed: the amount "kg" goes to the summary's FoodQuantity.
    void setAmountText(const QString &text);
    // The measure box changed: the node's quantity is stored and its caption updated.
    void setMeasureText(const QString &text);
    // A click on a list entry puts it in its box.
    void AmountClicked(int row);
    void MeasureClicked(int row);

    // What the summary's NodeClick does (bound by setSummaryChecklist).
    void NodeClicked(InterviewNode *node);

signals:
    void QuestionChanged();
    void AmountTextChanged(const QString &text);
    void MeasureTextChanged(const QString &text);

private:
    QPointer<AnswerSummary> summary_;
    QMetaObject::Connection clickConnection_;
    QMetaObject::Connection resetConnection_;
    InterviewNode *node_ = nullptr;
    QString question_;
    QString amount_ = QStringLiteral("1");
    QString measure_ = QStringLiteral("<measure 1>");
    int amountRow_ = -1;
    int measureRow_ = -1;
};
