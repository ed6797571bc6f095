/*
 * Joins the known parts of a scene error into one line, such as "a.json: node 'Menu/Play': field
 * 'size': message"; empty parts are left out, and an empty file name becomes "scene".
 */
#include "platform/scene/SceneError.h"

namespace platform {

namespace {

std::string describe(const std::string& file, const std::string& nodePath, const std::string& field,
                     const std::string& message) {
  std::string text = file.empty() ? std::string("scene") : file;
  if (!nodePath.empty()) text += ": node '" + nodePath + "'";
  if (!field.empty()) text += ": field '" + field + "'";
  return text + ": " + message;
}

}  // namespace

SceneError::SceneError(const std::string& file, const std::string& nodePath, const std::string& field,
                       const std::string& message)
    : std::runtime_error(describe(file, nodePath, field, message)) {}

}  // namespace platform
