/*
 * Keeps the program's name for messages in one static string, set to "quillet" on first use, and
 * lower-cases ASCII letters whatever the locale.
 */
#include "cli/words.h"

namespace cli {

namespace {

std::string& Name() {
  static std::string name = "quillet";
  return name;
}

}  // namespace

const std::string& ProgramName() { return Name(); }

void SetProgramName(std::string_view name) {
  if (!name.empty()) Name() = std::string(name);
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace cli
