// The cheap test that long loops poll to give way to the user: has a key or a
// mouse button been pressed that the running pass has not been handed?
#pragma once

#include <cstdint>
#include <functional>

namespace Win32API {
// True when key or mouse-button input reached the program after the running
// pass began (see InputWatch), or, outside any pass, since the last call;
// always false in developer mode. The first call starts watching.
bool IsInputPending();
// Starts watching the application's input (called at start-up; harmless twice).
void WatchInput();
// Puts a probe of its own in place of the watched input (tests script pending
// input this way); null goes back to the watched input.
void SetInputProbe(std::function<bool()> probe);

// Brackets a pass that gives way to the user (a search, a recalculation, a
// refresh). The input delivered before it began is what asked for the pass
// (the key that typed the text searched for, the Enter that committed an
// amount), not input still to come: only a key or a click delivered while the
// pass runs (through a pump or a box of its own) makes IsInputPending true,
// and it stays true to the pass's end, so every check point of it agrees.
// Passes nest: an inner one counts from its own start, and input it saw
// counts for the outer one too.
class InputWatch {
public:
    InputWatch();
    ~InputWatch();
    InputWatch(const InputWatch &) = delete;
    InputWatch &operator=(const InputWatch &) = delete;

private:
    uint64_t outerMark_;
    uint64_t ownMark_;
};
} // namespace Win32API
