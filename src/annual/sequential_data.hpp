#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/runtime/object.hpp"

namespace vostrel {

/// Reads and writes an array element by element.
class ZVBinEksport final : public Object {
public:
    std::string_view className() const override { return "ZVBinEksport"; }

    /// Starts over, on the given array unless that is empty.
    void Init(const Value& xDane);

    /// Answers the array. Given one, it first takes that in its place and goes back to the start.
    Array Dane(const Value& xDane);

    void Zapisz(Value xElement) { aDane.add(std::move(xElement)); }

    /// The next element; NIL past the end.
    Value Czytaj();
    /// Each takes the next element too, and answers the empty value for one of another type.
    std::string CzytajC() { return czytajJak("").text(); }
    Decimal CzytajN() { return czytajJak(0).number(); }
    bool CzytajL() { return czytajJak(false).logical(); }

    bool CzyCosDoCzytania() const { return nKursor < aDane.size(); }

private:
    Value czytajJak(const Value& xPusta);

    Array aDane;
    std::size_t nKursor = 0;  ///< how many elements were read, also past the end
};

}  // namespace vostrel
