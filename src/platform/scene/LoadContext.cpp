/*
 * Keeps track of which node and field are being read, so that a failure can name them, and queues
 * node lookups as fixups on the SceneBuild, since a path may name a node that is not built yet.
 */
#include "platform/scene/LoadContext.h"

#include "platform/scene/Node.h"
#include "platform/scene/PreloadPool.h"
#include "platform/scene/SceneError.h"

namespace platform {

LoadContext::LoadContext(SceneBuild& build, Node& owner, std::string field)
    : build_(&build), owner_(&owner), field_(std::move(field)) {}

// Element 2 of "calls" becomes "calls[2]"; nested lists add further brackets.
LoadContext LoadContext::element(std::size_t index) const {
  return LoadContext(*build_, *owner_, field_ + "[" + std::to_string(index) + "]");
}

void LoadContext::fail(const std::string& message) const {
  auto origin = build_->origins.find(owner_);
  throw SceneError(origin == build_->origins.end() ? build_->file : origin->second, owner_->path(), field_, message);
}

void LoadContext::resolveNode(std::string path, std::function<void(Node*)> apply) const {
  if (path.empty()) {
    apply(nullptr);
    return;
  }
  // The fixup gets its own copy of the context, but that copy still points to the build and the
  // owner node, so both must outlive the queued fixups.
  LoadContext self = *this;
  build_->fixups.push_back([self, path = std::move(path), apply = std::move(apply)] {
    Node* target = resolvePath(*self.build_->roots, *self.owner_, path);
    if (!target) self.fail("no node at path '" + path + "'");
    apply(target);
  });
}

void LoadContext::preload(std::function<void()> job, std::size_t cost) const {
  if (build_->preloads)
    build_->preloads->add(std::move(job), cost);
  else
    job();
}

namespace {

// From a node, "a//./b/../c" ends at a's child c: empty and "." steps are skipped and ".." goes to
// the parent. A step that finds nothing ends the walk with null.
Node* walk(Node* from, std::string_view rest) {
  while (from && !rest.empty()) {
    auto slash = rest.find('/');
    std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    from = part == ".." ? from->parent() : from->child(part);
  }
  return from;
}

}  // namespace

Node* resolvePath(const std::vector<std::unique_ptr<Node>>& roots, Node& from, const std::string& path) {
  if (path == "." || path.starts_with("./") || path.starts_with("../") || path == "..") return walk(&from, path);
  std::string_view view = path;
  auto slash = view.find('/');
  std::string_view first = view.substr(0, slash);
  // Roots may share a name: for "A/B" the search goes on to the next A when the first has no B,
  // while plain "A" gives the first.
  for (const auto& root : roots) {
    if (root->name() != first) continue;
    if (slash == std::string_view::npos) return root.get();
    if (Node* found = walk(root.get(), view.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace platform
