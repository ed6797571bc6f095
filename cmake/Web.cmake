# The browser build (preset "web", `make web`): the same engine and game compiled by Debian's
# emscripten against libraries built once by tools/web/build-deps.sh (MIRELLE_WEB_DEPS, the
# prefix it prints). No threads (worker jobs run on the main loop, WorkerThread), exceptions
# caught as on the desktop. Emscripten links build/web/engine: mirelle.js, mirelle.wasm,
# mirelle.data (the scenes, resources, the sprite manifest, sounds and fonts cut down to the
# characters the texts use). tools/web/lay_out_site.py then makes the site, build/web/site:
# index.html and those files and the sprites (fetched while the game runs) named by content.
if(NOT MIRELLE_WEB_DEPS OR NOT EXISTS "${MIRELLE_WEB_DEPS}/.complete")
  message(FATAL_ERROR "The browser build needs its libraries: run `make web` (tools/web/build-deps.sh) "
                      "or pass -DMIRELLE_WEB_DEPS=<the prefix it prints>")
endif()
# A new set of libraries (new versions, new flags) is a new prefix beside the old ones: whatever
# CMake found in another prefix is forgotten, else pkg-config's and find_package's cached
# answers would go on linking the old libraries.
get_filename_component(web_deps_cache "${MIRELLE_WEB_DEPS}" DIRECTORY)
get_cmake_property(cached CACHE_VARIABLES)
set(stale FALSE)
foreach(name IN LISTS cached)
  get_property(value CACHE "${name}" PROPERTY VALUE)
  string(FIND "${value}" "${web_deps_cache}/" other)
  string(FIND "${value}" "${MIRELLE_WEB_DEPS}" ours)
  if(other GREATER -1 AND ours EQUAL -1 AND NOT name STREQUAL "MIRELLE_WEB_DEPS")
    unset("${name}" CACHE)
    set(stale TRUE)
  endif()
endforeach()
if(stale)
  foreach(name IN LISTS cached)
    if(name MATCHES "^__pkg_config_checked_")
      unset("${name}" CACHE)
    endif()
  endforeach()
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${MIRELLE_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${MIRELLE_WEB_DEPS}")
set(ENV{PKG_CONFIG_LIBDIR} "${MIRELLE_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
# The compiler warns that it takes coroutines from std::experimental (compat/coroutine).
# Exceptions are WebAssembly's own (as in the libraries, tools/web/build-deps.sh): emscripten's
# JavaScript emulation calls out of the module around every call that may throw.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)
add_compile_definitions(MIRELLE_NO_THREADS)
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/src/platform/web/compat")
set(MIRELLE_WEB_SITE "${CMAKE_BINARY_DIR}/site")
set(MIRELLE_WEB_ENGINE "${CMAKE_BINARY_DIR}/engine")

function(mirelle_web_program)
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/scenes/*" "${CMAKE_SOURCE_DIR}/assets/samples/*"
       "${CMAKE_SOURCE_DIR}/assets/resources/*" "${CMAKE_SOURCE_DIR}/assets/host/*")
  find_program(MIRELLE_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  set(fonts "${CMAKE_BINARY_DIR}/fonts")
  add_custom_command(
    OUTPUT "${fonts}/fonts.json"
    COMMAND "${MIRELLE_DEBIAN_PYTHON}" "${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py" "${MIRELLE_CONTENT_DIR}/fonts"
            "${CMAKE_SOURCE_DIR}/assets" "${fonts}"
    DEPENDS "${MIRELLE_CONTENT_STAMP}" "${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py" ${texts}
    COMMENT "Cutting the fonts down to the characters of the game's texts"
    VERBATIM)
  add_custom_target(web_fonts DEPENDS "${fonts}/fonts.json")
  add_dependencies(web_fonts content)
  add_dependencies(mirelle web_fonts)

  set(share "/share/mirelle2d")
  file(WRITE "${CMAKE_BINARY_DIR}/link-library-funcs.rsp"
       "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]")
  set_target_properties(mirelle PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${MIRELLE_WEB_ENGINE}")
  target_link_options(mirelle PRIVATE
    "@${CMAKE_BINARY_DIR}/link-library-funcs.rsp"
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMAXIMUM_MEMORY=2GB
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sENVIRONMENT=web "-sEXPORTED_RUNTIME_METHODS=[UTF8ToString,ccall]"
    "--pre-js=${CMAKE_SOURCE_DIR}/src/platform/web/pre.js"
    "--pre-js=${CMAKE_SOURCE_DIR}/src/platform/web/open-picture.js"
    "--preload-file=${CMAKE_SOURCE_DIR}/assets/scenes@${share}/assets/scenes"
    "--preload-file=${CMAKE_SOURCE_DIR}/assets/samples@${share}/assets/samples"
    "--preload-file=${CMAKE_SOURCE_DIR}/assets/resources@${share}/assets/resources"
    "--preload-file=${CMAKE_SOURCE_DIR}/assets/host@${share}/assets/host"
    "--preload-file=${MIRELLE_CONTENT_DIR}/sprites/manifest.json@${share}/content/sprites/manifest.json"
    "--preload-file=${MIRELLE_CONTENT_DIR}/sounds@${share}/content/sounds"
    "--preload-file=${fonts}@${share}/content/fonts")
  set_property(TARGET mirelle APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/src/platform/web/pre.js"
               "${CMAKE_SOURCE_DIR}/src/platform/web/open-picture.js"
               "${MIRELLE_CONTENT_STAMP}" "${fonts}/fonts.json" ${texts})
  # The site, every file named by its content so that browsers may keep it for good; the
  # sprites are not in mirelle.data: the page fetches them one by one while the game runs.
  add_custom_command(
    OUTPUT "${MIRELLE_WEB_SITE}/index.html"
    COMMAND "${MIRELLE_DEBIAN_PYTHON}" "${CMAKE_SOURCE_DIR}/tools/web/lay_out_site.py" "${MIRELLE_WEB_ENGINE}"
            "${MIRELLE_CONTENT_DIR}/sprites" "${CMAKE_SOURCE_DIR}/src/platform/web/index.html" "${MIRELLE_WEB_SITE}"
    DEPENDS mirelle "${CMAKE_SOURCE_DIR}/src/platform/web/index.html" "${CMAKE_SOURCE_DIR}/tools/web/lay_out_site.py"
            "${MIRELLE_CONTENT_STAMP}"
    COMMENT "Laying out the site: files named by content, sprites made small"
    VERBATIM)
  add_custom_target(web_site ALL DEPENDS "${MIRELLE_WEB_SITE}/index.html")
endfunction()
cmake_language(DEFER CALL mirelle_web_program)
