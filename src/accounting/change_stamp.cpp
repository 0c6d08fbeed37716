/*
 * Keeps one text stamp in class variables, which a recorded change overwrites.
 */
#include "accounting/change_stamp.hpp"

#include "library/class_variables.hpp"
#include "platform/runtime/clock.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

struct Zmienne {
    static constexpr std::string_view owner = "FunkcjeKsiegowe";
    std::string cDataOstatniejModyfikacji;
};

std::string& znacznik() {
    return classVariables<Zmienne>().cDataOstatniejModyfikacji;
}

}  // namespace

std::string dataOstatniejModyfikacji() {
    // The first read sets the stamp itself, so that a reader has a value to compare; later reads
    // repeat it until a change is recorded.
    if (znacznik().empty())
        zmianaWDokumentachKsiegowych();
    return znacznik();
}

void zmianaWDokumentachKsiegowych() {
    const Moment teraz = now();
    znacznik() = teraz.date.toString() + ' ' + teraz.timeOfDay();
}

}  // namespace vostrel::FunkcjeKsiegowe
