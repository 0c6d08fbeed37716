#pragma once

#include <functional>

namespace vostrel {

/// Another workstation: a forked process that does some work and ends. It is killed at the end of the scope.
///
/// A child shares the locks of the files that are open at the fork, so to contend for a table's locks it is
/// started before the table is opened.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& work);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { kill(); }

    /// Waits for the end. False when the work raised an error or failed an expectation.
    [[nodiscard]] bool succeeds();
    /// Waits until the work has stopped itself with `raise(SIGSTOP)`.
    void awaitStop() const;
    /// Lets stopped work go on.
    void resume() const;
    void kill();

    /// Does the work in a child that is killed after that many system calls.
    /// False when the work ended before that.
    static bool killedAtStep(int step, const std::function<void()>& work);
    /// Does the work in a child that is killed as it begins its that many-th write to a file, which is then not made.
    /// False when the work ended before that.
    static bool killedAtWrite(int write, const std::function<void()>& work);

private:
    /// Does the work in a traced child, let on a system call at a time, that is killed where `here` says, asked
    /// with its process and the number of its stops so far.
    static bool killedWhere(const std::function<void()>& work, const std::function<bool(int id, int stops)>& here);

    int id_;
};

}  // namespace vostrel
