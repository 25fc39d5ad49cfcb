#pragma once

#include <functional>

// Runs the task on a thread of its own and returns once it is done. For a frame's time the
// windows simply wait; past that they go on painting and their timers go on ticking, taking no
// input meanwhile, so a save that waits for another game's never freezes them.
void runFileTaskBesideTheWindows(const std::function<void()>& task);
