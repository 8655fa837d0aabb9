// Whether the game is running: the processes whose program lies in the game folder. The game
// reads its definitions once, at its start, so a change made while it runs waits for the next one.
// os/win32 and os/posix (one file for Linux, one for macOS) implement it, and the build links
// exactly one of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct GameProcess {
  std::uint32_t processId = 0;
  std::u16string programName;  // the program file's name, without its folder
};

// Every process whose program file lies at `gameFolder`'s root (on macOS also in the
// Contents/MacOS folder of a bundle there, or of the bundle whose Contents/Resources it is),
// folders compared by identity, not by spelling; lowest process id first. Never a Quillet
// program: not this process, nor one running this process's program file under any name, nor one
// whose file name begins with "quillet" in any case or whose version block describes it as
// Quillet. A process that may not be asked about is passed over. One look, once per call; nothing
// is done to any process, and nothing is kept.
std::vector<GameProcess> FindGameProcesses(std::u16string_view gameFolder);

// A file name that begins with "quillet", in any case: Quillet.exe, quillet-cli.exe, a
// Quillet-x64.exe beside them, the command line's `quillet`.
inline bool IsQuilletProgramName(std::u16string_view name) {
  constexpr std::u16string_view kPrefix = u"quillet";
  if (name.size() < kPrefix.size()) return false;
  for (std::size_t i = 0; i < kPrefix.size(); ++i) {
    const char16_t c = name[i] >= u'A' && name[i] <= u'Z' ? name[i] - u'A' + u'a' : name[i];
    if (c != kPrefix[i]) return false;
  }
  return true;
}

// As above, with `ownProgram` taken for this process's program file (for the tests).
std::vector<GameProcess> FindGameProcesses(std::u16string_view gameFolder,
                                           std::u16string_view ownProgram);
