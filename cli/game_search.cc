#include "cli/game_search.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <fstream>
#include <system_error>
#include <utility>

#include "os/utf.h"
#include "patch/def_toggle.h"

namespace fs = std::filesystem;

namespace {

// Real files hold a few entries; anything near these is not the store's.
constexpr std::size_t kMaxVdfBytes = 1 << 20;
constexpr int kMaxVdfDepth = 32;
constexpr std::size_t kMaxLibraries = 256;
// A path has far fewer components than this; the bound only keeps a strange one finite.
constexpr int kMaxLevelsUp = 4096;

bool IsDirectory(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// A catalogue path (`\` separators) as a relative path.
fs::path RelativeOf(std::string_view catalogPath) {
  std::string text(catalogPath);
  std::replace(text.begin(), text.end(), '\\', '/');
  return fs::path(text);
}

// The three files, below `Mods` and below `Data`.
const std::vector<fs::path>& DefinitionFiles() {
  static const std::vector<fs::path> files = [] {
    std::vector<fs::path> list;
    for (const DefFolder folder : {DefFolder::Mods, DefFolder::Data}) {
      for (const DefToggle& toggle : g_toggles) {
        const fs::path path = RelativeOf(FilesOf(toggle.id, folder).defPathA);
        if (std::find(list.begin(), list.end(), path) == list.end()) list.push_back(path);
      }
    }
    return list;
  }();
  return files;
}

bool EndsWithApp(const fs::path& name) {
  const auto& text = name.native();
  if (text.size() <= 4) return false;
  constexpr std::string_view kSuffix = ".app";
  for (std::size_t i = 0; i < 4; ++i) {
    auto ch = text[text.size() - 4 + i];
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<decltype(ch)>(ch - 'A' + 'a');
    if (ch != static_cast<decltype(ch)>(kSuffix[i])) return false;
  }
  return true;
}

// The sub-folders of `folder` by name, so that a listing of several is the same every time.
std::vector<fs::path> SubFolders(const fs::path& folder) {
  std::vector<fs::path> folders;
  std::error_code error;
  fs::directory_iterator it(folder, error), end;
  while (!error && it != end) {
    std::error_code ignored;
    if (it->is_directory(ignored)) folders.push_back(it->path());
    it.increment(error);
  }
  std::sort(folders.begin(), folders.end());
  return folders;
}

// What a folder is to the search.
enum class Place { None, Game, TooLong };

Place PlaceAt(const fs::path& folder) {
  if (IsGameFolder(folder)) return Place::Game;
  for (const fs::path& file : DefinitionFiles()) {
    if (IsTooLongToOpen(folder / file)) return Place::TooLong;
  }
  return Place::None;
}

// The folders found, one per folder on disk however it was reached. A relative one stays
// relative: a deep folder may have no absolute path that the system takes.
class FoundFolders {
 public:
  // Adds `path` when it is a game folder, even one too long to open; true then.
  bool AddIfGame(const fs::path& path) {
    const Place place = PlaceAt(path);
    if (place == Place::None) return false;
    fs::path folder = path.lexically_normal();
    if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
    folder.make_preferred();
    for (const fs::path& known : folders_) {
      std::error_code ignored;
      if (known == folder || fs::equivalent(known, folder, ignored)) return true;
    }
    folders_.push_back(std::move(folder));
    tooLong_.push_back(place == Place::TooLong);
    return true;
  }
  bool empty() const { return folders_.empty(); }
  std::size_t size() const { return folders_.size(); }
  bool onlyTooLong() const { return tooLong_.size() == 1 && tooLong_[0]; }
  std::vector<fs::path> Take() { return std::move(folders_); }

 private:
  std::vector<fs::path> folders_;
  std::vector<bool> tooLong_;
};

// The game folders that `folder` stands for: itself, or else its bundles (each with its
// Contents/Resources) and its `game` folder.
void AddCandidatesIn(const fs::path& folder, FoundFolders* found) {
  if (found->AddIfGame(folder)) return;
  for (const fs::path& sub : SubFolders(folder)) {
    if (!EndsWithApp(sub.filename())) continue;
    found->AddIfGame(sub);
    found->AddIfGame(sub / "Contents" / "Resources");
  }
  found->AddIfGame(folder / "game");
}

// How many folders lie above `folder`, counted on its absolute path; none when that cannot be had
// (the system may not give the current folder's absolute path, when it is deep).
std::optional<int> LevelsAbove(const fs::path& folder) {
  std::error_code error;
  const fs::path absolute = fs::absolute(folder, error).lexically_normal();
  if (error) return std::nullopt;
  int levels = 0;
  for (const fs::path& name : absolute.relative_path()) levels += name.empty() ? 0 : 1;
  return levels;
}

GameSearchResult Decide(FoundFolders* found) {
  GameSearchResult result;
  result.outcome = found->onlyTooLong() ? SearchOutcome::TooLong
                   : found->size() == 1 ? SearchOutcome::Found
                                        : SearchOutcome::Several;
  result.folders = found->Take();
  result.searched = true;
  return result;
}

std::vector<fs::path> StoreRoots(const GameSearchInputs& inputs) {
  std::vector<fs::path> roots;
  const fs::path& home = inputs.home;
  switch (inputs.platform) {
    case SearchPlatform::Linux:
      if (home.empty()) break;
      roots.push_back(home / ".steam" / "steam");
      roots.push_back(home / ".local" / "share" / "Steam");
      roots.push_back(home / ".var" / "app" / "com.valvesoftware.Steam" / ".local" / "share" /
                      "Steam");
      break;
    case SearchPlatform::MacOS:
      if (!home.empty()) roots.push_back(home / "Library" / "Application Support" / "Steam");
      break;
    case SearchPlatform::Windows:
      if (!inputs.steamPath.empty()) roots.push_back(inputs.steamPath);
      break;
  }
  return roots;
}

// The libraries a root's libraryfolders.vdf names; a file that is not there names none.
std::vector<fs::path> LibrariesOf(const fs::path& root, std::vector<SearchWarning>* warnings) {
  const fs::path file = root / "steamapps" / "libraryfolders.vdf";
  std::error_code error;
  if (!fs::exists(file, error)) return {};
  std::ifstream stream(file, std::ios::binary);
  std::string text(kMaxVdfBytes + 1, '\0');
  if (stream) stream.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (!stream && !stream.eof()) {
    warnings->push_back({file, "cannot be read"});
    return {};
  }
  text.resize(static_cast<std::size_t>(stream.gcount()));
  if (text.size() > kMaxVdfBytes) {
    warnings->push_back({file, "larger than 1 MiB, not the store's list of libraries"});
    return {};
  }
  VdfReading reading = ReadLibraryFoldersVdf(text);
  for (std::string& problem : reading.problems) warnings->push_back({file, std::move(problem)});
  return std::move(reading.folders);
}

void AddStoreGames(const GameSearchInputs& inputs, FoundFolders* found,
                   std::vector<SearchWarning>* warnings) {
  std::vector<fs::path> libraries;
  for (const fs::path& root : StoreRoots(inputs)) {
    if (!IsDirectory(root)) continue;
    libraries.push_back(root);
    for (fs::path& library : LibrariesOf(root, warnings)) libraries.push_back(std::move(library));
  }
  // A library is usually listed by more than one root (root "0" is the root itself).
  std::vector<fs::path> seen;
  std::size_t scanned = 0;
  for (const fs::path& library : libraries) {
    std::error_code error;
    fs::path key = fs::canonical(library, error);
    if (error) continue;  // gone: an unplugged drive stays listed
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(key);
    if (++scanned > kMaxLibraries) {
      warnings->push_back({library, "more than 256 libraries; the rest passed over"});
      break;
    }
    for (const fs::path& game : SubFolders(library / "steamapps" / "common")) {
      AddCandidatesIn(game, found);
    }
  }
  if (inputs.platform == SearchPlatform::Linux && !inputs.home.empty()) {
    for (const fs::path& install : SubFolders(inputs.home / "GOG Games")) {
      found->AddIfGame(install / "game");
    }
  }
}

GameSearchResult Search(const GameSearchInputs& inputs) {
  if (const Place place = PlaceAt(inputs.folder); place != Place::None) {
    GameSearchResult result;
    result.outcome = place == Place::Game ? SearchOutcome::Found : SearchOutcome::TooLong;
    result.folders = {inputs.folder};
    return result;
  }
  FoundFolders found;
  AddCandidatesIn(inputs.folder, &found);
  if (!found.empty()) return Decide(&found);
  if (inputs.named) return {};

  // As git finds its folder: the nearest one above wins, so there is never more than one. Each
  // level is reached by `..` from the folder, so that a deep one is walked out of as well.
  const std::optional<int> levels = LevelsAbove(inputs.folder);
  fs::path level = inputs.folder;
  for (int i = 0; i < std::min(levels.value_or(kMaxLevelsUp), kMaxLevelsUp); ++i) {
    fs::path parent = level / "..";
    if (!levels) {
      // Uncounted: the root is the folder that is its own `..`.
      std::error_code error;
      if (fs::equivalent(parent, level, error) || error) break;
    }
    level = std::move(parent);
    if (found.AddIfGame(level)) return Decide(&found);
  }

  std::vector<SearchWarning> warnings;
  AddStoreGames(inputs, &found, &warnings);
  GameSearchResult result = found.empty() ? GameSearchResult{} : Decide(&found);
  result.warnings = std::move(warnings);
  return result;
}

// --- libraryfolders.vdf: quoted strings and braces, nothing else.

struct Token {
  enum Kind { Open, Close, String, End, Error } kind;
  std::string text;  // String: the unescaped text; Error: what is wrong
};

class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  }

