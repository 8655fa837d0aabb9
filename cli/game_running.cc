/*
 * Looks for processes running from the game folder and, when there are any, writes one line that
 * names the first and counts the rest.
 */
#include "cli/game_running.h"

#include <vector>

#include "cli/cli_texts.h"
#include "cli/words.h"
#include "os/game_processes.h"
#include "os/utf.h"

void SayIfGameRunning(std::ostream& err, const std::filesystem::path& gameFolder, GameRunNote note,
                      Language language) {
  if (note == GameRunNote::None) return;
  // u8string may give char8_t text, so its bytes are copied into a plain string for the
  // conversion.
  const std::u8string folder = gameFolder.u8string();
  const std::vector<GameProcess> found =
      FindGameProcesses(Utf16FromUtf8(std::string(folder.begin(), folder.end())));
  if (found.empty()) return;
  // Three processes give a count of 2 here; a single one leaves the text empty, so the line ends
  // without it.
  const std::u16string more = found.size() == 1
                                  ? std::u16string()
                                  : FormatText(CliTextOf(CliTextId::GameRunningMore, language),
                                               {Utf16FromUtf8(std::to_string(found.size() - 1))});
  const CliTextId line =
      note == GameRunNote::Status ? CliTextId::GameRunningStatus : CliTextId::GameRunningChanged;
  err << cli::Prefix()
      << Utf8FromUtf16(FormatText(
             CliTextOf(line, language),
             {found[0].programName, Utf16FromUtf8(std::to_string(found[0].processId)), more}))
      << '\n';
  err.flush();
}
