/*
 * Looks up a currency's exchange rate for a day and steps back day by day while there is none.
 * `Kursy::pobierz` chooses the source and hands over to `SzukanieKursu`, which asks that source,
 * saves a downloaded rate in `KURS` and falls back on the stored one; ECB rates stay out of the
 * table. `initClass` has to run before a lookup that names no source, because it makes the default
 * one.
 */
#include "library/class_variables.hpp"
#include "platform/application/settings_files.hpp"
#include "platform/morwal/messages.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/diagnostics.hpp"
#include "rates/ecb_source.hpp"
#include "rates/exchange_rates.hpp"
#include "rates/nbp_source.hpp"

namespace vostrel {
namespace {

constexpr int nDomyslnaGlebokosc = 30;
constexpr int nNajwiecejDniWstecz = 7;

struct Zmienne {
    static constexpr std::string_view owner = "Kursy";
    std::shared_ptr<KursyNBP> oKursy;  ///< made by `initClass`
};

Query wierszKursu(const std::string& cWaluta, Date dData) {
    return XQL("FROM KURS WHERE WALUTA={1} AND DATA={2}", cWaluta, dData);
}

Notowanie odczytajZapisany(const std::string& cWaluta, Date dData) {
    const Query kurs = wierszKursu(cWaluta, dData);
    return kurs ? Notowanie{kurs->number("KURS"), kurs->trimmed("TABELA")} : Notowanie();
}

void zapisz(const std::string& cWaluta, Date dData, const Notowanie& notowanie) {
    const std::string cTabela = notowanie.cTabela.value_or("");
    if (const Query kurs = wierszKursu(cWaluta, dData)) {
        // An existing row is updated in place, which keeps one row for a currency and day. If the
        // lock is not obtained, the old rate stays and no second row is added.
        if (const Lock blokada = RECLOCK(*kurs))
            kurs->set({{"TABELA", cTabela}, {"KURS", notowanie.nKurs}});
        return;
    }
    const OpenTable kursy = OTWORZZBIOR("KURS");
    const Lock blokada =
        RECAPPEND(*kursy, {{"WALUTA", cWaluta}, {"DATA", dData}, {"TABELA", cTabela}, {"KURS", notowanie.nKurs}});
}

/// One lookup: a currency at a source, day after day under one wait window.
class SzukanieKursu {
public:
    SzukanieKursu(const RowView& wiersz, KodWaluty cWaluta, Object& oZrodlo, Kursy::Okno oOkno)
        : oZrodlo_(oZrodlo), cWaluta_(cWaluta.value_or("")), oOkno_(std::move(oOkno)) {
        // For the ECB a code that is left out is resolved from the row, and every form of the
        // national one becomes "PLN", since złoty is a currency to ask for there. Other sources
        // get the code as given, or an empty one.
        if (zrodloTo<KursyEBC>()) {
            const std::string cKod = Waluta::lubZWiersza(wiersz, cWaluta);
            cWaluta_ = Waluta::krajowa(cKod) ? Waluta::zloty : cKod;
        }
    }

    KursZDnia szukaj(DzienKursu dzien, int nGlebokosc) {
        Date dData = dzien.dPierwszy;
        // With a depth of 0 even the fixed answers are skipped, and the result is a rate of 0.
        if (const auto nKurs = kursBezSzukania(dData); nKurs && nGlebokosc > 0)
            return {*nKurs, "", dData};

        // Two limits apply: the number of tries and the distance from the requested day. Starting
        // on that day, the distances 0 to 7 allow eight tries, well within the default depth of
        // 30.
        for (; nGlebokosc > 0 && dzien.dZadany - dData <= nNajwiecejDniWstecz; --nGlebokosc, dData = dData - 1) {
            const std::optional<Notowanie> notowanie = notowanieDnia(dData);
            // No answer at all means a failed download and ends the search, whereas an answer
            // without a rate moves it on to the day before.
            if (!notowanie) {
                oOkno_.reset();
                NIEPOWODZENIE("Nie można pobrać kursu walut " + trim(cWaluta_) + " z dnia " + dData.toString());
                break;
            }
            if (notowanie->maKurs())
                return {notowanie->nKurs, notowanie->cTabela.value_or(""), dData};
        }
        // The date here is only where the search stopped, not the day of a quotation.
        return {0, "", dData};
    }

private:
    template <class Zrodlo>
    bool zrodloTo() const {
        return dynamic_cast<const Zrodlo*>(&oZrodlo_) != nullptr;
    }

