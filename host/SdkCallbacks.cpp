// The six functions through which the Java side's SDK answers the game.
#include "core/sdk/QendraAndroidSdk.h"
#include "core/sdk/VeltrandAndroidSdk.h"
#include "java/Jni.h"

using kestal::QendraAndroidSdk;
using kestal::VeltrandAndroidSdk;
using kestal::java::toText;

extern "C" {

// The virtual machine finds these functions by name, made of package, class and method. Renaming
// one side alone makes the Java call fail with an UnsatisfiedLinkError. The jobject parameter
// belongs to an instance method, where Engine's jclass belongs to a static one.
JNIEXPORT void Java_com_tolmerquask_brimorGame_BrimorGame_initSDKCallBackVT(JNIEnv* env, jobject, jstring text) {
    VeltrandAndroidSdk::getInstance()->initSDKCallBack(toText(env, text));
}

JNIEXPORT void Java_com_tolmerquask_brimorGame_BrimorGame_loginCallBackVT(JNIEnv* env, jobject, jstring text) {
    VeltrandAndroidSdk::getInstance()->loginCallBack(toText(env, text));
}

JNIEXPORT void Java_com_tolmerquask_brimorGame_BrimorGame_payCallBackVT(JNIEnv* env, jobject, jstring text) {
    VeltrandAndroidSdk::getInstance()->payCallBack(toText(env, text));
}

// Logging out brings no text, so there is nothing to convert.
JNIEXPORT void Java_com_tolmerquask_brimorGame_BrimorGame_doLogoutCallBackVT(JNIEnv*, jobject) {
    VeltrandAndroidSdk::getInstance()->doLogoutCallBack();
}

// The ending of the name picks the receiver: QN goes to QendraAndroidSdk, VT to
// VeltrandAndroidSdk.
JNIEXPORT void Java_com_tolmerquask_brimorGame_BrimorGame_loginCallBackQN(JNIEnv* env, jobject, jstring text) {
    QendraAndroidSdk::getInstance()->loginCallBack(toText(env, text));
}

JNIEXPORT void Java_com_tolmerquask_brimorGame_BrimorGame_payCallBackQN(JNIEnv* env, jobject, jstring text) {
    QendraAndroidSdk::getInstance()->payCallBack(toText(env, text));
}

}  // extern "C"
