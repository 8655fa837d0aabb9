// Another program's truncation and delete of a file that a second process keeps reading, shared
// and let go at once, after each change it is told of: plain Win32, no code of Quillet's. It shows
// whether Wine refuses those steps for longer than a read takes.
//   share_race [ROUNDS]   writer: starts the reader, then ROUNDS of write, truncations, delete;
//                          prints every step refused for half a second; exit code 1 if any was.
//   share_race --reader FOLDER   the reader, started by the writer.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Ms = long long;
Ms Now() { return static_cast<Ms>(GetTickCount64()); }

const wchar_t kStopEvent[] = L"share_race.stop";
const wchar_t kLockName[] = L"share_race.lock";

// What the reader's reads met.
struct Reads {
  int whole = 0, empty = 0, missing = 0, refused = 0;
  DWORD lastError = 0;
};

// One read as a refresh does it: a named lock for a moment, the absent temporary file deleted,
// the whole file read through a handle that shares everything and is closed at once. True when
// it need not be read again (whole, or not there).
bool ReadOnce(const std::wstring& file, const std::wstring& temp, HANDLE lock, Reads* reads) {
  if (WaitForSingleObject(lock, 30) != WAIT_OBJECT_0) return true;
  DeleteFileW(temp.c_str());
  bool done = false;
  const HANDLE h = CreateFileW(file.c_str(), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    const DWORD size = GetFileSize(h, nullptr);
    std::string bytes(size == INVALID_FILE_SIZE ? 0 : size, '\0');
    DWORD got = 0;
    char extra = 0;
    DWORD more = 0;
    done = size != 0 && ReadFile(h, bytes.data(), size, &got, nullptr) && got == size &&
           ReadFile(h, &extra, 1, &more, nullptr) && more == 0;
    CloseHandle(h);
    ++(done ? reads->whole : reads->empty);
  } else if (GetLastError() == ERROR_FILE_NOT_FOUND) {
    ++reads->missing;
    done = true;
  } else {
    reads->lastError = GetLastError();
    ++reads->refused;
  }
  ReleaseMutex(lock);
  return done;
}

int Reader(const std::wstring& folder) {
  const HANDLE stop = OpenEventW(SYNCHRONIZE, FALSE, kStopEvent);
  const HANDLE lock = CreateMutexW(nullptr, FALSE, kLockName);
  const HANDLE change = FindFirstChangeNotificationW(
      folder.c_str(), FALSE,
      FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE);
  if (stop == nullptr || lock == nullptr || change == INVALID_HANDLE_VALUE) return 2;
  const std::wstring file = folder + L"\\f.xml";
  const std::wstring temp = folder + L"\\f.xml.tmp";
  const HANDLE handles[] = {stop, change};
  Ms burst = 0, last = 0;
  Reads reads;
  for (;;) {
    // Changes coalesced as a folder watch does: 50 ms of quiet, at most 200 ms after the first.
    DWORD timeout = INFINITE;
    if (burst != 0) {
      const Ms until = std::min(last + 50, burst + 200);
      timeout = static_cast<DWORD>(std::max<Ms>(0, until - Now()));
    }
    const DWORD woken = WaitForMultipleObjects(2, handles, FALSE, timeout);
    if (woken == WAIT_OBJECT_0) break;
    if (woken == WAIT_OBJECT_0 + 1) {
      if (burst == 0) burst = Now();
      last = Now();
      FindNextChangeNotification(change);
      continue;
    }
    burst = 0;
    // Two rows of the file, each read; a half-written file is read again a little later.
    for (int row = 0; row < 2; ++row) {
      for (int attempt = 0; attempt < 3; ++attempt) {
        if (ReadOnce(file, temp, lock, &reads)) break;
        Sleep(100);
      }
    }
  }
  std::printf("reader: %d whole, %d empty or cut, %d missing, %d refused (last error %lu)\n",
              reads.whole, reads.empty, reads.missing, reads.refused, reads.lastError);
  return 0;
}

struct Refusal {
  const char* call = "";
  DWORD error = 0;
};

