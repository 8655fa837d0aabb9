// Linux: the program of each process as /proc names it. Another user's process, and every other
// process under a `hidepid` /proc, cannot be read and is passed over; so is a kernel thread,
// which has no program file. A game started through a compatibility layer is the layer's loader
// here, and is not found.
#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "os/game_processes.h"
#include "os/posix/file_id.h"
#include "os/utf.h"

namespace {

std::optional<std::string> LinkTarget(const std::string& link) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    if (length < 0) return std::nullopt;
    if (static_cast<std::size_t>(length) < target.size()) {
      target.resize(static_cast<std::size_t>(length));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

bool IsProcessId(const char* name) {
  if (*name == '\0') return false;
  for (const char* c = name; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return false;
  }
  return true;
}

}  // namespace

std::vector<GameProcess> FindGameProcesses(std::u16string_view gameFolder) {
  return FindGameProcesses(gameFolder, u"/proc/self/exe");
}

std::vector<GameProcess> FindGameProcesses(std::u16string_view gameFolder,
                                           std::u16string_view ownProgram) {
  std::vector<GameProcess> found;
  const auto game = IdOf(Utf8FromUtf16(gameFolder));
  if (!game) return found;
  const auto own = IdOf(Utf8FromUtf16(ownProgram));
  const std::unique_ptr<DIR, int (*)(DIR*)> proc(::opendir("/proc"), ::closedir);
  if (!proc) return found;
  const std::string self = std::to_string(::getpid());
  // Most processes share a few folders: each is looked at once.
  std::map<std::string, std::optional<FileId>> folders;
  while (const dirent* entry = ::readdir(proc.get())) {
    if (!IsProcessId(entry->d_name) || entry->d_name == self) continue;
    const std::string exe = std::string("/proc/") + entry->d_name + "/exe";
    auto target = LinkTarget(exe);
    // The running image itself, also when its file was deleted or replaced meanwhile.
    const auto image = IdOf(exe);
    if (!target || !image || target->empty() || (*target)[0] != '/') continue;
    // What the kernel adds to the name of a program whose file is gone; a file really named so
    // is the image itself.
    constexpr std::string_view kDeleted = " (deleted)";
    if (target->ends_with(kDeleted) && IdOf(*target) != image) {
      target->resize(target->size() - kDeleted.size());
    }
    const std::size_t slash = target->find_last_of('/');
    const std::string folder = slash == 0 ? "/" : target->substr(0, slash);
    auto known = folders.find(folder);
    if (known == folders.end()) known = folders.emplace(folder, IdOf(folder)).first;
    if (known->second != game) continue;
    const std::u16string name = Utf16FromUtf8(std::string_view(*target).substr(slash + 1));
    if ((own && *image == *own) || IsQuilletProgramName(name)) continue;
    found.push_back({static_cast<std::uint32_t>(std::stoul(entry->d_name)), name});
  }
  std::sort(found.begin(), found.end(),
            [](const GameProcess& a, const GameProcess& b) { return a.processId < b.processId; });
  return found;
}
