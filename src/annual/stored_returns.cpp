/*
 * Finds the returns stored for a year and reads from each file just what a list needs. A file that
 * raises a runtime error or does not fit becomes "none", so one bad file cannot spoil the list.
 * The entries are then sorted and, unless all versions are wanted, cut down to the first of each
 * identifier.
 */
#include "annual/stored_returns.hpp"

#include <set>

#include "annual/form_set.hpp"
#include "annual/sequential_data.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/dates.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/serialisation.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

constexpr int nNajstarszaWersjaDanych = 25;

std::optional<PozycjaZelvany> odczytaj(const std::string& cPlik) {
    const std::optional<FileStatus> oPlik = fileStatus(cPlik);
    // The size is checked before the file is read, so an oversized one never gets into memory.
    if (!oPlik || oPlik->bytes > maxSerialisedBytes)
        return std::nullopt;
    const Array aZapis = deserialise(readFile(cPlik).value_or(""), {ZVZestawFormularzy::cKlasa}).array();

    ZVBinEksport oDane;
    oDane.Dane(aZapis.at(2));
    // The two reads must stay in this order, as each moves the cursor. A missing mark reads as an
    // empty text and a missing version as 0, and both are turned down.
    if (oDane.CzytajC() != "Wersja" || oDane.CzytajN() < nNajstarszaWersjaDanych)
        return std::nullopt;

    PozycjaZelvany oZestawienie{.nRodzaj = PozycjaZelvany::Rodzaj::zestawienie, .cPlik = cPlik};
    oZestawienie.cDataModyfikacji = aZapis.at(1).object()->send("dataModyfikacji").text();
    // From here on only the position tells what an element is. Elements 3 and 8 are skipped, 4 is
    // the identifier, 5 to 7 are the descriptions, and 9 and 10 the first name and surname.
    oDane.Czytaj();
    oZestawienie.cIdentyfikator = oDane.CzytajC();
    oZestawienie.cPrzedOpisem = oDane.CzytajC();
    oZestawienie.cOpis = oDane.CzytajC();
    oZestawienie.cPoOpisie = oDane.CzytajC();
    oDane.Czytaj();
    // Read into a variable first, because C++ does not fix the order in which arguments are
    // evaluated; two reads in one call could swap the names.
    const std::string cImie = oDane.CzytajC();
    oZestawienie.ustawOsobe(cImie, oDane.CzytajC());
    return oZestawienie;
}

std::vector<std::string> plikiZestawien(int nRok) {
    const std::string cKatalog = yearFolder(nRok) + "Zelvana\\";
    std::vector<std::string> aPliki;
    try {
        for (const std::string& cNazwa : listFolder(cKatalog))
            // Some file systems allow "\" in a name; the path would then be of another file, which could get deleted.
            if (lower(cNazwa).ends_with(".pit") && !occursIn("\\", cNazwa))
                aPliki.push_back(cKatalog + cNazwa);
    } catch (const RuntimeError&) {
        return {};  // a folder that cannot be read is skipped like such a file
    }
    return aPliki;
}

std::vector<PozycjaZelvany> pierwszeWersje(const std::vector<PozycjaZelvany>& aZestawienia) {
    std::set<std::string> aWidziane;
    std::vector<PozycjaZelvany> aPierwsze;
    for (const PozycjaZelvany& oZestawienie : aZestawienia)
        if (aWidziane.insert(oZestawienie.cIdentyfikator).second)
            aPierwsze.push_back(oZestawienie);
    return aPierwsze;
}

}  // namespace

std::vector<PozycjaZelvany> Zelvana::WczytajInformacjeOZestawieniach(int nRok, std::optional<bool> lWszystkieWersje) {
    std::vector<PozycjaZelvany> aZestawienia;
    for (const std::string& cPlik : plikiZestawien(nRok))
        if (std::optional<PozycjaZelvany> oZestawienie = WczytajInformacjeOZestawieniu(cPlik))
            aZestawienia.push_back(*std::move(oZestawienie));
    // Must come before the cut to first versions, which would otherwise keep whichever version the
    // folder listed first.
    posortujPozycje(aZestawienia);
    return lWszystkieWersje.value_or(false) ? aZestawienia : pierwszeWersje(aZestawienia);
}

std::optional<PozycjaZelvany> Zelvana::WczytajInformacjeOZestawieniu(const std::string& cPlik) {
    try {
        return odczytaj(cPlik);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

Date Zelvana::ZInfoZestawieniaDataModyfikacji(const PozycjaZelvany& oZestawienie) {
    // Takes the text up to the first blank, since anything may follow the date in the header.
    return PARSUJDATE(split(oZestawienie.cDataModyfikacji, " ").front());
}

std::string Zelvana::ZInfoZestawieniaInformacja(const PozycjaZelvany& oZestawienie) {
    return oZestawienie.cOpis;
}

std::string Zelvana::ZInfoZestawieniaPlik(const PozycjaZelvany& oZestawienie) {
    return oZestawienie.cPlik;
}

}  // namespace vostrel