int Writer(int rounds) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring folder(self);
  folder = folder.substr(0, folder.find_last_of(L'\\')) + L"\\share-race";
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring file = folder + L"\\f.xml";
  const HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, kStopEvent);
  std::wstring command = L"\"" + std::wstring(self) + L"\" --reader \"" + folder + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION reader{};
  if (!CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &reader)) {
    std::printf("cannot start the reader: %lu\n", GetLastError());
    return 2;
  }
  Sleep(2000);  // the reader is watching by now

  const auto write = [&](const char* value) {
    std::string bytes = "<Defs>\n  <ThingDef>\n    <fuelConsumptionRate>";
    bytes += value;
    bytes += "</fuelConsumptionRate>\n  </ThingDef>\n</Defs>\n";
    bytes.append(2000, ' ');
    const HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return GetLastError();
    DWORD written = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
    return DWORD{0};
  };
  const auto truncate = [&](Refusal* refusal) {
    const HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      *refusal = {"CreateFileW", GetLastError()};
      return false;
    }
    const bool cut = SetEndOfFile(h) != FALSE;
    if (!cut) *refusal = {"SetEndOfFile", GetLastError()};
    CloseHandle(h);
    return cut;
  };
  const auto remove = [&](Refusal* refusal) {
    if (DeleteFileW(file.c_str())) return true;
    *refusal = {"DeleteFileW", GetLastError()};
    return false;
  };
  int held = 0, retried = 0, unwritten = 0;
  Ms written = 0;
  const auto doneWithin = [&](int round, auto step) {
    const Ms start = Now();
    Refusal first, last;
    int tries = 0;
    Ms widestGap = 0, previous = start;
    for (;;) {
      ++tries;
      widestGap = std::max(widestGap, Now() - previous);
      previous = Now();
      if (step(&last)) {
        retried += tries > 1;
        return;
      }
      if (tries == 1) first = last;
      if (Now() - start >= 500) break;
      Sleep(1);
    }
    ++held;
    std::printf(
        "held off: round %d, %lld ms after the write: %s error %lu first, %s error %lu last, "
        "%d tries in %lld ms, widest gap %lld ms\n",
        round, start - written, first.call, first.error, last.call, last.error, tries,
        Now() - start, widestGap);
  };
  for (int round = 0; round < rounds; ++round) {
    if (const DWORD error = write(round % 2 ? "2.2" : "22.0")) {
      ++unwritten;
      std::printf("write refused: round %d, error %lu\n", round, error);
      Sleep(500);
      continue;
    }
    written = Now();
    while (Now() - written < 120) {
      doneWithin(round, truncate);
      Sleep(1);
    }
    doneWithin(round, remove);
  }
  SetEvent(stop);
  WaitForSingleObject(reader.hProcess, 10000);
  std::fflush(stdout);
  std::printf("writer: %d rounds, %d steps tried again, %d held off, %d writes refused\n", rounds,
              retried, held, unwritten);
  RemoveDirectoryW(folder.c_str());
  return held != 0 || unwritten != 0 ? 1 : 0;
}

// A file deleted while another process holds it open, sharing everything, and made again at
// its name before that process lets go. Windows either refuses the new file (the old one's
// delete is pending) or has removed the name at once; either way what the new file holds stays.
// Prints what became of the new file once the holder has closed its handle; exit code 1 if it is
// gone.
int Pending() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring folder(self);
  folder = folder.substr(0, folder.find_last_of(L'\\')) + L"\\share-race";
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring file = folder + L"\\pending.xml";
  const auto write = [&](const char* bytes) {
    const HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return GetLastError();
    DWORD written = 0;
    const BOOL wrote =
        WriteFile(h, bytes, static_cast<DWORD>(std::strlen(bytes)), &written, nullptr);
    CloseHandle(h);
    return wrote ? DWORD{0} : GetLastError();
  };
  if (write("old") != 0) return 2;
  const HANDLE held = CreateEventW(nullptr, TRUE, FALSE, L"share_race.held");
  const HANDLE release = CreateEventW(nullptr, TRUE, FALSE, L"share_race.release");
  std::wstring command = L"\"" + std::wstring(self) + L"\" --hold \"" + file + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION holder{};
  if (!CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &holder) ||
      WaitForSingleObject(held, 30000) != WAIT_OBJECT_0) {
    std::printf("the holder did not start\n");
    return 2;
  }
  const BOOL deleted = DeleteFileW(file.c_str());
  const DWORD deleteError = deleted ? 0 : GetLastError();
  const DWORD writeError = write("new");
  const DWORD beforeRelease = GetFileAttributesW(file.c_str());
  SetEvent(release);
  WaitForSingleObject(holder.hProcess, 30000);
  const DWORD after = GetFileAttributesW(file.c_str());
  const DWORD afterError = after == INVALID_FILE_ATTRIBUTES ? GetLastError() : 0;
  std::printf(
      "pending: DeleteFileW %s (error %lu), new file written: %s (error %lu), there before the "
      "holder's close: %s, after it: %s (error %lu)\n",
      deleted ? "done" : "refused", deleteError, writeError == 0 ? "yes" : "no", writeError,
      beforeRelease != INVALID_FILE_ATTRIBUTES ? "yes" : "no",
      after != INVALID_FILE_ATTRIBUTES ? "yes" : "no", afterError);
  DeleteFileW(file.c_str());
  RemoveDirectoryW(folder.c_str());
  const bool lost = writeError == 0 && after == INVALID_FILE_ATTRIBUTES;
  if (lost) std::printf("pending: the file written after the delete is gone\n");
  return lost ? 1 : 0;
}

// Holds FILE open for reading, sharing everything, until told to let go.
int Hold(const std::wstring& file) {
  const HANDLE h = CreateFileW(file.c_str(), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  const HANDLE held = OpenEventW(EVENT_MODIFY_STATE, FALSE, L"share_race.held");
  const HANDLE release = OpenEventW(SYNCHRONIZE, FALSE, L"share_race.release");
  if (h == INVALID_HANDLE_VALUE || held == nullptr || release == nullptr) return 2;
  SetEvent(held);
  WaitForSingleObject(release, 30000);
  CloseHandle(h);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && std::wstring(argv[1]) == L"--reader") return Reader(argv[2]);
  if (argc == 3 && std::wstring(argv[1]) == L"--hold") return Hold(argv[2]);
  if (argc == 2 && std::wstring(argv[1]) == L"--pending") return Pending();
  return Writer(argc > 1 ? _wtoi(argv[1]) : 30);
}
