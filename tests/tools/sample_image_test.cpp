// The sample image maker: the check it must pass, the sizes that can, and
// the program around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/tools/sim_process.h"
#include "tools/sample-image/image_check.h"
#include "tools/sample-image/image_maker.h"

namespace orva::sample {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::run_program;
using test::TempDir;

// 'a' + 'b' + 'c' = 97 + 98 + 99 = 294, and with no high bytes the two sums agree and check_value
// is 0. For FF 01 the unsigned sum is 256 but the signed sum is -1 + 1 = 0, giving check_value
// 256. 0x80 alone sums to -128 as signed, seen as 0xFFFFFF80 in 32 bits. An empty image never
// passes.
TEST(ImageCheck, SumsAsUnsignedAndSignedBytes) {
    const Bytes abc{'a', 'b', 'c'};
    const ByteSums text = sum_bytes(abc);
    EXPECT_EQ(text.unsigned_sum, 294U);
    EXPECT_EQ(text.signed_sum, 294U);
    EXPECT_EQ(text.check_value(), 0U);

    const ByteSums high = sum_bytes(Bytes{0xFF, 0x01});
    EXPECT_EQ(high.unsigned_sum, 256U);
    EXPECT_EQ(high.signed_sum, 0U);
    EXPECT_EQ(high.check_value(), 256U);

    const ByteSums negative = sum_bytes(Bytes{0x80});
    EXPECT_EQ(negative.unsigned_sum, 128U);
    EXPECT_EQ(negative.signed_sum, 0xFFFFFF80U);
    EXPECT_FALSE(passes_check(Bytes{}));
}

// Every x in a small range against a plain search, for masks with gaps.
TEST(FixedBits, NextAndPreviousMatchASearch) {
    // The masks cover no bits, one bit, and bits with gaps between them. Values with bits outside
    // the mask are skipped, since no x could ever match them.
    for (const std::uint64_t mask : {0x0ULL, 0x1ULL, 0x5ULL, 0x2CULL, 0x1F0ULL, 0x249ULL}) {
        for (std::uint64_t value = 0; value <= mask; ++value) {
            if ((value & ~mask) != 0) continue;
            for (std::uint64_t x = 0; x < 1100; ++x) {
                std::uint64_t up = x;
                while ((up & mask) != value) ++up;
                // A linear search upward from x gives the expected next value. It always ends,
                // because value lies inside mask.
                EXPECT_EQ(next_with_fixed_bits(x, mask, value), up) << x << " " << mask << " " << value;
                std::optional<std::uint64_t> down;
                // The loop counts y from x down to 0 inclusive, without wrapping below zero. When
                // nothing at or below x matches, down stays empty and previous_with_fixed_bits
                // must return nullopt as well.
                for (std::uint64_t y = x + 1; y-- > 0;) {
                    if ((y & mask) == value) {
                        down = y;
                        break;
                    }
                }
                EXPECT_EQ(previous_with_fixed_bits(x, mask, value), down) << x << " " << mask << " " << value;
            }
        }
    }
}

TEST(ImageMaker, NoSizeBelowTheSmallestCanPass) {
    const std::uint64_t smallest = smallest_passing_size();
    // The check needs a byte sum of at least 2^30 (so more than 4 MiB of
    // 0xFF), and a few more bits pinned.
    EXPECT_GT(smallest, (std::uint64_t{1} << 30) / 255);
    EXPECT_LT(smallest, std::uint64_t{6} << 20);
    EXPECT_TRUE(size_can_pass(smallest));
    EXPECT_FALSE(size_can_pass(smallest - 1));
    // Sizes that cannot pass, including 0, 4005 and anything above kMaxImageSize, make no image at
    // all.
    EXPECT_FALSE(make_passing_image(smallest - 1, 1));
    EXPECT_FALSE(make_passing_image(0, 1));
    EXPECT_FALSE(make_passing_image(4005, 1));
    EXPECT_FALSE(make_passing_image(kMaxImageSize + 1, 1));
}

class PassingSizes : public testing::TestWithParam<std::uint64_t> {};

TEST_P(PassingSizes, PassTheCheckAndDependOnlyOnTheSeed) {
    // The parameter 0 is replaced by the smallest passing size. The same seed must rebuild an
    // identical image, and another seed must give a different image that also passes.
    const std::uint64_t size = GetParam() == 0 ? smallest_passing_size() : GetParam();
    const auto image = make_passing_image(size, 7);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), size);
    EXPECT_TRUE(passes_check(*image));
    EXPECT_EQ(make_passing_image(size, 7), image);
    const auto other = make_passing_image(size, 8);
    ASSERT_TRUE(other);
    EXPECT_TRUE(passes_check(*other));
    EXPECT_NE(*other, *image);
}

// 0 stands for the smallest size that can pass. Above 16 MiB the number of
// high bytes can go round the 2^24 the check sees of it.
INSTANTIATE_TEST_SUITE_P(Sizes, PassingSizes,
                         testing::Values(0, 5'149'295, 5 << 20, 6 << 20, 16 << 20, (16 << 20) + 1,
                                         (3 << 24) - 5));

