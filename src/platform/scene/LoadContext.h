#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Node;
class PreloadPool;

// Work collected while a scene file is built: fixups run once every node exists, preloads
// begin at once.
struct SceneBuild {
  std::string file;
  std::vector<std::unique_ptr<Node>>* roots = nullptr;  // the scene's root nodes, for path lookups
  std::vector<std::function<void()>> fixups;            // reference resolution, in file order
  PreloadPool* preloads = nullptr;                      // heavy loading, begun while the build goes on
  std::map<const Node*, std::string> origins;           // the file each node is written in
};

// Where a field is being read: the file, the node and the field, for error messages, and
// the hooks a field reader uses for what can only be done once the whole scene exists.
class LoadContext {
 public:
  LoadContext(SceneBuild& build, Node& owner, std::string field);

  Node& owner() const { return *owner_; }
  const std::string& fieldName() const { return field_; }
  LoadContext element(std::size_t index) const;  // context for item `index` of a list field
  [[noreturn]] void fail(const std::string& message) const;

  // Resolves a node path once every node is built: "a/b" from a scene root, "." this node,
  // "./a" below it, "../a" from its parent. An empty path or null gives null. A path that
  // names no node fails the load.
  void resolveNode(std::string path, std::function<void(Node*)> apply) const;
  // Heavy work of about `cost` (a picture's pixel count): it may begin at once on another
  // thread, while the build goes on, so it must not touch the nodes being built.
  void preload(std::function<void()> job, std::size_t cost) const;

 private:
  SceneBuild* build_;
  Node* owner_;
  std::string field_;
};

Node* resolvePath(const std::vector<std::unique_ptr<Node>>& roots, Node& from, const std::string& path);

}  // namespace platform
