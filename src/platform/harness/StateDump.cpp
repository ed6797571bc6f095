#include "platform/harness/StateDump.h"

#include <filesystem>

#include "platform/Engine.h"
#include "platform/host/RecordingHost.h"
#include "platform/host/UrlOpener.h"
#include "platform/io/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

namespace platform {

using nlohmann::json;

json dumpNode(const Node& node) {
  json out{{"name", node.name()}, {"active", node.activeSelf()}};
  json components = json::array();
  for (const auto& c : node.components()) {
    json state{{"type", std::string(c->className())}};
    if (!c->enabled()) state["enabled"] = false;
    c->dumpState(state);
    components.push_back(std::move(state));
  }
  if (!components.empty()) out["components"] = std::move(components);
  json children = json::array();
  for (const auto& child : node.children()) children.push_back(dumpNode(*child));
  if (!children.empty()) out["children"] = std::move(children);
  return out;
}

json dumpState(Engine& engine) {
  json out;
  out["scene"] = engine.tree().sceneName();
  out["frame"] = engine.time().frameCount;
  out["time"] = engine.time().time;
  out["screen"] = {engine.tree().screenWidth(), engine.tree().screenHeight()};
  json nodes = json::array();
  for (const auto& root : engine.tree().roots()) nodes.push_back(dumpNode(*root));
  out["nodes"] = std::move(nodes);

  json store = json::object();
  for (const auto& [key, value] : engine.store().entries()) std::visit([&](const auto& v) { store[key] = v; }, value);
  out["store"] = std::move(store);

  json files = json::array();
  for (const auto& name : engine.files().list())
    files.push_back({{"name", name}, {"size", std::filesystem::file_size(engine.files().filePath(name))}});
  out["files"] = std::move(files);

  out["log"] = log().lines();

  json host = json::array();
  if (auto* recording = dynamic_cast<RecordingHost*>(&engine.host()))
    for (const auto& call : recording->calls()) host.push_back({{"method", call.method}, {"args", call.args}});
  out["host"] = std::move(host);

  json urls = json::array();
  if (auto* recording = dynamic_cast<RecordingUrlOpener*>(&engine.urls()))
    for (const auto& url : recording->opened()) urls.push_back(url);
  out["urls"] = std::move(urls);
  return out;
}

}  // namespace platform
