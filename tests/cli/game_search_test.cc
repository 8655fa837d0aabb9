/*
 * Checks how a game folder is recognised and then found: at or just below the folder named, above
 * it, and last in the places where a store installs games. The tests build real trees below a
 * GameFolder's temporary root and compare the outcome, the paths and their order. StoreSearchTest
 * adds a home beside the start folder and writes the store's library list into it, so that its
 * searches go through the vdf reader too. That reader is also fed text directly, well-formed and
 * broken. On Windows the last test uses the current user's real registry, so it saves the value
 * before changing it.
 */
#include "cli/game_search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "patch/def_toggle.h"
#include "tests/support/game_folder.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing_support::GameFolder;
using testing_support::UnderRoot;
using testing_support::WriteFileBytes;

// One definitions file is enough to make a game folder; which one and below which folder varies.
void MakeGame(const fs::path& folder, DefFolder defs = DefFolder::Data,
              ToggleId row = ToggleId::SteelFlammability) {
  WriteFileBytes(UnderRoot(folder, FilesOf(row, defs).defPathA), "<Defs/>\n");
}

// Works on the text alone: "." and ".." go, but links are not resolved. An expected path that runs
// through a link therefore keeps the link's name, which OneRootReachedTwiceCountsOnce relies on.
fs::path Normal(const fs::path& path) { return path.lexically_normal(); }

// A path as the store writes it in a vdf string.
std::string Escaped(const fs::path& path) {
  // Puts a backslash before each backslash and quote, so D:\Games becomes D:\\Games. A path with
  // neither comes out unchanged.
  std::string out;
  for (const char ch : path.string()) {
    if (ch == '\\' || ch == '"') out += '\\';
    out += ch;
  }
  return out;
}

TEST(IsGameFolderTest, OneOfTheThreeFilesBelowModsOrData) {
  for (const DefFolder defs : {DefFolder::Mods, DefFolder::Data}) {
    for (const ToggleId row :
         {ToggleId::PotatoHarvest, ToggleId::GeneratorPower, ToggleId::SteelFlammability}) {
      // A new root for each pair of folder and row, so that a file from an earlier round cannot
      // make the folder a game. The check before MakeGame shows that the one file is what changes
      // the answer.
      GameFolder tmp;
      SCOPED_TRACE(FilesOf(row, defs).defPathA);
      EXPECT_FALSE(IsGameFolder(tmp.root()));
      MakeGame(tmp.root(), defs, row);
      EXPECT_TRUE(IsGameFolder(tmp.root()));
    }
  }
  GameFolder tmp;
  // Another file in the folder, a folder in the file's place, a folder that is not there.
  WriteFileBytes(tmp.root() / "Data/Core/Defs/ThingDefs_Items/Items_Other.xml", "<Defs/>\n");
  fs::create_directories(
      UnderRoot(tmp.root(), FilesOf(ToggleId::GeneratorFuel, DefFolder::Mods).defPathA));
  // The right file name, but straight below the root: without Mods or Data above it, it does not
  // count.
  WriteFileBytes(tmp.root() / "Core/Defs/ThingDefs_Items/Items_Resource_Stuff.xml", "<Defs/>\n");
  EXPECT_FALSE(IsGameFolder(tmp.root()));
  EXPECT_FALSE(IsGameFolder(tmp.root() / "gone"));
}

// One row of the table below. All paths are relative to the temporary root, which differs from
// case to case.
struct TreeCase {
  const char* name;
  std::vector<std::string> games;  // game folders below the temporary root
  std::string start;               // the folder named, below the root
  // True stands for a folder given with -C: the search then looks at that folder and one level
  // into it, but neither above it nor in the store's places.
  bool named;
  SearchOutcome outcome;
  // The order counts, since the whole list is compared: G/B.app is expected ahead of G/game
  // although the case makes it second.
  std::vector<std::string> found;  // below the root
};

