# `make install` and `make package`: the program in games/, what it ships with in
# share/mirelle2d/ (found from the program's own folder at run time), what a desktop needs
# to list it (the desktop entry, the AppStream metainfo, the icon at the hicolor sizes), the
# man page and, in share/doc/mirelle2d/, the copyright and the changelog. The fonts are not
# copied: the game reads the files of Debian's font packages, which the package depends on.
set(MIRELLE_APP_ID "org.example.mirelle2d")
set(MIRELLE_SHARE "share/mirelle2d")
set(MIRELLE_DOC "share/doc/mirelle2d")

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(MIRELLE_MANPAGE "${CMAKE_BINARY_DIR}/mirelle.6")
add_custom_command(
  OUTPUT "${MIRELLE_MANPAGE}"
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/tools/make_manpage.py" "${CMAKE_SOURCE_DIR}/README.md"
          "${MIRELLE_MANPAGE}" "${PROJECT_VERSION}"
  DEPENDS "${CMAKE_SOURCE_DIR}/README.md" "${CMAKE_SOURCE_DIR}/tools/make_manpage.py"
  COMMENT "Writing the man page"
  VERBATIM)
# Debian keeps man pages and changelogs compressed, without a time stamp in the gzip header.
function(mirelle_gzip source output)
  add_custom_command(
    OUTPUT "${output}"
    COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" gzip "${source}" "${output}"
    DEPENDS "${source}"
    VERBATIM)
endfunction()
mirelle_gzip("${MIRELLE_MANPAGE}" "${MIRELLE_MANPAGE}.gz")
mirelle_gzip("${CMAKE_SOURCE_DIR}/packaging/debian/changelog" "${CMAKE_BINARY_DIR}/changelog.gz")
add_custom_target(manpage ALL DEPENDS "${MIRELLE_MANPAGE}.gz" "${CMAKE_BINARY_DIR}/changelog.gz")

# The changelog's newest entry is the release being built.
file(STRINGS "${CMAKE_SOURCE_DIR}/packaging/debian/changelog" MIRELLE_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT MIRELLE_CHANGELOG_TOP MATCHES "^mirelle2d \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog starts with '${MIRELLE_CHANGELOG_TOP}': "
                      "add an entry for version ${PROJECT_VERSION} on top")
endif()

install(TARGETS mirelle RUNTIME DESTINATION games)
# The compiler's name and version in every object (.comment) is of no use in the installed program.
install(CODE "execute_process(COMMAND objcopy --remove-section=.comment
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/$<TARGET_FILE_NAME:mirelle>\")")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/scenes" "${CMAKE_SOURCE_DIR}/assets/samples"
                  "${CMAKE_SOURCE_DIR}/assets/resources" "${CMAKE_SOURCE_DIR}/assets/host"
        DESTINATION "${MIRELLE_SHARE}/assets")
install(DIRECTORY "${MIRELLE_CONTENT_DIR}/sprites" "${MIRELLE_CONTENT_DIR}/sounds" DESTINATION "${MIRELLE_SHARE}/content")
install(FILES "${MIRELLE_CONTENT_DIR}/fonts/system.json" DESTINATION "${MIRELLE_SHARE}/content/fonts" RENAME fonts.json)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES "${MIRELLE_CONTENT_DIR}/icons/${size}.png"
          DESTINATION "share/icons/hicolor/${size}x${size}/apps" RENAME "${MIRELLE_APP_ID}.png")
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/packaging/linux/${MIRELLE_APP_ID}.desktop" DESTINATION share/applications)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/linux/${MIRELLE_APP_ID}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${MIRELLE_MANPAGE}.gz" DESTINATION share/man/man6)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/debian/copyright" "${CMAKE_BINARY_DIR}/changelog.gz"
        DESTINATION "${MIRELLE_DOC}")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "mirelle2d")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "The Mirelle 2D developers <games@mirelle2d.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dress-up and makeover game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Style one girl in three phases: skin tone, make-up and hair; twelve\ncategories of clothes and accessories; then the finished look in a frame\nand its picture.")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
# The runtime libraries, as dpkg-shlibdeps reads them off the program; the URL opener runs xdg-open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces build_content.py lists in fonts/system.json.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-noto-core, fonts-noto-cjk, fonts-nanum")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)

# Installing and packaging are checked once, on the normal build (the sanitizer build installs
# the same files).
if(MIRELLE_BUILD_TESTS AND NOT MIRELLE_SANITIZE)
  add_test(NAME Packaging.InstallRunsAndDebIsComplete
           COMMAND bash "${CMAKE_SOURCE_DIR}/tests/packaging/check_install.sh" "${CMAKE_BINARY_DIR}")
endif()
