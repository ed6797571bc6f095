#include "platform/host/SimulatedService.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Error.h"

namespace platform {

namespace {

using nlohmann::json;

// Reading the file, every error names the file and the field.
struct Reader {
  // Only a reference, so the path must outlive the reader.
  const std::filesystem::path& file;

  // Never returns, so the code after a failed check can rely on what was checked.
  [[noreturn]] void fail(const std::string& field, const std::string& problem) const {
    throw PlatformError(file.string() + ": " + (field.empty() ? "" : field + ": ") + problem);
  }
  std::string text(const json& value, const std::string& field) const {
    if (!value.is_string()) fail(field, "must be a text");
    return value.get<std::string>();
  }
  // A single text becomes a list of one. Refusing an empty list matters later: nextAnswer()
  // subtracts one from the size.
  std::vector<std::string> texts(const json& value, const std::string& field) const {
    if (value.is_string()) return {value.get<std::string>()};
    if (!value.is_array() || value.empty()) fail(field, "must be a text or a non-empty list of texts");
    std::vector<std::string> out;
    for (std::size_t i = 0; i < value.size(); ++i) out.push_back(text(value[i], field + "[" + std::to_string(i) + "]"));
    return out;
  }
  // Refuses unknown keys, so a misspelt field is reported instead of silently ignored. It also
  // makes sure the value is an object before the callers look up its fields.
  void onlyKeys(const json& object, const std::string& field, std::initializer_list<const char*> keys) const {
    if (!object.is_object()) fail(field, "must be an object");
    for (const auto& [key, value] : object.items())
      if (std::none_of(keys.begin(), keys.end(), [&name = key](const char* k) { return name == k; }))
        fail(field.empty() ? key : field + "." + key, "unknown field");
  }
};

// Builds the key compared with the file's "answers" and "exitWhen" entries: arguments "a" and "b"
// give "a#b".
std::string joined(const std::vector<std::string>& args) {
  std::string out;
  for (std::size_t i = 0; i < args.size(); ++i) out += (i ? "#" : "") + args[i];
  return out;
}

}  // namespace

SimulatedService SimulatedService::load(const std::filesystem::path& file) {
  Reader r{file};
  std::ifstream in(file);
  if (!in) r.fail("", "cannot be read");
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded()) r.fail("", "is not valid JSON");
  r.onlyKeys(doc, "", {"node", "timePattern", "atStart", "methods"});
  SimulatedService service;
  if (!doc.contains("node")) r.fail("node", "is missing");
  service.node_ = r.text(doc["node"], "node");
  service.timePattern_ =
      doc.contains("timePattern") ? r.text(doc["timePattern"], "timePattern") : "dd.MM.yyyy HH:mm:ss";
  const json& start = doc.value("atStart", json::array());
  if (!start.is_array()) r.fail("atStart", "must be a list");
  for (std::size_t i = 0; i < start.size(); ++i) {
    const std::string field = "atStart[" + std::to_string(i) + "]";
    r.onlyKeys(start[i], field, {"callback", "message"});
    if (!start[i].contains("callback")) r.fail(field + ".callback", "is missing");
    service.atStart_.emplace_back(r.text(start[i]["callback"], field + ".callback"),
                                  r.text(start[i].value("message", json("")), field + ".message"));
  }
  const json& methods = doc.value("methods", json::object());
  if (!methods.is_object()) r.fail("methods", "must be an object");
  for (const auto& [name, entry] : methods.items()) {
    const std::string field = "methods." + name;
    r.onlyKeys(entry, field, {"node", "callback", "message", "answers", "shows", "exitWhen"});
    Method method;
    method.node = entry.contains("node") ? r.text(entry["node"], field + ".node") : service.node_;
    if (entry.contains("callback")) method.callback = r.text(entry["callback"], field + ".callback");
    if (entry.contains("message")) method.message = r.text(entry["message"], field + ".message");
    if (entry.contains("shows")) method.shows = r.text(entry["shows"], field + ".shows");
    if (entry.contains("exitWhen")) method.exitWhen = r.texts(entry["exitWhen"], field + ".exitWhen");
    if (entry.contains("answers")) {
      if (!entry["answers"].is_object()) r.fail(field + ".answers", "must be an object");
      for (const auto& [key, answers] : entry["answers"].items())
        method.answers[key] = r.texts(answers, field + ".answers." + key);
    }
    service.methods_[name] = std::move(method);
  }
  return service;
}

// The messages go out as written; placeholders are filled only in replies to calls.
std::vector<HostCallback> SimulatedService::atStart() const {
  std::vector<HostCallback> out;
  for (const auto& [callback, message] : atStart_) out.push_back({node_, callback, message});
  return out;
}

std::optional<std::string> SimulatedService::nextAnswer(Method& method, const std::string& key) {
  auto it = method.answers.find(key);
  // Exact arguments win; "*" is tried only when they have no entry.
  if (it == method.answers.end()) it = method.answers.find("*");
  if (it == method.answers.end()) return std::nullopt;
  // The count belongs to the arguments as well as the matched entry, so calls sharing "*" advance
  // separately. With "*" giving "a", "b", the calls x, y, x get "a", "a", "b". A new count starts
  // at zero.
  std::size_t& given = method.given[key + "\n" + it->first];
  const auto& answers = it->second;
  // Stops at the last answer: with two answers, counts 0, 1, 2 pick indexes 0, 1, 1.
  return answers[std::min(given++, answers.size() - 1)];
}

// Goes through the text once, so braces inside an inserted argument or answer are not filled in
// turn. With argument "7" and answer "ok", "{0}:{answer}" becomes "7:ok".
std::string SimulatedService::fill(const std::string& text, const std::vector<std::string>& args,
                                   const std::string& answer, const DateTime& now) const {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A brace that is never closed is copied as an ordinary character.
    std::size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
    if (close == std::string::npos) {
      out += text[i];
      continue;
    }
    std::string name = text.substr(i + 1, close - i - 1);
    if (name == "answer") {
      out += answer;
    } else if (name == "time") {
      out += formatPattern(now, timePattern_);
    } else if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
      std::size_t index = static_cast<std::size_t>(name[0] - '0');
      // A number beyond the arguments given inserts nothing.
      if (index < args.size()) out += args[index];
    } else {
      // An unknown name stays as written, braces included; so does "{10}", since only one digit is
      // read.
      out += text.substr(i, close - i + 1);
    }
    // Continues after the closing brace once the loop adds one.
    i = close;
  }
  return out;
}

SimulatedService::Reply SimulatedService::answer(const std::string& methodName, const std::vector<std::string>& args,
                                                 const DateTime& now) {
  Reply reply;
  auto found = methods_.find(methodName);
  if (found == methods_.end()) return reply;
  Method& method = found->second;
  const std::string key = joined(args);
  if (!method.shows.empty()) reply.shows = fill(method.shows, args, "", now);
  reply.exitApp = std::find(method.exitWhen.begin(), method.exitWhen.end(), key) != method.exitWhen.end();
  if (method.callback.empty()) return reply;
  std::string answer;
  if (!method.answers.empty()) {
    auto next = nextAnswer(method, key);
    if (!next) return reply;
    answer = *next;
  }
  reply.callback = HostCallback{method.node, method.callback, fill(method.message, args, answer, now)};
  return reply;
}

}  // namespace platform
