#pragma once

#include "rates/exchange_rates.hpp"
#include "rates/nbp_files.hpp"
#include "rates/quotation.hpp"

namespace vostrel {

/// The national bank's mid rates, from its API or from its table files, as the user's option says.
class KursyNBP final : public Kursy {
public:
    KursyNBP() : Kursy("średnich NBP") {}

    std::string_view className() const override { return "KursyNBP"; }

    /// The day's rate for the currency's quoting unit; none when the download failed.
    std::optional<Notowanie> Pobierz(std::string_view cWaluta, Date dData, const Okno& oOkno);

private:
    Zadanie Url(const std::string& cWaluta, Date dData, const std::string& cTabelaNBP) override;

    PlikiNBP pliki_;
};

}  // namespace vostrel
