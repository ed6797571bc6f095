/*
 * Builds the JSON picture of a running engine. dumpState fills the top level, lets components add
 * to it through summaries, then walks the tree with dumpNode and appends the store, files, log,
 * host calls and addresses. The walk changes the ledger: each AudioSource it meets has its plays
 * marked as seen, so a second dump straight after shows "played" as false.
 */
#include "platform/harness/StateDump.h"

#include <cmath>
#include <filesystem>
#include <sstream>

#include "platform/Engine.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/harness/SoundLedger.h"
#include "platform/host/RecordingHost.h"
#include "platform/host/UrlOpener.h"
#include "platform/io/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"

namespace platform {

using nlohmann::json;

namespace {

// Two decimals, so 0.126 gives 0.13. Working in double keeps float noise out of the written
// number.
double rounded(float value) { return std::round(static_cast<double>(value) * 100) / 100; }

json componentsOf(const Node& node, SoundLedger& sounds) {
  json components = json::array();
  for (const auto& c : node.components()) {
    json state{{"type", std::string(c->className())}};
    // Written only when false: a component without this key is enabled.
    if (!c->enabled()) state["enabled"] = false;
    c->dumpState(state);
    // Set after dumpState, so it replaces any "played" the component may have written itself.
    if (auto* source = dynamic_cast<const AudioSource*>(c.get())) state["played"] = sounds.takePlayed(*source);
    components.push_back(std::move(state));
  }
  return components;
}

}  // namespace

json summaries(Engine& engine) {
  // The components all write into this one object, so a later one can replace a key set by an
  // earlier one.
  json top = json::object();
  for (const auto& root : engine.tree().roots())
    for (auto* c : root->getComponentsInChildren<Component>(true)) c->dumpSummary(top);
  return top;
}

Rect screenRect(const Node& node) {
  Rect world = node.worldRect();
  // A node outside any tree has no screen height to flip by; 0 is used and y is just the negated
  // top edge.
  float height = node.tree() ? static_cast<float>(node.tree()->screenHeight()) : 0;
  // The top edge becomes y: on a screen 600 high, a node at y 100 with height 50 gives 600 - 150 =
  // 450.
  return {world.x, height - (world.y + world.height), world.width, world.height};
}

std::string screenRectText(Rect rect) {
  std::ostringstream out;
  out << rounded(rect.x) << " " << rounded(rect.y) << " " << rounded(rect.width) << " " << rounded(rect.height);
  return out.str();
}

json dumpNode(const Node& node, SoundLedger& sounds) {
  Rect r = screenRect(node);
  json out{{"name", node.name()},
           {"active", node.activeSelf()},
           {"rect", {rounded(r.x), rounded(r.y), rounded(r.width), rounded(r.height)}}};
  json components = componentsOf(node, sounds);
  // Empty lists are left out, so a bare leaf node has neither "components" nor "children".
  if (!components.empty()) out["components"] = std::move(components);
  json children = json::array();
  for (const auto& child : node.children()) children.push_back(dumpNode(*child, sounds));
  if (!children.empty()) out["children"] = std::move(children);
  return out;
}

json dumpState(Engine& engine, SoundLedger& sounds) {
  json out;
  out["scene"] = engine.tree().sceneName();
  out["frame"] = engine.time().frameCount;
  out["time"] = engine.time().time;
  out["screen"] = {engine.tree().screenWidth(), engine.tree().screenHeight()};
  out["clock"] = formatPattern(engine.clock().now(), "yyyy-MM-dd HH:mm:ss");
  out["listenerVolume"] = AudioListener::volume();
  // These nulls must come before the update below, which overwrites them when a manager reports;
  // otherwise the keys stay present as null.
  out["menu"] = nullptr;
  out["popup"] = nullptr;
  out.update(summaries(engine));
  json nodes = json::array();
  for (const auto& root : engine.tree().roots()) nodes.push_back(dumpNode(*root, sounds));
  out["nodes"] = std::move(nodes);

  json store = json::object();
  // The visit keeps each value's own type in the JSON, so a number is not turned into text.
  for (const auto& [key, value] : engine.store().entries())
    std::visit([&store, &name = key](const auto& v) { store[name] = v; }, value);
  out["store"] = std::move(store);

  json files = json::array();
  for (const auto& name : engine.files().list())
    files.push_back({{"name", name}, {"size", std::filesystem::file_size(engine.files().filePath(name))}});
  out["files"] = std::move(files);

  out["log"] = log().lines();

  // With any host but a RecordingHost this stays an empty array, so readers can count on the key;
  // "urls" below works the same way.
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
