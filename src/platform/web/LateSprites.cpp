#include "platform/web/LateSprites.h"

#include <emscripten/emscripten.h>

#include <filesystem>
#include <string>

#include "platform/io/LateFiles.h"
#include "platform/io/PackedFolders.h"
#include "platform/render/SpriteLibrary.h"

// The page's side (pre.js): fetches `url` into `path` of the file system, then reports it.
EM_JS(void, mirelleFetchLate, (const char* path, const char* url, int soon),
      { Module.mirelleFetchLate(UTF8ToString(path), UTF8ToString(url), !!soon); });

namespace platform {

namespace fs = std::filesystem;

void fetchSpritesLate() {
  const fs::path folder = (contentFolder() / "sprites").lexically_normal();
  LateFiles::global().addFolder(folder, [folder](const fs::path& file, bool soon) {
    const std::string url = "sprites/" + file.lexically_relative(folder).generic_string();
    mirelleFetchLate(file.c_str(), url.c_str(), soon ? 1 : 0);
  });
}

void fetchRemainingSprites() { LateFiles::global().fetchInBackground(SpriteLibrary::global().manifestFiles()); }

}  // namespace platform

extern "C" {

// The page's report: a late file has been written where the game reads it.
EMSCRIPTEN_KEEPALIVE void mirelle_web_arrived(const char* path) { platform::LateFiles::global().arrived(path); }
}
