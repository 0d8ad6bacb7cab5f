/*
 * Runs a program with its output and errors sent to files in a temporary folder, and reads them
 * back once it has ended. The constructor forks and returns in the parent at once; Wait or Stop
 * then collects the exit status and both texts.
 */
#pragma once

#include "support/TemporaryFolder.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

/// Another program, started at once and without a shell. It is killed if nobody has waited for it.
class ChildProcess
{
public:
    struct Outcome
    {
        /// Minus the signal's number when one ended it.
        int ExitCode;
        std::string Output;
        std::string Errors;
    };

    // A program that cannot be executed does not throw here: the child exits with 127, which shows
    // up as the exit code.
    explicit ChildProcess(std::vector<std::string> command)
    {
        // These pointers lead into the strings of `command`, which must stay untouched until
        // execvp has read them. The null marks the end of the list.
        std::vector<char*> arguments;
        for (std::string& word : command)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const std::string output = m_streams.Path() / "output";
        const std::string errors = m_streams.Path() / "errors";

        m_id = ::fork();
        if (m_id < 0)
            throw std::runtime_error("Cannot start " + command.front());
        if (m_id > 0)
            return;
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::dup2(::creat(output.c_str(), 0600), STDOUT_FILENO);
        ::dup2(::creat(errors.c_str(), 0600), STDERR_FILENO);
        ::execvp(arguments.front(), arguments.data());
        ::_exit(127);
    }

    ~ChildProcess()
    {
        if (m_id > 0)
            Stop(SIGKILL);
    }

    static Outcome Run(std::vector<std::string> command) { return ChildProcess(std::move(command)).Wait(); }

    bool IsRunning() const
    {
        siginfo_t ended{};
        // WNOWAIT leaves an ended child to be collected by Wait, and si_pid stays 0 while it is
        // still running.
        return m_id > 0 && ::waitid(P_PID, m_id, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0;
    }

    // Only one of these, once.

    Outcome Wait()
    {
        int status = 0;
        ::waitpid(std::exchange(m_id, 0), &status, 0);
        // An exit with 3 gives 3, and an end by SIGKILL gives -9.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), m_streams.Read("output"),
                m_streams.Read("errors")};
    }

    // Blocks until the child has ended, so a signal that it ignores keeps the caller waiting.
    Outcome Stop(int signal)
    {
        if (m_id > 0)
            ::kill(m_id, signal);
        return Wait();
    }

private:
    TemporaryFolder m_streams;
    pid_t m_id = 0;
};
