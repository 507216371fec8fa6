// The show's scheduler lives in CSaverWnd::RunScheduler; this lets tests watch its picks.
#pragma once

class CSaverWnd;

// Called once per pick, before the pick's work, with the pick and the pick before it.
using PickWatcher = void (*)(CSaverWnd& wnd, int pick, int previous);
// nullptr stops watching.
void SetPickWatcher(PickWatcher watcher);
