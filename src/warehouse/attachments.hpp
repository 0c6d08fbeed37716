#pragma once

#include <string>
#include <string_view>

#include "library/document_keys.hpp"

/// What the host files the attachments of a warehouse document under.
namespace vostrel::FunkcjeZalacznikowDokumentowMagazynowych {

constexpr std::string_view obiekt() {
    return "Dokument magazynowy";
}

/// The printable number with hyphens for its slashes, a hyphen and the UID.
std::string identyfikator(const KluczMagazynowy& dokument, std::string_view cFaktura, std::string_view cUID);

}  // namespace vostrel::FunkcjeZalacznikowDokumentowMagazynowych
