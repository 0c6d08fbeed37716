#pragma once

#include <string_view>

#include "platform/morwal/queries.hpp"

namespace vostrel::KontekstZbioru {

/// A year's rows of the table that a context names: all of a per-year table, and of a shared one those with
/// that `ROK_KS` or `ROK`. False when there are none, or no such table.
Query otworz(std::string_view context, int year);

}  // namespace vostrel::KontekstZbioru
