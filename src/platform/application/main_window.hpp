#pragma once

#include <string_view>

#include "platform/runtime/object.hpp"

namespace vostrel {

/// The application's main window.
struct OknoGlowne final : Object {
    std::string_view className() const override { return "OknoGlowne"; }

    /// Has the window show the application's state anew.
    void Aktualizuj() const;

    /// The open list windows, the oldest first: the host's `GOkno:drawingArea:childList()`.
    Array children;
};

OknoGlowne& GOkno();

}  // namespace vostrel