// Nothing in HOME: only the folder named, what it holds and, without -C, what lies above.
TEST(FindGameFolderTest, FolderTrees) {
  // The upward cases stop at the first folder that gives an answer: from G/mods/H/Data/Core the
  // search ends at G/mods/H and never reports G. The cases that expect None with named false also
  // climb past the temporary root, so they need that no game lies above it.
  const std::vector<TreeCase> cases = {
      {"the folder itself", {"G"}, "G", true, SearchOutcome::Found, {"G"}},
      {"a bundle", {"G/RimWorldMac.app"}, "G", true, SearchOutcome::Found, {"G/RimWorldMac.app"}},
      {"a bundle's resources",
       {"G/RimWorldMac.app/Contents/Resources"},
       "G",
       true,
       SearchOutcome::Found,
       {"G/RimWorldMac.app/Contents/Resources"}},
      {"a bundle in capitals", {"G/Game.APP"}, "G", true, SearchOutcome::Found, {"G/Game.APP"}},
      {"GOG's game folder", {"G/game"}, "G", true, SearchOutcome::Found, {"G/game"}},
      {"a bundle and game/",
       {"G/game", "G/B.app"},
       "G",
       true,
       SearchOutcome::Several,
       {"G/B.app", "G/game"}},
      {"two bundles",
       {"G/A.app", "G/B.app/Contents/Resources"},
       "G",
       true,
       SearchOutcome::Several,
       {"G/A.app", "G/B.app/Contents/Resources"}},
      {"a folder that is no bundle", {"G/Other", "G/app"}, "G", false, SearchOutcome::None, {}},
      {"not deeper than one level", {"G/x/game", "G/x/A.app"}, "G", false, SearchOutcome::None, {}},
      {"upward", {"G"}, "G/Mods/Core/Defs/ThingDefs_Items", false, SearchOutcome::Found, {"G"}},
      {"upward from a name ending in a separator",
       {"G"},
       "G/Mods/Core/./",
       false,
       SearchOutcome::Found,
       {"G"}},
      {"not upward with -C",
       {"G"},
       "G/Mods/Core/Defs/ThingDefs_Items",
       true,
       SearchOutcome::None,
       {}},
      {"the nearest above",
       {"G", "G/mods/H"},
       "G/mods/H/Data/Core",
       false,
       SearchOutcome::Found,
       {"G/mods/H"}},
      {"inside a bundle, upward",
       {"G/A.app"},
       "G/A.app/Data/Core",
       false,
       SearchOutcome::Found,
       {"G/A.app"}},
      {"what the folder holds before what is above",
       {"G", "G/sub/game"},
       "G/sub",
       false,
       SearchOutcome::Found,
       {"G/sub/game"}},
      {"none", {}, "G", false, SearchOutcome::None, {}},
  };
  for (const TreeCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder tmp;
    const fs::path& root = tmp.root();
    for (const std::string& game : c.games) MakeGame(root / game, DefFolder::Mods);
    fs::create_directories(root / c.start);
    // The three empty values are the home, the platform and the registry's folder, so the store's
    // places add nothing here.
    const GameSearchResult result = FindGameFolder({root / c.start, c.named, {}, {}, {}});
    EXPECT_EQ(result.outcome, c.outcome);
    std::vector<fs::path> expected;
    for (const std::string& found : c.found) expected.push_back(Normal(root / found));
    // When the start is itself the game, it comes back just as it was passed in and does not count
    // as searched for. Any other find is compared in normal form, with searched set. When nothing
    // is found, searched stays false.
    if (c.outcome == SearchOutcome::Found && c.found[0] == c.start) {
      EXPECT_EQ(result.folders, std::vector<fs::path>{root / c.start});
      EXPECT_FALSE(result.searched);
    } else {
      EXPECT_EQ(result.folders, expected);
      EXPECT_EQ(result.searched, c.outcome != SearchOutcome::None);
    }
    EXPECT_TRUE(result.warnings.empty());

    // From inside, as the command line searches: what is found is reached from there, relative.
    fs::current_path(root / c.start);
    const GameSearchResult relative = FindGameFolder({".", c.named, {}, {}, {}});
    EXPECT_EQ(relative.outcome, c.outcome);
    EXPECT_EQ(relative.folders.size(), c.found.size());
    // Bounded by the shorter list, so a wrong number of results fails the check above without an
    // index past the end here.
    for (std::size_t i = 0; i < std::min(relative.folders.size(), c.found.size()); ++i) {
      EXPECT_TRUE(relative.folders[i].is_relative()) << relative.folders[i];
      std::error_code error;
      // Compares the folders on disk and not their spelling, since a relative result may be
      // written in several ways. The error_code form reports a path that does not exist as a
      // failed check and does not throw.
      EXPECT_TRUE(fs::equivalent(relative.folders[i], root / c.found[i], error))
          << relative.folders[i] << " " << error.message();
    }
    fs::current_path(root);
  }
}

