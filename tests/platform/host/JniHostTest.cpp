/*
 * Tests the JNI host against a real Java VM, in both directions. Outgoing calls go through the
 * fixture's host to a Java activity that records them, and the tests read the record back as
 * UTF-16. Incoming callbacks start on a Java thread, wait for the engine's next frame and end in a
 * small listening component that notes thread and frame. The VM is shared by the whole process,
 * while each test gets its own activity. Without a JDK a single skipped test takes the place of
 * the suite.
 */
#include <gtest/gtest.h>

#ifdef MIRELLE_HAVE_JNI

#include <thread>

#include "JniTestVm.h"
#include "platform/Error.h"
#include "platform/host/HostCallbacks.h"
#include "platform/host/JniHost.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

using testing_support::TestJvm;

// Hears host callbacks and notes which thread and which frame each one came on.
class CallbackEar : public Component {
 public:
  // Thread and frame are taken at the moment of delivery, so a callback run too early or on the
  // wrong thread can be told apart from a good one.
  struct Heard {
    std::string text;
    std::thread::id thread;
    std::uint64_t frame;
  };
  // The record is static because the scene creates the component and the test holds no pointer to
  // it. It survives from test to test, so a test clears it before counting.
  static std::vector<Heard>& heard() {
    static std::vector<Heard> all;
    return all;
  }
  void Hear(const std::string& text) { heard().push_back({text, std::this_thread::get_id(), frameTime().frameCount}); }
};
// The scene text finds the component by this name. Declaring `Hear` as a host callback is needed
// too, as undeclared operations are dropped before they reach a component.
const Registration<CallbackEar> kCallbackEar("CallbackEar",
                                             [](auto& c) { c.hostCallback("Hear", &CallbackEar::Hear); });

class JniHostTest : public ::testing::Test {
 protected:
  JniHostTest() : activity_(TestJvm::get().newActivity()), host_(TestJvm::get().vm(), activity_) {}
  ~JniHostTest() override { env()->DeleteGlobalRef(activity_); }

  static JNIEnv* env() { return TestJvm::get().env(); }

  // The activity's call number i, as the Java strings it got: {method, arguments...}.
  std::vector<std::u16string> received(int i) {
    JNIEnv* e = env();
    jmethodID callAt = e->GetMethodID(TestJvm::get().hostClass(), "call", "(I)[Ljava/lang/String;");
    auto call = static_cast<jobjectArray>(e->CallObjectMethod(activity_, callAt, i));
    std::vector<std::u16string> out;
    for (jsize k = 0; k < e->GetArrayLength(call); ++k) {
      auto text = static_cast<jstring>(e->GetObjectArrayElement(call, k));
      // The characters are UTF-16 and need not end in a zero, so the length comes from
      // `GetStringLength`; that also keeps a NUL inside the text. They must be released while
      // `text` is still a valid reference.
      const jchar* chars = e->GetStringChars(text, nullptr);
      out.emplace_back(reinterpret_cast<const char16_t*>(chars), e->GetStringLength(text));
      e->ReleaseStringChars(text, chars);
      e->DeleteLocalRef(text);
    }
    e->DeleteLocalRef(call);
    return out;
  }
  int callCount() {
    return env()->CallIntMethod(activity_, env()->GetMethodID(TestJvm::get().hostClass(), "callCount", "()I"));
  }

  // Declared before `host_` because members are initialised in declaration order and the host is
  // built from this reference.
  jobject activity_;
  JniHost host_;
};

TEST_F(JniHostTest, CallsReachTheJavaMethodWithTheSameStrings) {
  host_.call("ping", {});
  host_.call("echo", {"مرحبا بالعالم"});
  // The emoji lie outside the 16-bit range, so each must arrive as a surrogate pair. JNI's own
  // modified UTF-8 encodes such characters differently from standard UTF-8.
  host_.call("pair", {"👗 dress 👠", ""});
  // The explicit length 10 counts the NUL: 3 + 1 + 6. Without it the string would end after `nul`.
  host_.call("echo", {std::string("nul\0inside", 10)});
  ASSERT_EQ(callCount(), 4);
  EXPECT_EQ(received(0), (std::vector<std::u16string>{u"ping"}));
  EXPECT_EQ(received(1), (std::vector<std::u16string>{u"echo", u"مرحبا بالعالم"}));
  EXPECT_EQ(received(2), (std::vector<std::u16string>{u"pair", u"👗 dress 👠", u""}));
  EXPECT_EQ(received(3), (std::vector<std::u16string>{u"echo", std::u16string(u"nul\0inside", 10)}));
}

TEST_F(JniHostTest, AMissingOrThrowingMethodIsAPlatformErrorAndLeavesNoPendingException) {
  const std::pair<std::string, std::vector<std::string>> failing[] = {
      {"noSuchMethod", {}},
      {"echo", {}},  // the method exists, with another arity
      {"refuse", {"now"}},
  };
  for (const auto& [method, args] : failing) {
    EXPECT_THROW(host_.call(method, args), PlatformError) << method;
    // While a Java exception is pending, most JNI calls are not allowed, so one left behind would
    // break the next use of this thread's environment.
    EXPECT_FALSE(env()->ExceptionCheck()) << method;
  }
  try {
    host_.call("refuse", {"the banner"});
  } catch (const PlatformError& e) {
    EXPECT_NE(std::string(e.what()).find("java.lang.IllegalStateException: refused the banner"), std::string::npos)
        << e.what();
  }
  host_.call("ping", {});
  // Only the ping counts: none of the four failing calls before it was recorded.
  EXPECT_EQ(callCount(), 1) << "the host goes on after a failure";
}

