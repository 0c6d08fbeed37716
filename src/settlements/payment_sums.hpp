#pragma once

#include "library/document_keys.hpp"

// What the payments of a document add up to.
namespace vostrel::FunkcjeRozliczenia {

inline Query zaplatyDokumentu(const KluczRozrachunku& dokument) {
    return dokument.powiazane("ZAPLATK");
}

/// The amounts as entered, whatever their currency or date.
Decimal zaplaconoZaDokumentWWalucie(const KluczRozrachunku& dokument);
/// In złoty, whatever their date. A foreign payment without a rate counts unconverted.
Decimal zaplaconoZaDokument(const KluczRozrachunku& dokument);
/// In złoty, up to and including a day. A foreign payment without a rate takes the document's.
Decimal zaplaconoDoDnia(const KluczRozrachunku& dokument, Date dDoDnia);

}  // namespace vostrel::FunkcjeRozliczenia
