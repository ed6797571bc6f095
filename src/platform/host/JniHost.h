#pragma once

#include <jni.h>

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/Host.h"

namespace platform {

// The host activity of a phone build, reached over JNI. A call looks up the activity's
// method `void method(String...)` with as many strings as there are arguments (cached per
// name and arity), passes the arguments as Java strings (any Unicode text, converted through
// UTF-16, not the VM's modified UTF-8), and turns a missing method or a Java exception into
// PlatformError, leaving no exception pending and no local reference behind.
// The activity answers through the static native method kCallbackMethod(String node, String
// operation, String argument), which registerCallbackNatives binds on its class: it may be
// called from any Java thread and queues the callback for the next frame.
// A thread that calls the host is attached to the VM once and detached when it exits
// (threads the VM already knows, such as the one that created it, are left as they are).
class JniHost : public Host {
 public:
  static constexpr const char* kCallbackMethod = "nativeHostCallback";

  JniHost(JavaVM* vm, jobject activity);  // keeps a global reference to the activity
  ~JniHost() override;
  JniHost(const JniHost&) = delete;
  JniHost& operator=(const JniHost&) = delete;

  void call(const std::string& method, const std::vector<std::string>& args) override;
  void connect(Engine& engine) override;  // callbacks from Java go to engine.hostCallbacks()

  // Binds kCallbackMethod on `activityClass` (RegisterNatives); throws PlatformError.
  static void registerCallbackNatives(JNIEnv* env, jclass activityClass);

 private:
  JNIEnv* attachedEnv() const;
  jmethodID methodFor(JNIEnv* env, const std::string& name, std::size_t arity);

  JavaVM* vm_;
  jobject activity_;  // global reference
  jclass class_;      // global reference
  std::mutex mutex_;
  std::map<std::pair<std::string, std::size_t>, jmethodID> methods_;
};

}  // namespace platform