  Token Next() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    if (pos_ == text_.size()) return {Token::End, {}};
    const char ch = text_[pos_++];
    if (ch == '{') return {Token::Open, {}};
    if (ch == '}') return {Token::Close, {}};
    if (ch != '"') return {Token::Error, "not a quoted string or a brace at byte " + At(pos_ - 1)};
    const std::size_t start = pos_ - 1;
    std::string value;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') return {Token::String, std::move(value)};
      if (c == '\0') return {Token::Error, "a NUL byte in a string at byte " + At(pos_ - 1)};
      if (c == '\\' && pos_ < text_.size() && (text_[pos_] == '\\' || text_[pos_] == '"')) {
        value += text_[pos_++];
        continue;
      }
      value += c;
    }
    return {Token::Error, "a string that never ends, from byte " + At(start)};
  }

 private:
  static bool IsSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
  }
  static std::string At(std::size_t offset) { return std::to_string(offset); }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// One key and its value, a string or a block; kept only as deep as the libraries lie.
struct Entry {
  std::string key;
  bool block = false;
  std::string value;
  std::vector<Entry> children;
};

constexpr int kKeptDepth = 2;  // "libraryfolders" { "0" { "path" ... } }

// The entries of a block whose `{` was read, up to its `}` (or the end, at depth 0).
bool ParseEntries(Lexer& lexer, int depth, std::vector<Entry>* entries, std::string* why) {
  for (;;) {
    Token key = lexer.Next();
    if (key.kind == Token::Error) return *why = key.text, false;
    if (key.kind == Token::End) {
      if (depth == 0) return true;
      return *why = "a block that never ends", false;
    }
    if (key.kind == Token::Close) {
      if (depth > 0) return true;
      return *why = "a closing brace without its block", false;
    }
    if (key.kind != Token::String) return *why = "a block where a key belongs", false;
    Token value = lexer.Next();
    Entry entry;
    entry.key = std::move(key.text);
    if (value.kind == Token::String) {
      entry.value = std::move(value.text);
    } else if (value.kind == Token::Open) {
      if (depth + 1 >= kMaxVdfDepth) return *why = "blocks nested too deep", false;
      entry.block = true;
      if (!ParseEntries(lexer, depth + 1, &entry.children, why)) return false;
      if (depth + 1 > kKeptDepth) entry.children.clear();
    } else if (value.kind == Token::Error) {
      return *why = value.text, false;
    } else {
      return *why = "a key without a value", false;
    }
    entries->push_back(std::move(entry));
  }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

bool IsNumber(std::string_view key) {
  return !key.empty() &&
         std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

VdfReading Read(std::string_view text) {
  VdfReading reading;
  Lexer lexer(text);
  std::vector<Entry> top;
  std::string why;
  if (!ParseEntries(lexer, 0, &top, &why)) {
    reading.problems.push_back("not the store's format: " + why);
    return reading;
  }
  const auto root = std::find_if(top.begin(), top.end(), [](const Entry& entry) {
    return entry.block && EqualsIgnoringCase(entry.key, "libraryfolders");
  });
  if (top.size() != 1 || root == top.end()) {
    reading.problems.push_back("not a list of libraries (no single \"libraryfolders\" block)");
    return reading;
  }
  reading.wellFormed = true;
  for (const Entry& entry : root->children) {
    if (!IsNumber(entry.key)) continue;  // the store's own fields
    const std::string* path = nullptr;
    if (!entry.block) {
      path = &entry.value;
    } else {
      for (const Entry& field : entry.children) {
        if (!field.block && EqualsIgnoringCase(field.key, "path")) path = &field.value;
      }
    }
    const std::string label = "library " + entry.key.substr(0, 20);
    if (path == nullptr) {
      reading.problems.push_back(label + " names no path; passed over");
      continue;
    }
    fs::path folder = PathFromUtf8(*path);
    if (folder.empty() || !folder.is_absolute()) {
      // Relative to wherever the command was started: not a place the store meant.
      reading.problems.push_back(label + " has a path that is not absolute; passed over");
      continue;
    }
    reading.folders.push_back(std::move(folder));
  }
  return reading;
}

}  // namespace

bool IsGameFolder(const fs::path& folder) {
  for (const fs::path& file : DefinitionFiles()) {
    std::error_code error;
    if (fs::is_regular_file(folder / file, error)) return true;
  }
  return false;
}

GameSearchResult FindGameFolder(const GameSearchInputs& inputs) {
  try {
    return Search(inputs);
  } catch (const std::exception& error) {
    GameSearchResult result;
    result.warnings.push_back({inputs.folder, std::string("the search stopped: ") + error.what()});
    return result;
  }
}

VdfReading ReadLibraryFoldersVdf(std::string_view text) {
  try {
    return Read(text);
  } catch (const std::exception& error) {
    VdfReading reading;
    reading.problems.push_back(std::string("cannot be read: ") + error.what());
    return reading;
  }
}

#ifndef _WIN32
bool IsTooLongToOpen(const fs::path&) { return false; }
#endif

fs::path PathFromUtf8(std::string_view utf8) {
#ifdef _WIN32
  const std::u16string wide = Utf16FromUtf8(utf8);
  return fs::path(std::wstring(wide.begin(), wide.end()));
#else
  return fs::path(std::string(utf8));
#endif
}
