#pragma once

#include "platform/application/firm.hpp"
#include "support/firm.hpp"

namespace vostrel {

inline const Receiver entries("FunkcjeKsiegowe");

/// The answers to several messages without arguments.
inline Value answersTo(std::initializer_list<const char*> messages) {
    Array answers;
    for (const char* message : messages)
        answers.add(entries(message));
    return answers;
}

}  // namespace vostrel
