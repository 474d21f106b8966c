// The table builders' progress shown in the program's one progress window,
// over the main window, as the food list, analysis and chart builders report
// it while the tool window runs them.
#pragma once

#include "wordpublisher/TableProgress.h"

namespace WordPublisher {

class ProgramTableProgress : public TableProgress {
public:
    bool IsProgressShown() override;
    void ShowProgress(int32_t maximum, const QString &text) override;
    void SetProgressText(const QString &text) override;
    void StepProgress() override;
    void CloseProgress() override;
};

} // namespace WordPublisher
