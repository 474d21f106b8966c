// The frequency question on screen: the caption over the list of choices, the
// times list for a food (the stored answer selected) or the share list for an
// addition, each row one choice. The control follows FrequencyQuestion, which
// follows the summary's NodeClick; a row clicked hands its code to the summary.
// After every layout the control is as high as the caption and the list and
// raises Resized, which the question pane answers by laying out again.
#pragma once

#include "interview/dietaryhistory/FrequencyQuestion.h"
#include "interview/dietaryhistory/AnswerSummary.h"
#include "ui/controls/UserControl.h"

class ChoiceList;
class SmartLabel;

class TIVENFreqCtl : public UserControl {
    Q_OBJECT
public:
    explicit TIVENFreqCtl(QWidget *parent = nullptr);

    AnswerSummary *SummaryChecklist() const { return question_.SummaryChecklist(); }
    void setSummaryChecklist(AnswerSummary *summary) { question_.setSummaryChecklist(summary); }

    QString Frequency() const { return question_.Frequency(); }
    void setFrequency(const QString &code);
    // The caption of the chosen row; "" when none is chosen.
    QString value() const { return question_.value(); }

    FrequencyQuestion &Question() { return question_; }
    SmartLabel *Label() const { return label_; }
    ChoiceList *FreqList() const { return list_; }

signals:
    void Resized();

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;

private:
    void showQuestion();
    void FillList();
    void ArrangeControls();

    FrequencyQuestion question_;
    SmartLabel *label_;
    ChoiceList *list_;
};
