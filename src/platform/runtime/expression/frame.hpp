#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/runtime/expression/node.hpp"

namespace vostrel::expression {

/// The parameters of one run of a code block. The blocks made during that run keep it alive.
class Frame {
public:
    /// `outer` is the frame that the block was made in; null outside any block.
    Frame(Tree block, Arguments arguments, std::shared_ptr<Frame> outer);
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame();

    /// The parameter of this block or of one around it; null when none has the name.
    Value* find(std::string_view name);

    /// Hands what the block left in its parameters to a caller who passed them by reference.
    void copyBack(Arguments arguments) const;

private:
    Tree block_;
    std::vector<Value> values_;
    std::shared_ptr<Frame> outer_;
};

}  // namespace vostrel::expression
