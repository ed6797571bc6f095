#include "platform/scene/SceneExpansion.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/Error.h"
#include "platform/io/BoundedJson.h"
#include "platform/log/Excerpt.h"
#include "platform/scene/SceneError.h"

namespace platform {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

std::string joinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// Also used for error paths, so a node without a usable name gives "?" instead of failing here.
std::string nodeName(const json& node) {
  return node.is_object() && node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "?";
}

template <class T>
std::string describeCycle(const std::vector<T>& chain, const T& again) {
  auto name = [](const T& item) {
    if constexpr (std::is_same_v<T, fs::path>)
      return item.filename().string();
    else
      return item;
  };
  std::string text;
  // Starts at the first occurrence of the repeated item, leaving out what merely led to the cycle:
  // a chain of A, B, C that meets B again reads "B -> C -> B".
  for (auto it = std::find(chain.begin(), chain.end(), again); it != chain.end(); ++it) text += name(*it) + " -> ";
  return text + name(again);
}

// A path written in a scene file, relative to the file that names it; it must stay inside
// `root`, the folder of the scene being built.
fs::path confinedPath(const json& value, const fs::path& from, const fs::path& root, const std::string& origin,
                      const std::string& node, const std::string& field) {
  if (!value.is_string() || value.get<std::string>().empty())
    throw SceneError(origin, node, field, "expected the file name of a scene file, got " + jsonExcerpt(value));
  const fs::path written(value.get<std::string>());
  // Normalizing folds away "." and ".." steps, so one file reached by two spellings compares equal
  // in the cycle checks. From scenes/main.json, "parts/../hud.json" becomes scenes/hud.json.
  fs::path target = (from.parent_path() / written).lexically_normal();
  // A target outside the root shows up as a relative path that begins with "..": with root scenes,
  // "../x.json" normalizes to x.json, which is ../x.json seen from scenes. An empty root means the
  // top file was named without a folder, so the target itself is examined.
  const fs::path inside = root.empty() ? target : target.lexically_relative(root);
  if (written.is_absolute() || inside.empty() || inside.is_absolute() || *inside.begin() == "..")
    throw SceneError(origin, node, field,
                     "'" + written.string() + "' leaves the scene's folder; name a file inside it");
  return target;
}

// Checks the top level of a scene document and returns its node list.
const json& documentNodes(const json& doc, const std::string& label, bool nodesRequired) {
  if (!doc.is_object())
    throw SceneError(label, "", "", "a scene file is {\"nodes\": [...]}, optionally with templates and imports");
  for (const auto& [key, value] : doc.items())
    if (key != "nodes" && key != "templates" && key != "imports")
      throw SceneError(label, "", key, "unknown top-level key (nodes, templates, imports)");
  // Static because the function returns a reference. In the other case the reference points into
  // `doc`, which the caller must keep alive while it uses the list.
  static const json kNone = json::array();
  if (!doc.contains("nodes")) {
    if (nodesRequired)
      throw SceneError(label, "", "", "a scene file is {\"nodes\": [...]}, optionally with templates and imports");
    return kNone;
  }
  if (!doc["nodes"].is_array()) throw SceneError(label, "", "nodes", "expected a list of nodes");
  return doc["nodes"];
}

// Values a copy of `value` makes, for the expansion's work limit.
std::size_t valueCount(const json& value) {
  // Containers count as well as what they hold: {"a": [1, 2]} is 4, for the object, the list and
  // the two numbers.
  std::size_t count = 1;
  if (value.is_structured())
    for (const auto& v : value) count += valueCount(v);
  return count;
}

// Children that come from a template's own text: they are written in the template's file
// and may not use the templates they are inside of.
constexpr const char* kWithinKey = "$within";

void tagBodyChildren(json& children, const std::string& origin, const std::vector<std::string>& within) {
  if (!children.is_array()) return;
  for (auto& child : children) {
    if (!child.is_object()) continue;
    // A tag already present stays, so the first one to be set wins. That matters when a template's
    // node is itself an instance of another template: its children pass through here a second
    // time, with the wrong origin for them.
    if (!child.contains(kOriginKey)) child[kOriginKey] = origin;
    if (!child.contains(kWithinKey)) child[kWithinKey] = within;
  }
}

std::vector<std::string> withinOf(const json& child, const std::vector<std::string>& inherited) {
  // An untagged child inherits from the node above it. A tagged one uses its own list even when
  // that is empty, which lets children written at an instance use the templates that the
  // instance's own body may not.
  if (!child.is_object() || !child.contains(kWithinKey) || !child[kWithinKey].is_array()) return inherited;
  std::vector<std::string> within;
  for (const auto& name : child[kWithinKey])
    if (name.is_string()) within.push_back(name.get<std::string>());
  return within;
}

}  // namespace

