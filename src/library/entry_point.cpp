#include "library/publishing.hpp"

namespace vostrel {

// Made by the first export while the library loads, and destroyed when it is unloaded: that is all
// that loading and unloading do.
Module& libraryExports() {
    static Module exports;
    return exports;
}

}  // namespace vostrel
