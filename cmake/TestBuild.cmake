# How the test programs' own code is compiled; the game code they link keeps its preset's flags.
# - gtest, json and the standard headers most test files use are parsed once into a precompiled
#   header, not once per test file (a third of a test file's compile time).
# - In the optimised presets the tests' own code is optimised for debugging (-Og, given after
#   the preset's level, so it wins): the game code under test stays optimised, and a test file
#   compiles in two thirds of the time.
set(MIRELLE_TEST_HEADERS <gtest/gtest.h> <nlohmann/json.hpp> <algorithm> <filesystem> <fstream> <string> <vector>)

function(mirelle_test_code target)
  target_precompile_headers(${target} PRIVATE ${MIRELLE_TEST_HEADERS})
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-Og>)
endfunction()
