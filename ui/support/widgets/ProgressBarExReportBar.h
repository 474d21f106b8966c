// A change report's progress bar shown by a ProgressBarEx: the report starts
// the clock, sets the maximum once it knows it and moves the bar along.
#pragma once

#include "datasources/services/ChangeReports.h"
#include "ui/support/widgets/ProgressBarEx.h"

class ProgressBarExReportBar : public ReportProgressBar {
public:
    explicit ProgressBarExReportBar(ProgressBarEx *bar) : bar_(bar) {}
    void start() override { bar_->start(); }
    void setMax(int32_t maximum) override { bar_->SetMax(maximum); }
    void setValue(int32_t position) override { bar_->SetValue(position); }

private:
    ProgressBarEx *bar_;
};
