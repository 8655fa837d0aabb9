// The text and JSON report of the rows.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "cli/row_state.h"
#include "cli/shown.h"
#include "cli/words.h"
#include "os/utf.h"
#include "patch/game_folder.h"

namespace cli {

// A value may hold tabs or line breaks; written as C escapes they cannot break the line format.
std::string EscapeField(std::string_view text);

// The first word of Version.txt, as it was read; none when it was not.
inline std::optional<std::string> VersionWord(const GameFolder& folder) {
  if (folder.versionWord.empty()) return std::nullopt;
  return Utf8FromUtf16(Utf16FromUtf8(folder.versionWord));
}

// Text lines go out one by one as the rows are done, so an interrupted run shows what it did;
// JSON goes out whole at the end. Failures and read-only rows are said on stderr too. A failed
// write is remembered, the work goes on.
class Report {
 public:
  Report(std::ostream& out, std::ostream& err, bool json, std::optional<std::string> version)
      : out_(out),
        err_(err),
        json_(json),
        version_(std::move(version)),
        rows_(nlohmann::ordered_json::array()) {}

  void Add(const RowLine& line) {
    if (IsFailure(line)) failed_ = true;
    if (line.problem) {
      err_ << "quillet: " << ToggleOf(line.id).name << ": " << ShownPath(line.path) << ": "
           << *line.problem << '\n';
      err_.flush();
    }
    const DefToggle& toggle = ToggleOf(line.id);
    if (json_) {
      nlohmann::ordered_json row = {
          {"row", ToggleOf(line.id).name},
          {"caption", Utf8FromUtf16(g_texts[toggle.captionText])},
          {"state", NameOf(line.state).name},
          {"value", line.value ? nlohmann::ordered_json(*line.value) : nlohmann::ordered_json()},
          {"status", line.status},
          {"layout", line.layout != nullptr ? nlohmann::ordered_json(line.layout->name)
                                            : nlohmann::ordered_json()},
          {"version", version_ ? nlohmann::ordered_json(*version_) : nlohmann::ordered_json()},
          {"writable", line.writable}};
      if (line.cutFrom) {
        row["cut"] = true;
        row["byteLength"] = *line.cutFrom;
      }
      rows_.push_back(std::move(row));
      return;
    }
    out_ << ToggleOf(line.id).name << '\t' << Utf8FromUtf16(g_texts[toggle.captionText]) << '\t'
         << EscapeField(line.status) << '\n';
    Flush();
  }

  // Writes what is still held; false when some output could not be written.
  bool Finish() {
    if (json_) {
      out_ << rows_.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    }
    Flush();
    return writeErrno_ == 0;
  }

  bool failed() const { return failed_; }
  int writeErrno() const { return writeErrno_; }

 private:
  void Flush() {
    if (writeErrno_ != 0) return;
    errno = 0;
    out_.flush();
    if (!out_) writeErrno_ = errno != 0 ? errno : EIO;
  }

  std::ostream& out_;
  std::ostream& err_;
  bool json_;
  std::optional<std::string> version_;
  nlohmann::ordered_json rows_;
  bool failed_ = false;
  int writeErrno_ = 0;
};

// Output that could not be written is an error, unless its reader left early (EPIPE) and so
// wanted no more.
int Finished(Report& report, std::ostream& err, const Words& words);

}  // namespace cli
