#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/host/JniHost.h"

namespace testing_support {

// The one Java VM of a JNI test process (a process can create only one), with the Java test
// host's classes on its class path, JNI checking on (-Xcheck:jni: misuse of JNI, and local
// references beyond a native frame's capacity, are reported) and everything the VM prints
// kept for the tests to read. The VM is ended when the tests are over (below).
class TestJvm {
 public:
  static TestJvm& get() {
    static TestJvm jvm;
    return jvm;
  }

  // Ends the VM, when one was made, and with it the VM's own threads. One of them checks the
  // signal handlers now and then and prints what it finds: left running into the program's
  // exit, it printed while exit() was destroying the statics, and the heap was found
  // corrupted after every test had passed.
  static void end() {
    if (JavaVM* vm = made()) vm->DestroyJavaVM();
    made() = nullptr;
  }

  JavaVM* vm() const { return vm_; }
  JNIEnv* env() const {  // the main thread's, which created the VM
    JNIEnv* env = nullptr;
    vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    return env;
  }
  jclass hostClass() const { return hostClass_; }

  // A new TestHostActivity (a global reference; the test owns it).
  jobject newActivity() const {
    JNIEnv* e = env();
    jobject local = e->NewObject(hostClass_, e->GetMethodID(hostClass_, "<init>", "()V"));
    jobject global = e->NewGlobalRef(local);
    e->DeleteLocalRef(local);
    return global;
  }

  std::string printed() const {
    std::lock_guard lock(mutex());
    return output();
  }

 private:
  TestJvm() {
    std::string classPath = std::string("-Djava.class.path=") + MIRELLE_JNI_CLASSES;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},  // leaves SIGINT, SIGTERM and SIGQUIT to the test runner
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&capture)},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = sizeof(options) / sizeof(options[0]);
    args.options = options;
    JNIEnv* e = nullptr;
    if (JNI_CreateJavaVM(&vm_, reinterpret_cast<void**>(&e), &args) != JNI_OK)
      throw std::runtime_error("cannot create the test Java VM");
    jclass local = e->FindClass("TestHostActivity");
    if (!local) throw std::runtime_error(std::string("no TestHostActivity class in ") + MIRELLE_JNI_CLASSES);
    hostClass_ = static_cast<jclass>(e->NewGlobalRef(local));
    e->DeleteLocalRef(local);
    platform::JniHost::registerCallbackNatives(e, hostClass_);
    made() = vm_;
  }

  static JavaVM*& made() {
    static JavaVM* vm = nullptr;
    return vm;
  }
  // Any thread of the VM may print at any time until the VM ends, so what it prints goes to
  // storage that is never destroyed.
  static std::mutex& mutex() {
    static auto* m = new std::mutex;
    return *m;
  }
  static std::string& output() {
    static auto* text = new std::string;
    return *text;
  }
  static jint JNICALL capture(FILE*, const char* format, va_list args) {
    char line[1024];
    int n = std::vsnprintf(line, sizeof line, format, args);
    std::lock_guard lock(mutex());
    output() += line;
    return n;
  }

  JavaVM* vm_ = nullptr;
  jclass hostClass_ = nullptr;
};

class EndTestJvm : public ::testing::Environment {
 public:
  void TearDown() override { TestJvm::end(); }
};

// Every JNI test program ends its VM after its last test, before exit.
inline ::testing::Environment* const kEndTestJvm = ::testing::AddGlobalTestEnvironment(new EndTestJvm);

}  // namespace testing_support
