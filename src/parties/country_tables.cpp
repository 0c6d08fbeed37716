/*
 * Keeps the two country tables as shared class state and decides when they are filled. initClass
 * writes the built-in rows and empties aKraj; the next repozytorium call then goes through
 * ensureKraj, which loads the full list. The accessors hand out references to the stored tables,
 * so a change made through one is seen by later callers.
 */
#include "parties/country_tables.hpp"

#include "library/class_variables.hpp"

namespace vostrel::KodKraju {
namespace {

struct Zmienne {
    static constexpr std::string_view owner = "KodKraju";

    std::vector<Panstwo> aKod;
    std::optional<KrajRekord::Lista> aKraj;
};

}  // namespace

std::vector<Panstwo>& aKod() {
    return classVariables<Zmienne>().aKod;
}

std::optional<KrajRekord::Lista>& aKraj() {
    return classVariables<Zmienne>().aKraj;
}

void initClass() {
    aKraj().reset();
    // The rows are not in strict code order (HU stands before HR, SK before SI), so a search by
    // code has to scan them. Greece is under EL.
    aKod() = {
        {"  ", "Polska", "w", "Polsce"},         {"AT", "Austria", "w", "Austrii"},
        {"BE", "Belgia", "w", "Belgii"},         {"BG", "Bułgaria", "w", "Bułgarii"},
        {"CY", "Cypr", "na", "Cyprze"},          {"CZ", "Czechy", "w", "Czechach"},
        {"DE", "Niemcy", "w", "Niemczech"},      {"DK", "Dania", "w", "Danii"},
        {"EE", "Estonia", "w", "Estonii"},       {"EL", "Grecja", "w", "Grecji"},
        {"ES", "Hiszpania", "w", "Hiszpanii"},   {"FI", "Finlandia", "w", "Finlandii"},
        {"FR", "Francja", "w", "Francji"},       {"GB", "Wielka Brytania", "w", "Wielkiej Brytanii"},
        {"HU", "Węgry", "na", "Węgrzech"},       {"HR", "Chorwacja", "w", "Chorwacji"},
        {"IE", "Irlandia", "w", "Irlandii"},     {"IT", "Włochy", "w", "Włoszech"},
        {"LT", "Litwa", "na", "Litwie"},         {"LU", "Luksemburg", "w", "Luksemburgu"},
        {"LV", "Łotwa", "na", "Łotwie"},         {"MT", "Malta", "na", "Malcie"},
        {"NL", "Holandia", "w", "Holandii"},     {"PL", "Polska", "w", "Polsce"},
        {"PT", "Portugalia", "w", "Portugalii"}, {"RO", "Rumunia", "w", "Rumunii"},
        {"SE", "Szwecja", "w", "Szwecji"},       {"SK", "Słowacja", "w", "Słowacji"},
        {"SI", "Słowenia", "w", "Słowenii"},
    };
}

void ensureKraj() {
    std::optional<KrajRekord::Lista>& aKraje = aKraj();
    if (aKraje)
        std::erase(*aKraje, nullptr);  // the host's own array may hold NIL
    // The NILs are gone by now, so a host array of nothing but NILs counts as empty and is loaded
    // again.
    if (!aKraje || aKraje->empty())
        aKraje = KrajRekord::inicjalizujRepozytorium();
}

const KrajRekord::Lista& repozytorium() {
    ensureKraj();
    // initClass resets the table and would leave this reference dangling, so callers must not keep
    // it.
    return aKraj().value();
}

}  // namespace vostrel::KodKraju
