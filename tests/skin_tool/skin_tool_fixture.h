#pragma once
// Runs the skin tool's commands in-process, in a temporary folder of its
// own, and keeps what they wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orva::skintool::test {

struct ToolRun {
    int result = -1;
    std::string out;
    std::string err;
};

class SkinTool : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ToolRun Tool(const std::vector<std::string>& args) const;
    // A path in the test's folder.
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // The small test skin written through the filter of its extension.
    std::string TinySkin(const std::string& extension) const;
    static std::string Aqua() { return ORVA_AQUA_THEME_ITEM; }
    // The info report without its first lines, which name the container
    // (theme item) and the filter.
    static std::string InfoBody(const std::string& info);

private:
    std::filesystem::path dir_;
};

std::vector<std::uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace orva::skintool::test
