/*
 * Supplies a virtual clock, recorded waits, a count of cursor hides and a settable module name.
 */
#include "system.h"

#include "test_hooks.h"

namespace fw {

using headless::State;

DWORD TickCount()
{
    DWORD now = State().ticks;
    State().ticks += State().ticksPerRead;
    return now;
}

void WaitForMessage(DWORD ms)
{
    headless::Desktop& d = State();
    d.waits.push_back(ms);
    // A queued message or pending quit ends the wait with the clock unmoved.
    if (MessageWaiting())
        return;
    if (d.onWait)
        d.onWait(ms);
    else
        d.ticks += ms;
}

void HideCursor()
{
    ++State().cursorHides;
}

std::string ModuleBaseName()
{
    return State().moduleName;
}

}  // namespace fw