TEST(ImageMaker, DefaultSizedImageLooksLikeAFlashDump) {
    // Uses the same size and seed as the program's defaults.
    const auto image = make_passing_image(6 << 20, 562);
    ASSERT_TRUE(image);
    // Code-like bytes up front, 0xFF padding at the end.
    const auto padding_start =
        static_cast<std::size_t>(std::find_if(image->rbegin(), image->rend(), [](auto b) { return b != 0xFF; }) -
                                 image->rbegin());
    // padding_start counts the 0xFF bytes at the end of the image, which must cover more than a
    // quarter of it. The first 4096 bytes hold some 0xFF, but fewer than 200.
    EXPECT_GT(padding_start, image->size() / 4);
    const Bytes head(image->begin(), image->begin() + 4096);
    EXPECT_GT(std::count(head.begin(), head.end(), 0xFF), 0);
    EXPECT_LT(std::count(head.begin(), head.end(), 0xFF), 200);
}

class FailingSizes : public testing::TestWithParam<std::uint64_t> {};

TEST_P(FailingSizes, FailTheCheck) {
    // A failing image is made at any requested size, even one where no image could pass.
    const auto image = make_failing_image(GetParam(), 3);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), GetParam());
    EXPECT_FALSE(passes_check(*image));
    // Sizes 0, 1, 4005 and 5149293 have no passing image, so only the size and the check are
    // asserted for them. For 5149294 and 6 MiB the two images must differ in exactly one byte.
    if (const auto good = make_passing_image(GetParam(), 3)) {
        // A good image with one byte changed.
        std::size_t differences = 0;
        for (std::size_t i = 0; i < good->size(); ++i) differences += (*good)[i] != (*image)[i] ? 1U : 0U;
        EXPECT_EQ(differences, 1U);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FailingSizes, testing::Values(0, 1, 4005, 5'149'293, 5'149'294, 6 << 20));

TEST(MakeSampleImageProgram, WritesThePassingImageUnderItsNameInAFolder) {
    TempDir dir;
    // "5M" means 5 << 20 bytes. A folder given to --out gets the file under kImageFileName.
    const auto made = run_program({MAKE_SAMPLE_IMAGE_PATH, "--size", "5M", "--out", dir.path().string()});
    ASSERT_EQ(made.exit_code, 0) << made.output;
    const auto path = dir / kImageFileName;
    ASSERT_TRUE(std::filesystem::exists(path));
    const Bytes bytes = test::read_file(path);
    EXPECT_EQ(bytes.size(), 5U << 20);
    EXPECT_TRUE(passes_check(bytes));
    EXPECT_EQ(bytes, make_passing_image(5 << 20, 562));  // the default seed
    // No .part file may remain beside the finished image.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));

    const auto checked = run_program({MAKE_SAMPLE_IMAGE_PATH, "--check", path.string()});
    EXPECT_EQ(checked.exit_code, 0) << checked.output;
    EXPECT_NE(checked.output.find("xor 0x4DF54900: passes"), std::string::npos) << checked.output;
}

TEST(MakeSampleImageProgram, FailOptionWritesAFileTheCheckRefuses) {
    TempDir dir;
    const auto path = dir / "bad.bin";
    // Here --out names a file directly, and the size is left to the default.
    const auto made = run_program({MAKE_SAMPLE_IMAGE_PATH, "--fail", "--seed", "9", "--out", path.string()});
    ASSERT_EQ(made.exit_code, 0) << made.output;
    const Bytes bytes = test::read_file(path);
    EXPECT_EQ(bytes.size(), 6U << 20);  // the default size
    EXPECT_FALSE(passes_check(bytes));
    // --check exits 1 when the image fails the check.
    EXPECT_EQ(run_program({MAKE_SAMPLE_IMAGE_PATH, "--check", path.string()}).exit_code, 1);
}

struct BadArguments {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

class MakeSampleImageErrors : public testing::TestWithParam<BadArguments> {};

TEST_P(MakeSampleImageErrors, RefuseClearlyAndWriteNothing) {
    TempDir dir;
    // --out comes first, so every case has a folder to leave empty. Each bad argument list must
    // make the program exit 2, print the message, and write nothing.
    std::vector<std::string> arguments{MAKE_SAMPLE_IMAGE_PATH, "--out", dir.path().string()};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const auto result = run_program(arguments);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.output.find(GetParam().message), std::string::npos) << result.output;
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The name generator lets each case show as a readable test name.
INSTANTIATE_TEST_SUITE_P(
    Arguments, MakeSampleImageErrors,
    testing::Values(BadArguments{"TooSmall", {"--size", "4005"}, "the smallest that can is 5149294 bytes"},
                    BadArguments{"NotANumber", {"--size", "big"}, "--size: not a number: big"},
                    BadArguments{"TooLarge", {"--size", "300M"}, "above the limit"},
                    BadArguments{"MissingValue", {"--seed"}, "--seed needs a value"},
                    BadArguments{"UnknownOption", {"--colour"}, "unknown option --colour"},
                    BadArguments{"UnreadableCheck", {"--check", "/nonexistent/x.bin"}, "cannot read"}),
    [](const testing::TestParamInfo<BadArguments>& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace orva::sample
