// The owner is left to the progress window, which takes the main window.
#include "wordpublisher/widgets/ProgramTableProgress.h"

#include "ui/support/widgets/ProgressMod.h"

namespace WordPublisher {

bool ProgramTableProgress::IsProgressShown() { return ProgressMod::IsProgressShown(); }

void ProgramTableProgress::ShowProgress(int32_t maximum, const QString &text) { ProgressMod::ShowProgress(maximum, text); }

void ProgramTableProgress::SetProgressText(const QString &text) { ProgressMod::SetProgressText(text); }

void ProgramTableProgress::StepProgress() { ProgressMod::StepProgress(-1, QString()); }

void ProgramTableProgress::CloseProgress() { ProgressMod::CloseProgress(); }

} // namespace WordPublisher
