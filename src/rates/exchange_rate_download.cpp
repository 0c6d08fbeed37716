#include <chrono>
#include <future>
#include <thread>

#include "platform/runtime/signal.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/diagnostics.hpp"
#include "rates/exchange_rates.hpp"

namespace vostrel {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t nNajwiecejZapamietanych = 10;
constexpr auto krokOczekiwania = 100ms;

/// Runs a task on a worker thread until it ends or somebody else sets the signal; the answer is then empty.
///
/// A cancelled worker is stopped and waited for, which takes no time. So none outlives its download, and a task
/// may use its source's own state without a lock.
template <class Zadanie>
std::optional<std::string> wykonajWTle(Zadanie zadanie, Signal& oKoniec) {
    std::packaged_task<std::optional<std::string>(const std::stop_token&)> praca(std::move(zadanie));
    auto wynik = praca.get_future();
    Diagnostyka::HeldTraces slady;
    const std::jthread watek([&](const std::stop_token& przerwanie) {
        const auto wstrzymane = slady.holdThisThread();
        praca(przerwanie);
        oKoniec.set();
    });

    while (!oKoniec.wait(krokOczekiwania))
        slady.write();
    slady.write();
    return wynik.wait_for(0s) == std::future_status::ready ? wynik.get() : "";
}

}  // namespace

Kursy::Odpowiedz Kursy::pobierzHTML(const std::string& cWaluta, Date dData, Okno oOkno, const std::string& cParametr,
                                    bool lCache) {
    const std::pair klucz(dData, cParametr);
    if (lCache && aCache_.contains(klucz))
        return aCache_.at(klucz);

    const auto oAnuluj = std::make_shared<Signal>();
    const std::string cOpis = "Trwa pobieranie tabeli kursów " + cNazwa_ + " na dzień " + dData.toString();
    if (oOkno) {
        oOkno->ustawOpis(cOpis);
        oOkno->ustawAnuluj(oAnuluj);
    } else {
        oOkno = std::make_shared<OknoOczekiwania>(cOpis, oAnuluj);
    }

    Odpowiedz cHTML = wykonajWTle(Url(cWaluta, dData, cParametr), *oAnuluj);
    if (lCache && cHTML && !isBlank(*cHTML)) {
        if (aCache_.size() >= nNajwiecejZapamietanych)
            aCache_.clear();
        aCache_.emplace(klucz, *cHTML);
    }
    return cHTML;
}

void Kursy::pobierzHTMLWatek(const std::string& cWaluta, Date dData, const std::optional<std::string>& cParametr) {
    Url(cWaluta, dData, cParametr.value_or(""))({});
}

}  // namespace vostrel
