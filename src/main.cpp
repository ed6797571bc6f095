#include <csignal>
#include <iostream>
#include <stdexcept>

#include "app/CommandLine.h"
#include "app/Game.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
  // A file that may not grow (ulimit -f) must fail the write, not kill the game: the store
  // then keeps its changes in memory and tells the player.
  std::signal(SIGXFSZ, SIG_IGN);
#if defined(__GLIBC__)
  // Pictures and textures are megabytes each and come and go with the screens. With a fixed
  // threshold they are mapped apart and go back to the system when freed; glibc's own
  // threshold rises with the first large free and then keeps them in the heap for good.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // Scenes are built and pictures decoded on a few threads: each would keep a heap of its
  // own, whose freed memory stays with the process. Two heaps serve them all.
  mallopt(M_ARENA_MAX, 2);
#endif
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
