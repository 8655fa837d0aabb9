// quillet-cli.exe: the command line on Windows, with the same commands, output and exit codes.
#include <windows.h>

#include <cerrno>
#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/quillet_cli.h"
#include "os/utf.h"
#include "os/win32/dll_search.h"

namespace {

// Bytes straight to a standard handle. The C library reports a pipe whose reader has gone as an
// invalid argument; here it is EPIPE, as on Linux, so that `| more` that quits early is no error.
// A console gets the text in UTF-16 instead: its code page belongs to the console and whoever runs
// in it after us, and a program ended by Ctrl+C or a closed window could not put back one it had
// changed.
class StdHandleBuffer final : public std::streambuf {
 public:
  explicit StdHandleBuffer(DWORD which) : handle_(GetStdHandle(which)) {
    DWORD mode = 0;
    console_ = GetConsoleMode(handle_, &mode) != FALSE;
    setp(buffer_, buffer_ + sizeof buffer_);
  }

 protected:
  int_type overflow(int_type ch) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(ch);
      pbump(1);
    }
    return traits_type::not_eof(ch);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    const char* at = pbase();
    const char* end = pptr();
    // A character cut in two at the buffer's end would convert to two wrong ones: keep an
    // unfinished one back.
    if (console_ && end - at < static_cast<std::ptrdiff_t>(sizeof buffer_))
      end = CompleteEnd(at, end);
    bool done = true;
    if (console_ && at < end) {
      const std::u16string text =
          Utf16FromUtf8(std::string_view(at, static_cast<std::size_t>(end - at)));
      const auto* units = reinterpret_cast<const wchar_t*>(text.data());
      std::size_t left = text.size();
      while (left > 0) {
        DWORD written = 0;
        if (!WriteConsoleW(handle_, units, static_cast<DWORD>(left), &written, nullptr) ||
            written == 0) {
          errno = EIO;
          done = false;
          end = pptr();
          break;
        }
        units += written;
        left -= written;
      }
      at = end;
    }
    while (at < end) {
      DWORD written = 0;
      const auto count = static_cast<DWORD>(end - at);
      if (!WriteFile(handle_, at, count, &written, nullptr)) {
        const DWORD error = GetLastError();
        errno = error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE ? EPIPE : EIO;
        done = false;
        end = pptr();
        break;
      }
      at += written;
    }
    const std::ptrdiff_t kept = pptr() - end;
    std::char_traits<char>::move(buffer_, end, static_cast<std::size_t>(kept));
    setp(buffer_, buffer_ + sizeof buffer_);
    pbump(static_cast<int>(kept));
    return done;
  }

  static const char* CompleteEnd(const char* begin, const char* end) {
    const char* lead = end;
    while (lead > begin && lead > end - 4 &&
           (static_cast<unsigned char>(lead[-1]) & 0xC0) == 0x80) {
      --lead;
    }
    if (lead == begin) return end;
    const auto first = static_cast<unsigned char>(lead[-1]);
    const std::ptrdiff_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    return end - (lead - 1) < length ? lead - 1 : end;
  }

  HANDLE handle_;
  bool console_ = false;
  char buffer_[4096];
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Before anything can load a DLL: the folder it lies in may hold one of a system DLL's name.
  RestrictDllSearchToSystem();
  // Raw bytes: a pipe or a file gets exactly what quillet writes on Linux, LF line ends included.
  StdHandleBuffer outBuffer(STD_OUTPUT_HANDLE), errBuffer(STD_ERROR_HANDLE);
  std::ostream out(&outBuffer), err(&errBuffer);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::wstring_view arg(argv[i]);
    args.push_back(Utf8FromUtf16(
        std::u16string_view(reinterpret_cast<const char16_t*>(arg.data()), arg.size())));
  }
  const int code = RunQuillet(args, out, err);
  out.flush();
  err.flush();
  return code;
}
