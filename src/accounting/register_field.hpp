#pragma once

#include <optional>
#include <string>
#include <vector>

#include "accounting/registers.hpp"
#include "platform/tekra/windows/drop_down.hpp"

namespace vostrel {

/// A drop-down field of the firm's registers, whose value is a register number instead of an item's position.
class PoleNumeruEwidencji final : public PoleZwijane {
public:
    std::string_view className() const override { return "PoleNumeruEwidencji"; }

    /// Reads the registers, and extends the field downwards for its list. With `lPokazywanie` it is for the
    /// register that lists show, which may be all of them; otherwise for the register of new entries.
    void init(const Parent& oRodzic, Position miejsce, Extent rozmiar, std::optional<bool> lPokazywanie);
    /// Adds the items.
    void create();

    /// Selects the last item with that number, if there is one.
    void ustawDana(const Value& xNumer);

    // Of the selected item; without one they are those of no register, with an empty description.
    Value pobierzDana() const { return dana(wybrana()); }
    int pobierzNumerEwidencji() const { return wybrana().nNumer; }
    Value pobierzPokazNumerEwidencji() const { return wybrana().xPokazywana; }
    bool domyslna() const { return wybrana().lDomyslna; }
    std::string opis() const { return wybrana().cOpis; }

private:
    Ewidencje::Pozycja wybrana() const;
    Value dana(const Ewidencje::Pozycja& pozycja) const;

    std::vector<Ewidencje::Pozycja> aEwidencje_;
    bool lPokazywanieEwidencji_ = false;
};

}  // namespace vostrel
