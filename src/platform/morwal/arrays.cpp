// Morwal's functions over the host's arrays. The rules keep typed containers, so these exist only by name.

#include <algorithm>

#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

// Only NIL gives way to the fallback; 0, false and an empty text are kept.
Value NVL(const Value& value, const Value& fallback) {
    return value.isNil() ? fallback : value;
}

bool ACONTAINS(const Array& array, const Value& element) {
    return std::ranges::find(array, element) != array.end();
}

// Positions count from 1: for three elements 1 to 3 are in bounds, 0 and 4 are not.
// `std::cmp_less_equal` compares the signed position with the unsigned size without conversion.
bool AINBOUND(const Array& array, int position) {
    return position >= 1 && std::cmp_less_equal(position, array.size());
}

Value ALAST(const Array& array) {
    return array.empty() ? Value() : array.elements().back();
}

// Removes the element from the caller's own array; a position out of bounds changes nothing.
Array AERASE(const Array& array, int position) {
    if (AINBOUND(array, position))
        array.elements().erase(array.elements().begin() + position - 1);
    return array;
}

// Overwrites the caller's array too, keeping its length.
Array AFILL(const Array& array, const Value& element) {
    std::ranges::fill(array, element);
    return array;
}

Array ACONCAT(const Array& first, const Array& second) {
    // Built from the elements, so that the insertion below does not lengthen `first`.
    Array both(first.elements());
    both.elements().insert(both.elements().end(), second.begin(), second.end());
    return both;
}

// Keeps the first of equal elements in order: 2, 1, 2, 3 gives 2, 1, 3. Each element is sought
// among those kept, so the time grows with the square of the length.
Array ADISTINCT(const Array& array) {
    Array distinct;
    for (const Value& element : array)
        if (!ACONTAINS(distinct, element))
            distinct.add(element);
    return distinct;
}

const Module exports([](Module& m) {
    m.function("NVL", NVL);
    m.function("ACONTAINS", ACONTAINS);
    m.function("AINBOUND", AINBOUND);
    m.function("ALAST", ALAST);
    m.function("AERASE", AERASE);
    m.function("AFILL", AFILL);
    m.function("ACONCAT", ACONCAT);
    m.function("ADISTINCT", ADISTINCT);
});

}  // namespace
}  // namespace vostrel
