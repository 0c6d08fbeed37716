#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/class_builder.hpp"

namespace vostrel {

using ClassDefinition = std::function<void(ClassBuilder&)>;

/// A table of exported names, which the runtime knows for as long as the module lives.
/// A name hides the same name of an older module.
class Module {
public:
    Module() = default;
    /// For a module that is filled where it is defined.
    explicit Module(void (*fill)(Module&)) { fill(*this); }
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    ~Module();

    template <class Callable>
    Module& function(std::string_view name, Callable callable) {
        return add({{std::string(name), bindFunction(std::move(callable)), {}}, {}});
    }

    /// A variable that `place` answers a reference to.
    template <class Place>
    Module& variable(std::string_view name, Place place) {
        return add({bindVariable(std::string(name), std::move(place)), {}});
    }

    /// A class and its class function. The definition runs when the class is first asked for.
    Module& defineClass(std::string_view name, ClassDefinition definition);

    struct Export : Member {
        ClassDefinition definition;  ///< only of a class
    };

    /// Null when no module has the name. Functions and variables are looked up apart.
    static const Export* findFunction(std::string_view name);
    static const Export* findVariable(std::string_view name);

private:
    Module& add(Export entry);

    std::list<Export> exports_;
};

}  // namespace vostrel