// A HOME with the store's folders, started from an empty folder outside it.
class StoreSearchTest : public testing::Test {
 protected:
  fs::path Home() const { return tmp.root() / "home"; }
  fs::path LinuxRoot() const { return Home() / ".local/share/Steam"; }
  // A sibling of the home, so climbing from here passes the temporary root but never enters the
  // home. A game found there must come from the store search.
  fs::path Start() const { return tmp.root() / "elsewhere"; }

  // Only the start folder is made. The home stays absent until a test puts something in it, so
  // each test sees just the store folders it creates.
  void SetUp() override { fs::create_directories(Start()); }

  void WriteVdf(const fs::path& root, const std::string& text) {
    WriteFileBytes(root / "steamapps/libraryfolders.vdf", text);
  }
  // The current form, root "0" first as the store writes it.
  std::string CurrentVdf(const std::vector<fs::path>& libraries) {
    std::string text = "\"libraryfolders\"\n{\n";
    for (std::size_t i = 0; i < libraries.size(); ++i) {
      // One numbered block for each library, counted from "0". The label and the nested apps block
      // are there for the reader to step over: only the path names a library.
      text += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + Escaped(libraries[i]) +
              "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"294100\"\t\t\"12345\"\n"
              "\t\t}\n\t}\n";
    }
    return text + "}\n";
  }

  // The platform is an argument and not the host's, so the Linux and macOS places can be searched
  // on any system. Named is false because -C would shut the store out.
  GameSearchResult Find(SearchPlatform platform = SearchPlatform::Linux, fs::path steam = {}) {
    return FindGameFolder({Start(), false, Home(), platform, steam});
  }

  GameFolder tmp;
};

TEST_F(StoreSearchTest, OneGameInTheRootOrInALibrary) {
  const fs::path inRoot = LinuxRoot() / "steamapps/common/RimWorld";
  MakeGame(inRoot);
  // No vdf has been written yet: the store's root is searched even without a library list.
  GameSearchResult result = Find();
  EXPECT_EQ(result.outcome, SearchOutcome::Found);
  EXPECT_EQ(result.folders, std::vector<fs::path>{Normal(inRoot)});
  EXPECT_TRUE(result.searched);

  // Moved to a second library, with a third that is gone (an unplugged drive).
  const fs::path library = tmp.root() / "drive/SteamLibrary";
  const fs::path inLibrary = library / "steamapps/common/RimWorld";
  // The first copy has to go, or the search would find two games and answer Several.
  fs::remove_all(inRoot);
  MakeGame(inLibrary);
  // The list names the root that is searched anyway, a library with the game and a folder that
  // does not exist. The answer must still be one game, and the missing folder gives no warning.
  WriteVdf(LinuxRoot(), CurrentVdf({LinuxRoot(), library, tmp.root() / "gone/SteamLibrary"}));
  result = Find();
  EXPECT_EQ(result.outcome, SearchOutcome::Found);
  EXPECT_EQ(result.folders, std::vector<fs::path>{Normal(inLibrary)});
  EXPECT_TRUE(result.warnings.empty());

  // A game beside it that is not this game is not a candidate.
  WriteFileBytes(library / "steamapps/common/Other/Data/readme.txt", "x");
  EXPECT_EQ(Find().folders, std::vector<fs::path>{Normal(inLibrary)});
}

