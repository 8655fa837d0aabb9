#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/quillet_cli.h"
#include "cli/words.h"

namespace {

const char* Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that goes away (`| head -1`) must not stop a toggle half-way through its rows.
  std::signal(SIGPIPE, SIG_IGN);
  // A file-size limit (`ulimit -f`) then fails the write (EFBIG), which is told and cleaned up,
  // instead of killing the change with its temporary file left behind.
  std::signal(SIGXFSZ, SIG_IGN);
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (argc > 0) cli::SetProgramName(std::filesystem::path(argv[0]).filename().string());
  return RunQuillet(
      args, std::cout, std::cerr,
      LanguagesOfLocale(Env("LC_ALL"), Env("LC_MESSAGES"), Env("LANG"), Env("LANGUAGE")));
}
