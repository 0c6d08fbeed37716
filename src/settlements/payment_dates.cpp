/*
 * Works out due dates, dates of payment and delays. `opoznienie` brings the rest together: it
 * takes the latest due date from the entries, asks `dataZaplaty` whether and when the document was
 * paid, and counts the days between. `dataZaplaty` compares the sums of payments with the posted
 * entries. `obliczTerminZaplaty` stands apart and derives a due date from a start date and a
 * payment form or method.
 */
#include "settlements/payment_dates.hpp"

#include <algorithm>

#include "platform/runtime/clock.hpp"
#include "rates/currency.hpp"
#include "settlements/document_totals.hpp"
#include "settlements/payment_sums.hpp"

namespace vostrel::FunkcjeRozliczenia {
namespace {

/// Monday to Friday; a public holiday counts too.
Date poDniachRoboczych(Date dData, int nDni) {
    constexpr int nPiatek = 5;
    // Moves first and counts after, so the start day itself does not count: one day from a Friday
    // leads to Monday. A term of 0 or less, or an empty date, gives back `dData`, even if it is a
    // Saturday.
    while (nDni > 0 && !dData.empty()) {
        dData = dData + 1;
        if (dData.weekday() <= nPiatek)
            --nDni;
    }
    return dData;
}

Date poTerminie(Date dData, MetodaTerminu metoda, int nDni) {
    switch (metoda) {
        case MetodaTerminu::dniKalendarzowe: return dData + nDni;
        case MetodaTerminu::dniRobocze: return poDniachRoboczych(dData, nDni);
    }
    // Reached when `METODA` holds a code outside the enumeration, which the cast in
    // `obliczTerminZaplaty` lets through.
    return dData;
}

Date ostatniTermin(const KluczRozrachunku& dokument, Tabele aTabele) {
    Date dTermin;
    dlaRozliczanychWpisow(dokument, aTabele,
                          [&](const RowView& wpis) { dTermin = std::max(dTermin, wpis.date("TERMIN_P")); });
    return dTermin;
}

bool pokrytyWZlotych(const KluczRozrachunku& dokument) {
    // Needed just to make the call; the currency is not used here.
    Value xWaluta;
    return zaplaconoZaDokument(dokument) >= wartoscRozrachunkuDokumentuTylkoZaksiegowana(dokument, xWaluta);
}

}  // namespace

Date obliczTerminZaplaty(Date dData, const Value& xForma, std::optional<MetodaTerminu> metoda,
                         std::optional<int> nTermin) {
    // A given method settles the matter without a look at the form, and a missing term is then 0
    // days. A term without a method matches neither branch and leaves the date as it is.
    if (metoda)
        return poTerminie(dData, *metoda, nTermin.value_or(0));
    if (xForma.isText() && !nTermin)
        if (const Query forma = XQL("FROM FZAPLATY WHERE NAZWA={1}", xForma.text()))
            return poTerminie(dData, static_cast<MetodaTerminu>(forma->integer("METODA")), forma->integer("TERMIN"));
    return dData;
}

Date dataZaplaty(const KluczRozrachunku& dokument) {
    const std::string cWaluta = walutaDokumentu(dokument);
    Date dOstatnia;
    Decimal nWWalucieDokumentu;
    for (const RowView& zaplata : zaplatyDokumentu(dokument)) {
        dOstatnia = std::max(dOstatnia, zaplata.date("DATA"));
        // A payment in another currency may set the latest date but adds nothing to the sum: 60
        // EUR and 40 USD cover 60 of a document in euro.
        if (Waluta::taSama(zaplata.text("WALUTA"), cWaluta))
            nWWalucieDokumentu += zaplata.number("KWOTA");
    }

    // A foreign document need not be covered in złoty: the rate moves between the invoice and its payment.
    const bool lPokryty = nWWalucieDokumentu >= wartoscRozrachunkuDokumentuTylkoZaksiegowanaWWalucie(dokument) &&
                          (Waluta::obca(cWaluta) || pokrytyWZlotych(dokument));
    return lPokryty ? dOstatnia : Date();
}

int opoznienie(const KluczRozrachunku& dokument, Value& xDataZaplaty) {
    constexpr int nNajwieksze = 9999;
    Date dTermin = ostatniTermin(dokument, zaksiegowane);
    // Entries not yet posted are asked just when the posted ones give no due date.
    if (dTermin.empty())
        dTermin = ostatniTermin(dokument, wprowadzone);
    // Leaves before `xDataZaplaty` is written, so the caller's value stays as it was.
    if (dTermin.empty() || dTermin >= today())
        return 0;

    const Date dZaplaty = dataZaplaty(dokument);
    xDataZaplaty = dZaplaty;
    // Payment before the due date gives a negative difference, which becomes 0: due on the 10th,
    // paid on the 8th is no delay, and on the 15th it is 5 days.
    return std::clamp((dZaplaty.empty() ? today() : dZaplaty) - dTermin, 0, nNajwieksze);
}

}  // namespace vostrel::FunkcjeRozliczenia