json parseSceneText(const std::string& text, const std::string& label) {
  try {
    return parseBoundedJson(text, kMaxJsonDepth, /*allowComments=*/true);
  } catch (const PlatformError& e) {
    // Rethrown with the label, since the parser is given only the text and cannot say which file
    // it came from.
    throw SceneError(label, "", "", e.what());
  }
}

json parseSceneFile(const fs::path& file) {
  std::ifstream in(file);
  // On some platforms opening a directory as a stream succeeds and only reading fails, so
  // directories are turned away explicitly.
  if (!in || fs::is_directory(file)) throw SceneError(file.string(), "", "", "cannot open the file");
  std::stringstream text;
  text << in.rdbuf();
  return parseSceneText(text.str(), file.string());
}

// Counted over every expansion of one scene, whichever thread it runs on.
struct SceneExpansion::Limits {
  std::atomic<std::size_t> nodes{0};
  // Grows by one for each value substitute() visits, and by the size of each argument it copies
  // in.
  std::atomic<std::size_t> work{0};
};

struct SceneExpansion::Deferred {
  // Together these are the arguments of expandInclude() plus the include chain at that point. They
  // are held by value because the originals are gone, or have changed, by the time the include is
  // expanded.
  nlohmann::json entry;  // {"include": ...}
  std::string parentPath;
  int depth;
  Scope scope;
  std::string origin;
  std::vector<std::string> within;
  std::vector<fs::path> includeChain;
};

namespace {

// What a deferred include leaves among the nodes: its number, alone. A plain node always
// has more keys (its children and origin at least).
constexpr const char* kDeferredKey = "$deferred";

}  // namespace

SceneExpansion::SceneExpansion(const fs::path& topFile, bool deferIncludes)
    : root_(topFile.lexically_normal().parent_path()),
      includeChain_{topFile.lexically_normal()},
      limits_(std::make_shared<Limits>()),
      deferIncludes_(deferIncludes) {}

SceneExpansion::~SceneExpansion() = default;

std::unique_ptr<SceneExpansion> SceneExpansion::deferred(const json& standIn) const {
  // Null tells the caller that this is an ordinary node to be built as it stands.
  if (!standIn.is_object() || standIn.size() != 1) return nullptr;
  auto at = standIn.find(kDeferredKey);
  if (at == standIn.end() || !at->is_number_unsigned() || at->get<std::size_t>() >= deferred_.size()) return nullptr;
  auto sub = std::make_unique<SceneExpansion>(includeChain_.front(), true);
  sub->root_ = root_;
  // Sharing the counters makes the limits hold for the scene as a whole rather than for each
  // include.
  sub->limits_ = limits_;
  sub->itself_ = std::make_unique<Deferred>(deferred_[at->get<std::size_t>()]);
  sub->includeChain_ = sub->itself_->includeChain;
  return sub;
}

void SceneExpansion::expandDeferred(const std::function<void(const json& plain)>& each) {
  if (!itself_) throw std::logic_error("expandDeferred() is for an expansion made by deferred()");
  const Deferred& d = *itself_;
  json plain = json::array();
  expandInclude(d.entry, d.parentPath, d.depth, d.scope, d.origin, d.within, plain);
  // Nodes are handed over only after the entire include has expanded, so an error in it is thrown
  // before `each` sees any of them.
  for (const auto& node : plain) each(node);
}

json SceneExpansion::expand(const json& doc) {
  json plain = json::array();
  expand(doc, [&](const json& node) { plain.push_back(node); });
  return plain;
}

void SceneExpansion::expand(const json& doc, const std::function<void(const json& plain)>& each) {
  const std::string label = includeChain_.front().string();
  const json& nodes = documentNodes(doc, label, true);
  Scope scope{includeChain_.front(), {}};
  std::vector<fs::path> importChain{scope.file};
  // Templates are gathered before any node is expanded, so it does not matter where in the
  // document they are declared.
  addTemplates(doc, scope, importChain);
  for (const auto& entry : nodes) {
    json plain = json::array();
    expandEntry(entry, "", 0, scope, label, {}, plain);
    // Called after each top-level entry, so a caller can work on early nodes while later ones are
    // still unexpanded. It may therefore have received some nodes before a later entry throws.
    for (const auto& node : plain) each(node);
  }
}

