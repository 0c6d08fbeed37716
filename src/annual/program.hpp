#pragma once

#include <optional>
#include <string_view>

#include "platform/runtime/value.hpp"

/// The annual-return program, of which each tax year has its own.
namespace vostrel::Zelvana {

/// Opens the download page, which is one for all years.
void pobierz();

bool jestZainstalowane(int nRok);

/// Starts the year's program on the firm's data, without waiting. A parameter is a text, or a pair {name, value}.
/// The programs of the years before 2018 get no arguments at all.
void uruchom(int nRok, const std::optional<Array>& aParametry = {});

/// Has the program print a stored return, with the tax office's receipt for it, to a PDF file.
void DrukujZestawienieIUPODoPDF(int nRok, std::string_view cZestawienie, std::string_view cPdf);

}  // namespace vostrel::Zelvana
