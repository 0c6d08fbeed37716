#include "platform/runtime/expression/frame.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/runtime/names.hpp"
#include "platform/runtime/scope_exit.hpp"

namespace vostrel::expression {

Frame::Frame(Tree block, Arguments arguments, std::shared_ptr<Frame> outer)
    : block_(std::move(block)), values_(arguments.begin(), arguments.end()), outer_(std::move(outer)) {
    values_.resize(block_->parameters.size());
}

// A parameter can hold a block whose frame holds the next block, and so on without limit. Recursion down such a
// chain would overflow the stack, so the first frame to die destroys the values of those that die with it.
Frame::~Frame() {
    thread_local std::vector<Value>* dying = nullptr;
    if (dying != nullptr) {
        std::ranges::move(values_, std::back_inserter(*dying));
        return;
    }
    const ScopedValue first(dying, &values_);
    while (!values_.empty()) {
        const Value last = std::move(values_.back());
        values_.pop_back();
    }
}

Value* Frame::find(std::string_view name) {
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (sameName(block_->parameters[i], name))
            return &values_[i];
    return outer_ ? outer_->find(name) : nullptr;
}

void Frame::copyBack(Arguments arguments) const {
    std::copy_n(values_.begin(), std::min(values_.size(), arguments.size()), arguments.begin());
}

}  // namespace vostrel::expression
