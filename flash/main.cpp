// orva-flash: the phone's update from a terminal on Linux and macOS.
#include <string>
#include <vector>

#include "flash/flash_app.h"

int main(int argc, char** argv) {
  return Run_Orva_Flash(std::vector<std::string>(argv + 1, argv + argc));
}
