/*
 * Finds and downloads the bank's table file for a day. The day alone does not give the file's
 * name, so `pobierzTabele` first gets the year's listing through `spisRoku`, which keeps listings
 * in `aDirs_`, then picks the name and requests the file. None means that a download failed, an
 * empty text that the day has no table.
 */
#include "rates/nbp_files.hpp"

#include <algorithm>
#include <chrono>

#include "platform/runtime/utf8.hpp"
#include "rates/web_request.hpp"

namespace vostrel {
namespace {

constexpr int nDlugoscNazwy = 11;
constexpr int nDlugoscDnia = 6;

/// A file's name ends with its day, as yymmdd.
std::string dzienPliku(std::string_view cNazwa) {
    return right(cNazwa, nDlugoscDnia);
}

std::string dzienPliku(Date dData) {
    return dzienPliku(dData.toDigits());
}

std::string adresPliku(const PlikiNBP::Zapytanie& zapytanie, const std::string& cPlik) {
    return zapytanie.cAdres + "/dane/kursy/xml/" + cPlik;
}

std::string nazwaSpisu(const PlikiNBP::Zapytanie& zapytanie) {
    const int nRok = zapytanie.dData.year();
    // In 2024 a day of 2023 is looked up in dir2023.txt, and a day of 2024 in dir.txt.
    return nRok < zapytanie.teraz.date.year() ? "dir" + std::to_string(nRok) + ".txt" : "dir.txt";
}

std::vector<std::string> nazwyPlikow(std::string_view cSpis) {
    // With the mark left on, the first name would fail the length test below and be dropped.
    if (cSpis.starts_with(utf8::byteOrderMark))
        cSpis.remove_prefix(utf8::byteOrderMark.size());
    std::vector<std::string> aWiersze = split(without(cSpis, "\r"), "\n");
    std::erase_if(aWiersze, [](const std::string& cWiersz) {
        return length(cWiersz) != nDlugoscNazwy || !isDigits(dzienPliku(cWiersz));
    });
    return aWiersze;
}

}  // namespace

bool PlikiNBP::Spis::nieaktualny(const Zapytanie& zapytanie) const {
    // The bank adds lines during the day, so a listing that ends too early is tried again once the hour has changed.
    const auto godzina = [](const Moment& chwila) {
        // A listing fetched at 9:55 can be replaced at 10:05, but one fetched at 9:05 still holds
        // at 9:55.
        return std::chrono::floor<std::chrono::hours>(chwila.sinceMidnight);
    };
    const bool lMinelaGodzina = zapytanie.teraz.date > pobrany.date || godzina(zapytanie.teraz) > godzina(pobrany);
    // Days as yymmdd compare correctly as text within one year. The last name is taken for the
    // newest, so the listing's order must be kept. An empty listing is requested again each time.
    return aPliki.empty() || (dzienPliku(zapytanie.dData) > dzienPliku(aPliki.back()) && lMinelaGodzina);
}

const PlikiNBP::Spis* PlikiNBP::spisRoku(const Zapytanie& zapytanie, const std::stop_token& przerwanie) {
    const std::pair klucz(zapytanie.dData.year(), zapytanie.cTabela);
    if (const auto znany = aDirs_.find(klucz); znany != aDirs_.end()) {
        if (!znany->second.nieaktualny(zapytanie))
            return &znany->second;
        Diagnostyka::trace("Odrzuca plik cache");
        aDirs_.erase(znany);
    }
    const auto cSpis = zapytajSerwer(adresPliku(zapytanie, nazwaSpisu(zapytanie)), przerwanie);
    // A failed download stores nothing, so the next request tries again. The pointer leads into
    // `aDirs_` and holds until its entry is erased.
    return cSpis ? &(aDirs_[klucz] = {nazwyPlikow(*cSpis), zapytanie.teraz}) : nullptr;
}

std::optional<std::string> PlikiNBP::pobierzTabele(const Zapytanie& zapytanie, const std::stop_token& przerwanie) {
    const Spis* spis = spisRoku(zapytanie, przerwanie);
    if (spis == nullptr)
        return std::nullopt;

    const std::string cLitera = lower(zapytanie.cTabela);
    const std::string cDzien = dzienPliku(zapytanie.dData);
    // The letter and the day are enough to find the file; the characters between them come from
    // the listing.
    const auto plik = std::ranges::find_if(spis->aPliki, [&](const std::string& cNazwa) {
        return cNazwa.starts_with(cLitera) && cNazwa.ends_with(cDzien);
    });
    if (plik == spis->aPliki.end()) {
        Diagnostyka::trace("Nie odnaleziono kursu dla daty " + cDzien);
        return "";
    }
    return zapytajSerwer(adresPliku(zapytanie, percentEncoded(*plik) + ".xml"), przerwanie);
}

}  // namespace vostrel
