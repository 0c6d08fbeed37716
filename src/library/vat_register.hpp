#pragma once

#include "platform/runtime/conversion.hpp"
#include "platform/runtime/work_areas.hpp"

namespace vostrel {

/// The VAT register of a document, the code in `REJESTR`.
///
/// As a parameter of a message it takes any argument: one that is no number means the register of the host's current
/// record, read when the message comes.
class RejestrVAT {
public:
    static constexpr int zaden = 0;
    static constexpr int sprzedazy = 1;
    static constexpr int pierwszyZakupow = 2;  ///< every higher code is a purchase register too
    static constexpr int ostatniTypowyZakupow = 7;

    constexpr RejestrVAT() = default;
    constexpr explicit RejestrVAT(const Decimal& nKod) : nKod_(nKod) {}

    /// The row's `REJESTR`; without that field the register that its `SYMBOL` implies; without both, none.
    static RejestrVAT zWiersza(const RowView& wiersz);

    const Decimal& kod() const { return nKod_; }
    bool czyZaden() const { return nKod_ == zaden; }
    bool czySprzedazy() const { return nKod_ == sprzedazy; }
    bool czyZakupow() const { return nKod_ >= pierwszyZakupow; }
    bool czyTypowyZakupow() const { return czyZakupow() && nKod_ <= ostatniTypowyZakupow; }

private:
    Decimal nKod_;
};

/// The door's: an argument that is no number is the current record's register.
template <>
struct Conversion<RejestrVAT> {
    static RejestrVAT from(const Value& xKod) {
        return xKod.isNumber() ? RejestrVAT(xKod.number()) : RejestrVAT::zWiersza(currentRow());
    }
    static Value to(const RejestrVAT& rejestr) { return rejestr.kod(); }
};

}  // namespace vostrel
