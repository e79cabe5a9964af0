/*
 * Runs a program as a child process: its input goes in, and its trace and output come back,
 * through hidden files in the working directory that are removed once read. The parent blocks
 * until the child ends, so the caller gets a complete result.
 */
#include "apps/program_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace mobi::test {

ProgramRun runProgram(const std::string& program, const std::string& cwd,
                      const std::vector<std::string>& args, const std::string& input,
                      bool withInput, const char* platform) {
  namespace fs = std::filesystem;
  fs::path tracePath = fs::path(cwd) / ".trace.txt";
  fs::path inputPath = fs::path(cwd) / ".input.txt";
  fs::path outputPath = fs::path(cwd) / ".output.txt";
  std::vector<std::string> argv = {std::string(MOBI_PROGRAM_DIR) + "/" + program, "--trace",
                                   tracePath.string()};
  if (withInput) {
    std::ofstream(inputPath) << input;
    argv.push_back("--input");
    argv.push_back(inputPath.string());
  }
  argv.insert(argv.end(), args.begin(), args.end());

  ProgramRun run;
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(cwd.c_str()) != 0) _exit(127);
    int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    // Both streams share one open file and its offset, so neither overwrites the other.
    dup2(out, 2);
    setenv("QT_QPA_PLATFORM", platform, 1);
    std::vector<char*> cargs;
    // The pointers borrow argv's strings, and execv needs the closing null.
    for (auto& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    execv(cargs[0], cargs.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A signal's number is added to 128, so an abort (6) gives 134.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream trace(tracePath);
  for (std::string line; std::getline(trace, line);) run.trace.push_back(line);
  std::ifstream output(outputPath);
  std::stringstream ss;
  ss << output.rdbuf();
  run.output = ss.str();
  fs::remove(tracePath);
  fs::remove(inputPath);
  fs::remove(outputPath);
  return run;
}

}  // namespace mobi::test