TEST_F(StoreSearchTest, TwoGamesAreRefusedAndNamed) {
  const fs::path library = tmp.root() / "SteamLibrary";
  MakeGame(LinuxRoot() / "steamapps/common/RimWorld");
  MakeGame(library / "steamapps/common/RimWorld", DefFolder::Mods);
  WriteVdf(LinuxRoot(), CurrentVdf({LinuxRoot(), library}));
  const GameSearchResult result = Find();
  EXPECT_EQ(result.outcome, SearchOutcome::Several);
  // The store's root comes first and its libraries follow.
  EXPECT_EQ(result.folders,
            (std::vector<fs::path>{Normal(LinuxRoot() / "steamapps/common/RimWorld"),
                                   Normal(library / "steamapps/common/RimWorld")}));

  // The same two across the store and GOG's folder.
  fs::remove_all(library);
  MakeGame(Home() / "GOG Games/RimWorld/game");
  EXPECT_EQ(Find().outcome, SearchOutcome::Several);
  // Takes the vdf away along with the game, so only the GOG folder is left.
  fs::remove_all(LinuxRoot());
  EXPECT_EQ(Find().folders, std::vector<fs::path>{Normal(Home() / "GOG Games/RimWorld/game")});
}

// In this form a numbered key holds the path itself and not a block. The keys that are not numbers
// must not be taken for libraries, and the game lies in game/ one level below the folder in
// common.
TEST_F(StoreSearchTest, TheOlderFormNamesLibrariesByTheirPath) {
  const fs::path library = tmp.root() / "Games";
  MakeGame(library / "steamapps/common/RimWorld/game");
  WriteVdf(LinuxRoot(),
           "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1500000000\"\n"
           "\t\"ContentStatsID\"\t\t\"-123\"\n\t\"1\"\t\t\"" +
               Escaped(library) + "\"\n}\n");
  const GameSearchResult result = Find();
  EXPECT_EQ(result.outcome, SearchOutcome::Found);
  EXPECT_EQ(result.folders,
            std::vector<fs::path>{Normal(library / "steamapps/common/RimWorld/game")});
  EXPECT_TRUE(result.warnings.empty());
}

// A list that cannot be read costs only the libraries it would have named: the root's own game is
// still found, and the one warning carries the file's path.
TEST_F(StoreSearchTest, AFileThatIsNotTheStoresIsPassedOverAndReported) {
  const fs::path inRoot = LinuxRoot() / "steamapps/common/RimWorld";
  MakeGame(inRoot);
  WriteVdf(LinuxRoot(), "<html>not found</html>\n");
  const GameSearchResult result = Find();
  EXPECT_EQ(result.outcome, SearchOutcome::Found);
  EXPECT_EQ(result.folders, std::vector<fs::path>{Normal(inRoot)});
  ASSERT_EQ(result.warnings.size(), 1u);
  EXPECT_EQ(result.warnings[0].file, LinuxRoot() / "steamapps/libraryfolders.vdf");
  EXPECT_NE(result.warnings[0].what.find("not the store's format"), std::string::npos);
}

TEST_F(StoreSearchTest, EachPlatformSearchesItsOwnPlaces) {
  const fs::path mac = Home() / "Library/Application Support/Steam/steamapps/common/RimWorld";
  MakeGame(mac / "RimWorldMac.app");
  EXPECT_EQ(Find(SearchPlatform::MacOS).folders,
            std::vector<fs::path>{Normal(mac / "RimWorldMac.app")});
  // The macOS game is still on disk, so None shows that the other two platforms do not look in its
  // place.
  EXPECT_EQ(Find(SearchPlatform::Linux).outcome, SearchOutcome::None);
  EXPECT_EQ(Find(SearchPlatform::Windows).outcome, SearchOutcome::None);

  // Windows: the registry's folder, and no HOME; the flatpak's root on Linux.
  const fs::path steam = tmp.root() / "Program Files (x86)/Steam";
  MakeGame(steam / "steamapps/common/RimWorld");
  EXPECT_EQ(Find(SearchPlatform::Windows, steam).folders,
            std::vector<fs::path>{Normal(steam / "steamapps/common/RimWorld")});
  const fs::path flatpak = Home() / ".var/app/com.valvesoftware.Steam/.local/share/Steam";
  MakeGame(flatpak / "steamapps/common/RimWorld");
  EXPECT_EQ(Find(SearchPlatform::Linux).folders,
            std::vector<fs::path>{Normal(flatpak / "steamapps/common/RimWorld")});
  // Not with -C, and not before what lies above.
  EXPECT_EQ(FindGameFolder({Start(), true, Home(), SearchPlatform::Linux, {}}).outcome,
            SearchOutcome::None);
  // The start folder's parent is now a game while the flatpak's is still there. A single result
  // shows that the climb ends the search before the store is asked.
  MakeGame(tmp.root());
  EXPECT_EQ(Find(SearchPlatform::Linux).folders, std::vector<fs::path>{Normal(tmp.root())});
}

