#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/decimal.hpp"

/// The firm's rules for posting a document of a symbol and a contractor. The first rule whose condition holds
/// answers. Without one, without a symbol or with the firm's option off, the answer is empty.
namespace vostrel::KsiegowanieAutomatyczne {

/// The account, under automatic posting.
Decimal ksiegowanie(std::optional<std::string_view> cSymbol, std::optional<std::string_view> cKlient);
/// The settlement value, under automatic settlements.
Decimal rozrachunki(std::optional<std::string_view> cSymbol, std::optional<std::string_view> cKlient);
/// The description of the business event, under either.
std::string opisZdarzenia(std::optional<std::string_view> cSymbol, std::optional<std::string_view> cKlient);

}  // namespace vostrel::KsiegowanieAutomatyczne
