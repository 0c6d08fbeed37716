#pragma once

#include <string>
#include <tuple>

#include "settlements/settled_entries.hpp"

// A whole document by its key: the totals of its entries that have a settlement type, posted or not.
// Amounts are in złoty unless their name says otherwise.
namespace vostrel::FunkcjeRozliczenia {

struct NettoIBrutto {
    Decimal nNetto = 0.00_dec;
    Decimal nBrutto = 0.00_dec;

    static constexpr std::tuple asArray{&NettoIBrutto::nNetto, &NettoIBrutto::nBrutto};
};

/// `xWaluta` is given the document's currency; it stays as it is when no entry counts.
Decimal wartoscRozrachunkuDokumentu(const KluczRozrachunku& dokument, Value& xWaluta);
Decimal wartoscRozrachunkuDokumentuTylkoZaksiegowana(const KluczRozrachunku& dokument, Value& xWaluta);
Decimal wartoscRozrachunkuDokumentuWWalucie(const KluczRozrachunku& dokument);
Decimal wartoscRozrachunkuDokumentuTylkoZaksiegowanaWWalucie(const KluczRozrachunku& dokument);
NettoIBrutto wartoscNettoBruttoDokumentuWWalucie(const KluczRozrachunku& dokument);
/// By the paid amounts that the entries keep.
Decimal doZaplatyDokument(const KluczRozrachunku& dokument);

/// Each is that of the last posted entry, else of the last one not yet posted; else empty.
std::string walutaDokumentu(const KluczRozrachunku& dokument);
TypRozliczenia typRozliczeniaDokumentu(const KluczRozrachunku& dokument);

/// In the document's currency; 0 when there is no such document.
Decimal wartoscRozrachunkuDokumentuMagazynowego(const KluczMagazynowy& dokument);

}  // namespace vostrel::FunkcjeRozliczenia
