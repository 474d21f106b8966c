// The frequency question without its window: it follows the summary's
// NodeClick and, for the node announced, asks how often a food is eaten (the
// times list, with the stored answer selected) or what share of the food's
// occasions an addition goes with it (the share list, nothing selected). A
// choice clicked is handed to the summary's FoodFreq at once; the question
// keeps nothing but its current row.
//
// The control TIVENFreqCtl, on QuestionChanged, fills its list from Rows(),
// selects CurrentRow() and sets its caption from Question(), then lays out and
// raises Resized; it follows CurrentRowChanged and hands a click on a row to
// ChoiceClicked.
#pragma once

#include "interview/dietaryhistory/FrequencyChoices.h"

#include <QObject>
#include <QPointer>
#include <QString>

class AnswerSummary;
class InterviewNode;

class FrequencyQuestion : public QObject {
    Q_OBJECT
public:
    explicit FrequencyQuestion(QObject *parent = nullptr);

    AnswerSummary *SummaryChecklist() const { return summary_.data(); }
    // Binds to the summary's NodeClick, dropping the binding before.
    void setSummaryChecklist(AnswerSummary *summary);

    FrequencyChoices::ListMode Mode() const { return mode_; }
    const std::vector<FrequencyChoices::Choice> &Rows() const { return FrequencyChoices::List(mode_); }
    // The row chosen; -1 for none.
    int CurrentRow() const { return row_; }
    QString Question() const { return question_; }
    InterviewNode *CurrentNode() const { return node_; }

    // The code of the current row; "" for none.
    QString Frequency() const { return FrequencyChoices::CodeOfRow(mode_, row_); }
    // Makes the row the code stands for current (none when it stands for none).
    void setFrequency(const QString &code);
    // The caption of the current row; "" when none is chosen.
    QString value() const;

    // The user clicked a row: it becomes current and its code goes to the
    // summary, unless the question is selecting a stored code or no node has
    // been announced yet.
    void ChoiceClicked(int row);

    // What the summary's NodeClick does (bound by setSummaryChecklist).
    void NodeClicked(InterviewNode *node);

signals:
    void QuestionChanged();
    void CurrentRowChanged(int row);

private:
    void setRow(int row);

    QPointer<AnswerSummary> summary_;
    QMetaObject::Connection clickConnection_;
    QMetaObject::Connection resetConnection_;
    InterviewNode *node_ = nullptr;
    FrequencyChoices::ListMode mode_ = FrequencyChoices::ListMode::Times;
    int row_ = -1;
    bool selectingStored_ = false;
    QString question_;
};
