// The standard output and error of quillet-cli.exe: UTF-8 bytes to a pipe or a file, UTF-16 to a
// console.
#pragma once

#include <windows.h>

#include <streambuf>

// Bytes straight to a standard handle. The C library reports a pipe whose reader has gone as an
// invalid argument; here it is EPIPE, as on Linux, so that `| more` that quits early is no error.
// A console gets the text in UTF-16 instead: its code page belongs to the console and whoever runs
// in it after us, and a program ended by Ctrl+C or a closed window could not put back one it had
// changed.
class StdHandleBuffer : public std::streambuf {
 public:
  explicit StdHandleBuffer(DWORD which);
  static constexpr std::size_t kBufferBytes = 4096;

 protected:
  StdHandleBuffer(HANDLE handle, bool console);
  // The two writes to the system, WriteConsoleW and WriteFile.
  virtual BOOL WriteUnits(const wchar_t* units, DWORD count, DWORD* written);
  virtual BOOL WriteBytes(const char* bytes, DWORD count, DWORD* written);

  int_type overflow(int_type ch) override;
  int sync() override;

 private:
  // `full`: the buffer is full and more follows, so a character cut at its end is kept back.
  bool Drain(bool full);
  static const char* CompleteEnd(const char* begin, const char* end);

  HANDLE handle_;
  bool console_ = false;
  char buffer_[kBufferBytes];
};
