/*
 * Steps a cursor through an array, one element per read, and starts over when given another array.
 */
#include "annual/sequential_data.hpp"

namespace vostrel {

void ZVBinEksport::Init(const Value& xDane) {
    Dane(xDane.isArray() && !xDane.empty() ? xDane : Array());
}

Array ZVBinEksport::Dane(const Value& xDane) {
    if (xDane.isArray()) {
        aDane = xDane.array();
        nKursor = 0;
    }
    return aDane;
}

Value ZVBinEksport::Czytaj() {
    return ++nKursor <= aDane.size() ? aDane.elements()[nKursor - 1] : Value();
}

Value ZVBinEksport::czytajJak(const Value& xPusta) {
    const Value xElement = Czytaj();
    // An element of another type is used up too, so later reads keep their places.
    return xElement.type() == xPusta.type() ? xElement : xPusta;
}

}  // namespace vostrel
