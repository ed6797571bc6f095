#pragma once

#include <functional>
#include <vector>

namespace platform {

// Runs a scene's preload jobs (picture decodes) on a few threads at once, the calling thread
// among them, and reports how many are done (0..1) from the calling thread only, so the
// figures it reports only grow. The first exception a job throws is rethrown once every
// thread has stopped; jobs not yet begun are then skipped.
void runPreloads(std::vector<std::function<void()>>& jobs, const std::function<void(float done)>& progress);

}  // namespace platform