    /// `KURS` holds złoty for a quoting unit, while the ECB quotes units for a euro.
    bool korzystaZTabeli() const { return !zrodloTo<KursyEBC>(); }

    /// 0 when a bank has nothing to be asked for, and 1 for the currency that it quotes in.
    std::optional<int> kursBezSzukania(Date dData) const {
        // The blank test has to come first: `krajowa` accepts blank text too, so an empty code
        // would otherwise get 1 instead of 0.
        if (zrodloTo<KursyNBP>()) {
            if (isBlank(cWaluta_) || dData.empty())
                return 0;
            if (Waluta::krajowa(cWaluta_))
                return 1;
        } else if (zrodloTo<KursyEBC>()) {
            if (dData.empty())
                return 0;
            if (cWaluta_ == Waluta::euro)
                return 1;
        }
        return std::nullopt;
    }

    /// None when the download failed. A stored rate does not spare the download, which refreshes it.
    std::optional<Notowanie> notowanieDnia(Date dData) {
        // A future day is not asked for, but a rate already stored for it can still be found
        // below.
        if (dData > today()) {
            Diagnostyka::trace("Nie można pobrać kursu z przyszłości " + dData.toString());
        } else if (Kursy::AktualizujZInternetu()) {
            std::optional<Notowanie> pobrane = zapytajZrodlo(dData);
            if (pobrane && pobrane->maKurs() && korzystaZTabeli())
                zapisz(cWaluta_, dData, *pobrane);
            // The stored rate is used only when the source answered without one, the day lies
            // ahead or updating is switched off. A failed download goes back to the caller even if
            // the table has a rate.
            if (!pobrane || pobrane->maKurs())
                return pobrane;
        }
        return korzystaZTabeli() ? odczytajZapisany(cWaluta_, dData) : Notowanie();
    }

    std::optional<Notowanie> zapytajZrodlo(Date dData) {
        // The window is made at the first question and kept for the following days, so a lookup
        // that asks no source opens none.
        if (!oOkno_)
            oOkno_ = std::make_shared<OknoOczekiwania>();
        // The call goes by message name, so a source that the host defines can answer as well as
        // the built-in ones.
        return fromValue<std::optional<Notowanie>>(oZrodlo_.send("pobierz", cWaluta_, dData, oOkno_));
    }

    Object& oZrodlo_;
    std::string cWaluta_;
    Kursy::Okno oOkno_;
};

}  // namespace

KursZDnia Kursy::pobierz(const RowView& wiersz, KodWaluty cWaluta, std::optional<DzienKursu> dzien, const Okno& oOkno,
                         std::optional<int> nGlebokosc, const std::shared_ptr<Object>& oZrodlo) {
    const KeptArea obszar;
    // Held: a source of the host's may have the default one made anew while it is asked.
    const std::shared_ptr<Object> oPytane = oZrodlo ? oZrodlo : classVariables<Zmienne>().oKursy;
    SzukanieKursu szukanie(wiersz, cWaluta, *oPytane, oOkno);
    return szukanie.szukaj(dzien.value_or(DzienKursu{today()}), nGlebokosc.value_or(nDomyslnaGlebokosc));
}

void Kursy::initClass() {
    classVariables<Zmienne>().oKursy = std::make_shared<KursyNBP>();
}

bool Kursy::AktualizujZInternetu() {
    // Only the setting "Nie" switches the downloads off; other texts leave them on.
    return !sameText(Ustawienia::ini("Ustawienia").get("Aktualizacja", "Kursy"), "Nie");
}

}  // namespace vostrel
