// Texts on their way to and from Java. The calls themselves are tested with the host, in a real virtual machine.
#include "java/Java.h"

#include <gtest/gtest.h>

#include "java/Utf16.h"

namespace kestal::java {
namespace {

using namespace std::string_literals;

TEST(JavaTexts, CrossWholeInBothDirections) {
    const std::pair<std::string, std::u16string> texts[] = {{"", u""}, {"关羽", u"关羽"}, {"a𠮷\0😀"s, u"a𠮷\0😀"s}};
    for (const auto& [narrow, wide] : texts) {
        EXPECT_EQ(toUtf16(narrow), wide);
        EXPECT_EQ(toUtf8(wide), narrow);
    }
}

TEST(JavaTexts, LoseOnlyWhatIsMalformed) {
    EXPECT_EQ(toUtf16("x\xffy\xe5\x85"), u"xy");
    EXPECT_EQ(toUtf8(u"x\xdc00y\xd83d"), "xy");
}

TEST(JavaCalls, FailWithoutAJavaSide) { EXPECT_FALSE(callStatic("some/Class", "method", {"text"})); }

}  // namespace
}  // namespace kestal::java
