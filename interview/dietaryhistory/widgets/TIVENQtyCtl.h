// The quantity question on screen: the caption over a box that holds the
// amount and the measure, each a text box over a list to choose from. The
// control follows QuantityQuestion, which follows the summary's NodeClick:
// typing or choosing an amount hands it to the summary, choosing or typing a
// measure stores the node's quantity and refreshes its caption. After every
// layout the control is as high as the caption and the box and raises Resized.
#pragma once

#include "interview/dietaryhistory/QuantityQuestion.h"
#include "interview/dietaryhistory/AnswerSummary.h"
#include "ui/controls/UserControl.h"

#include <memory>

class ChoiceList;
class MyDatabase;
class QLineEdit;
class SmartLabel;

class TIVENQtyCtl : public UserControl {
    Q_OBJECT
public:
    explicit TIVENQtyCtl(QWidget *parent = nullptr);

    AnswerSummary *SummaryChecklist() const { return question_.SummaryChecklist(); }
    void setSummaryChecklist(AnswerSummary *summary) { question_.setSummaryChecklist(summary); }
    // The selected amount, a blank and the measure.
    QString Quantity() const { return question_.Quantity(); }
    // The amount box's text: answered when not empty.
    QString value() const { return question_.value(); }
    // Accepted and kept nowhere.
    void setDB(const std::shared_ptr<MyDatabase> &) {}

    QuantityQuestion &Question() { return question_; }
    SmartLabel *Label() const { return label_; }
    QWidget *Pic() const { return pic_; }
    QLineEdit *QtyBox() const { return qty_; }
    QLineEdit *MeasBox() const { return meas_; }
    ChoiceList *QtyList() const { return qtyList_; }
    ChoiceList *AltMeasures() const { return altMeasures_; }

signals:
    void Resized();

protected:
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;

private:
    void showQuestion();
    void ArrangeControls();

    QuantityQuestion question_;
    SmartLabel *label_;
    QWidget *pic_;
    QLineEdit *qty_;
    QLineEdit *meas_;
    ChoiceList *qtyList_;
    ChoiceList *altMeasures_;
    int showing_ = 0;
};
