// Patterns from the database, well-formed and hostile.
#include <gtest/gtest.h>

#include "core/data/Format.h"

namespace kestal {
namespace {

TEST(FormatText, FillsTheExpectedConversions) {
    EXPECT_EQ(formatText("%.1f%%几率造成%d伤害", {12.54, 300}), "12.5%几率造成300伤害");
    EXPECT_EQ(formatText("%s_%04d.png", {"daiji", 7}), "daiji_0007.png");
    EXPECT_EQ(formatText("%i%%", {-3}), "-3%");
}

TEST(FormatText, LeavesEveryOtherConversionAsText) {
    for (const char* pattern :
         {"%s", "%n", "%f", "%", "100%", "%攻击", "%0", "%.", "%999999999d", "%*d", "%1$d", "{}"}) {
        EXPECT_EQ(formatText(pattern, {5}), pattern);
    }
    // The %s does not accept the number and leaves it for the first %d, so 5 lands in the middle
    // and the last %d finds no argument.
    EXPECT_EQ(formatText("%s %d %d", {5}), "%s 5 %d");
}

TEST(FormatText, NeitherCutsALongTextNorReadsAnArgumentAsAPattern) {
    std::string longText;
    for (int i = 0; i < 2000; ++i) longText += "兵";
    // An inserted text is not scanned again: the %d from the argument stays, and 1 fills the
    // pattern's own %d.
    EXPECT_EQ(formatText(longText + "%s%d", {"%d", 1}), longText + "%d1");
}

}  // namespace
}  // namespace kestal
