/*
 * Resolves a name and then reads or writes what it stands for. The constructor looks for a
 * parameter and otherwise takes the current row; a variable is looked up on each access, first
 * among those that modules publish and then among the assigned ones. `exists`, `read` and `write`
 * test these in the same order, which has to stay so for them to agree on one name.
 */
#include "platform/runtime/expression/place.hpp"

#include <string>
#include <utility>

#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/runtime/work_areas.hpp"

namespace vostrel::expression {
namespace {

// A type of its own, since `Runtime::state` is asked for by type.
struct AssignedVariables {
    NameMap<Value> values;
};

/// The variables that no module publishes: an assignment made them.
NameMap<Value>& assignedVariables() {
    return Runtime::state<AssignedVariables>().values;
}

}  // namespace

Place::Place(std::string_view name, Frame* frame)
    : name_(name),
      parameter_(frame != nullptr ? frame->find(name) : nullptr),
      row_(parameter_ == nullptr ? currentRow() : RowView()) {}

bool Place::exists() const {
    return parameter_ != nullptr || isField() || Module::findVariable(name_) != nullptr ||
           assignedVariables().contains(name_);
}

Value Place::read() const {
    if (parameter_ != nullptr)
        return *parameter_;
    if (isField())
        return row_.value(name_);
    if (const Member* published = Module::findVariable(name_))
        return published->call({nullptr, published->name, {}});
    const auto found = assignedVariables().find(name_);
    if (found == assignedVariables().end())
        throw RuntimeError("unknown name " + std::string(name_));
    return found->second;
}

// `swap` leaves the old parameter or assigned variable in `value`, so it is destroyed on return,
// when the new one is already in place.
void Place::write(Value value) const {
    if (parameter_ != nullptr)
        std::swap(*parameter_, value);
    else if (isField())
        row_.set(name_, std::move(value));
    else if (const Member* published = Module::findVariable(name_))
        published->assign({nullptr, published->name, {&value, 1}});
    else
        std::swap(assignedVariables()[std::string(name_)], value);
}

}  // namespace vostrel::expression
