#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/quillet_cli.h"

int main(int argc, char** argv) {
  // A reader that goes away (`| head -1`) must not stop a toggle half-way through its rows.
  std::signal(SIGPIPE, SIG_IGN);
  std::ios::sync_with_stdio(false);
  try {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return RunQuillet(args, std::cout, std::cerr);
  } catch (const std::exception& e) {
    // Only a system short of memory gets here: what input can make large fails as its row.
    std::cerr << "quillet: " << e.what() << std::endl;
    return kExitRowFailed;
  }
}