void SceneExpansion::addTemplates(const json& doc, Scope& scope, std::vector<fs::path>& importChain) {
  const std::string label = scope.file.string();
  if (doc.contains("imports")) {
    if (!doc["imports"].is_array()) throw SceneError(label, "", "imports", "expected a list of file names");
    for (const auto& name : doc["imports"]) {
      fs::path imported = confinedPath(name, scope.file, root_, label, "", "imports");
      // The chain holds only the files now being imported, one inside the other. Two files that
      // both import a third are therefore fine; only a file that reaches itself again is a cycle.
      if (std::find(importChain.begin(), importChain.end(), imported) != importChain.end())
        throw SceneError(label, "", "imports", "imports form a cycle: " + describeCycle(importChain, imported));
      if (static_cast<int>(importChain.size()) > kMaxSceneNesting)
        throw SceneError(label, "", "imports", "imports nest deeper than " + std::to_string(kMaxSceneNesting));
      json importedDoc = parseSceneFile(imported);
      // Called for its checks alone: nodes in an imported file are allowed but not used.
      documentNodes(importedDoc, imported.string(), false);
      // The imported file starts with an empty scope of its own, so its nested imports are
      // resolved from its folder and it does not see the importer's templates.
      Scope importedScope{imported, {}};
      importChain.push_back(imported);
      addTemplates(importedDoc, importedScope, importChain);
      importChain.pop_back();
      for (auto& [templateName, declared] : importedScope.templates)
        scope.templates.insert_or_assign(templateName, std::move(declared));
    }
  }
  if (!doc.contains("templates")) return;
  if (!doc["templates"].is_object()) throw SceneError(label, "", "templates", "expected an object of templates");
  for (const auto& [name, def] : doc["templates"].items()) {
    if (!def.is_object() || !def.contains("node") || !def["node"].is_object() ||
        (def.contains("defaults") && !def["defaults"].is_object()))
      throw SceneError(label, "", "templates." + name, "a template is {\"defaults\": {...}, \"node\": {...}}");
    // Held as shared constants, so copying a scope for an include does not copy template bodies.
    // The label is kept to name the declaring file in errors.
    scope.templates.insert_or_assign(
        name, std::make_shared<const Template>(Template{def.value("defaults", json::object()), def["node"], label}));
  }
}

void SceneExpansion::expandEntry(const json& entry, const std::string& parentPath, int depth, const Scope& scope,
                                 const std::string& origin, const std::vector<std::string>& within, json& out) {
  if (depth > kMaxSceneNesting)
    throw SceneError(origin, parentPath, "",
                     "nodes, includes and templates nest deeper than " + std::to_string(kMaxSceneNesting) + " levels");
  if (!entry.is_object()) throw SceneError(origin, parentPath, "", "a node must be a JSON object");
  if (entry.contains("include")) {
    if (!deferIncludes_) return expandInclude(entry, parentPath, depth, scope, origin, within, out);
    // Recorded first, so that its index, size() - 1, can stand in the output at the place where
    // the included nodes belong.
    deferred_.push_back({entry, parentPath, depth, scope, origin, within, includeChain_});
    out.push_back(json{{kDeferredKey, deferred_.size() - 1}});
    return;
  }

  // instantiate() rewrites this to name the template, so that later errors about the node and the
  // origin stored on it point there.
  std::string nodeOrigin = origin;
  std::vector<std::string> used;
  // A plain entry is copied without its children, which are expanded from where they stand:
  // copying the whole subtree at every level would copy a deep node once per level above it.
  json node = json::object();
  json written;                    // the children a template gives
  const json* children = nullptr;  // the children to expand, if the node has any
  if (entry.contains("template")) {
    node = instantiate(entry, parentPath, scope, within, used, nodeOrigin);
    if (auto at = node.find("children"); at != node.end()) {
      // Moved into `written`, which must live until the loop over the children ends because
      // `children` points at it. The list is then taken out of the node, where the expanded one
      // goes later.
      written = std::move(*at);
      node.erase(at);
      children = &written;
    }
  } else {
    for (auto at = entry.begin(); at != entry.end(); ++at)
      if (at.key() == "children")
        children = &at.value();
      else
        node[at.key()] = at.value();
  }
  const std::string path = joinPath(parentPath, nodeName(node));
  // The value tested is the one this very increment produced, so expansions on several threads
  // cannot pass the limit together. Exactly kMaxSceneNodes nodes are still accepted.
  if (++limits_->nodes > kMaxSceneNodes)
    throw SceneError(nodeOrigin, path, "", "the scene has more than " + std::to_string(kMaxSceneNodes) + " nodes");

  json expanded = json::array();
  if (children) {
    if (!children->is_array()) throw SceneError(nodeOrigin, path, "children", "expected a list of nodes");
    for (const auto& child : *children) {
      // Children of one node can come from different files, some from the template's body and some
      // from the instance, so each child's own tag goes before the node's origin.
      const bool tagged = child.is_object() && child.contains(kOriginKey) && child[kOriginKey].is_string();
      expandEntry(child, path, depth + 1, scope, tagged ? child[kOriginKey].get<std::string>() : nodeOrigin,
                  withinOf(child, within), expanded);
    }
  }
  // This tag serves the expansion only and is dropped here, whereas the origin tag stays in the
  // result.
  node.erase(kWithinKey);
  node["children"] = std::move(expanded);
  node[kOriginKey] = nodeOrigin;
  out.push_back(std::move(node));
}

