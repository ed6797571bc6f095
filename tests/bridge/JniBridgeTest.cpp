/*
 * Runs the start interstitial against a Java activity through the JNI host, then reads back the
 * calls that activity recorded and compares them with the expected sequence. Without
 * MIRELLE_HAVE_JNI it contributes no tests.
 */
#include <gtest/gtest.h>

#ifdef MIRELLE_HAVE_JNI

#include "../platform/host/JniTestVm.h"
#include "bridge/TarvaneCMS.h"
#include "platform/host/JniHost.h"
#include "support/TestEngine.h"

namespace {

using testing_support::TestJvm;

// The Java test host answers the start interstitial's questions from a thread of its own:
// "app_start" is not ready at the first, ready at the second.
TEST(JniBridge, TheStartInterstitialSequenceWithTheJavaHostAnswering) {
  JNIEnv* env = TestJvm::get().env();
  jobject activity = TestJvm::get().newActivity();
  {
    // The inner block destroys the engine and its JniHost before the calls are read and the
    // activity's global reference is deleted.
    testing_support::TestEngine game(std::make_unique<platform::JniHost>(TestJvm::get().vm(), activity));
    game.load("Loading/bridge");
    game.frames(1);
    game.harness().waitSeconds(3.1);
    game.harness().waitSeconds(3.1);
    EXPECT_EQ(game.node("TarvaneCMS").getComponent<TarvaneCMS>()->statusText, "Kliknut je StartCMSAction za app_start");
  }
  jclass host = TestJvm::get().hostClass();
  jmethodID count = env->GetMethodID(host, "callCount", "()I");
  jmethodID callAt = env->GetMethodID(host, "call", "(I)[Ljava/lang/String;");
  std::vector<std::string> calls;
  for (int i = 0; i < env->CallIntMethod(activity, count); ++i) {
    auto call = static_cast<jobjectArray>(env->CallObjectMethod(activity, callAt, i));
    std::string line;
    for (jsize k = 0; k < env->GetArrayLength(call); ++k) {
      auto text = static_cast<jstring>(env->GetObjectArrayElement(call, k));
      const char* chars = env->GetStringUTFChars(text, nullptr);
      // Joins method name and arguments with single spaces: {"startAction", "app_start"} becomes
      // "startAction app_start".
      if (k) line += ' ';
      line += chars;
      env->ReleaseStringUTFChars(text, chars);
      // Local references would otherwise pile up over the loops, since no return to Java frees
      // them here.
      env->DeleteLocalRef(text);
    }
    env->DeleteLocalRef(call);
    calls.push_back(line);
  }
  env->DeleteGlobalRef(activity);
  // Compares order and count too, so a third question or a second start fails.
  EXPECT_EQ(calls, (std::vector<std::string>{"isActionLoaded app_start", "isActionLoaded app_start",
                                             "startAction app_start"}));
}

}  // namespace

#endif
