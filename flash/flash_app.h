#pragma once
// orva-flash from its arguments to its exit code.
#include <string>
#include <vector>

int Run_Orva_Flash(const std::vector<std::string>& arguments);
