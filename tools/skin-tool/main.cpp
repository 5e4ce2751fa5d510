// skin-tool: looks into, converts and draws skins, for skin authors.
#include <iostream>
#include <string>
#include <vector>

#include "tools/skin-tool/skin_tool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return orva::skintool::RunSkinTool(args, std::cout, std::cerr);
}
