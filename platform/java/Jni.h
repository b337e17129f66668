// What the functions that the library exports to Java need. For the host only: the game does not see <jni.h>.
#pragma once

#include <jni.h>

#include <string>

namespace kestal::java {

/// Names the virtual machine that `callStatic` calls into.
void attach(JavaVM* machine);

/// As UTF-8; a null string is empty.
std::string toText(JNIEnv* env, jstring string);

jstring toJava(JNIEnv* env, const std::string& text);

}  // namespace kestal::java
