#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/HostCallbacks.h"
#include "platform/time/DateTime.h"

namespace platform {

// A stand-in for a native service behind the host activity, described by a data file, so
// that a desktop run answers the game the way a phone's service would. The file names the
// node the answers go to, the callbacks sent when the app starts, and per host method:
//   "callback"  the callback answering a call, with "message", a text in which {0}, {1}...
//               are the call's arguments, {answer} the answer for these arguments and
//               {time} the clock's time in the file's "timePattern";
//   "answers"   per arguments joined with "#" ("*" for any others) one answer, or a list
//               of answers given in turn, the last one repeated; no answer, no callback;
//   "shows"     what the service would put on the screen (it is logged, nothing is shown);
//   "exitWhen"  arguments (joined with "#") on which the app is to finish;
//   "node"      the node this method's callback goes to, when not the file's.
// Every text is the tester's: answers may be anything, also words the game does not know.
class SimulatedService {
 public:
  // Throws PlatformError naming the file and the field when the file is unreadable or wrong.
  static SimulatedService load(const std::filesystem::path& file);

  // What the service does for one call.
  struct Reply {
    std::optional<HostCallback> callback;
    std::optional<std::string> shows;
    bool exitApp = false;
  };

  bool handles(const std::string& method) const { return methods_.count(method) > 0; }
  std::vector<HostCallback> atStart() const;  // the callbacks of a service that just came up
  Reply answer(const std::string& method, const std::vector<std::string>& args, const DateTime& now);

 private:
  struct Method {
    std::string node;
    std::string callback;
    std::string message;
    std::map<std::string, std::vector<std::string>> answers;
    std::string shows;
    std::vector<std::string> exitWhen;
    std::map<std::string, std::size_t> given;  // answers already given, per arguments
  };

  std::optional<std::string> nextAnswer(Method& method, const std::string& key);
  std::string fill(const std::string& text, const std::vector<std::string>& args, const std::string& answer,
                   const DateTime& now) const;

  std::string node_;
  std::string timePattern_;
  std::vector<std::pair<std::string, std::string>> atStart_;
  std::map<std::string, Method> methods_;
};

}  // namespace platform
