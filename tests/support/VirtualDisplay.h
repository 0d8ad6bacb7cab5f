/*
 * Starts Xvfb as a child process, learns from a pipe which display it took, and points the
 * environment at it until destruction. A host that is to use this display must be made after it.
 */
#pragma once

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

/// An X server of this test's own, 1280 by 720, which DISPLAY names while it lives.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        // The child inherits the writing end and gets its number on the command line, so the
        // server can choose a free display and report it.
        int ends[2];
        if (::pipe(ends) != 0)
            throw std::runtime_error("Cannot make a pipe.");
        const std::string writeEnd = std::to_string(ends[1]);
        m_server = ::fork();
        if (m_server == 0)
        {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1280x720x24", "-noreset",
                     nullptr);
            ::_exit(EXIT_FAILURE);
        }
        ::close(ends[1]);

        // The server names its display once it is ready.
        std::string display = ":";
        // Reads up to the newline, so \"99\" makes \":99\". The parent has closed its own writing
        // end by then; otherwise a server that died would leave this read waiting for ever.
        for (char digit = 0; ::read(ends[0], &digit, 1) == 1 && digit != '\n';)
            display += digit;
        ::close(ends[0]);
        if (display == ":")
            throw std::runtime_error("Xvfb did not start; scripts/setup installs it.");
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    // A copy would stop and reap the same process a second time.
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Waits for the server after the signal, so that no zombie process stays behind.
    ~VirtualDisplay()
    {
        ::unsetenv("DISPLAY");
        ::unsetenv("SDL_VIDEODRIVER");
        ::kill(m_server, SIGTERM);
        ::waitpid(m_server, nullptr, 0);
    }

    /// Runs xdotool with these arguments.
    void Do(std::string_view commands) const
    {
        // The text passes through the shell, so its quoting rules apply to the arguments.
        if (std::system(fmt::format("xdotool {}", commands).c_str()) != 0)
            throw std::runtime_error(fmt::format("xdotool {} failed.", commands));
    }

private:
    pid_t m_server = 0;
};
