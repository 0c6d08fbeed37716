#pragma once

#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel {

/// The library's table of exported names. Each class and plain function adds itself where it is defined.
Module& libraryExports();

}  // namespace vostrel

#ifdef _WIN32
#define VOSTREL_EXPORT extern "C" __declspec(dllexport)
#else
#define VOSTREL_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are names

/// Publishes a class and exports its class function, the C symbol `Class* SYMBOL()`.
/// The block that follows lists the members on `builder`, a ClassBuilder.
#define VOSTREL_CLASS(SYMBOL, name, builder)                                                                \
    static void define##SYMBOL(::vostrel::ClassBuilder&);                                                   \
    namespace exported {                                                                                    \
    [[maybe_unused]] static const auto& entry##SYMBOL = libraryExports().defineClass(name, define##SYMBOL); \
    VOSTREL_EXPORT ::vostrel::Class* SYMBOL() {                                                             \
        return &classObject(name);                                                                          \
    }                                                                                                       \
    }                                                                                                       \
    static void define##SYMBOL(::vostrel::ClassBuilder& builder)

/// Publishes a plain function and exports it as the C symbol `void SYMBOL(Arguments, Value* result)`.
#define VOSTREL_FUNCTION(SYMBOL, ...)                                                                    \
    [[maybe_unused]] static const auto& entry##SYMBOL = libraryExports().function(#SYMBOL, __VA_ARGS__); \
    namespace exported {                                                                                 \
    VOSTREL_EXPORT void SYMBOL(::vostrel::Arguments arguments, ::vostrel::Value* result) {               \
        *result = callFunction(#SYMBOL, arguments);                                                      \
    }                                                                                                    \
    }                                                                                                    \
    static_assert(true)

// NOLINTEND(bugprone-macro-parentheses)
