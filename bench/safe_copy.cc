// The least a crash-safe rewrite of a file costs: read it whole, write a copy beside it and flush
// it, rename the copy over the file and flush the folder. A toggle does this and its search.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

bool WriteAll(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t wrote = write(fd, bytes, count);
    if (wrote <= 0) return false;
    bytes += wrote;
    count -= static_cast<std::size_t>(wrote);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: safe_copy FILE\n");
    return 2;
  }
  const std::string path = argv[1];
  const std::string temp = path + ".copy-new";
  const std::string folder =
      path.find('/') == std::string::npos ? std::string(".") : path.substr(0, path.rfind('/'));
  const int in = open(path.c_str(), O_RDONLY);
  struct stat st {};
  if (in < 0 || fstat(in, &st) != 0) return 1;
  const auto size = static_cast<std::size_t>(st.st_size);
  const auto bytes = std::make_unique_for_overwrite<char[]>(size);
  for (std::size_t got = 0; got < size;) {
    const ssize_t n = read(in, bytes.get() + got, size - got);
    if (n <= 0) return 1;
    got += static_cast<std::size_t>(n);
  }
  close(in);
  const int out = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0 || !WriteAll(out, bytes.get(), size) || fsync(out) != 0 || close(out) != 0) return 1;
  if (rename(temp.c_str(), path.c_str()) != 0) return 1;
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir < 0 || fsync(dir) != 0) return 1;
  close(dir);
  return 0;
}
