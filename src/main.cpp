#include <csignal>
#include <iostream>
#include <stdexcept>

#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) {
  // A file that may not grow (ulimit -f) must fail the write, not kill the game: the store
  // then keeps its changes in memory and tells the player.
  std::signal(SIGXFSZ, SIG_IGN);
  app::Options options;
  try {
    options = app::parseCommandLine({argv + 1, argv + argc});
  } catch (const std::invalid_argument& e) {
    std::cerr << "mirelle: " << e.what() << "\n" << app::usage();
    return 2;
  }
  if (options.help) {
    std::cout << app::usage();
    return 0;
  }
  if (options.version) {
    std::cout << app::version() << "\n";
    return 0;
  }
  try {
    return app::runGame(options);
  } catch (const std::exception& e) {
    std::cerr << "mirelle: " << e.what() << "\n";
    return 1;
  }
}
