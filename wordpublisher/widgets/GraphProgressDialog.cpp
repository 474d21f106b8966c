// The refill restarts the bar for its drawings and steps it once a drawing.
#include "wordpublisher/widgets/GraphProgressDialog.h"

#include "ui/support/widgets/ProgressMod.h"

namespace WordPublisher {

void GraphProgressDialog::SetProgressText(const QString &text)
{
    ProgressMod::SetProgressText(text);
}

void GraphProgressDialog::RestartProgress(int32_t maximum)
{
    ProgressMod::RestartProgress(maximum, QString());
}

void GraphProgressDialog::StepProgress()
{
    ProgressMod::StepProgress(-1, QString());
}

} // namespace WordPublisher
