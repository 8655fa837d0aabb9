// quillet-cli.exe's standard-handle writer, through a fake console and a fake pipe: a character
// cut at the buffer's end, and a write that succeeds with nothing written.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cli/std_handle_buffer.h"
#include "os/utf.h"

namespace {

class FakeHandle final : public StdHandleBuffer {
 public:
  explicit FakeHandle(bool console) : StdHandleBuffer(nullptr, console) {}

  std::u16string console;
  int byteWrites = 0;

 protected:
  BOOL WriteUnits(const wchar_t* units, DWORD count, DWORD* written) override {
    // A console takes part of a long text at a time.
    const DWORD take = count > 1000 ? 1000 : count;
    console.append(reinterpret_cast<const char16_t*>(units), take);
    *written = take;
    return TRUE;
  }
  BOOL WriteBytes(const char*, DWORD, DWORD* written) override {
    // Succeeds and writes nothing, as a pipe in a strange state may; a bounded number of times, so
    // that a writer that loops on it ends.
    *written = 0;
    return ++byteWrites < 1000;
  }
};

TEST(ConsoleWriter, ACharacterAcrossTheBufferEndArrivesWhole) {
  for (const std::size_t before :
       {StdHandleBuffer::kBufferBytes - 1, StdHandleBuffer::kBufferBytes - 2,
        2 * StdHandleBuffer::kBufferBytes - 1}) {
    SCOPED_TRACE(before);
    FakeHandle handle(true);
    std::ostream out(&handle);
    const std::string text = std::string(before, 'a') + "钢铁\t得钢铁\n" + std::string(5000, 'b');
    out << text;
    out.flush();
    EXPECT_TRUE(out.good());
    EXPECT_EQ(handle.console, Utf16FromUtf8(text));
  }
}

TEST(ConsoleWriter, AWriteOfNothingIsAnErrorNotAnEndlessLoop) {
  FakeHandle handle(false);
  std::ostream out(&handle);
  out << "potato\t种土豆\t得钢铁\n";
  out.flush();
  EXPECT_FALSE(out.good());
  EXPECT_EQ(handle.byteWrites, 1);
}

}  // namespace
