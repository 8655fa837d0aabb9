// The text and JSON report of the rows.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/row_state.h"
#include "cli/words.h"
#include "patch/game_folder.h"

namespace cli {

// A value may hold tabs or line breaks; written as C escapes they cannot break the line format.
std::string EscapeField(std::string_view text);

// The first word of Version.txt, as it was read; none when it was not.
std::optional<std::string> VersionWord(const GameFolder& folder);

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

  void Add(const RowLine& line);

  // Writes what is still held; false when some output could not be written.
  bool Finish();

  bool failed() const { return failed_; }
  int writeErrno() const { return writeErrno_; }

 private:
  void Flush();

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

// The same for a whole text that is no report (the help, the version): written and flushed.
int WrittenWhole(std::ostream& out, std::string_view text, std::ostream& err, const Words& words);

}  // namespace cli
