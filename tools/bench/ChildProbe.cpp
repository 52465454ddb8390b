/*
 * Starts the running program again with posix_spawn, takes its standard output through a pipe and
 * its standard error into the log file, and turns the outcome into JSON. The order matters: the
 * parent closes its write end, reads to the end, reaps the child, and then judges exit status and
 * text together. A failed child comes back as an object with notes and no figures, not as an
 * exception.
 */
#include "bench/ChildProbe.h"

#include <array>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

extern char** environ;

namespace bench {

namespace {

using Json = nlohmann::ordered_json;

/// Lines of the child's standard error shown when it fails.
constexpr std::size_t ERROR_LINES = 8;

Json failed(const std::string& why, const std::filesystem::path& log)
{
    Json notes = Json::array({why});
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    const std::size_t from = lines.size() > ERROR_LINES ? lines.size() - ERROR_LINES : 0;
    for (std::size_t index = from; index < lines.size(); ++index) {
        notes.push_back("  | " + lines[index]);
    }
    return Json{{"notes", notes}};
}

}  // namespace

Json runChild(const std::string& probe, const std::vector<std::string>& arguments, const std::filesystem::path& log)
{
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        return failed("cannot make a pipe", log);
    }
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> words{self, "--probe", probe};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of `words`, which must stay unchanged until posix_spawn
    // has returned.
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a write end, read reports no end of file and the loop below would
    // hang.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return failed("cannot start " + self, log);
    }
    std::string out;
    std::array<char, 4096> buffer{};
    // Reading comes before waitpid: a child blocked on a full pipe could not exit while the parent
    // waited for it.
    for (ssize_t got = 0; (got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) {
        out.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // With exceptions off, bad text gives a discarded value, which is no object. So a child that
    // exits with 0 but prints no JSON fails too, as "ended with 0".
    Json answer = Json::parse(out, nullptr, false);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !answer.is_object()) {
        const std::string how = WIFSIGNALED(status) ? fmt::format("was killed by signal {}", WTERMSIG(status))
                                                    : fmt::format("ended with {}", WEXITSTATUS(status));
        return failed(fmt::format("the probe \"{}\" {}", probe, how), log);
    }
    return answer;
}

}  // namespace bench