// Each call's references are released: 10,000 calls in one native frame stay within its
// capacity, which the VM's JNI checking would report.
TEST_F(JniHostTest, TenThousandCallsLeaveNoLocalReferencesBehind) {
  for (int i = 0; i < 10000; ++i)
    host_.call(i % 2 ? "echo" : "pair", i % 2 ? std::vector<std::string>{"x"} : std::vector<std::string>{"a", "b"});
  EXPECT_EQ(callCount(), 10000);
  // The VM's warnings go through the captured print hook, so a leak appears as text here and not
  // as a failed call.
  EXPECT_EQ(TestJvm::get().printed().find("local refs"), std::string::npos) << TestJvm::get().printed();
}

// The Java threads the VM knows of; attached native threads are among them.
int javaThreads(JNIEnv* e) {
  jclass threadClass = e->FindClass("java/lang/Thread");
  // The map has one entry per live thread, so its size is the thread count.
  jmethodID allStacks = e->GetStaticMethodID(threadClass, "getAllStackTraces", "()Ljava/util/Map;");
  jclass mapClass = e->FindClass("java/util/Map");
  jobject all = e->CallStaticObjectMethod(threadClass, allStacks);
  int n = e->CallIntMethod(all, e->GetMethodID(mapClass, "size", "()I"));
  e->DeleteLocalRef(all);
  e->DeleteLocalRef(mapClass);
  e->DeleteLocalRef(threadClass);
  return n;
}

TEST_F(JniHostTest, AThreadThatCallsIsAttachedOnceAndDetachedWhenItEnds) {
  const int before = javaThreads(env());
  int during = 0;
  std::thread caller([&] {
    host_.call("ping", {});
    host_.call("echo", {"again"});
    JNIEnv* own = nullptr;
    // `GetEnv` never attaches a thread, so `JNI_OK` proves that the calls above did. The
    // environment belongs to one thread, hence a separate one here. A failed assertion leaves just
    // the lambda; `during` then stays 0 and the check after the join fails as well.
    ASSERT_EQ(TestJvm::get().vm()->GetEnv(reinterpret_cast<void**>(&own), JNI_VERSION_1_6), JNI_OK);
    during = javaThreads(own);
  });
  // Detaching happens as the thread ends, so the last count is valid only after the join.
  caller.join();
  EXPECT_EQ(callCount(), 2);
  EXPECT_EQ(during, before + 1) << "attached once for both calls";
  EXPECT_EQ(javaThreads(env()), before) << "detached when it ended";
}

TEST_F(JniHostTest, CallbacksFromAJavaThreadArriveInOrderOnTheMainThreadDuringTheNextFrame) {
  testing_support::TestEngine game(std::make_unique<JniHost>(TestJvm::get().vm(), activity_));
  game.loadText(R"({"nodes": [{"name": "Ear", "components": [{"type": "CallbackEar"}]}]})");
  game.frames(1);
  CallbackEar::heard().clear();
  JNIEnv* e = env();
  jobjectArray texts = e->NewObjectArray(3, e->FindClass("java/lang/String"), nullptr);
  const char* words[] = {"first", "second ✨", "third"};
  for (int i = 0; i < 3; ++i) {
    jstring word = e->NewStringUTF(words[i]);
    e->SetObjectArrayElement(texts, i, word);
    // The array holds its own reference to the word, so the local one can go at once.
    e->DeleteLocalRef(word);
  }
  jmethodID send = e->GetStaticMethodID(TestJvm::get().hostClass(), "sendFromThread",
                                        "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)V");
  jstring node = e->NewStringUTF("Ear");
  jstring operation = e->NewStringUTF("Hear");
  e->CallStaticVoidMethod(TestJvm::get().hostClass(), send, node, operation, texts);
  ASSERT_FALSE(e->ExceptionCheck());
  e->DeleteLocalRef(node);
  e->DeleteLocalRef(operation);
  e->DeleteLocalRef(texts);

  EXPECT_TRUE(CallbackEar::heard().empty()) << "nothing runs on the Java thread";
  // Read between frames, the counter already holds the number the coming frame will run under,
  // which is what the component must note.
  const std::uint64_t next = game.engine().time().frameCount;
  game.frames(1);
  ASSERT_EQ(CallbackEar::heard().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(CallbackEar::heard()[i].text, words[i]);
    EXPECT_EQ(CallbackEar::heard()[i].thread, std::this_thread::get_id());
    EXPECT_EQ(CallbackEar::heard()[i].frame, next);
  }
}

}  // namespace
}  // namespace platform

#else

// A skipped test keeps the gap visible in the results, where an empty file would pass unnoticed.
TEST(JniHostTest, NeedsAJdk) {
  GTEST_SKIP() << "No JDK was found when this was built (jni.h, libjvm and javac): the JNI host and its tests are "
                  "left out. Install openjdk-17-jdk-headless (tools/setup-deps.sh does) and build again.";
}

#endif
