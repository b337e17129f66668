#include "java/Java.h"

#include "java/Jni.h"
#include "java/Utf16.h"

namespace kestal::java {
namespace {

JavaVM* virtualMachine = nullptr;
StandIn currentStandIn;

std::string signatureFor(std::size_t stringCount) {
    std::string parameters;
    for (std::size_t i = 0; i < stringCount; ++i) parameters += "Ljava/lang/String;";
    return "(" + parameters + ")V";
}

/// Stops at the first step that fails, which leaves an exception pending.
void invoke(JNIEnv* env, const std::string& className, const std::string& method,
            const std::vector<std::string>& args) {
    const jclass type = env->FindClass(className.c_str());
    if (!type) return;
    const jmethodID id = env->GetStaticMethodID(type, method.c_str(), signatureFor(args.size()).c_str());
    if (!id) return;
    std::vector<jvalue> values;
    for (const auto& text : args) {
        values.push_back({.l = toJava(env, text)});
        if (!values.back().l) return;
    }
    env->CallStaticVoidMethodA(type, id, values.data());
}

}  // namespace

bool callStatic(const std::string& className, const std::string& method, const std::vector<std::string>& args) {
    if (currentStandIn) return currentStandIn(className, method, args);
    JNIEnv* env = nullptr;
    if (!virtualMachine || virtualMachine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) != JNI_OK)
        return false;
    if (env->PushLocalFrame(static_cast<jint>(args.size()) + 1) == JNI_OK) {
        invoke(env, className, method, args);
        env->PopLocalFrame(nullptr);
    }
    if (!env->ExceptionCheck()) return true;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return false;
}

void setStandIn(StandIn standIn) { currentStandIn = std::move(standIn); }

void attach(JavaVM* machine) { virtualMachine = machine; }

std::string toText(JNIEnv* env, jstring string) {
    if (!string) return {};
    std::u16string units(env->GetStringLength(string), u'\0');
    env->GetStringRegion(string, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return toUtf8(units);
}

jstring toJava(JNIEnv* env, const std::string& text) {
    const auto units = toUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

}  // namespace kestal::java
