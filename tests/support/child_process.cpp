/*
 * Forks a child that runs a test's work and reports back through its exit status, while the parent
 * waits for it, resumes it or kills it. `id_` holds the process number, and 0 there means that
 * nothing is left to kill, which the destructor relies on. The two `killedAt` functions run the
 * work under ptrace through `killedWhere`, which asks a predicate at each stop whether the child
 * dies there.
 */
#include "support/child_process.hpp"

#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

namespace vostrel {
namespace {

int forked(const std::function<void()>& work) {
    // Output still buffered at the fork would exist in both processes and could be written twice.
    std::fflush(nullptr);
    const pid_t id = fork();
    if (id < 0)
        throw std::runtime_error("no process can be started");
    if (id > 0)
        return id;
    EXPECT_NO_THROW(work());
    std::fflush(nullptr);
    // `_exit` skips the exit handlers and static destructors that the child inherited, so the
    // streams are flushed by hand before it.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
}

int nextStatus(pid_t id) {
    // If the wait fails, -1 stays: it is neither 0 nor a stopped status, so callers take it for a
    // child that ended badly.
    int status = -1;
    waitpid(id, &status, WUNTRACED);
    return status;
}

/// Whether a traced child that stopped as it entered a system call is about to change a file's bytes.
bool entersAWrite(pid_t id) {
    // On x86-64, `orig_rax` holds the number of the call and `rdi` its first argument, which is
    // the descriptor for each call listed here.
    user_regs_struct registers{};
    ptrace(PTRACE_GETREGS, id, nullptr, &registers);
    switch (registers.orig_rax) {
        case SYS_write:
        case SYS_pwrite64:
        case SYS_writev:
        case SYS_pwritev:
        case SYS_pwritev2:
        case SYS_ftruncate: break;
        default: return false;
    }
    // What goes to a pipe or a terminal (a test's own messages, a sanitizer's report at the end) changes no file.
    struct stat target {};
    const std::string descriptor = "/proc/" + std::to_string(id) + "/fd/" + std::to_string(registers.rdi);
    return stat(descriptor.c_str(), &target) == 0 && S_ISREG(target.st_mode);
}

}  // namespace

ChildProcess::ChildProcess(const std::function<void()>& work) : id_(forked(work)) {}

bool ChildProcess::succeeds() {
    // The number is cleared because the wait uses it up: the system may give it to another
    // process, which the destructor must not kill.
    return nextStatus(std::exchange(id_, 0)) == 0;
}

void ChildProcess::awaitStop() const {
    const int status = nextStatus(id_);
    if (!WIFSTOPPED(status))
        throw std::runtime_error("the child has ended");
}

void ChildProcess::resume() const {
    ::kill(id_, SIGCONT);
}

void ChildProcess::kill() {
    if (id_ != 0) {
        ::kill(id_, SIGKILL);
        nextStatus(std::exchange(id_, 0));
    }
}

bool ChildProcess::killedWhere(const std::function<void()>& work, const std::function<bool(int id, int stops)>& here) {
    ChildProcess child([&] {
        // Tracing is asked for before the stop, so that the parent finds the child already traced
        // when `awaitStop` returns.
        ASSERT_EQ(ptrace(PTRACE_TRACEME, 0, nullptr, nullptr), 0);
        raise(SIGSTOP);
        work();
    });
    child.awaitStop();
    // A traced child stops as it enters a call and as it leaves.
    for (int stops = 1;; ++stops) {
        ptrace(PTRACE_SYSCALL, child.id_, nullptr, nullptr);
        if (const int status = nextStatus(child.id_); !WIFSTOPPED(status)) {
            EXPECT_EQ(status, 0);
            // This wait has already collected the child, so its destructor must not signal it.
            child.id_ = 0;
            return false;
        }
        // Returning true leaves the scope of `child`, whose destructor kills it at this very stop.
        if (here(child.id_, stops))
            return true;
    }
}

bool ChildProcess::killedAtStep(int step, const std::function<void()>& work) {
    // Call 3 is entered at stop 5 and left at stop 6, so for step 3 the child dies once that call
    // is done.
    return killedWhere(work, [&](int, int stops) { return stops == 2 * step; });
}

bool ChildProcess::killedAtWrite(int write, const std::function<void()>& work) {
    int writes = 0;
    // Odd stops are entries. The order of the conditions matters: `writes` grows only at the entry
    // of a write to a regular file, and a kill there keeps the call from being carried out.
    return killedWhere(work,
                       [&](int id, int stops) { return stops % 2 == 1 && entersAWrite(id) && ++writes == write; });
}

}  // namespace vostrel
