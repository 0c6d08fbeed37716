#pragma once

#include <optional>
#include <tuple>

#include "platform/morwal/queries.hpp"
#include "rates/vat_periods.hpp"

namespace vostrel::FunkcjeMagazynu {

/// What is to be made of the sums of the lines.
struct Przeliczenie {
    std::optional<bool> lBrutto;      ///< add the VAT
    std::optional<bool> lSuma;        ///< one total, as when left out; false asks for the per-rate table
    std::optional<bool> lCenyBrutto;  ///< take the VAT out; it decides when both are asked for

    static constexpr std::tuple asArguments{&Przeliczenie::lBrutto, &Przeliczenie::lSuma, &Przeliczenie::lCenyBrutto};
};

/// A document, order, offer or template as far as its net and gross values depend on it.
///
/// An `xStawka` that is a number limits a value to the slot of that rate key. A firm that is no VAT payer adds VAT
/// to a gross value for a one-stop-shop type only; where the header gave no type, the type is the `TYP_FAKT` of
/// `wywolujacy`, the caller's record, which is read for that question alone.
struct Wycena {
    Array aKwoty;                      ///< the per-rate table of the lines, as their prices are entered
    bool lCenyBruttoNaglowka = false;  ///< stands for a left-out `lCenyBrutto` of `netto` and `brutto`
    WyborStawek stawki{.lPrzejsciowe = false};
    bool lZawszeZVat = false;  ///< VAT is added even by a firm that is no VAT payer

    /// Of lines and their header. Without a header the prices are net and the rates are today's.
    static Wycena zNaglowkiem(Array aKwoty, const Query& naglowek);

    /// The total, or `aKwoty` itself converted in place. VAT is computed on a slot's sum, never on a line.
    Value sumujWartosc(const Przeliczenie& przeliczenie, const RowView& wywolujacy, const Value& xStawka = {}) const;

    /// A net value adds no VAT, so it asks the caller's record nothing.
    Value netto(std::optional<bool> lCenyBrutto, std::optional<bool> lSuma = {}, const Value& xStawka = {}) const;
    Value brutto(const RowView& wywolujacy, std::optional<bool> lCenyBrutto, std::optional<bool> lSuma = {},
                 const Value& xStawka = {}) const;
    /// {net, gross}.
    Array nettoIBrutto(const RowView& wywolujacy, std::optional<bool> lCenyBrutto,
                       std::optional<bool> lSuma = {}) const;

private:
    Value przelicz(bool lOdliczVat, bool lDoliczVat, bool lSuma, const Value& xStawka) const;
};

}  // namespace vostrel::FunkcjeMagazynu
