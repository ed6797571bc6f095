# The JNI tests create a Java VM, which a process can do only once and which handles its own
# signals: they run in a program of their own. Under the address sanitizer the VM's SIGSEGV
# (it uses faults on purpose: null checks, safepoint polls, stack banging) must reach the VM's
# handler, not ASan's (handle_segv=0, allow_user_segv_handler=1), and the VM's allocations,
# kept until the process exits, are no leaks of ours (detect_leaks=0). Set for these tests only.
set(MIRELLE_JNI_TEST_SOURCES ${MIRELLE_TEST_SOURCES})
list(FILTER MIRELLE_JNI_TEST_SOURCES INCLUDE REGEX "/Jni[A-Za-z]*Test\\.cpp$")
if(NOT MIRELLE_HAVE_JNI)
  return()  # they stay in mirelle_tests, where they skip and say why
endif()
list(FILTER MIRELLE_TEST_SOURCES EXCLUDE REGEX "/Jni[A-Za-z]*Test\\.cpp$")

set(MIRELLE_JNI_CLASSES "${CMAKE_CURRENT_BINARY_DIR}/jni-classes")
file(GLOB MIRELLE_JAVA_TEST_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/platform/host/java/*.java")
add_custom_command(
  OUTPUT "${MIRELLE_JNI_CLASSES}/.stamp"
  COMMAND "${Java_JAVAC_EXECUTABLE}" --release 11 -d "${MIRELLE_JNI_CLASSES}" ${MIRELLE_JAVA_TEST_SOURCES}
  COMMAND "${CMAKE_COMMAND}" -E touch "${MIRELLE_JNI_CLASSES}/.stamp"
  DEPENDS ${MIRELLE_JAVA_TEST_SOURCES}
  COMMENT "Compiling the Java test host"
  VERBATIM)
add_custom_target(mirelle_java_test_host DEPENDS "${MIRELLE_JNI_CLASSES}/.stamp")

add_executable(mirelle_jni_tests ${MIRELLE_JNI_TEST_SOURCES})
target_link_libraries(mirelle_jni_tests PRIVATE mirelle_test_support mirelle_game mirelle_platform ${JAVA_JVM_LIBRARY})
mirelle_test_code(mirelle_jni_tests)
target_compile_definitions(mirelle_jni_tests PRIVATE
  MIRELLE_HAVE_JNI=1
  MIRELLE_JNI_CLASSES="${MIRELLE_JNI_CLASSES}")
add_dependencies(mirelle_jni_tests mirelle_java_test_host)
include(GoogleTest)
gtest_discover_tests(mirelle_jni_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
  PROPERTIES ENVIRONMENT "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")
