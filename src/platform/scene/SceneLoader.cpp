#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/log/Excerpt.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/PreloadPool.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneExpansion.h"
#include "platform/task/WorkQueue.h"

namespace platform {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Included files are expanded and built side by side on this many threads, the loader's own
// among them.
constexpr unsigned kBuildThreads = 4;

void readRect(const json& r, RectTransform& rect, SceneBuild& build, Node& node) {
  LoadContext ctx(build, node, "rect");
  if (!r.is_object()) ctx.fail("expected an object of rect keys, got " + jsonExcerpt(r));
  auto vec = [&](const char* key, Vec2& out) {
    if (r.contains(key)) FieldCodec<Vec2>::read(r[key], out, LoadContext(build, node, std::string("rect.") + key));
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

void readField(const FieldInfo& field, Component& component, const json& value, LoadContext& ctx) {
  try {
    field.read(component, value, ctx);
  } catch (const SceneError&) {
    // SceneError is itself a std::exception, so it is caught first and passed on unchanged; only
    // other failures are reported again through ctx.
    throw;
  } catch (const std::exception& e) {
    ctx.fail(std::string("bad value: ") + e.what());
  }
}

const FieldInfo* fieldNamed(const ComponentClass& cls, const std::vector<FieldInfo>& tableFields,
                            std::string_view key) {
  if (const FieldInfo* field = cls.field(key)) return field;
  for (const auto& f : tableFields)
    if (f.name == key) return &f;
  return nullptr;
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
  const std::vector<FieldInfo> tableFields = cls->fieldsAtLoad ? cls->fieldsAtLoad() : std::vector<FieldInfo>{};
  for (const auto& [key, value] : desc.items()) {
    if (key == "type") continue;
    const FieldInfo* field = fieldNamed(*cls, tableFields, key);
    LoadContext ctx(build, node, type + "." + key);
    if (!field) {
      std::string known;
      for (const auto* list : {&cls->fields, &tableFields})
        for (const auto& f : *list) known += (known.empty() ? "" : ", ") + f.name;
      ctx.fail("unknown field of '" + type + "' (known: " + (known.empty() ? "none" : known) + ")");
    }
    readField(*field, ref, value, ctx);
  }
  for (const auto* list : {&cls->fields, &tableFields})
    for (const auto& field : *list)
      if (field.required && !desc.contains(field.name))
        LoadContext(build, node, type + "." + field.name).fail("required field is missing");
}

// What building a part of the scene works with: the expansion that made its descriptions,
// what it collects for the scene, and the jobs of the build.
struct Builder {
  SceneExpansion& expansion;
  SceneBuild& build;
  WorkQueue& jobs;
};

void buildNode(const json& desc, Builder& b, Node* parent, std::vector<std::unique_ptr<Node>>& roots);

// An included file built apart, by whichever thread takes its job: expanded and built into a
// stand-in for the node it goes under (named by that node's path, and shown as that node
// is, so that messages and preloads come out as in the tree), or into a list of its own at
// the top of the scene; then moved into place.
struct Chunk {
  std::unique_ptr<SceneExpansion> expansion;
  SceneBuild build;                          // its own references and origins
  std::unique_ptr<Node> standIn;             // null at the top of the scene
  std::vector<std::unique_ptr<Node>> roots;  // the nodes made at the top of the scene
  std::exception_ptr error;
  std::size_t at = 0;  // its nodes go after this many of those built in place
};

// The nodes of one list (a node's children, or the roots), in the order written: a plain
// node is built at once, an included file is left to a job and its nodes are moved into
// place by finish(). A failure is the first in the order written, whichever thread met it.
class Siblings {
 public:
  Siblings(Builder& b, Node* parent, std::vector<std::unique_ptr<Node>>& roots)
      : b_(b), parent_(parent), roots_(roots) {}

  using Each = std::function<void(const json&)>;
  // Runs `expand` with add() for each description it gives, then finish().
  void fill(const std::function<void(const Each&)>& expand) {
    try {
      expand([this](const json& entry) { add(entry); });
    } catch (...) {
      rethrowEarlier();
      throw;
    }
    finish();
  }

  void add(const json& entry) {
    if (auto included = b_.expansion.deferred(entry)) return start(std::move(included));
    try {
      buildNode(entry, b_, parent_, roots_);
    } catch (...) {
      rethrowEarlier();
      throw;
    }
    ++built_;
  }

  void finish() {
    std::size_t before = 0;  // nodes of the included files placed so far
    for (auto& [chunk, job] : pending_) {
      b_.jobs.wait(*job);
      if (chunk->error) std::rethrow_exception(chunk->error);
      auto nodes = chunk->standIn ? chunk->standIn->takeChildren() : std::move(chunk->roots);
      const std::size_t at = chunk->at + before;
      before += nodes.size();
      if (parent_)
        parent_->insertChildren(at, std::move(nodes));
      else
        roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(nodes.begin()),
                      std::make_move_iterator(nodes.end()));
      b_.build.origins.insert(chunk->build.origins.begin(), chunk->build.origins.end());
    }
    pending_.clear();
  }

 private:
  void start(std::unique_ptr<SceneExpansion> included) {
    auto chunk = std::make_shared<Chunk>();
    chunk->expansion = std::move(included);
    chunk->build = SceneBuild{b_.build.file, b_.build.roots, {}, b_.build.preloads, {}};
    if (parent_) {
      chunk->standIn = std::make_unique<Node>(parent_->path());
      chunk->standIn->setActive(parent_->activeInHierarchy());
    }
    chunk->at = built_;
    // Its references are resolved where it stands among the scene's.
    b_.build.fixups.emplace_back([chunk] {
      for (auto& fix : chunk->build.fixups) fix();
    });
    WorkQueue& jobs = b_.jobs;
    auto job = jobs.post([chunk, &jobs] {
      try {
        Builder inner{*chunk->expansion, chunk->build, jobs};
        Siblings nodes(inner, chunk->standIn.get(), chunk->roots);
        nodes.fill([&](const Each& each) { chunk->expansion->expandDeferred(each); });
      } catch (...) {
        chunk->error = std::current_exception();
      }
    });
    pending_.emplace_back(std::move(chunk), std::move(job));
  }

  // Something failed: an included file written before it may have failed first.
  void rethrowEarlier() {
    for (auto& [chunk, job] : pending_) {
      b_.jobs.wait(*job);
      if (chunk->error) std::rethrow_exception(chunk->error);
    }
  }

  Builder& b_;
  Node* parent_;
  std::vector<std::unique_ptr<Node>>& roots_;
  std::size_t built_ = 0;  // nodes built here
  std::vector<std::pair<std::shared_ptr<Chunk>, std::shared_ptr<WorkQueue::Job>>> pending_;
};

// Builds one node under `parent` (or as a root): attached first, so that error messages
// and relative references see its full path.
void buildNode(const json& desc, Builder& b, Node* parent, std::vector<std::unique_ptr<Node>>& roots) {
  static const char* kKeys[] = {"name", "active", "keepAlive", "rect", "components", "children", kOriginKey};
  SceneBuild& build = b.build;
  const std::string origin = desc.value(kOriginKey, build.file);
  std::string parentPath = parent ? parent->path() : "";
  if (!desc.contains("name") || !desc["name"].is_string() || desc["name"].get<std::string>().empty())
    throw SceneError(origin, parentPath, "name", "every node needs a name");
  auto owned = std::make_unique<Node>(desc["name"].get<std::string>());
  Node* node = owned.get();
  build.origins[node] = origin;
  if (parent)
    parent->addChild(std::move(owned));
  else
    roots.push_back(std::move(owned));
  std::string path = node->path();
  for (const auto& [key, value] : desc.items())
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
      throw SceneError(origin, path, key, "unknown node key (name, active, keepAlive, rect, components, children)");
  for (const char* flag : {"active", "keepAlive"})
    if (desc.contains(flag) && !desc[flag].is_boolean()) throw SceneError(origin, path, flag, "expected true or false");
  if (desc.contains("active")) node->setActive(desc["active"].get<bool>());
  if (desc.contains("keepAlive")) node->setKeepAlive(desc["keepAlive"].get<bool>());
  if (desc.contains("rect")) readRect(desc["rect"], node->rect(), build, *node);
  if (desc.contains("components") && !desc["components"].is_array())
    throw SceneError(origin, path, "components", "expected a list of components");
  const json& components = desc.value("components", json::array());
  for (std::size_t i = 0; i < components.size(); ++i) readComponent(components[i], i, build, *node);
  Siblings children(b, node, roots);
  for (const auto& child : desc["children"]) children.add(child);
  children.finish();
}

// What each component needs of the built tree (children it looks up, a number of items), so a
// scene it cannot work with is refused with its file instead of failing in the game.
void checkStructure(const Node& node, const SceneBuild& build) {
  for (const auto& c : node.components()) {
    const ComponentClass* cls = c->componentClass();
    if (!cls || !cls->structureProblem) continue;
    if (std::string problem = cls->structureProblem(*c); !problem.empty()) {
      auto origin = build.origins.find(&node);
      throw SceneError(origin == build.origins.end() ? build.file : origin->second, node.path(), cls->name, problem);
    }
  }
  for (const auto& child : node.children()) checkStructure(*child, build);
}

// A scene name from a command line, a script or a scene binding: plain names joined by
// '/', so that it can only name a file inside a scene folder ("GameScene", "Loading/bridge").
bool isSceneName(std::string_view name) {
  if (name.empty() || name.size() > 200) return false;
  // Runs once more when start equals the size, so that a trailing slash is noticed: "a/" gives the
  // parts "a" and "", and the empty part is refused. Refusing a leading dot rules out ".." as
  // well.
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part.front() == '.' || !std::all_of(part.begin(), part.end(), [](char c) {
          return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
        }))
      return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

SceneLoader::SceneLoader(std::vector<fs::path> sceneFolders) : folders_(std::move(sceneFolders)) {}

fs::path SceneLoader::locate(const std::string& sceneName) const {
  if (!isSceneName(sceneName))
    throw SceneError(sceneName, "", "",
                     "a scene is named by plain names (letters, digits, '_', '-', '.') joined by '/', without "
                     "'..' or a leading '/', so it stays inside the scene folders");
  // Folders are tried in order and the first that has the file wins. The suffix is appended to the
  // whole name, so "a.b" looks for "a.b.json".
  for (const auto& folder : folders_) {
    fs::path candidate = folder / (sceneName + ".json");
    if (fs::is_regular_file(candidate)) return candidate;
  }
  throw SceneError(sceneName + ".json", "", "", "no scene by that name in the scene folders");
}

std::vector<std::unique_ptr<Node>> SceneLoader::build(const std::string& sceneName,
                                                      const std::function<void(float)>& progress) const {
  fs::path file = locate(sceneName);
  json doc = parseSceneFile(file);
  if (progress) progress(0.2f);
  auto roots = buildDocument(doc, file, progress);
  doc = json();
#if defined(__GLIBC__)
  // The build's descriptions were made and freed on several threads, each in a heap of its
  // own: their pages go back to the system rather than stay with the game.
  malloc_trim(0);
#endif
  return roots;
}

std::vector<std::unique_ptr<Node>> SceneLoader::buildFromText(const std::string& text,
                                                              const std::string& fileLabel) const {
  // The label also serves as the top file's path, so includes and imports in the text are looked
  // up from the label's folder.
  return buildDocument(parseSceneText(text, fileLabel), fileLabel, {});
}

// Each top-level node is built as soon as it is expanded, and its pictures begin to decode
// while the rest of the scene is read: the first screen's background does not wait for the
// last popup's text. Included files are read and built side by side (the dress-up screen's
// carousels are most of the game's scene), each into its place.
std::vector<std::unique_ptr<Node>> SceneLoader::buildDocument(const json& doc, const fs::path& file,
                                                              const std::function<void(float)>& progress) const {
  std::vector<std::unique_ptr<Node>> roots;
  PreloadPool preloads;  // its jobs hold their own sprite handles, never the nodes built
  SceneBuild build{file.string(), &roots, {}, &preloads, {}};
  try {
    {
      SceneExpansion expansion(file, /*deferIncludes=*/true);
      WorkQueue jobs(WorkQueue::helpersFor(kBuildThreads));  // after the build: the chunks it holds outlive their jobs
      Builder b{expansion, build, jobs};
      Siblings(b, nullptr, roots).fill([&](const Siblings::Each& each) { expansion.expand(doc, each); });
    }
    if (progress) progress(0.4f);
    for (auto& fix : build.fixups) fix();
    for (const auto& root : roots) checkStructure(*root, build);
    preloads.finish([&](float done) {
      if (progress) progress(0.4f + 0.6f * done);
    });
  } catch (const SceneError&) {
    throw;
  } catch (const json::exception& e) {
    // Every shape the readers check is reported where it is found; this is the backstop.
    throw SceneError(file.string(), "", "", std::string("bad scene data: ") + e.what());
  }
  if (progress) progress(1.0f);
  return roots;
}

SceneLoad::SceneLoad(const SceneLoader& loader, std::string sceneName) : sceneName_(std::move(sceneName)) {
  worker_ = WorkerThread([this, &loader] {
    try {
      roots_ = loader.build(sceneName_, [this](float p) { work_.report(p); });
    } catch (...) {
      error_ = std::current_exception();
    }
    work_.finish();
  });
}

SceneLoad::~SceneLoad() { worker_.join(); }

std::vector<std::unique_ptr<Node>> SceneLoad::take() {
  worker_.join();
  if (error_) std::rethrow_exception(error_);
  return std::move(roots_);
}

}  // namespace platform
