// macOS: the program of each process as proc_pidpath gives it. The game's program lies in its
// bundle's Contents/MacOS; the command line's game folder is the bundle or its Contents/Resources.
// A process that may not be asked about is passed over.
#include <libproc.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/proc_info.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "os/game_processes.h"
#include "os/posix/file_id.h"
#include "os/utf.h"

namespace {

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::optional<std::string> ProgramOf(pid_t pid) {
  char path[PROC_PIDPATHINFO_MAXSIZE];
  const int length = ::proc_pidpath(pid, path, sizeof path);
  if (length <= 0) return std::nullopt;
  return std::string(path, static_cast<std::size_t>(length));
}

// The folders a game's program may lie in: the game folder, the Contents/MacOS of the bundle it
// is, and that of the bundle whose Contents/Resources it is.
std::vector<FileId> ProgramFolders(const std::string& gameFolder) {
  std::vector<FileId> ids;
  char real[PATH_MAX];
  if (::realpath(gameFolder.c_str(), real) == nullptr) return ids;
  const std::string folder = real;
  std::vector<std::string> paths = {folder, folder + "/Contents/MacOS"};
  const std::string contents = FolderOf(folder);
  if (NameOf(folder) == "Resources" && NameOf(contents) == "Contents") {
    paths.push_back(contents + "/MacOS");
  }
  for (const std::string& path : paths) {
    if (const auto id = IdOf(path)) ids.push_back(*id);
  }
  return ids;
}

}  // namespace

std::vector<GameProcess> FindGameProcesses(std::u16string_view gameFolder) {
  const auto own = ProgramOf(::getpid());
  return FindGameProcesses(gameFolder, Utf16FromUtf8(own ? *own : std::string()));
}

std::vector<GameProcess> FindGameProcesses(std::u16string_view gameFolder,
                                           std::u16string_view ownProgram) {
  std::vector<GameProcess> found;
  const std::vector<FileId> places = ProgramFolders(Utf8FromUtf16(gameFolder));
  if (places.empty()) return found;
  const auto own = IdOf(Utf8FromUtf16(ownProgram));
  // The list may grow between the two calls: room for some more.
  const int bytes = ::proc_listpids(PROC_ALL_PIDS, 0, nullptr, 0);
  if (bytes <= 0) return found;
  std::vector<pid_t> pids(static_cast<std::size_t>(bytes) / sizeof(pid_t) + 64);
  const int filled =
      ::proc_listpids(PROC_ALL_PIDS, 0, pids.data(), static_cast<int>(pids.size() * sizeof(pid_t)));
  if (filled <= 0) return found;
  pids.resize(static_cast<std::size_t>(filled) / sizeof(pid_t));
  const pid_t self = ::getpid();
  std::map<std::string, std::optional<FileId>> folders;
  for (const pid_t pid : pids) {
    if (pid <= 0 || pid == self) continue;
    const auto program = ProgramOf(pid);
    if (!program) continue;
    const std::string folder = FolderOf(*program);
    auto known = folders.find(folder);
    if (known == folders.end()) known = folders.emplace(folder, IdOf(folder)).first;
    if (!known->second || std::find(places.begin(), places.end(), *known->second) == places.end()) {
      continue;
    }
    const std::u16string name = Utf16FromUtf8(NameOf(*program));
    if (IsQuilletProgramName(name) || (own && IdOf(*program) == own)) continue;
    found.push_back({static_cast<std::uint32_t>(pid), name});
  }
  std::sort(found.begin(), found.end(),
            [](const GameProcess& a, const GameProcess& b) { return a.processId < b.processId; });
  return found;
}