void SceneExpansion::expandInclude(const json& entry, const std::string& parentPath, int depth, const Scope& scope,
                                   const std::string& origin, const std::vector<std::string>& within, json& out) {
  // The two tag keys are let through because tagBodyChildren() may have put them on an include
  // that stands among a template's children.
  for (const auto& [key, value] : entry.items())
    if (key != "include" && key != kOriginKey && key != kWithinKey)
      throw SceneError(origin, parentPath, key, "an include is {\"include\": \"file.json\"} and nothing else");
  fs::path file = confinedPath(entry["include"], scope.file, root_, origin, parentPath, "include");
  if (std::find(includeChain_.begin(), includeChain_.end(), file) != includeChain_.end())
    throw SceneError(origin, parentPath, "include", "includes form a cycle: " + describeCycle(includeChain_, file));
  json doc = parseSceneFile(file);
  const std::string label = file.string();
  const json& nodes = documentNodes(doc, label, false);
  // A copy of the includer's templates, so the included file can use them, while what it declares
  // or imports itself replaces them only within that file.
  Scope inner{file, scope.templates};
  std::vector<fs::path> importChain{file};
  addTemplates(doc, inner, importChain);
  includeChain_.push_back(file);
  // The nodes take the include's place under the same parent path. Depth still grows by one, so
  // that nested includes count towards the nesting limit, and `within` is passed on so that a
  // template cannot return to itself through a file.
  for (const auto& n : nodes) expandEntry(n, parentPath, depth + 1, inner, label, within, out);
  includeChain_.pop_back();
}

json SceneExpansion::instantiate(const json& entry, const std::string& parentPath, const Scope& scope,
                                 const std::vector<std::string>& within, std::vector<std::string>& used,
                                 std::string& origin) {
  if (!entry["template"].is_string())
    throw SceneError(origin, parentPath, "template",
                     "expected the name of a template, got " + jsonExcerpt(entry["template"]));
  const std::string name = entry["template"].get<std::string>();
  std::vector<std::string> chain = within;
  // Joins the templates around this node with those already applied to the node itself. If A's
  // node is an instance of B and B's node one of A, the third call has A and B in `used` and
  // reports "A -> B -> A".
  chain.insert(chain.end(), used.begin(), used.end());
  if (std::find(chain.begin(), chain.end(), name) != chain.end())
    throw SceneError(origin, parentPath, "template", "templates form a cycle: " + describeCycle(chain, name));
  auto it = scope.templates.find(name);
  if (it == scope.templates.end()) throw SceneError(origin, parentPath, "template", "unknown template '" + name + "'");
  if (entry.contains("args") && !entry["args"].is_object())
    throw SceneError(origin, parentPath, "args", "expected an object of template arguments");
  used.push_back(name);
  if (static_cast<int>(chain.size()) >= kMaxSceneNesting)
    throw SceneError(origin, parentPath, "template",
                     "templates nest deeper than " + std::to_string(kMaxSceneNesting) + " levels");

  const Template& declared = *it->second;
  json args = declared.defaults;
  const json given = entry.value("args", json::object());
  // An argument replaces its default as a whole; objects are not merged.
  for (const auto& [k, v] : given.items()) args[k] = v;
  // Saved because `origin` is about to change, while what the instance adds must still carry its
  // own file. For B used as the node of A, "main.json, template 'A' in ui.json" is cut back to
  // "main.json" and becomes "main.json, template 'B' in ui.json".
  const std::string instanceOrigin = origin;
  // Named by the instance's file and the template's, however deep templates are nested.
  origin = origin.substr(0, origin.find(", template '")) + ", template '" + name + "' in " + declared.file;
  json node = substitute(declared.node, args, origin, parentPath + "/<" + name + ">");
  chain.push_back(name);
  // Must come before the nested call below, which would otherwise tag these children as belonging
  // to the place where the inner template is used.
  if (node.contains("children")) tagBodyChildren(node["children"], origin, chain);
  // The arguments have been filled in by now, so an outer argument can be handed on through the
  // inner "args". `used` already holds this template's name and carries it into the nested cycle
  // check.
  if (node.contains("template")) node = instantiate(node, parentPath, scope, within, used, origin);

  // What the instance adds or overrides is written in the instance's file.
  for (const auto& [key, value] : entry.items()) {
    if (key == "template" || key == "args") continue;
    // Only these three keys merge, and only if the template gave them: template children [a] with
    // instance children [b] make [a, b]. Any other key of the instance replaces the template's
    // value.
    const bool merges = (key == "rect" || key == "children" || key == "components") && node.contains(key);
    if (!merges) {
      node[key] = value;
      if (key == "children") tagBodyChildren(node[key], instanceOrigin, within);
      continue;
    }
    const bool fits =
        key == "rect" ? value.is_object() && node[key].is_object() : value.is_array() && node[key].is_array();
    if (!fits)
      throw SceneError(instanceOrigin, joinPath(parentPath, nodeName(node)), key,
                       key == "rect" ? "expected an object of rect keys" : "expected a list");
    if (key == "rect") {
      // Overrides key by key, so rect keys the instance does not mention keep the template's
      // values.
      node[key].update(value);
      continue;
    }
    json added = value;
    if (key == "children") tagBodyChildren(added, instanceOrigin, within);
    for (auto& v : added) node[key].push_back(std::move(v));
  }
  return node;
}

