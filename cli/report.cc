/*
 * Writes each row as a tab-separated line or gathers the rows into one JSON array, and turns the
 * run into an exit code. Add takes rows one by one; Finished comes after the last, because the
 * JSON is written only there. The first failed write is kept as an errno value, which Finished
 * reads.
 */
#include "cli/report.h"

#include <cerrno>

#include "cli/quillet_cli.h"
#include "cli/shown.h"
#include "os/utf.h"

namespace cli {

// The backslash is doubled so that a written \t can only mean a tab. UTF-8 bytes from 0x80 up pass
// unchanged.
std::string EscapeField(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    if (ch == '\\') {
      out += "\\\\";
    } else if (ch == '\t') {
      out += "\\t";
    } else if (ch == '\n') {
      out += "\\n";
    } else if (ch == '\r') {
      out += "\\r";
    } else if (b < 0x20 || b == 0x7F) {
      // 0x1B becomes \x1b: the high half is 1, the low half 11.
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    } else {
      out += ch;
    }
  }
  return out;
}

std::optional<std::string> VersionWord(const GameFolder& folder) {
  if (folder.versionWord.empty()) return std::nullopt;
  return Utf8FromUtf16(Utf16FromUtf8(folder.versionWord));
}

void Report::Add(const RowLine& line) {
  if (IsFailure(line)) failed_ = true;
  if (line.problem) {
    err_ << Prefix() << ToggleOf(line.id).name << ": " << ShownPath(line.path) << ": "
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
    // These two keys appear only for a cut value; the others are always there, null where nothing
    // is known.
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

bool Report::Finish() {
  if (json_) {
    // Bytes that are not UTF-8 are replaced instead of throwing. Without rows this prints [].
    out_ << rows_.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  }
  Flush();
  return writeErrno_ == 0;
}

void Report::Flush() {
  if (writeErrno_ != 0) return;
  // A successful call does not clear errno, so an old value could pass for this flush's error. EIO
  // stands in when none is set.
  errno = 0;
  out_.flush();
  if (!out_) writeErrno_ = errno != 0 ? errno : EIO;
}

namespace {

int SayUnwritten(int writeErrno, std::ostream& err, const Words& words) {
  err << Prefix() << words(CliTextId::CannotWriteOutput, words.System(OsErrorFromErrno(writeErrno)))
      << '\n';
  err.flush();
  return kExitRowFailed;
}

}  // namespace

int Finished(Report& report, std::ostream& err, const Words& words) {
  if (!report.Finish() && report.writeErrno() != EPIPE) {
    // EPIPE skips this, yet a failed row still gives kExitRowFailed.
    return SayUnwritten(report.writeErrno(), err, words);
  }
  return report.failed() ? kExitRowFailed : kExitDone;
}

int WrittenWhole(std::ostream& out, std::string_view text, std::ostream& err, const Words& words) {
  // Cleared before the insertion, since a text larger than the stream's buffer can already fail
  // there.
  errno = 0;
  out << text;
  out.flush();
  const int writeErrno = out ? 0 : errno != 0 ? errno : EIO;
  if (writeErrno == 0 || writeErrno == EPIPE) return kExitDone;
  return SayUnwritten(writeErrno, err, words);
}

}  // namespace cli
