/*
 * Answers the local time, read from the system unless a part of it has been fixed. The fixed date
 * and time of day are held apart in the state of the Runtime, so the date can stand still while
 * the time runs on.
 */
#include "platform/runtime/clock.hpp"

#include <ctime>
#include <optional>

#include "platform/runtime/number_text.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

using namespace std::chrono;

struct FixedClock {
    std::optional<Date> date;
    std::optional<milliseconds> sinceMidnight;
};

FixedClock& fixed() {
    return Runtime::state<FixedClock>();
}

Moment systemMoment() {
    const auto instant = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(instant);
    std::tm local{};
    localtime_r(&whole, &local);
    // `time_t` holds whole seconds, so the milliseconds are what the instant has beyond them.
    const auto fraction = duration_cast<milliseconds>(instant - system_clock::from_time_t(whole));
    return {Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
            hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec) + fraction};
}

}  // namespace

std::string Moment::timeOfDay() const {
    const hh_mm_ss time(sinceMidnight);
    return zeroPadded(time.hours().count(), 2) + ':' + zeroPadded(time.minutes().count(), 2) + ':' +
           zeroPadded(time.seconds().count(), 2);
}

Moment now() {
    // One reading gives both parts, so midnight cannot fall between the date and the time.
    const Moment real = systemMoment();
    return {fixed().date.value_or(real.date), fixed().sinceMidnight.value_or(real.sinceMidnight)};
}

Date today() {
    return now().date;
}

void fixToday(Date date) {
    // A time of day that `fixClock` stopped stays stopped.
    fixed().date = date;
}

void fixClock(const Moment& moment) {
    fixed() = {moment.date, moment.sinceMidnight};
}

}  // namespace vostrel