void SceneExpansion::spend(std::size_t amount, const std::string& origin, const std::string& where) {
  // Substitution pays before it copies an argument, so the limit stops growth ahead of the memory
  // being used. A body that uses another template twice doubles the copies at each level, which is
  // about a million after twenty.
  if ((limits_->work += amount) > kMaxExpansionWork)
    throw SceneError(origin, where, "", "templates expand to too much data; do templates repeat each other?");
}

json SceneExpansion::substitute(const json& value, const json& args, const std::string& origin,
                                const std::string& where) {
  spend(1, origin, where);
  if (value.is_object()) {
    json out = json::object();
    auto& fields = out.get_ref<json::object_t&>();
    // Only values are substituted; keys are copied as written. They arrive in sorted order, so
    // hinting at the end spares a search for each insertion.
    for (const auto& [k, v] : value.items()) fields.emplace_hint(fields.end(), k, substitute(v, args, origin, where));
    return out;
  }
  if (value.is_array()) {
    json out = json::array();
    auto& items = out.get_ref<json::array_t&>();
    items.reserve(value.size());
    for (const auto& v : value) items.push_back(substitute(v, args, origin, where));
    return out;
  }
  if (!value.is_string()) return value;
  const std::string& written = value.get_ref<const std::string&>();
  if (written.find("${") == std::string::npos) return value;
  auto argument = [&](const std::string& key) -> const json& {
    auto found = args.find(key);
    if (found == args.end()) throw SceneError(origin, where, key, "template argument '" + key + "' is not given");
    return *found;
  };
  // A string that is a single placeholder takes the argument with its JSON type: with n = 5,
  // "${n}" becomes the number 5, but "x${n}" becomes the text "x5". The search from position 2
  // keeps "${a}${b}" out of this case.
  if (written.starts_with("${") && written.ends_with("}") && written.find("${", 2) == std::string::npos) {
    const json& whole = argument(written.substr(2, written.size() - 3));
    spend(valueCount(whole), origin, where);
    return whole;
  }
  std::string text = written;
  for (std::size_t at = text.find("${"); at != std::string::npos; at = text.find("${", at)) {
    std::size_t end = text.find('}', at);
    // A "${" that is never closed stays in the text as written.
    if (end == std::string::npos) break;
    const json& arg = argument(text.substr(at + 2, end - at - 2));
    std::string replacement = arg.is_string() ? arg.get<std::string>() : arg.dump();
    spend(replacement.size(), origin, where);
    text.replace(at, end - at + 1, replacement);
    // Steps over the inserted text, so a "${" inside an argument is not expanded again. In
    // "a${n}b" with n = "12", `at` is 1 and `end` is 4; the text becomes "a12b" and the search
    // goes on from 3.
    at += replacement.size();
  }
  return text;
}

}  // namespace platform
