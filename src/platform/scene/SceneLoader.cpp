#include "platform/scene/SceneLoader.h"

#include <fstream>
#include <map>
#include <sstream>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/SceneError.h"

namespace platform {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

json parseFile(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw SceneError(file.string(), "", "", "cannot open the file");
  try {
    return json::parse(in, nullptr, true, /*ignore_comments=*/true);
  } catch (const json::parse_error& e) {
    throw SceneError(file.string(), "", "", std::string("not valid JSON: ") + e.what());
  }
}

std::string scalarText(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

// Expands templates and includes of one document into plain node descriptions.
struct SceneLoader::Expansion {
  struct Template {
    json defaults;
    json node;
  };
  std::map<std::string, Template> templates;
  fs::path file;

  void addTemplates(const json& doc, const fs::path& from) {
    for (const auto& name : doc.value("imports", json::array())) {
      fs::path imported = from.parent_path() / name.get<std::string>();
      addTemplates(parseFile(imported), imported);
    }
    const json declared = doc.value("templates", json::object());
    for (const auto& [name, def] : declared.items()) {
      if (!def.is_object() || !def.contains("node"))
        throw SceneError(from.string(), "", "templates." + name,
                         "a template is {\"defaults\": {...}, \"node\": {...}}");
      templates[name] = {def.value("defaults", json::object()), def["node"]};
    }
  }

  json substitute(const json& value, const json& args, const std::string& where) const {
    if (value.is_object()) {
      json out = json::object();
      for (const auto& [k, v] : value.items()) out[k] = substitute(v, args, where);
      return out;
    }
    if (value.is_array()) {
      json out = json::array();
      for (const auto& v : value) out.push_back(substitute(v, args, where));
      return out;
    }
    if (!value.is_string()) return value;
    std::string text = value.get<std::string>();
    if (text.starts_with("${") && text.ends_with("}") && text.find("${", 2) == std::string::npos) {
      std::string key = text.substr(2, text.size() - 3);
      if (!args.contains(key))
        throw SceneError(file.string(), where, key, "template argument '" + key + "' is not given");
      return args[key];
    }
    for (std::size_t at = text.find("${"); at != std::string::npos; at = text.find("${", at)) {
      std::size_t end = text.find('}', at);
      if (end == std::string::npos) break;
      std::string key = text.substr(at + 2, end - at - 2);
      if (!args.contains(key))
        throw SceneError(file.string(), where, key, "template argument '" + key + "' is not given");
      std::string replacement = scalarText(args[key]);
      text.replace(at, end - at + 1, replacement);
      at += replacement.size();
    }
    return text;
  }

  // One entry of a "nodes" or "children" list becomes zero or more plain nodes.
  void expand(const json& entry, const std::string& parentPath, json& out) const {
    if (!entry.is_object()) throw SceneError(file.string(), parentPath, "", "a node must be a JSON object");
    if (entry.contains("include")) {
      fs::path included = file.parent_path() / entry["include"].get<std::string>();
      json doc = parseFile(included);
      Expansion inner{templates, included};
      inner.addTemplates(doc, included);
      for (const auto& n : doc.value("nodes", json::array())) inner.expand(n, parentPath, out);
      return;
    }
    json node = entry;
    if (entry.contains("template")) node = instantiate(entry, parentPath);
    std::string path = (parentPath.empty() ? "" : parentPath + "/") + node.value("name", std::string("?"));
    json children = json::array();
    for (const auto& child : node.value("children", json::array())) expand(child, path, children);
    node["children"] = std::move(children);
    out.push_back(std::move(node));
  }

  json instantiate(const json& entry, const std::string& parentPath) const {
    std::string name = entry["template"].get<std::string>();
    auto it = templates.find(name);
    if (it == templates.end())
      throw SceneError(file.string(), parentPath, "template", "unknown template '" + name + "'");
    json args = it->second.defaults;
    const json given = entry.value("args", json::object());
    for (const auto& [k, v] : given.items()) args[k] = v;
    json node = substitute(it->second.node, args, parentPath + "/<" + name + ">");
    if (node.contains("template")) node = instantiate(node, parentPath);
    for (const auto& [key, value] : entry.items()) {
      if (key == "template" || key == "args") continue;
      if (key == "rect" && node.contains("rect"))
        node["rect"].update(value);
      else if ((key == "children" || key == "components") && node.contains(key))
        for (const auto& v : value) node[key].push_back(v);
      else
        node[key] = value;
    }
    return node;
  }
};

namespace {

void readRect(const json& r, RectTransform& rect, SceneBuild& build, Node& node) {
  LoadContext ctx(build, node, "rect");
  auto vec = [&](const char* key, Vec2& out) {
    if (!r.contains(key)) return;
    const json& v = r[key];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
      LoadContext(build, node, std::string("rect.") + key).fail("expected [x, y], got " + v.dump());
    out = {v[0].get<float>(), v[1].get<float>()};
  };
  for (const auto& [key, value] : r.items())
    if (key != "anchorMin" && key != "anchorMax" && key != "anchor" && key != "pivot" && key != "pos" &&
        key != "size" && key != "scale")
      ctx.fail("unknown rect key '" + key + "' (anchorMin, anchorMax, anchor, pivot, pos, size, scale)");
  vec("anchor", rect.anchorMin);
  vec("anchor", rect.anchorMax);
  vec("anchorMin", rect.anchorMin);
  vec("anchorMax", rect.anchorMax);
  vec("pivot", rect.pivot);
  vec("pos", rect.anchoredPosition);
  vec("size", rect.sizeDelta);
  vec("scale", rect.scale);
}

void readComponent(const json& desc, std::size_t index, SceneBuild& build, Node& node) {
  std::string slot = "components[" + std::to_string(index) + "]";
  LoadContext where(build, node, slot);
  if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string())
    where.fail("a component is {\"type\": \"Class\", field: value, ...}");
  std::string type = desc["type"].get<std::string>();
  const ComponentClass* cls = ComponentRegistry::global().find(type);
  if (!cls) where.fail("unknown component class '" + type + "'");
  auto component = cls->create();
  Component& ref = node.attach(std::move(component));
  for (const auto& [key, value] : desc.items()) {
    if (key == "type") continue;
    const FieldInfo* field = cls->field(key);
    LoadContext ctx(build, node, type + "." + key);
    if (!field) {
      std::string known;
      for (const auto& f : cls->fields) known += (known.empty() ? "" : ", ") + f.name;
      ctx.fail("unknown field of '" + type + "' (known: " + (known.empty() ? "none" : known) + ")");
    }
    try {
      field->read(ref, value, ctx);
    } catch (const json::exception& e) {
      ctx.fail(std::string("bad value: ") + e.what());
    }
  }
}

// Builds one node under `parent` (or as a root): attached first, so that error messages
// and relative references see its full path.
void buildNode(const json& desc, SceneBuild& build, Node* parent) {
  static const char* kKeys[] = {"name", "active", "keepAlive", "rect", "components", "children"};
  std::string parentPath = parent ? parent->path() : "";
  if (!desc.contains("name") || !desc["name"].is_string())
    throw SceneError(build.file, parentPath, "name", "every node needs a name");
  auto owned = std::make_unique<Node>(desc["name"].get<std::string>());
  Node* node = owned.get();
  if (parent)
    parent->addChild(std::move(owned));
  else
    build.roots->push_back(std::move(owned));
  std::string path = node->path();
  for (const auto& [key, value] : desc.items())
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
      throw SceneError(build.file, path, key, "unknown node key (name, active, keepAlive, rect, components, children)");
  if (desc.contains("active")) {
    if (!desc["active"].is_boolean()) throw SceneError(build.file, path, "active", "expected true or false");
    node->setActive(desc["active"].get<bool>());
  }
  if (desc.contains("keepAlive")) node->setKeepAlive(desc["keepAlive"].get<bool>());
  if (desc.contains("rect")) readRect(desc["rect"], node->rect(), build, *node);
  const json& components = desc.value("components", json::array());
  for (std::size_t i = 0; i < components.size(); ++i) readComponent(components[i], i, build, *node);
  for (const auto& child : desc["children"]) buildNode(child, build, node);
}

}  // namespace

SceneLoader::SceneLoader(std::vector<fs::path> sceneFolders) : folders_(std::move(sceneFolders)) {}

fs::path SceneLoader::locate(const std::string& sceneName) const {
  for (const auto& folder : folders_) {
    fs::path candidate = folder / (sceneName + ".json");
    if (fs::exists(candidate)) return candidate;
  }
  throw SceneError(sceneName + ".json", "", "", "no scene by that name in the scene folders");
}

std::vector<std::unique_ptr<Node>> SceneLoader::build(const std::string& sceneName,
                                                      const std::function<void(float)>& progress) const {
  fs::path file = locate(sceneName);
  json doc = parseFile(file);
  if (progress) progress(0.2f);
  return buildDocument(doc, file, progress);
}

std::vector<std::unique_ptr<Node>> SceneLoader::buildFromText(const std::string& text,
                                                              const std::string& fileLabel) const {
  json doc;
  try {
    doc = json::parse(text, nullptr, true, true);
  } catch (const json::parse_error& e) {
    throw SceneError(fileLabel, "", "", std::string("not valid JSON: ") + e.what());
  }
  return buildDocument(doc, fileLabel, {});
}

std::vector<std::unique_ptr<Node>> SceneLoader::buildDocument(const json& doc, const fs::path& file,
                                                              const std::function<void(float)>& progress) const {
  if (!doc.is_object() || !doc.contains("nodes"))
    throw SceneError(file.string(), "", "",
                     "a scene file is {\"nodes\": [...]}, optionally with templates and imports");
  for (const auto& [key, value] : doc.items())
    if (key != "nodes" && key != "templates" && key != "imports")
      throw SceneError(file.string(), "", key, "unknown top-level key (nodes, templates, imports)");
  Expansion expansion{{}, file};
  expansion.addTemplates(doc, file);
  json plain = json::array();
  for (const auto& entry : doc["nodes"]) expansion.expand(entry, "", plain);

  std::vector<std::unique_ptr<Node>> roots;
  SceneBuild build{file.string(), &roots, {}, {}};
  for (const auto& desc : plain) buildNode(desc, build, nullptr);
  if (progress) progress(0.4f);
  for (auto& fix : build.fixups) fix();
  std::size_t done = 0;
  for (auto& job : build.preloads) {
    job();
    if (progress) progress(0.4f + 0.6f * static_cast<float>(++done) / static_cast<float>(build.preloads.size()));
  }
  if (progress) progress(1.0f);
  return roots;
}

SceneLoad::SceneLoad(const SceneLoader& loader, std::string sceneName) : sceneName_(std::move(sceneName)) {
  worker_ = std::thread([this, &loader] {
    try {
      roots_ = loader.build(sceneName_, [this](float p) { work_.report(p); });
    } catch (...) {
      error_ = std::current_exception();
    }
    work_.finish();
  });
}

SceneLoad::~SceneLoad() {
  if (worker_.joinable()) worker_.join();
}

std::vector<std::unique_ptr<Node>> SceneLoad::take() {
  if (worker_.joinable()) worker_.join();
  if (error_) std::rethrow_exception(error_);
  return std::move(roots_);
}

}  // namespace platform