#ifndef _WIN32
// ~/.steam/steam is usually a link to ~/.local/share/Steam, whose vdf lists itself too.
TEST_F(StoreSearchTest, OneRootReachedTwiceCountsOnce) {
  MakeGame(LinuxRoot() / "steamapps/common/RimWorld");
  WriteVdf(LinuxRoot(), CurrentVdf({LinuxRoot()}));
  fs::create_directories(Home() / ".steam");
  fs::create_directory_symlink(LinuxRoot(), Home() / ".steam/steam");
  // The same game can be reached through the link, through the real root and through the vdf's
  // entry "0". It counts once, under the first path that led to it, here the one through the link.
  const GameSearchResult result = Find();
  EXPECT_EQ(result.outcome, SearchOutcome::Found);
  EXPECT_EQ(result.folders,
            std::vector<fs::path>{Normal(Home() / ".steam/steam/steamapps/common/RimWorld")});
  // A link to a game is still that game.
  fs::create_directory_symlink(LinuxRoot() / "steamapps/common/RimWorld",
                               LinuxRoot() / "steamapps/common/RimWorldLink");
  EXPECT_EQ(Find().outcome, SearchOutcome::Found);
}
#endif

TEST(LibraryFoldersVdfTest, BothFormsWithTheirEscapes) {
#ifdef _WIN32
  const std::string a = "D:\\\\Games\\\\Steam \\\"Library\\\"", b = "E:\\\\x";
  const fs::path pathA = L"D:\\Games\\Steam \"Library\"", pathB = L"E:\\x";
#else
  // Escaped twice, once for C++ and once for the vdf: \\\" here is \" in the text and a plain
  // quote in the path. The second path holds UTF-8 bytes outside ASCII.
  const std::string a = "/mnt/Games/Steam \\\"Library\\\"\\\\x", b = "/media/\xE6\xB8\xB8";
  const fs::path pathA = "/mnt/Games/Steam \"Library\"\\x", pathB = "/media/\xE6\xB8\xB8";
#endif
  // Also covers a byte order mark, tokens with no space between them, an empty label, a CRLF and a
  // key in capitals. The "1" inside apps is a number too, but sits a level too deep to name a
  // library.
  const VdfReading current = ReadLibraryFoldersVdf(
      "\xEF\xBB\xBF\"libraryfolders\"{\"contentstatsid\" \"1\" \"0\"{\"label\"\"\" \"path\" \"" +
      a + "\" \"apps\" { \"1\" \"2\" } }\r\n\"1\" { \"PATH\" \"" + b + "\" }}");
  EXPECT_TRUE(current.wellFormed);
  EXPECT_EQ(current.folders, (std::vector<fs::path>{pathA, pathB}));
  EXPECT_TRUE(current.problems.empty());

  const VdfReading older =
      ReadLibraryFoldersVdf("\"LibraryFolders\" { \"TimeNextStatsReport\" \"1\" \"1\" \"" + a +
                            "\" \"2\" \"" + b + "\" }");
  EXPECT_TRUE(older.wellFormed);
  EXPECT_EQ(older.folders, (std::vector<fs::path>{pathA, pathB}));

  // Entries that are passed over, beside one that is kept.
  const VdfReading some = ReadLibraryFoldersVdf(
      "\"libraryfolders\" { \"1\" \"relative/lib\" "
      "\"2\" \"\" \"3\" { \"label\" \"x\" } \"4\" \"" +
      b + "\" }");
  EXPECT_TRUE(some.wellFormed);
  EXPECT_EQ(some.folders, std::vector<fs::path>{pathB});
  EXPECT_EQ(some.problems.size(), 3u);
}

