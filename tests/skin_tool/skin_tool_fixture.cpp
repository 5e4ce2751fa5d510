/*
 * Gives each test a fresh temporary folder named after its suite and test, removed again after it.
 * It runs the tool in-process with both output streams captured into a ToolRun, and it writes the
 * small skin through the filter chosen by its extension. Path builds on dir_, so it only gives a
 * usable path once SetUp has run.
 */
#include "tests/skin_tool/skin_tool_fixture.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "skin/skin_filter_registry.h"
#include "skin/skin_source.h"
#include "skin/skin_source_streams.h"
#include "tests/skin/tiny_skin.h"
#include "tools/skin-tool/skin_tool.h"

namespace orva::skintool::test {

void SkinTool::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised tests have a "/" in their names.
    std::string name = std::string("orva-skin-tool-") + info->test_suite_name() + "-" + info->name();
    // Turning '/' into '_' keeps the whole name one folder level deep under the temporary
    // directory.
    for (char& c : name) c = c == '/' ? '_' : c;
    dir_ = std::filesystem::temp_directory_path() / name;
    // Clearing first means files left by an earlier run that never reached TearDown cannot leak
    // into this test; a failure here throws and fails SetUp.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
}

void SkinTool::TearDown() {
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    std::filesystem::remove_all(dir_, ec);
}

ToolRun SkinTool::Tool(const std::vector<std::string>& args) const {
    std::ostringstream out;
    std::ostringstream err;
    ToolRun run;
    run.result = RunSkinTool(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::string SkinTool::TinySkin(const std::string& extension) const {
    TSeSkinSource source;
    MakeTinySkin(source);
    const std::string path = Path("tiny." + extension);
    // EXPECT rather than ASSERT: the path is returned even if saving failed, and the later read of
    // it then fails.
    EXPECT_TRUE(SaveSkinSourceToFile(source, path));
    return path;
}

std::string SkinTool::InfoBody(const std::string& info) {
    const auto at = info.find("\nname: ");
    // at + 1 skips the newline, so "theme item: ...\nfilter: ...\nname: ..." becomes "name: ...";
    // a report without a name line comes back whole.
    return at == std::string::npos ? info : info.substr(at + 1);
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace orva::skintool::test
