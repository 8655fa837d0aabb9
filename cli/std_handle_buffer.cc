/*
 * Gathers stream output in a fixed buffer and writes it to a standard handle, as UTF-16 to a
 * console and as unchanged bytes elsewhere. A full buffer and a flush both end in Drain, which
 * reports failure through errno and its result. Nothing drains the buffer on destruction, so the
 * stream must be flushed before that.
 */
#include "cli/std_handle_buffer.h"

#include <cerrno>
#include <string>

#include "os/utf.h"

namespace {

bool IsConsole(HANDLE handle) {
  // GetConsoleMode fails for a pipe or a file, which tells them from a console.
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != FALSE;
}

}  // namespace

StdHandleBuffer::StdHandleBuffer(DWORD which)
    : StdHandleBuffer(GetStdHandle(which), IsConsole(GetStdHandle(which))) {}

StdHandleBuffer::StdHandleBuffer(HANDLE handle, bool console) : handle_(handle), console_(console) {
  setp(buffer_, buffer_ + sizeof buffer_);
}

BOOL StdHandleBuffer::WriteUnits(const wchar_t* units, DWORD count, DWORD* written) {
  return WriteConsoleW(handle_, units, count, written, nullptr);
}

BOOL StdHandleBuffer::WriteBytes(const char* bytes, DWORD count, DWORD* written) {
  return WriteFile(handle_, bytes, count, written, nullptr);
}

StdHandleBuffer::int_type StdHandleBuffer::overflow(int_type ch) {
  if (!Drain(true)) return traits_type::eof();
  // There is room for `ch` now: a drain keeps back at most three bytes.
  if (!traits_type::eq_int_type(ch, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
  }
  return traits_type::not_eof(ch);
}

int StdHandleBuffer::sync() { return Drain(false) ? 0 : -1; }

bool StdHandleBuffer::Drain(bool full) {
  const char* at = pbase();
  const char* end = pptr();
  // A character cut in two at the full buffer's end would convert to two wrong ones: its bytes
  // are kept back for the next drain. At a flush the text is whole as it stands.
  if (console_ && full) end = CompleteEnd(at, end);
  bool done = true;
  if (console_ && at < end) {
    const std::u16string text =
        Utf16FromUtf8(std::string_view(at, static_cast<std::size_t>(end - at)));
    const auto* units = reinterpret_cast<const wchar_t*>(text.data());
    std::size_t left = text.size();
    while (left > 0) {
      DWORD written = 0;
      if (!WriteUnits(units, static_cast<DWORD>(left), &written) || written == 0) {
        errno = EIO;
        done = false;
        // Drops the unwritten rest, so that `kept` is 0 and the buffer is free again.
        end = pptr();
        break;
      }
      units += written;
      left -= written;
    }
    // Keeps the byte loop below from sending the console's text a second time.
    at = end;
  }
  while (at < end) {
    DWORD written = 0;
    const auto count = static_cast<DWORD>(end - at);
    if (!WriteBytes(at, count, &written)) {
      const DWORD error = GetLastError();
      errno = error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE ? EPIPE : EIO;
      done = false;
      end = pptr();
      break;
    }
    // Success with nothing written would be tried again for ever.
    if (written == 0) {
      errno = EIO;
      done = false;
      end = pptr();
      break;
    }
    at += written;
  }
  // If the full buffer ends in two bytes of a three-byte character, `end` is at 4094 and 2 bytes
  // move to the front; the next byte goes in at index 2.
  const std::ptrdiff_t kept = pptr() - end;
  std::char_traits<char>::move(buffer_, end, static_cast<std::size_t>(kept));
  setp(buffer_, buffer_ + sizeof buffer_);
  pbump(static_cast<int>(kept));
  return done;
}

// Steps back over continuation bytes to the last lead byte and compares the bytes present with the
// length it announces. For a text ending in E4 BD that is 2 of 3, so the end moves before E4; with
// a third byte it stays.
const char* StdHandleBuffer::CompleteEnd(const char* begin, const char* end) {
  const char* lead = end;
  while (lead > begin && lead > end - 4 && (static_cast<unsigned char>(lead[-1]) & 0xC0) == 0x80) {
    --lead;
  }
  if (lead == begin) return end;
  const auto first = static_cast<unsigned char>(lead[-1]);
  const std::ptrdiff_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
  return end - (lead - 1) < length ? lead - 1 : end;
}
