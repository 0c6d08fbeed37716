#pragma once

#include "library/document_keys.hpp"

namespace vostrel::FunkcjeMagazynu {

/// Copies the values of an invoice's lines into their before-correction fields, until a correction names the
/// invoice. A line that another workstation holds stays as it is.
void sprawdzDokumentKorygujacy(const KluczMagazynowy& faktura);

}  // namespace vostrel::FunkcjeMagazynu