TEST(LibraryFoldersVdfTest, MalformedTextNamesNothing) {
  const std::string valid = "\"libraryfolders\" { \"0\" { \"path\" \"/lib\" } }";
  // The s suffix keeps the bytes after an embedded zero, where a plain literal would end. The very
  // long texts check that deep nesting is refused and does not use up the stack.
  const std::vector<std::string> texts = {
      "",
      "libraryfolders { }",
      "\"libraryfolders\"",
      "\"libraryfolders\" \"/lib\"",
      "\"appinfo\" { \"0\" { \"path\" \"/lib\" } }",
      "\"libraryfolders\" { \"0\" { \"path\" \"/lib\" }",
      "\"libraryfolders\" { } }",
      "\"libraryfolders\" { } \"libraryfolders\" { }",
      "\"libraryfolders\" { \"0\" }",
      "\"libraryfolders\" { { } }",
      "\"libraryfolders\" { \"0\" \"/lib }",
      "\"libraryfolders\" { \"0\" \"/lib\\\" }",
      "\"libraryfolders\" { \"0\" \"/l\0ib\" }"s,
      "\"libraryfolders\" // a comment\n { }",
      std::string(100000, '{'),
      [] {
        std::string deep = "\"libraryfolders\"";
        // Each level has a proper quoted key, so this text nests further than the row of bare
        // braces, which is already wrong at its first character.
        for (int i = 0; i < 100000; ++i) deep += " { \"a\"";
        return deep;
      }(),
      "\xFF\xFE\"\0l\0i\0b\0"s,
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(testing::PrintToString(text.substr(0, 60)));
    const VdfReading reading = ReadLibraryFoldersVdf(text);
    EXPECT_FALSE(reading.wellFormed);
    // Holds even where a good path came before the error, as in the text that lacks only its last
    // brace: nothing read so far is handed out.
    EXPECT_TRUE(reading.folders.empty());
    EXPECT_EQ(reading.problems.size(), 1u);
  }
  // Every cut of a valid file lacks its last brace; every byte changed at random is read safely.
  for (std::size_t n = 0; n < valid.size(); ++n) {
    EXPECT_FALSE(ReadLibraryFoldersVdf(valid.substr(0, n)).wellFormed) << n;
  }
  // A fixed seed, so a failing round comes back the same on the next run.
  std::uint32_t state = 12345;
  for (int round = 0; round < 2000; ++round) {
    std::string text = valid;
    for (int k = 0; k < 3; ++k) {
      state = state * 1664525u + 1013904223u;
      // The position comes from the state without its low eight bits, the new byte from its top
      // eight. The first step gives 87628868: 342300 % 42 is position 0, and the byte becomes 5.
      text[(state >> 8) % text.size()] = static_cast<char>(state >> 24);
    }
    const VdfReading reading = ReadLibraryFoldersVdf(text);
    // A change may do no harm, inside the path for example, so both answers are allowed, but a
    // refused text must name no folder and give a reason.
    EXPECT_TRUE(reading.wellFormed || (reading.folders.empty() && !reading.problems.empty()));
  }
}

#ifdef _WIN32
// The store's own key, in this user's registry; what was there before is put back.
TEST(SteamRegistryTest, ReadsSteamPathOfTheCurrentUser) {
  HKEY key = nullptr;
  // Opens the key, or creates it where the store was never installed.
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", 0, nullptr, 0,
                            KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  std::wstring before(4096, L'\0');
  // In bytes, not characters. On success the call replaces it with the size of the value read,
  // terminator included, which the restore below passes on.
  DWORD bytes = static_cast<DWORD>(before.size() * sizeof(wchar_t));
  const bool hadValue = RegGetValueW(key, nullptr, L"SteamPath", RRF_RT_REG_SZ, nullptr,
                                     before.data(), &bytes) == ERROR_SUCCESS;

  GameFolder tmp;
  const std::wstring steam = (tmp.root() / L"Steam \x6E38\x620F").wstring();
  // The size includes the terminating zero, as REG_SZ data needs.
  ASSERT_EQ(
      RegSetValueExW(key, L"SteamPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(steam.c_str()),
                     static_cast<DWORD>((steam.size() + 1) * sizeof(wchar_t))),
      ERROR_SUCCESS);
  // From here on the checks do not end the test when they fail, so the restore below still runs.
  EXPECT_EQ(SteamPathFromRegistry(), fs::path(steam));
  RegDeleteValueW(key, L"SteamPath");
  EXPECT_EQ(SteamPathFromRegistry(), fs::path());

  if (hadValue) {
    RegSetValueExW(key, L"SteamPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(before.c_str()),
                   bytes);
  }
  RegCloseKey(key);
}
#endif

}  // namespace
