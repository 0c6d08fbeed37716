/*
 * Builds the list of bank accounts for an invoice header. Both ways of adding an account end in
 * `DodajKontoBankowe`, which decides from the current state of the list whether the bank goes with
 * the number. The order of adding therefore matters.
 */
#include "warehouse/invoice_accounts.hpp"

#include <algorithm>

#include "platform/application/options.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/runtime/text.hpp"
#include "rates/currency.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

struct KontoBankowe {
    std::string cNumer;
    std::string cBank;
    std::string cSwift;
};

KontoBankowe zWiersza(const RowView& konto) {
    return {konto.text("KONTO"), konto.text("BANK"), konto.text("SWIFT")};
}

/// With its bank, if the firm has the account on file.
KontoBankowe oNumerze(std::string_view cNumer) {
    // A number that is not on file still gives an account, with the bank and the code empty.
    const Query konto = XQL("FROM KONTAB WHERE KONTO={1}", cNumer);
    return konto ? zWiersza(*konto) : KontoBankowe{std::string(cNumer), "", ""};
}

// `DRUKZAW` prints the account for every currency; `DRUKWAL` does so just when the account's own
// currency matches.
bool drukowaneDlaWaluty(const RowView& konto, std::string_view cWaluta) {
    return konto.logical("DRUKZAW") || (konto.logical("DRUKWAL") && Waluta::taSama(cWaluta, konto.text("WALUTA")));
}

void DodajKontoBankowe(const Array& aKonta, std::optional<std::string_view> cFlagi, const KontoBankowe& konto) {
    // Must be worked out before the entry is added, as an empty list is what marks the first
    // account. Without flags an entry is the number alone.
    const bool lZBankiem =
        cFlagi && (aKonta.empty() || MagDrukUstawieniaBiezace().lFakturaDrukujBankDlaWszystkichKontWNaglowku);
    const Array aKonto{trim(konto.cNumer)};
    // The entry has no gaps: flags "BS" give number, bank, code, but "S" alone puts the code
    // second.
    if (lZBankiem && occursIn("B", *cFlagi))
        aKonto.add(trim(konto.cBank));
    if (lZBankiem && occursIn("S", *cFlagi))
        aKonto.add(trim(konto.cSwift));
    aKonta.add(aKonto);
}

}  // namespace

void DodajDomyslneKontaBankoweDlaFaktury(const Array& aKonta, const Value& xWaluta,
                                         std::optional<std::string_view> cFlagi,
                                         std::optional<std::string_view> cKontoZapasowe) {
    if (xWaluta.isText())
        for (const RowView& konto : OTWORZZBIOR("KONTAB"))
            if (drukowaneDlaWaluty(konto, xWaluta.text()) &&
                !SprawdzCzyKontoBankoweDodaneDlaFaktury(aKonta, konto.text("KONTO")))
                DodajKontoBankowe(aKonta, cFlagi, zWiersza(konto));
    // This also covers a currency that is no text, when the loop above was skipped and the list
    // came in empty.
    if (aKonta.empty() && cKontoZapasowe && !isBlank(*cKontoZapasowe))
        DodajKontoBankowe(aKonta, cFlagi, oNumerze(*cKontoZapasowe));
}

void DodajKontoBankoweDlaFaktury(const Array& aKonta, std::optional<std::string_view> cFlagi,
                                 std::optional<std::string_view> cKonto, std::optional<std::string_view> cBank,
                                 std::optional<std::string_view> cSwift) {
    const std::string_view cNumer = cKonto.value_or("");
    // A blank number is not compared, so it is added each time.
    if (!isBlank(cNumer) && SprawdzCzyKontoBankoweDodaneDlaFaktury(aKonta, cNumer))
        return;
    KontoBankowe konto = oNumerze(cNumer);
    // A bank that was passed replaces the one on file even when it is empty; just a left-out one
    // keeps it.
    if (cBank)
        konto.cBank = *cBank;
    if (cSwift)
        konto.cSwift = *cSwift;
    DodajKontoBankowe(aKonta, cFlagi, konto);
}

bool SprawdzCzyKontoBankoweDodaneDlaFaktury(const Array& aKonta, std::string_view cKonto) {
    return std::ranges::any_of(aKonta,
                               [&](const Value& aKonto) { return trim(aKonto.array().at(1).text()) == trim(cKonto); });
}

}  // namespace vostrel::FunkcjeMagazynu
