#pragma once

#include <tuple>

namespace vostrel {

/// Each part from 0 to 255.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    static constexpr std::tuple asArray{&Rgb::red, &Rgb::green, &Rgb::blue};
};

/// A colour value: red in the lowest byte, then green and blue, and 1 in the top byte.
constexpr int GRAMAKERGBCOLOR(Rgb colour) {
    constexpr int byte = 0xFF;
    return (colour.red & byte) | (colour.green & byte) << 8 | (colour.blue & byte) << 16 | 1 << 24;
}

}  // namespace vostrel
