#pragma once
/// The driver as a process of its own, the real app in it, fed commands on a pipe and answering on another: a
/// process that a test may kill at any moment, limit in the file sizes it may write, or run as a user without
/// the right to write its data folder.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace journeys {

/// The driver program, as the build names it.
inline std::filesystem::path driveProgram()
{
    const char* program = std::getenv("GLIMMER_DRIVE");
    return program ? std::filesystem::path(program) : std::filesystem::path("bin/glimmerhall-drive");
}

struct DriveLimits {
    /// The largest file the process may write, as a full disk allows; none when unlimited.
    std::optional<rlim_t> fileBytes;
    /// Runs the process as this user, so that a folder's mode bits bind it even when the test runs as root.
    std::optional<uid_t> user;
};

class DriveProcess {
public:
    DriveProcess(const std::filesystem::path& descriptor, const std::filesystem::path& data, DriveLimits limits = {})
    {
        int in[2];
        int out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
            return;
        }
        const std::string program = driveProgram().string();
        std::vector<std::string> words{program, "--descriptor", descriptor.string(), "--data-dir", data.string()};
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            if (limits.fileBytes) {
                // A write past the limit then fails as on a full disk, rather than ending the process.
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit size{*limits.fileBytes, *limits.fileBytes};
                ::setrlimit(RLIMIT_FSIZE, &size);
            }
            if (limits.user && (::setgid(*limits.user) != 0 || ::setuid(*limits.user) != 0)) {
                ::_exit(127);
            }
            std::vector<char*> argv;
            for (std::string& word : words) {
                argv.push_back(word.data());
            }
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    ~DriveProcess()
    {
        if (pid_ > 0 && !reaped_) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        if (in_ >= 0) {
            ::close(in_);
        }
        if (out_ >= 0) {
            ::close(out_);
        }
    }
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;

    bool started() const { return pid_ > 0; }

    /// Sends commands without waiting for their answers.
    bool send(const std::string& commands)
    {
        std::size_t sent = 0;
        while (sent < commands.size()) {
            const ssize_t written = ::write(in_, commands.data() + sent, commands.size() - sent);
            if (written <= 0) {
                return false;
            }
            sent += static_cast<std::size_t>(written);
        }
        return true;
    }
    /// The next line of answer; nothing once the process has gone.
    std::optional<std::string> answer()
    {
        while (true) {
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            char chunk[4096];
            const ssize_t got = ::read(out_, chunk, sizeof chunk);
            if (got <= 0) {
                return std::nullopt;
            }
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }
    /// Ends the input, so that the driver shuts the app down as a user leaving would.
    void endInput()
    {
        ::close(in_);
        in_ = -1;
    }
    void kill() { ::kill(pid_, SIGKILL); }
    /// Waits for the process to end; its status as `waitpid` gives it.
    int wait()
    {
        if (!reaped_) {
            ::waitpid(pid_, &status_, 0);
            reaped_ = true;
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string buffer_;
    bool reaped_ = false;
    int status_ = 0;
};

}  // namespace journeys
