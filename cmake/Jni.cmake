# The phone's host over JNI. Built and tested when a JDK is present (jni.h, libjvm, javac);
# the desktop game itself never loads a Java VM.
find_package(Java COMPONENTS Development QUIET)
# The headers and libjvm of the JDK whose javac is on the path, unless JAVA_HOME says otherwise.
if(NOT DEFINED JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME} AND Java_JAVAC_EXECUTABLE)
  file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
  cmake_path(GET javac PARENT_PATH bin)
  cmake_path(GET bin PARENT_PATH JAVA_HOME)
endif()
find_package(JNI COMPONENTS JVM QUIET)
if(JNI_FOUND AND Java_JAVAC_EXECUTABLE)
  set(MIRELLE_HAVE_JNI ON)
  message(STATUS "JNI host: building with ${JAVA_JVM_LIBRARY}")
else()
  set(MIRELLE_HAVE_JNI OFF)
  message(STATUS "JNI host: no JDK found, the JNI host and its tests are left out")
  list(FILTER MIRELLE_PLATFORM_SOURCES EXCLUDE REGEX "/host/JniHost\\.cpp$")
endif()
