#include "cli/report.h"

#include <cerrno>

#include "cli/quillet_cli.h"
#include "cli/shown.h"

namespace cli {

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
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    } else {
      out += ch;
    }
  }
  return out;
}

// Output that could not be written is an error, unless its reader left early (EPIPE) and so
// wanted no more.
int Finished(Report& report, std::ostream& err, const Words& words) {
  const bool written = report.Finish();
  if (!written && report.writeErrno() != EPIPE) {
    err << "quillet: " << words(CliTextId::CannotWriteOutput, SystemText(report.writeErrno()))
        << '\n';
    err.flush();
    return kExitRowFailed;
  }
  return report.failed() ? kExitRowFailed : kExitDone;
}

}  // namespace cli
