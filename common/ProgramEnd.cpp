// The immediate end and its test hook.
#include "common/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace MainModule {

namespace {
// Keeps one replaceable hook that EndProgramNow consults before it ends the process.
ProgramEndHook &hookSlot()
{
    static ProgramEndHook hook;
    return hook;
}
} // namespace

void EndProgramNow(int exitStatus)
{
    if (hookSlot()) {
        hookSlot()(exitStatus);
        return;
    }
    // _Exit may leave stdio buffers unwritten, so all output streams are flushed first.
    std::fflush(nullptr);
    std::_Exit(exitStatus);
}

ProgramEndHook SetProgramEndHook(ProgramEndHook hook)
{
    return std::exchange(hookSlot(), std::move(hook));
}

} // namespace MainModule
