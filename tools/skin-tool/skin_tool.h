#pragma once
// The skin tool's commands, callable in-process (the tests do) as well as
// from main. Arguments exclude the program name. Output goes to out; every
// failure is one line on err ("skin-tool: ...") and the result 1; a usage
// error adds the usage text.
#include <ostream>
#include <string>
#include <vector>

namespace orva::skintool {

int RunSkinTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orva::skintool
