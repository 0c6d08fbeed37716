#include "rates/income_tax_reliefs.hpp"

#include <algorithm>
#include <functional>

#include "library/defaults.hpp"
#include "library/rounding.hpp"
#include "platform/morwal/dictionary.hpp"
#include "platform/runtime/text.hpp"
#include "rates/income_tax_years.hpp"

namespace vostrel::PodatekDochodowy {
namespace {

constexpr int nMiesiecyWRoku = 12;
constexpr Decimal nGrosz = 0.01_dec;

constexpr int nPierwszyRokStalejKwoty = 2020;
constexpr int nOstatniRokStalejKwoty = 2021;
constexpr Decimal nStalaKwota = 525.12_dec;

// Before 2020 the tax-free income was known as 3091 zł, but the statutory 556.02 zł is 18% of 3089 zł.
constexpr int nDawnaKwotaWolna = 3091;
constexpr int nDawnaPodstawa = 3089;

/// The middle-class relief rises from `nOd` to `nSzczyt`, and then falls until `nDo`.
struct WzorUlgi {
    Decimal nOd;
    Decimal nSzczyt;
    Decimal nDo;
    Decimal nOdjemnikWzrostu;
    Decimal nOdjemnaSpadku;

    Decimal dla(const Decimal& nKwota) const {
        constexpr Decimal nWzrost = 0.0668_dec;
        constexpr Decimal nSpadek = 0.0735_dec;
        constexpr Decimal nStawka = 0.17_dec;
        if (nKwota < nOd || nKwota > nDo)
            return 0;
        return doGroszy((nKwota <= nSzczyt ? nKwota * nWzrost - nOdjemnikWzrostu : nOdjemnaSpadku - nKwota * nSpadek) /
                        nStawka);
    }
};

constexpr WzorUlgi wzorRoczny{68'412, 102'588, 133'692, 4'566, 9'829};
constexpr WzorUlgi wzorMiesieczny{5'701, 8'549, 11'141, 380.5_dec, 819.08_dec};

/// Reads a number of a year's row by the field's name.
using PoleRoku = std::function<Decimal(std::string_view cPole)>;

Decimal obliczUlgePodatkowa(int nRok, int nMiesiac, const PoleRoku& bPole) {
    Decimal nStawka = bPole("STAWKA1");
    for (const Obnizka& obnizka : {obnizka2019, obnizka2022})
        nStawka = obnizka.obniz(obnizka.wSkali, nStawka, nRok, nMiesiac);
    const Decimal nRoczna = kwotaZmniejszajaca(nRok, bPole("KW_ZM_POD"), bPole("ULGA_POD"), nStawka);
    const Decimal nMiesieczna = doGroszy(nRoczna / nMiesiecyWRoku);
    // Twelve shares must not exceed the year's amount.
    return nMiesieczna * nMiesiecyWRoku > nRoczna ? nMiesieczna - nGrosz : nMiesieczna;
}

/// A default row is the year's when any of its pairs says so, by the field's exact name.
bool czyRokWiersza(const std::vector<FieldValue>& aWiersz, int nRok) {
    return std::ranges::any_of(aWiersz, [nRok](const FieldValue& para) {
        return para.field == "ROK_KS" && para.value.isNumber() && para.value.number() == nRok;
    });
}

/// The dictionary's names may come in any letter case; of two pairs for one field the later holds.
Decimal wartoscDomyslna(const std::vector<FieldValue>& aWiersz, std::string_view cPole) {
    Decimal nWartosc;
    for (const FieldValue& para : aWiersz)
        if (upper(para.field) == cPole)
            nWartosc = para.value.number();
    return nWartosc;
}

}  // namespace

Decimal obliczKwoteZmniejszajacaPodatek(std::optional<int> nRok, const Decimal& nPodstawa, const Decimal& nStawka) {
    const int nRokPodatku = lubRokKsiegowy(nRok);
    if (nRokPodatku >= nPierwszyRokStalejKwoty && nRokPodatku <= nOstatniRokStalejKwoty)
        return nStalaKwota;
    const bool lDawna = nRokPodatku < nPierwszyRokStalejKwoty && nPodstawa == nDawnaKwotaWolna;
    return doGroszy((lDawna ? nDawnaPodstawa : nPodstawa) * nStawka / 100);
}

Decimal kwotaZmniejszajaca(int nRok, const Decimal& nZapisana, const Decimal& nPodstawa, const Decimal& nStawka) {
    if (nZapisana.isZero() || nRok == obnizka2019.nRok || nRok == obnizka2022.nRok)
        return obliczKwoteZmniejszajacaPodatek(nRok, nPodstawa, nStawka);
    return nZapisana;
}

Decimal ulgaPodatkowa(std::optional<int> nRok, std::optional<int> nMiesiac) {
    const int nRokUlgi = lubRokKsiegowy(nRok);
    const int nMiesiacUlgi = nMiesiac.value_or(MiesiacKsiegowy());
    if (const Query rok = wierszRoku(nRokUlgi))
        return obliczUlgePodatkowa(nRokUlgi, nMiesiacUlgi, std::bind_front(&RowView::number, *rok));
    for (const std::vector<FieldValue>& aWiersz : XDLDATA("ROK"))
        if (czyRokWiersza(aWiersz, nRokUlgi))
            return obliczUlgePodatkowa(nRokUlgi, nMiesiacUlgi, std::bind_front(wartoscDomyslna, aWiersz));
    return nMiesiacUlgi == grudzien ? 0 : ulgaPodatkowa(nRokUlgi - 1, grudzien);
}

Decimal ulgaDlaKlasySredniej(const Decimal& nKwota) {
    return wzorRoczny.dla(nKwota);
}

Decimal ulgaDlaKlasySredniejZaliczkaMiesieczna(const Decimal& nKwota) {
    return wzorMiesieczny.dla(nKwota);
}

}  // namespace vostrel::PodatekDochodowy
