/*
 * Hands the arguments after the program name to the hub.
 */
#include <string>
#include <vector>

#include "app/launch/app_main.h"

int main(int argc, char** argv) {
  return hub::RunKivanta(std::vector<std::string>(argv + 1, argv + argc));
}
