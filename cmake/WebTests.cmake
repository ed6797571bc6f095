# The browser build played in a real browser (tools/web/browser-test.sh), against the build of
# the "web" preset; skipped, with the reason, without chromium or that build.
if(NOT MIRELLE_SANITIZE AND NOT EMSCRIPTEN)
  add_test(NAME WebBrowserTest
           COMMAND bash "${CMAKE_SOURCE_DIR}/tools/web/browser-test.sh" "$<TARGET_FILE:mirelle>"
                   "${CMAKE_SOURCE_DIR}/build/web/site" "${CMAKE_BINARY_DIR}/web-test")
  set_tests_properties(WebBrowserTest PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 400)
endif()
