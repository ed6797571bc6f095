# The content build: sprites, manifest, sounds and fonts generated from assets/ by
# tools/content/build_content.py into MIRELLE_CONTENT_DIR. The script skips outputs that are
# newer than their sources; the DEPENDS list keeps ninja from even starting it when nothing
# changed.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

file(GLOB_RECURSE MIRELLE_CONTENT_SOURCES CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/tools/content/*.py"
  "${CMAKE_SOURCE_DIR}/assets/sounds/*"
  "${CMAKE_SOURCE_DIR}/assets/art/*.svg")
set(MIRELLE_CONTENT_STAMP "${MIRELLE_CONTENT_DIR}/.cache/content.stamp")

add_custom_command(
  OUTPUT "${MIRELLE_CONTENT_STAMP}"
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/tools/content/build_content.py" --out "${MIRELLE_CONTENT_DIR}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${MIRELLE_CONTENT_STAMP}"
  DEPENDS ${MIRELLE_CONTENT_SOURCES}
  COMMENT "Building game content into ${MIRELLE_CONTENT_DIR}"
  VERBATIM)
add_custom_target(content ALL DEPENDS "${MIRELLE_CONTENT_STAMP}")
add_dependencies(mirelle content)

# The tests read the content folder, so they wait for it; their target is made after
# this file is included.
function(mirelle_tests_need_content)
  if(TARGET mirelle_tests)
    add_dependencies(mirelle_tests content)
  endif()
endfunction()
cmake_language(DEFER CALL mirelle_tests_need_content)
