#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/quillet_cli.h"

int main(int argc, char** argv) {
  // A reader that goes away (`| head -1`) must not stop a toggle half-way through its rows.
  std::signal(SIGPIPE, SIG_IGN);
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return RunQuillet(args, std::cout, std::cerr);
}
