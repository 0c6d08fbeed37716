#include "support/child_process.hpp"

#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace vostrel {
namespace {

int forked(const std::function<void()>& work) {
    std::fflush(nullptr);
    const pid_t id = fork();
    if (id < 0)
        throw std::runtime_error("no process can be started");
    if (id > 0)
        return id;
    EXPECT_NO_THROW(work());
    std::fflush(nullptr);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
}

int nextStatus(pid_t id) {
    int status = -1;
    waitpid(id, &status, WUNTRACED);
    return status;
}

}  // namespace

ChildProcess::ChildProcess(const std::function<void()>& work) : id_(forked(work)) {}

bool ChildProcess::succeeds() {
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

bool ChildProcess::killedAtStep(int step, const std::function<void()>& work) {
    ChildProcess child([&] {
        ASSERT_EQ(ptrace(PTRACE_TRACEME, 0, nullptr, nullptr), 0);
        raise(SIGSTOP);
        work();
    });
    child.awaitStop();
    // A traced child stops as it enters a call and as it leaves.
    for (int stops = 0; stops < 2 * step; ++stops) {
        ptrace(PTRACE_SYSCALL, child.id_, nullptr, nullptr);
        if (const int status = nextStatus(child.id_); !WIFSTOPPED(status)) {
            EXPECT_EQ(status, 0);
            child.id_ = 0;
            return false;
        }
    }
    return true;
}

}  // namespace vostrel
