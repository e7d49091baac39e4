#pragma once
// The host registry's JNI side, for the Android build: static void methods of the Java host, found by class
// path, name and signature once and then called from any thread. Built into the Android program; on the
// desktop only its test on a real JVM uses it.
#include <jni.h>

#include <string>

namespace eng::host::jni {

// Keeps the VM and the class loader of the calling thread, and makes the registry find the host's methods
// through them. Call it on a Java thread that sees the app's classes (JNI_OnLoad does): a thread the
// game attaches later sees only the system's classes through FindClass. False when the VM gives no
// environment for this thread.
bool install(JavaVM* vm);
// Removes the resolver and drops every reference it holds (for a VM that is about to go).
void uninstall();

// This thread's environment; a thread that is not attached is attached, and detached when it ends.
// Null when no VM is installed or the VM refuses.
JNIEnv* currentEnv();

// The UTF-16 form the JVM takes for a Java string: text that is not valid UTF-8 gets U+FFFD in place of
// each bad sequence. (NewStringUTF expects the JVM's own "modified" UTF-8, which is not what the game
// holds for characters beyond U+FFFF or a NUL.)
std::u16string utf16FromUtf8(const std::string& utf8);

}  // namespace eng::host::jni
