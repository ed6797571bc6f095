/*
 * Carries the game's calls to the Java activity and the activity's answers back. call() gets the
 * thread's JNIEnv, opens a local frame, finds the method, converts the arguments and turns a Java
 * exception into PlatformError. In the other direction onHostCallback() receives no host object,
 * so it finds its queue through gQueue, which connect() sets and the destructor clears under
 * gQueueMutex. Java can reach it only after registerCallbackNatives() has bound it.
 */
#include "platform/host/JniHost.h"

#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/host/HostCallbacks.h"
#include "platform/log/Log.h"
#include "platform/text/Utf16.h"

namespace platform {

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

// Where callbacks from Java go: the queue of the engine the host is connected to. Java
// threads post while the main thread may be tearing the engine down, hence the lock.
std::mutex gQueueMutex;
// Null while no host is connected. It is one pointer for the whole process, so the latest
// connect() decides where callbacks go.
HostCallbacks* gQueue = nullptr;

// Detaches the thread it belongs to from the VM when that thread exits.
struct Detacher {
  // Stays null until attachedEnv() has attached the thread, so a failed attach is not followed by
  // a detach.
  JavaVM* vm = nullptr;
  ~Detacher() {
    if (vm) vm->DetachCurrentThread();
  }
};

// Every local reference made while it lives is released when it goes, also on failure.
struct LocalFrame {
  JNIEnv* env;
  LocalFrame(JNIEnv* e, std::size_t references) : env(e) {
    // A failed push leaves a Java exception pending, which is cleared before throwing. The
    // destructor does not run after a throwing constructor, so no frame is popped that was not
    // pushed.
    if (env->PushLocalFrame(static_cast<jint>(references) + 2) != 0) {
      env->ExceptionClear();
      throw PlatformError("JNI: out of local references");
    }
  }
  ~LocalFrame() { env->PopLocalFrame(nullptr); }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
};

// A null string and one that cannot be read both give an empty text. The length counts UTF-16
// units and has to be passed on, since the characters need not end in a zero.
std::string fromJava(JNIEnv* env, jstring text) {
  if (!text) return {};
  const jsize length = env->GetStringLength(text);
  const jchar* chars = env->GetStringChars(text, nullptr);
  if (!chars) {
    env->ExceptionClear();
    return {};
  }
  std::string out = utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(chars), length));
  env->ReleaseStringChars(text, chars);
  return out;
}

// Returns a local reference that the caller's LocalFrame releases, or null with a Java exception
// pending.
jstring toJava(JNIEnv* env, const std::string& text) {
  std::u16string units = utf8ToUtf16(text);
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

// The pending exception's own words (its toString()), clearing it.
std::string takeException(JNIEnv* env) {
  // The exception is fetched and then cleared before anything else, because JNI forbids most calls
  // while one is pending.
  jthrowable thrown = env->ExceptionOccurred();
  env->ExceptionClear();
  if (!thrown) return "a Java exception";
  jclass object = env->FindClass("java/lang/Object");
  jmethodID toString = object ? env->GetMethodID(object, "toString", "()Ljava/lang/String;") : nullptr;
  jobject text = toString ? env->CallObjectMethod(thrown, toString) : nullptr;
  // A failed lookup or a toString() that throws leaves a new exception, which must not stay
  // pending either.
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return "a Java exception";
  }
  return fromJava(env, static_cast<jstring>(text));
}

// For two arguments this gives "(Ljava/lang/String;Ljava/lang/String;)V", where V stands for a
// void result.
std::string signature(std::size_t arity) {
  std::string out = "(";
  for (std::size_t i = 0; i < arity; ++i) out += "Ljava/lang/String;";
  return out + ")V";
}

void JNICALL onHostCallback(JNIEnv* env, jclass, jstring node, jstring operation, jstring argument) {
  // The strings are converted before locking, so the lock covers only the test and the post.
  HostCallback callback{fromJava(env, node), fromJava(env, operation), fromJava(env, argument)};
  // Held during the post, so the destructor cannot clear gQueue while a callback is on its way
  // into the queue.
  std::lock_guard lock(gQueueMutex);
  if (gQueue)
    gQueue->post(std::move(callback));
  else
    debugLog("Host callback " + callback.operation + " for '" + callback.nodeName + "' dropped: no game is running");
}

}  // namespace

