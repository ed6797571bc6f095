#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform {

// Limits that keep a bad scene file from exhausting the stack or the memory.
inline constexpr int kMaxSceneNesting = 64;  // node levels, includes and templates together
// Arrays and objects inside one another in one file: each node level takes two (the node and
// its children), the document's top two more, and a component's fields some of their own.
inline constexpr int kMaxJsonDepth = 2 * kMaxSceneNesting + 16;
inline constexpr std::size_t kMaxSceneNodes = 50000;          // nodes of one expanded scene
inline constexpr std::size_t kMaxExpansionWork = 20'000'000;  // values copied while filling in templates

// Every plain node carries the file it must be edited in (with the template it came from)
// under this key, so that errors found while building it name that file.
inline constexpr const char* kOriginKey = "$origin";

// Reads a scene file as JSON: a file that cannot be read, is not JSON or nests too deep
// throws SceneError naming it.
nlohmann::json parseSceneFile(const std::filesystem::path& file);
nlohmann::json parseSceneText(const std::string& text, const std::string& label);

// Expands the templates, imports and includes of one scene document into plain node
// descriptions. Includes and imports are paths relative to the including file that stay
// inside the folder of the scene's top file. A cycle of includes, imports or templates, or a scene beyond the
// limits above, throws SceneError naming the file and the cycle.
// An expansion made to defer includes leaves each include it meets as a stand-in (see
// deferred()): the included file is expanded later, by an expansion of its own that may run
// on another thread, so that the files of a large scene are read side by side. Expansions of
// one scene share its limits.
class SceneExpansion {
 public:
  explicit SceneExpansion(const std::filesystem::path& topFile, bool deferIncludes = false);
  ~SceneExpansion();
  nlohmann::json expand(const nlohmann::json& doc);  // the plain nodes, each with kOriginKey
  // The same, each plain top-level node handed to `each` as soon as it is expanded, so that
  // its building can begin before the rest of the document is expanded.
  void expand(const nlohmann::json& doc, const std::function<void(const nlohmann::json& plain)>& each);

  // For a stand-in this expansion left in place of an include: an expansion of that file
  // alone, which defers the includes in it as well. Null for anything else.
  std::unique_ptr<SceneExpansion> deferred(const nlohmann::json& standIn) const;
  // Expands the file of an expansion made by deferred(), each of its nodes handed to `each`.
  void expandDeferred(const std::function<void(const nlohmann::json& plain)>& each);

 private:
  struct Template {
    nlohmann::json defaults;
    nlohmann::json node;
    std::string file;  // where the template is declared
  };
  // An included file sees every template of the file including it: the declarations are
  // shared, not copied, so a scene of many includes does not copy every template into each.
  struct Scope {
    std::filesystem::path file;  // the file being expanded; includes are relative to it
    std::map<std::string, std::shared_ptr<const Template>> templates;
  };
  struct Limits;
  struct Deferred;  // an include left for later, with where it stands

  void addTemplates(const nlohmann::json& doc, Scope& scope, std::vector<std::filesystem::path>& importChain);
  // `within`: the templates whose own text the entry is part of; it may not use them again.
  void expandEntry(const nlohmann::json& entry, const std::string& parentPath, int depth, const Scope& scope,
                   const std::string& origin, const std::vector<std::string>& within, nlohmann::json& out);
  void expandInclude(const nlohmann::json& entry, const std::string& parentPath, int depth, const Scope& scope,
                     const std::string& origin, const std::vector<std::string>& within, nlohmann::json& out);
  nlohmann::json instantiate(const nlohmann::json& entry, const std::string& parentPath, const Scope& scope,
                             const std::vector<std::string>& within, std::vector<std::string>& used,
                             std::string& origin);
  nlohmann::json substitute(const nlohmann::json& value, const nlohmann::json& args, const std::string& origin,
                            const std::string& where);
  void spend(std::size_t amount, const std::string& origin, const std::string& where);  // counts toward the work limit

  std::filesystem::path root_;                       // the top file's folder; nothing outside it is read
  std::vector<std::filesystem::path> includeChain_;  // files being included, outermost first
  std::shared_ptr<Limits> limits_;
  bool deferIncludes_;
  std::vector<Deferred> deferred_;    // the includes left as stand-ins, by their number
  std::unique_ptr<Deferred> itself_;  // for an expansion made by deferred(): its include
};

}  // namespace platform
