/*
 * Answers for the application's classes when the host itself has none. A table pairs class names
 * with the few messages that need a real answer; each class defined from it reports what it
 * receives to the presenter, then looks up its reply. Creation takes the same path under the
 * message "new", which is how list windows come to join the main window's children.
 */
#include "platform/application/host_classes.hpp"

#include <algorithm>
#include <array>

#include "platform/application/main_window.hpp"
#include "platform/application/proof_number.hpp"
#include "platform/morwal/presenter.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

/// What a stand-in does about a message besides reporting it. Any message without one answers NIL.
struct Reply {
    // Compared through `sameName` with the message received; "new" stands for the creation of an
    // object.
    std::string_view message;
    Function answer;
};

struct StandIn {
    std::string_view name;
    std::vector<Reply> replies;
};

// For messages whose answer is reckoned with: a number, where a missing reply would give NIL.
Value zero(const Call& /*call*/) {
    return 0;
}

Value receiver(const Call& call) {
    return call.receiver->shared_from_this();
}

// Runs as the reply to "new", when the receiver is the object just made. Its own answer is
// dropped, since creation answers the new object.
Value joinMainWindow(const Call& call) {
    GOkno().children.add(receiver(call));
    return {};
}

std::vector<StandIn> standIns() {
    // A list window stands for its own browse too.
    const std::vector<Reply> listWindow{{"new", joinMainWindow}, {"Przegladarka", receiver}};
    const std::vector<Reply> numberSeries{{"wolny", bindFunction([] { return false; })}};
    return {
        {"DochodRocznyObliczenia", {{"nPrzychod", zero}}},
        {"EdycjaWpisu", {}},
        {"EdycjaZaksiegowanegoDokumentu", {}},
        {"EwidencjaPrzychodow", {{"przychodZaOkres", zero}}},
        {"EwidencjaVat", {{"rokVat", zero}, {"miesiacVat", zero}}},
        {"FakturaUzupelnij", {}},
        {"KartotekaTowarow", listWindow},
        {"KartotekaTowarowInternetowychZmien", {}},
        {"KartotekaTowarowSpecjalnych", {{"pobierz", bindFunction([] {
                                              return Array{"", ""};
                                          })}}},
        {"NumerDowoduWewnetrznego", {{"parsuj", bindFunction(parseProofNumber)}}},
        {"NumeracjaFaktur", numberSeries},
        {"NumeracjaFakturRR", numberSeries},
        {"NumeracjaParagonow", numberSeries},
        {"PlanDokumentowMagazynu", listWindow},
        {"PlanDziennika", listWindow},
        {"PlanEwidencjiKsiegowych", {}},
        {"PlanFaktur", listWindow},
        {"PlanWpisow", listWindow},
        {"PortalApi", {}},
    };
}

// Reports first and answers afterwards, so the presenter hears of a message even if its reply then
// raises an error. For `usunDokument` sent to `PortalApi` it is told "PortalApi:usunDokument" with
// the arguments, and the answer is NIL because that entry lists no replies.
Value reportAndReply(const StandIn& standIn, const Call& call) {
    presenter().hostMessage(std::string(standIn.name) + ':' + std::string(call.name), call.arguments);
    const auto reply =
        std::ranges::find_if(standIn.replies, [&](const Reply& r) { return sameName(r.message, call.name); });
    return reply == standIn.replies.end() ? Value() : reply->answer(call);
}

void defineStandIn(ClassBuilder& c, const StandIn& standIn) {
    // Reports creation as "new" whatever the arguments, and must answer the object made, not the
    // reply.
    c.instanceMethod("init", [standIn](Self<Object> made, Arguments arguments) {
        reportAndReply(standIn, {&made.object, "new", arguments});
        return made->shared_from_this();
    });
    c.otherwise([standIn](const Call& call) { return reportAndReply(standIn, call); });
}

const Module exports([](Module& m) {
    for (const StandIn& standIn : standIns())
        m.defineClass(standIn.name, [standIn](ClassBuilder& c) { defineStandIn(c, standIn); });
    m.function("WybierzTaFirme", [](Arguments arguments) { presenter().hostMessage("WybierzTaFirme", arguments); });
});

}  // namespace

// Calls by name rather than reporting directly, so that a function which another module defines
// under this name is the one that runs.
void WybierzTaFirme() {
    std::array<Value, 2> flags{true, true};
    callFunction("WybierzTaFirme", flags);
}

}  // namespace vostrel
