// The chart refill's progress shown in the program's one progress dialog, for
// an update to hand to UpdateGraphs while it runs. Does nothing while the
// dialog is not shown.
#pragma once

#include "wordpublisher/Graphs.h"

namespace WordPublisher {

class GraphProgressDialog : public GraphProgress {
public:
    void SetProgressText(const QString &text) override;
    void RestartProgress(int32_t maximum) override;
    void StepProgress() override;
};

} // namespace WordPublisher
