// The progress window the table builders report to while they add rows,
// columns or charts: the tool window answers it with the program's progress
// window; tests record what it was told. The least form shows nothing.
#pragma once

#include <QString>
#include <cstdint>

namespace WordPublisher {

class TableProgress {
public:
    virtual ~TableProgress() = default;
    virtual bool IsProgressShown() { return false; }
    virtual void ShowProgress(int32_t maximum, const QString &text) {}
    // Does nothing when no progress window is up.
    virtual void SetProgressText(const QString &text) {}
    virtual void StepProgress() {}
    virtual void CloseProgress() {}
};

// A progress that shows nothing, for callers without a window.
inline TableProgress &NoTableProgress()
{
    static TableProgress none;
    return none;
}

} // namespace WordPublisher
