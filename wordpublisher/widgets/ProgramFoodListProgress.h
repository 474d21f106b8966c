// A food list table's progress shown in the program's one progress window,
// over the main window, while the tool window inserts or updates tables.
#pragma once

#include "wordpublisher/FoodListProgress.h"

namespace WordPublisher {

class ProgramFoodListProgress : public FoodListProgress {
public:
    bool IsProgressShown() override;
    void ShowProgress(int32_t maximum, const QString &text) override;
    void SetProgressText(const QString &text) override;
    void StepProgress() override;
    void CloseProgress() override;
};

} // namespace WordPublisher
