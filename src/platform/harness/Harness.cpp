/*
 * Runs a parsed script against an engine: run() passes the harness itself to each command's
 * handler, and the handlers call back into frames, tap, screenshot or dump. Waits and taps are
 * built on frames(), which moves time in fixed steps. The first scene is held back until a command
 * needs it or the script ends. Dumps and sound checks share one ledger, so either uses up the
 * plays the other would have reported.
 */
#include "platform/harness/Harness.h"

#include <cmath>
#include <fstream>

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/harness/Commands.h"
#include "platform/harness/DumpText.h"
#include "platform/harness/StateDump.h"
#include "platform/image/Png.h"
#include "platform/io/FileNames.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneError.h"
#include "platform/task/BackgroundWork.h"
#include "platform/time/Clock.h"

namespace platform {

Harness::Harness(Engine& engine, ManualClock* clock, std::filesystem::path outFolder)
    : engine_(engine), clock_(clock), out_(std::move(outFolder)) {
  log().setCapture(true);
  BackgroundWork::setVirtualTime(true);
}

// The switch is static, not held per harness, so it has to be put back for whatever runs
// afterwards.
Harness::~Harness() { BackgroundWork::setVirtualTime(false); }

void Harness::startScene() {
  // The exchange empties the member before the call, so the start runs once even if it leads back
  // here through frames().
  if (auto start = std::exchange(sceneStart_, nullptr)) start();
}

void Harness::frames(int count) {
  startScene();
  for (int i = 0; i < count; ++i) {
    // The clock moves before the step, so code run by the step already reads the new time.
    if (clock_) clock_->advance(kFrameSeconds);
    engine_.step(kFrameSeconds);
  }
}

// Rounds up to whole frames: 0.51 s is 30.6 frames and runs 31. Taking off 1e-6 keeps a quotient
// such as 30.0000000001 at 30.
void Harness::waitSeconds(double seconds) { frames(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6))); }

void Harness::tap(Vec2 enginePixel) {
  engine_.input().beginTouch(0, enginePixel);
  frames(1);
  engine_.input().endTouch(0, enginePixel);
  frames(1);
}

Vec2 Harness::toEngine(Vec2 screenshotPixel) const {
  return {screenshotPixel.x, static_cast<float>(engine_.tree().screenHeight()) - screenshotPixel.y};
}

Node& Harness::nodeAt(const std::string& path) const {
  auto slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (const auto& root : engine_.tree().roots()) {
    if (root->name() != first) continue;
    // When this root lacks the rest of the path, the search goes on, as another root may have the
    // same name.
    Node* found = slash == std::string::npos ? root.get() : root->find(path.substr(slash + 1));
    if (found) return *found;
  }
  throw CommandFailure("no node at '" + path + "'");
}

std::filesystem::path Harness::outputFile(const std::string& fileName) const {
  try {
    requirePlainFileName(fileName);
  } catch (const std::exception& e) {
    throw CommandFailure(std::string(e.what()) + "; the output folder takes plain file names");
  }
  std::filesystem::create_directories(out_);
  return out_ / fileName;
}

void Harness::screenshot(const std::string& fileName) {
  FrameDrawer* drawer = engine_.drawer();
  if (!drawer) throw CommandFailure("screenshot needs a renderer; this run has none");
  auto path = outputFile(fileName);
  // Draws the tree as it stands, without a step, so a screenshot takes no virtual time.
  drawer->draw(engine_.tree());
  auto bytes = encodePng(drawer->readPixels(0, 0, 0, 0));
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw CommandFailure("cannot write " + path.string());
}

nlohmann::json Harness::dump() {
  nlohmann::json state = dumpState(engine_, sounds_);
  escapeMalformedUtf8(state);  // a text from a callback or a file may be in any encoding
  return state;
}

bool Harness::soundPlayed(const Node& node) {
  auto* source = node.getComponent<AudioSource>();
  if (!source) throw CommandFailure("'" + node.path() + "' has no sound source");
  return sounds_.takePlayed(*source);
}

Harness::End Harness::run(const Script& script) {
  for (const auto& line : script.commands) {
    if (!line.command->beforeScene) startScene();
    try {
      line.command->run(*this, line.args);
    } catch (const ScriptError&) {
      // Already names its line; the std::exception branch below would wrap it a second time.
      throw;
    } catch (const SceneError&) {
      throw;  // the first scene could not be built: not a fault of the script
    } catch (const std::exception& e) {
      std::string name(line.command->name.substr(0, line.command->name.find(' ')));
      throw ScriptError(script.file, line.line, name + ": " + e.what());
    }
    if (exit_) return End::Exited;
  }
  // A script that is empty or holds only beforeScene commands still gets its scene.
  startScene();
  return End::Finished;
}

}  // namespace platform
