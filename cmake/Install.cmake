# `make install` and `make package`: the program in bin/, what it ships with in
# share/mirelle2d/ (found from the program's own folder at run time), and what a desktop needs
# to list it: the desktop entry, the AppStream metainfo, the icon at the hicolor sizes and the
# man page.
set(MIRELLE_APP_ID "example.mirelle2d.Mirelle2D")
set(MIRELLE_SHARE "share/mirelle2d")

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(MIRELLE_MANPAGE "${CMAKE_BINARY_DIR}/mirelle.6")
add_custom_command(
  OUTPUT "${MIRELLE_MANPAGE}"
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/tools/make_manpage.py" "${CMAKE_SOURCE_DIR}/README.md"
          "${MIRELLE_MANPAGE}" "${PROJECT_VERSION}"
  DEPENDS "${CMAKE_SOURCE_DIR}/README.md" "${CMAKE_SOURCE_DIR}/tools/make_manpage.py"
  COMMENT "Writing the man page"
  VERBATIM)
add_custom_target(manpage ALL DEPENDS "${MIRELLE_MANPAGE}")

install(TARGETS mirelle RUNTIME DESTINATION bin)
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/scenes" "${CMAKE_SOURCE_DIR}/assets/samples"
                  "${CMAKE_SOURCE_DIR}/assets/resources" "${CMAKE_SOURCE_DIR}/assets/host"
        DESTINATION "${MIRELLE_SHARE}/assets")
install(DIRECTORY "${MIRELLE_CONTENT_DIR}/sprites" "${MIRELLE_CONTENT_DIR}/fonts" "${MIRELLE_CONTENT_DIR}/sounds"
        DESTINATION "${MIRELLE_SHARE}/content")
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES "${MIRELLE_CONTENT_DIR}/icons/${size}.png"
          DESTINATION "share/icons/hicolor/${size}x${size}/apps" RENAME "${MIRELLE_APP_ID}.png")
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/packaging/linux/${MIRELLE_APP_ID}.desktop" DESTINATION share/applications)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/linux/${MIRELLE_APP_ID}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${MIRELLE_MANPAGE}" DESTINATION share/man/man6)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "mirelle2d")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "The Mirelle 2D developers <games@mirelle2d.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dress-up and makeover game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Style one girl in three phases: skin tone, make-up and hair; twelve categories of\n clothes and accessories; then the finished look in a frame and its picture.")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
# The runtime libraries, as dpkg-shlibdeps reads them off the program; the URL opener runs xdg-open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)

# Installing and packaging are checked once, on the normal build (the sanitizer build installs
# the same files).
if(MIRELLE_BUILD_TESTS AND NOT MIRELLE_SANITIZE)
  add_test(NAME Packaging.InstallRunsAndDebIsComplete
           COMMAND bash "${CMAKE_SOURCE_DIR}/tests/packaging/check_install.sh" "${CMAKE_BINARY_DIR}")
endif()
