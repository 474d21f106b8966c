// The owner is left to the progress window, which takes the main window.
#include "wordpublisher/widgets/ProgramFoodListProgress.h"

#include "ui/support/widgets/ProgressMod.h"

namespace WordPublisher {

bool ProgramFoodListProgress::IsProgressShown() { return ProgressMod::IsProgressShown(); }

void ProgramFoodListProgress::ShowProgress(int32_t maximum, const QString &text) { ProgressMod::ShowProgress(maximum, text); }

void ProgramFoodListProgress::SetProgressText(const QString &text) { ProgressMod::SetProgressText(text); }

void ProgramFoodListProgress::StepProgress() { ProgressMod::StepProgress(-1, QString()); }

void ProgramFoodListProgress::CloseProgress() { ProgressMod::CloseProgress(); }

} // namespace WordPublisher
