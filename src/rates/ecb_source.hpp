#pragma once

#include "rates/exchange_rates.hpp"
#include "rates/quotation.hpp"

namespace vostrel {

/// The European Central Bank's reference rates, which are units of a currency for one euro.
class KursyEBC final : public Kursy {
public:
    KursyEBC() : Kursy("EBC") {}

    std::string_view className() const override { return "KursyEBC"; }

    /// Forgets the rates found so far, which all instances share.
    static void initClass();

    /// The first rate published on the day or within the week after it; none when the download failed.
    std::optional<Notowanie> Pobierz(std::string_view cWaluta, Date dData, const Okno& oOkno);

private:
    Zadanie Url(const std::string& cWaluta, Date dData, const std::string& cParametr) override;
};

}  // namespace vostrel
