// SPDX-License-Identifier: GPL-3.0-or-later
// Running a program on POSIX: fork and exec, output caught in temporary files.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/process.h"

namespace quarvel::testing {
namespace {

// Starts a child process and waits for it to end, with its output and error going to temporary
// files. Files are used instead of pipes, so a child that prints a lot cannot stall on a full pipe
// while the parent waits. Once the child has ended, the parent reads both files and deletes them.
int TemporaryFile(std::string* path) {
  std::string name = (std::filesystem::temp_directory_path() / "quarvel-process-XXXXXX").string();
  const int fd = mkstemp(name.data());
  *path = name;
  return fd;
}

std::string TakeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  in.close();
  std::remove(path.c_str());
  return bytes;
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                         const Environment& environment) {
  std::string out_path, err_path;
  const int out = TemporaryFile(&out_path);
  const int err = TemporaryFile(&err_path);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  ProcessResult result;
  const pid_t pid = fork();
  if (pid == 0) {
    // This runs in the child, so the parent's own environment stays as it was.
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    const int null_in = open("/dev/null", O_RDONLY);
    if (chdir(folder.c_str()) != 0 || dup2(null_in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
    execvp(program.c_str(), argv.data());
    _exit(127);
  }
  close(out);
  close(err);
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    // 127 is how the child reports that its setup or execvp failed, so a program that itself ends
    // with 127 also gives -1.
    result.status = WEXITSTATUS(status) == 127 ? -1 : WEXITSTATUS(status);
  }
  result.out = TakeFile(out_path);
  result.err = TakeFile(err_path);
  return result;
}

bool OnWindows() { return false; }

}  // namespace quarvel::testing
