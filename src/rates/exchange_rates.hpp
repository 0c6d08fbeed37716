#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/runtime/conversion.hpp"
#include "platform/tekra/windows/activity_windows.hpp"
#include "rates/currency.hpp"

namespace vostrel {

/// What a lookup answers; the host sees {rate, table number, day}.
struct KursZDnia {
    Decimal nKurs;  ///< 0 when none was found
    std::string cTabela;
    Date dData;  ///< the day that the rate belongs to, or else the last one considered

    static constexpr std::tuple asArray{&KursZDnia::nKurs, &KursZDnia::cTabela, &KursZDnia::dData};
};

/// Where a lookup starts, and the day that it is for. The host passes {first, second}, or one date for both.
struct DzienKursu {
    Date dPierwszy;
    Date dZadany = dPierwszy;
};

template <>
struct Conversion<DzienKursu> {
    static DzienKursu from(const Value& xDzien) {
        if (xDzien.isArray())
            return {xDzien.array().at(1).date(), xDzien.array().at(2).date()};
        return {xDzien.date()};
    }
};

/// Exchange rates. A rate is the value in złoty of one quoting unit of a currency.
///
/// It is also the base of the rate sources, which download through it.
class Kursy : public Object {
public:
    using Okno = std::shared_ptr<OknoOczekiwania>;

    /// The rate of a day or of the nearest of the seven days before it, downloaded when that is allowed and else
    /// read from `KURS`. Left out: today, a wait window of its own, at most 30 days to try, the national bank.
    /// A source is any instance that answers `pobierz` with a `Notowanie`, or with NIL when its download failed.
    /// A code that is left out is none for the national bank, and the row's for the ECB.
    static KursZDnia pobierz(const RowView& wiersz, KodWaluty cWaluta, std::optional<DzienKursu> dzien = {},
                             const Okno& oOkno = {}, std::optional<int> nGlebokosc = {},
                             const std::shared_ptr<Object>& oZrodlo = {});
    /// Whether the firm's settings allow downloads.
    static bool AktualizujZInternetu();
    /// Makes the default source anew, and with it its caches.
    static void initClass();

    /// From a currency to złoty: exactly, to grosze, and to the decimals of unit prices.
    /// An amount in the national currency stays, whatever the rate.
    static Decimal przeliczBezZaokraglenia(const Decimal& nKwota, const std::optional<Decimal>& nKurs,
                                           std::string_view cWaluta);
    static Decimal przelicz(const Decimal& nKwota, const std::optional<Decimal>& nKurs, std::string_view cWaluta);
    static Decimal przeliczCene(const Decimal& nCena, const std::optional<Decimal>& nKurs, std::string_view cWaluta);

    /// The same from złoty to a currency. Without a rate the amount stays, whatever the currency.
    static Decimal przeliczOdwrotnieBezZaokraglenia(const Decimal& nKwota, const std::optional<Decimal>& nKurs,
                                                    std::string_view cWaluta);
    static Decimal przeliczOdwrotnie(const Decimal& nKwota, const std::optional<Decimal>& nKurs,
                                     std::string_view cWaluta);
    static Decimal przeliczOdwrotnieCene(const Decimal& nCena, const std::optional<Decimal>& nKurs,
                                         std::string_view cWaluta);

    /// The note that says which rate a document was converted with, and from which table if there is one.
    static std::string zastosowanoKurs(const Decimal& nKurs, std::string_view cWaluta,
                                       std::optional<std::string_view> cTabela, std::optional<Date> dTabela);

    /// Runs the source's requests on the calling thread, and drops their answer.
    void pobierzHTMLWatek(const std::string& cWaluta, Date dData, const std::optional<std::string>& cParametr);

protected:
    /// A server's answer: empty when the day has no table, none when the download failed.
    using Odpowiedz = std::optional<std::string>;
    /// The requests of one download. They run on a worker thread, which must leave the host's state alone.
    using Zadanie = std::function<Odpowiedz(const std::stop_token&)>;

    /// The name says in the wait window whose tables are downloaded.
    explicit Kursy(std::string cNazwa) : cNazwa_(std::move(cNazwa)) {}

    /// Prepares a download on the calling thread, with all that it needs of the settings and the clock.
    /// The parameter is the source's own.
    virtual Zadanie Url(const std::string& cWaluta, Date dData, const std::string& cParametr) = 0;

    /// Runs a download under a wait window, whose cancel button ends it with an empty answer.
    /// With `lCache` an answer serves every currency of its day and parameter.
    Odpowiedz pobierzHTML(const std::string& cWaluta, Date dData, Okno oOkno, const std::string& cParametr,
                          bool lCache);

private:
    std::string cNazwa_;
    std::map<std::pair<Date, std::string>, std::string> aCache_;
};

}  // namespace vostrel
