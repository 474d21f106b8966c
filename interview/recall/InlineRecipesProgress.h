// What the inline recipes' runs tell a progress bar: the maximum once the rows
// are counted, the start of the clock, then one step for each row visited. The
// database utilities window adapts its bar to this; tests count the calls.
#pragma once

#include <cstdint>

class InlineRecipesProgress {
public:
    virtual ~InlineRecipesProgress() = default;
    virtual void SetMax(int32_t maximum) = 0;
    virtual void start() = 0;
    virtual void Increment() = 0;
};
