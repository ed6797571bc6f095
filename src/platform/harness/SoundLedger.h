#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace platform {

class AudioSource;

// Which sound sources played since the harness last reported them, in a dump or an
// `expect sound`. Sources are told apart by node path and place on the node, so a
// source that was destroyed leaves nothing behind that a new one could be mistaken for.
class SoundLedger {
 public:
  bool takePlayed(const AudioSource& source);  // played since the last take; marks its plays as seen

 private:
  std::map<std::string, std::uint64_t> seen_;
};

}  // namespace platform
