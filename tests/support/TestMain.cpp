#include <gtest/gtest.h>

#include <cstdlib>

// Tests never open a real screen or sound card: SDL gets its dummy drivers unless the
// caller chose others (a developer may run the window tests under a real display).
int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
