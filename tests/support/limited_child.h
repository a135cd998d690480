#pragma once
// A forked child process whose files may grow no larger than a limit (RLIMIT_FSIZE): a full disk, or a program
// killed in the middle of a write, provoked where permissions cannot provoke it (CI runs as root, who may write
// anywhere). Only the child is limited; the test runner goes on as before. Plain POSIX, no Qt.

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zovuz::testing {

enum class OverTheLimit {
    WriteFails,    // SIGXFSZ ignored: the write that would pass the limit fails with EFBIG, as on a full disk
    ProcessKilled, // the write that would pass the limit kills the process with SIGKILL, half-way through a save
};

struct ChildEnd {
    bool finished = false; // the body ran to its end
    int killedBy = 0;      // the signal that ended the child, or 0
    std::string report;    // what the body returned
};

extern "C" inline void killThisProcess(int)
{
    ::raise(SIGKILL);
}

// Runs `body` in a child process limited to files of `maxBytes` and gives back how it ended and what it returned.
inline ChildEnd runWithFileSizeLimit(rlim_t maxBytes, OverTheLimit overTheLimit,
                                     const std::function<std::string()>& body)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        ::alarm(30); // a child that hangs ends, and the test fails, instead of the test run hanging
        std::signal(SIGXFSZ, overTheLimit == OverTheLimit::WriteFails ? SIG_IGN : killThisProcess);
        const rlimit limit{maxBytes, maxBytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string report = body();
        for (std::size_t done = 0; done < report.size();) {
            const ssize_t n = ::write(channel[1], report.data() + done, report.size() - done);
            if (n <= 0)
                ::_exit(2);
            done += std::size_t(n);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    ChildEnd end;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        end.report.append(buffer, std::size_t(n));
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return end;
    end.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    end.killedBy = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return end;
}

} // namespace zovuz::testing
