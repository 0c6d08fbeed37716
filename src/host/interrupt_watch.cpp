#include "host/interrupt_watch.hpp"

#include <semaphore.h>

namespace vostrel::host {
namespace {

// A handler may post a semaphore but not take a mutex, so a thread stands between it and the signal.
sem_t interrupts;

void onInterrupt(int /*number*/) {
    sem_post(&interrupts);
}

}  // namespace

InterruptWatch::InterruptWatch(std::shared_ptr<Signal> target) : target_(std::move(target)) {
    sem_init(&interrupts, 0, 0);
    thread_ = std::jthread([this](const std::stop_token& stop) { passOn(stop); });
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previous_);
}

InterruptWatch::~InterruptWatch() {
    sigaction(SIGINT, &previous_, nullptr);
    thread_.request_stop();
    sem_post(&interrupts);
    thread_.join();
    sem_destroy(&interrupts);
}

void InterruptWatch::aimAt(std::shared_ptr<Signal> target) {
    const std::scoped_lock lock(mutex_);
    target_ = std::move(target);
}

void InterruptWatch::passOn(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        if (sem_wait(&interrupts) == 0 && !stop.stop_requested()) {
            const std::scoped_lock lock(mutex_);
            target_->set();
        }
    }
}

}  // namespace vostrel::host
