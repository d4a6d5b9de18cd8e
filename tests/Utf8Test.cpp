/*
 * Checks that well-formed UTF-8 is measured in code points and malformed input in bytes. Each
 * table row becomes one test that runs both functions on the same bytes, so the verdict and the
 * length are checked together.
 */
#include <gtest/gtest.h>

#include "core/Utf8.h"

namespace {

struct Utf8Case {
    const char* name;
    std::string_view bytes;
    bool valid;
    int shown;
};

class Utf8Cases : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Cases, DecideHowANameIsShown) {
    EXPECT_EQ(IsValidUtf8(GetParam().bytes), GetParam().valid);
    EXPECT_EQ(ShownLength(GetParam().bytes), GetParam().shown);
}

// The six bytes of "ThreeByte" count as 2, while "ab" with a cut-off sequence counts as its 4
// bytes. The lambda names each test after its row, so the names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Names, Utf8Cases,
                         ::testing::Values(Utf8Case{"Ascii", "Veldor", true, 6},
                                           Utf8Case{"TwoByte", "Z\xC3\xBCrich", true, 6},
                                           Utf8Case{"ThreeByte", "\xE6\x9D\xB1\xE4\xBA\xAC", true,
                                                    2},
                                           Utf8Case{"FourByte", "\xF0\x9F\x95\x90", true, 1},
                                           Utf8Case{"Latin1Byte", "Z\xFCrich", false, 6},
                                           Utf8Case{"TruncatedSequence", "ab\xE6\x9D", false, 4},
                                           Utf8Case{"Overlong", "\xC0\xAF", false, 2},
                                           Utf8Case{"Surrogate", "\xED\xA0\x80", false, 3},
                                           Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", false, 4},
                                           Utf8Case{"Empty", "", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
