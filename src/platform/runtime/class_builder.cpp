/*
 * Fills the member tables of a Class, one for the class object and one for its instances, through
 * calls that can be chained. A later member replaces an earlier one of the same name and side.
 */
#include "platform/runtime/class_builder.hpp"

#include "platform/runtime/runtime.hpp"

namespace vostrel {

ClassBuilder& ClassBuilder::inherits(std::string_view superclass) {
    const Class& base = classObject(superclass);
    // Both tables are replaced whole, so a member added before this call is lost. The constructor
    // and the `otherwise` handler are not taken over.
    class_.classMembers_ = base.classMembers_;
    class_.instanceMembers_ = base.instanceMembers_;
    return *this;
}

ClassBuilder& ClassBuilder::deferred(std::string_view name) {
    return add(Side::classObject, name, [](const Call& call) -> Value { call.fail("left to a subclass to define"); });
}

ClassBuilder& ClassBuilder::otherwise(Function handler) {
    class_.otherwise_ = std::move(handler);
    return *this;
}

Function ClassBuilder::answeringReceiver(Function function) {
    return [function = std::move(function)](const Call& call) -> Value {
        function(call);
        return call.receiver->shared_from_this();
    };
}

ClassBuilder& ClassBuilder::add(Side side, std::string_view name, Function function) {
    return add(side, {std::string(name), std::move(function), {}});
}

ClassBuilder& ClassBuilder::add(Side side, Member member) {
    NameMap<Member>& members = side == Side::instance ? class_.instanceMembers_ : class_.classMembers_;
    // The place is found before the move, which takes the name out of `member`.
    Member& place = members[member.name];
    place = std::move(member);
    return *this;
}

}  // namespace vostrel
