#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "library/document_keys.hpp"

// The numbers of documents as people read them. Where a header is given, an argument that is left out is its field.
namespace vostrel::FunkcjeMagazynu {

/// "12/03/2024", or "12/2024" in a series numbered per year.
std::string uproszczonyNumer(int nRok, int nMiesiac, int nNumer);
/// "WZ 12/03/2024". It reads no record: a symbol that is left out is empty.
std::string pelenNumer(int nRok, std::optional<std::string_view> cSymbol, int nMiesiac, int nNumer);
inline constexpr auto& numerZamowienia = pelenNumer;
inline constexpr auto& numerOferty = pelenNumer;

/// The symbol and the invoice number of an invoice-like document, the full number of any other.
std::string numerDokumentu(const KluczMagazynowy& dokument, std::string_view cFaktura);
/// The same; the header's invoice number is read only for an invoice-like symbol.
std::string numerDokumentu(const RowView& naglowek, const NiepelnyKluczMagazynowy& dokument = {},
                           std::optional<std::string_view> cFaktura = {});
/// The same, but any other document is "WZ 2024/03/00012".
std::string numerDokumentuDoSortowania(const RowView& naglowek);
/// The number of the document that the header corrects; "FA ?" for an invoice, whose number it does not hold.
std::string numerDokumentuKorekta(const RowView& naglowek);

/// The invoice number as the firm posts it, with or without the symbol. It is not trimmed.
std::string numerFaktury(const RowView& naglowek, std::optional<std::string_view> cFaktura = {},
                         std::optional<std::string_view> cSymbol = {}, std::optional<bool> lBezSymbolu = {});
/// The reference in the national e-invoicing system, unchanged.
std::string numerFakturyKSeF(const RowView& naglowek, std::optional<std::string_view> cReferencja);

/// The posted number and the date of the invoice that a correction corrects; empty when it is not found. The
/// header stands for the correction when the key is its own.
std::string numerFakturyKorygowanej(const RowView& naglowek, const NiepelnyKluczMagazynowy& korekta);
Date dataFakturyKorygowanej(const RowView& naglowek, const NiepelnyKluczMagazynowy& korekta);

/// The till receipt that a document refers to. A receipt that refers to none answers for itself.
std::string numerParagonu(const RowView& naglowek, std::optional<std::string_view> cParagon);
Date dataParagonu(const RowView& naglowek, std::optional<Date> dParagon);

}  // namespace vostrel::FunkcjeMagazynu
