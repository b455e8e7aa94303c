#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace paddock {

/// A display of its own, one for each play, so that neither window covers the other: SDL puts every window on the
/// first screen of a display. Given an authority file, it lets in only the clients that hold its key.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const char* screen, const std::string& keyFile = {}) {
        int ends[2];
        if (pipe(ends) != 0)
            return;
        mPid = fork();
        if (mPid == 0) {
            close(ends[0]);
            const std::string fd = std::to_string(ends[1]);
            if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0)
                dup2(quiet, STDERR_FILENO);
            if (keyFile.empty())
                execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp", nullptr);
            else
                execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp", "-auth",
                       keyFile.c_str(), nullptr);
            _exit(127);
        }
        close(ends[1]);
        char digit = 0;
        std::string number;
        while (read(ends[0], &digit, 1) == 1 && digit != '\n')
            number += digit;
        close(ends[0]);
        if (!number.empty())
            mName = ":" + number;
    }
    ~VirtualDisplay() {
        if (mPid > 0) {
            kill(mPid, SIGTERM);
            waitpid(mPid, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Empty if Xvfb could not start.
    const std::string& Name() const { return mName; }

private:
    pid_t mPid = -1;
    std::string mName;
};

} // namespace paddock
