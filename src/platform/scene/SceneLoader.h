#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/task/BackgroundWork.h"
#include "platform/task/WorkerThread.h"

namespace platform {

// Builds scene trees from scene files (JSON). A scene file is
//   {"imports": [files with templates], "templates": {...}, "nodes": [node, ...]}
// and a node is
//   {"name", "active", "keepAlive", "rect": {anchorMin, anchorMax, anchor, pivot, pos, size, scale},
//    "components": [{"type": "Class", field: value, ...}], "children": [node, ...]}
// or {"template": "Name", "args": {...}, ...overrides} or {"include": "file.json"}.
// Templates are nodes with "${arg}" placeholders: {"defaults": {...}, "node": {...}}.
// A file that cannot be built throws SceneError naming the file to edit (the included file
// or the template a node came from), the node path and the field. Scene names are plain
// names joined by "/", naming files inside the scene folders ("..", absolute paths refused).
class SceneLoader {
 public:
  explicit SceneLoader(std::vector<std::filesystem::path> sceneFolders);

  std::filesystem::path locate(const std::string& sceneName) const;  // throws SceneError when absent
  // Builds the named scene's nodes, detached from any tree. `progress` gets 0..1.
  std::vector<std::unique_ptr<Node>> build(const std::string& sceneName,
                                           const std::function<void(float)>& progress = {}) const;
  std::vector<std::unique_ptr<Node>> buildFromText(const std::string& text, const std::string& fileLabel) const;

 private:
  std::vector<std::unique_ptr<Node>> buildDocument(const nlohmann::json& doc, const std::filesystem::path& file,
                                                   const std::function<void(float)>& progress) const;
  std::vector<std::filesystem::path> folders_;
};

// A scene being built on a worker thread while the current one keeps running frames. On the
// virtual clock it takes a fixed number of frames (BackgroundWork).
class SceneLoad {
 public:
  SceneLoad(const SceneLoader& loader, std::string sceneName);
  ~SceneLoad();
  const std::string& sceneName() const { return sceneName_; }
  float progress() const { return work_.progress(); }  // 0..1
  bool done() const { return work_.done(); }
  std::vector<std::unique_ptr<Node>> take();  // the built roots; rethrows the build's error

 private:
  std::string sceneName_;
  BackgroundWork work_;
  std::vector<std::unique_ptr<Node>> roots_;
  std::exception_ptr error_;
  WorkerThread worker_;
};

}  // namespace platform
