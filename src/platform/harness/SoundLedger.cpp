#include "platform/harness/SoundLedger.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"

namespace platform {

namespace {

std::string keyOf(const AudioSource& source) {
  const auto& components = source.node().components();
  std::size_t index = 0;
  while (index < components.size() && components[index].get() != &source) ++index;
  return source.node().path() + "#" + std::to_string(index);
}

}  // namespace

bool SoundLedger::takePlayed(const AudioSource& source) {
  auto& seen = seen_[keyOf(source)];
  // A new source at a known place starts counting again from zero.
  bool played = source.plays() != seen;
  seen = source.plays();
  return played;
}

}  // namespace platform
