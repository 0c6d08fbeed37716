#pragma once

#include <optional>

#include "library/document_keys.hpp"
#include "platform/runtime/value.hpp"

// When a document is due, when it was paid, and how late.
namespace vostrel::FunkcjeRozliczenia {

/// How the days of a term are counted: the codes of `METODA` in `FZAPLATY`.
enum class MetodaTerminu { dniKalendarzowe = 0, dniRobocze = 1 };

/// The due date by a method and a term or, when both are left out, by those of a payment form named by a text.
/// `dData` itself when the form or the method is unknown, and for a form that is not a text.
Date obliczTerminZaplaty(Date dData, const Value& xForma, std::optional<MetodaTerminu> metoda,
                         std::optional<int> nTermin);

/// The date of the latest payment; empty unless the payments cover the posted entries.
Date dataZaplaty(const KluczRozrachunku& dokument);

/// The days, 0 to 9999, from the latest due date to the date of payment, or to today while there is none.
/// Once the due date has passed, `xDataZaplaty` is given the date of payment.
int opoznienie(const KluczRozrachunku& dokument, Value& xDataZaplaty);

}  // namespace vostrel::FunkcjeRozliczenia
