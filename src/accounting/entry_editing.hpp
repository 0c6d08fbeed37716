#pragma once

#include <optional>
#include <string_view>

#include "platform/runtime/value.hpp"

namespace vostrel::FunkcjeKsiegowe {

/// Asks, and opens the host's edit window on the entry with an identifier; the year defaults to the accounting one.
/// Does not wait for the window, whose end runs `bWykonajPoEdycji`.
/// Answers NIL; the class object, after a failure notice, when there is no such entry.
Value edytujDokumentKsiegowyWgUID(std::string_view cTabela, std::optional<int> nRok, std::string_view cUID,
                                  const std::optional<Block>& bWykonajPoEdycji);

}  // namespace vostrel::FunkcjeKsiegowe
