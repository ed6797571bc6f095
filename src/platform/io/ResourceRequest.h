#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/task/BackgroundWork.h"
#include "platform/task/WorkerThread.h"

namespace platform {

// A text resource being loaded by a worker thread. The main thread polls it once a frame;
// nothing it calls blocks, except the destructor, which waits for the worker to finish.
// On the virtual clock it takes a fixed number of frames (BackgroundWork).
class ResourceRequest {
 public:
  // Receives the progress to report (0..1) while it reads; returns the text or nullopt.
  using Loader = std::function<std::optional<std::string>(BackgroundWork& progress)>;

  explicit ResourceRequest(Loader loader);  // starts the worker at once
  ~ResourceRequest();                       // joins the worker
  ResourceRequest(const ResourceRequest&) = delete;
  ResourceRequest& operator=(const ResourceRequest&) = delete;

  bool isDone() const;                             // the worker has finished, with or without text
  float progress() const;                          // 0 at the start, 1 once done
  const std::optional<std::string>& text() const;  // the text once done; nullopt before or when absent

 private:
  BackgroundWork work_;
  std::optional<std::string> text_;
  std::optional<std::string> notYet_;
  WorkerThread worker_;
};

}  // namespace platform
