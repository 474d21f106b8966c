// What a study tool's run tells a progress bar (the inline recipes' conversion,
// the post-interview steps): the maximum once the rows are counted, the start
// of the clock, then one step for each row visited. The database utilities
// window adapts its bar to this; tests count the calls.
#pragma once

#include <cstdint>

class StepProgress {
public:
    virtual ~StepProgress() = default;
    virtual void SetMax(int32_t maximum) = 0;
    virtual void start() = 0;
    virtual void Increment() = 0;
};
