#include "platform/io/ResourceRequest.h"

#include <exception>

#include "platform/log/Log.h"

namespace platform {

ResourceRequest::ResourceRequest(Loader loader)
    : worker_([this, loader = std::move(loader)] {
        try {
          text_ = loader(work_);
        } catch (const std::exception& error) {
          // A failed load ends as "no text"; the error must not escape the thread.
          warningLog(std::string("Background load failed: ") + error.what());
        }
        work_.finish();  // publishes text_ to the main thread
      }) {}

ResourceRequest::~ResourceRequest() { worker_.join(); }

bool ResourceRequest::isDone() const { return work_.done(); }

float ResourceRequest::progress() const { return work_.progress(); }

const std::optional<std::string>& ResourceRequest::text() const { return isDone() ? text_ : notYet_; }

}  // namespace platform
