/*
 * Reads a long text from the row or through a query, as the constructor decides from the table's
 * storage. An empty `zapytanie_` means the row's own text, and both the read and the handling of
 * its errors depend on it. Writing goes to the row in either case.
 */
#include "library/memo_field.hpp"

#include "platform/tekra/diagnostics.hpp"

namespace vostrel {

PoleMemo::PoleMemo(const RowView& wiersz, std::string_view cTabela, std::string_view cPole, Zapytanie zapytanie)
    : wiersz_(wiersz), cPole_(cPole), zapytanie_(XDLISSQLTABLE(cTabela) ? std::move(zapytanie) : nullptr) {}

PoleMemo PoleMemo::wedlugID(const RowView& wiersz, std::string_view cTabela, std::string_view cPole) {
    // The names are copied into the lambda, because the views may end before the query runs.
    return {wiersz, cTabela, cPole,
            [cTabela = std::string(cTabela), cPole = std::string(cPole)](const RowView& szukany) {
                return XQL("#SELECT " + cPole + " FROM " + asTableName(cTabela) + " WHERE ID={1}", szukany.value("ID"));
            }};
}

PoleMemo PoleMemo::wedlugIDJesliJest(const RowView& wiersz, std::string_view cTabela, std::string_view cPole) {
    return wiersz.has("ID") ? wedlugID(wiersz, cTabela, cPole) : PoleMemo(wiersz, cTabela, cPole, nullptr);
}

std::string PoleMemo::odczytaj(const Przetworzenie& przetworz) const {
    const KeptArea obszar;
    std::optional<std::string> cTekst;
    try {
        // Assigned in two steps: if `przetworz` raises a `RuntimeError` on a queried text, the
        // unprocessed text is still there to answer.
        cTekst = odczytajBezOslony();
        if (cTekst && przetworz)
            cTekst = przetworz(*cTekst);
    } catch (const RuntimeError& blad) {
        if (!zapytanie_)
            throw;
        Diagnostyka::raportujBlad(blad);
    }
    return cTekst.value_or("");
}

std::string PoleMemo::zapiszLubOdczytaj(const Value& xNowy, const Przetworzenie& przetworz) const {
    if (!xNowy.isText())
        return odczytaj(przetworz);
    // Outside any handler, so a failed write reaches the caller.
    wiersz_.set(cPole_, xNowy);
    return xNowy.text();
}

std::optional<std::string> PoleMemo::odczytajBezOslony() const {
    if (!zapytanie_)
        return wiersz_.text(cPole_);
    const Query znaleziony = zapytanie_(wiersz_);
    return znaleziony ? std::optional(znaleziony->text(cPole_)) : std::nullopt;
}

}  // namespace vostrel