JniHost::JniHost(JavaVM* vm, jobject activity) : vm_(vm) {
  JNIEnv* env = attachedEnv();
  LocalFrame frame(env, 1);
  // The local references end with their frame, so the host holds global ones. The one on the class
  // also keeps the class loaded, and with it the cached method IDs valid.
  activity_ = env->NewGlobalRef(activity);
  class_ = static_cast<jclass>(env->NewGlobalRef(env->GetObjectClass(activity)));
  if (!activity_ || !class_) throw PlatformError("JNI: cannot hold the host activity");
}

JniHost::~JniHost() {
  {
    // Done first: a post in progress finishes, and later callbacks are dropped.
    std::lock_guard lock(gQueueMutex);
    gQueue = nullptr;
  }
  // attachedEnv() can throw, and an exception leaving a destructor would end the program.
  try {
    JNIEnv* env = attachedEnv();
    env->DeleteGlobalRef(class_);
    env->DeleteGlobalRef(activity_);
  } catch (const PlatformError&) {
    // The VM is gone with its references.
  }
}

void JniHost::connect(Engine& engine) {
  std::lock_guard lock(gQueueMutex);
  gQueue = &engine.hostCallbacks();
}

void JniHost::registerCallbackNatives(JNIEnv* env, jclass activityClass) {
  // Must match the jstring parameters of onHostCallback(); the cast to void* keeps the compiler
  // from noticing a difference.
  static const std::string kSignature = signature(3);  // node, operation, argument
  JNINativeMethod method{const_cast<char*>(kCallbackMethod), const_cast<char*>(kSignature.c_str()),
                         reinterpret_cast<void*>(&onHostCallback)};
  if (env->RegisterNatives(activityClass, &method, 1) != 0)
    throw PlatformError(std::string("JNI: cannot register ") + kCallbackMethod + ": " + takeException(env));
}

// A JNIEnv is valid only on its own thread, so it is asked for on each use instead of being
// stored.
JNIEnv* JniHost::attachedEnv() const {
  JNIEnv* env = nullptr;
  jint state = vm_->GetEnv(reinterpret_cast<void**>(&env), kJniVersion);
  if (state == JNI_OK) return env;
  if (state != JNI_EDETACHED) throw PlatformError("JNI: the VM does not offer JNI 1.6");
  if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
    throw PlatformError("JNI: cannot attach this thread to the VM");
  // Reached only when this code attached the thread; its destructor runs as the thread exits.
  // Later calls on the thread return early with JNI_OK.
  thread_local Detacher detacher;
  detacher.vm = vm_;
  return env;
}

jmethodID JniHost::methodFor(JNIEnv* env, const std::string& name, std::size_t arity) {
  std::lock_guard lock(mutex_);
  auto key = std::make_pair(name, arity);
  if (auto it = methods_.find(key); it != methods_.end()) return it->second;
  // The arity is part of the signature, so overloads with different argument counts have separate
  // entries. A failed lookup is not cached and is tried again next time.
  jmethodID id = env->GetMethodID(class_, name.c_str(), signature(arity).c_str());
  if (!id) {
    env->ExceptionClear();
    throw PlatformError("the host activity has no method void " + name + "(" + std::to_string(arity) + " strings)");
  }
  methods_.emplace(std::move(key), id);
  return id;
}

void JniHost::call(const std::string& method, const std::vector<std::string>& args) {
  JNIEnv* env = attachedEnv();
  // The extra room covers the references takeException() makes (exception, class, text) on top of
  // one per argument.
  LocalFrame frame(env, args.size() + 4);
  jmethodID id = methodFor(env, method, args.size());
  std::vector<jvalue> values(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) {
    values[i].l = toJava(env, args[i]);
    // Tested after each conversion, since the next one must not run with an exception pending.
    if (!values[i].l)
      throw PlatformError(method + ": cannot pass argument " + std::to_string(i) + ": " + takeException(env));
  }
  // The form taking an array allows an argument count known only at run time.
  env->CallVoidMethodA(activity_, id, values.data());
  if (env->ExceptionCheck()) throw PlatformError(method + " failed in the host activity: " + takeException(env));
}

}  // namespace platform
