#pragma once

#include <chrono>
#include <string>

#include "platform/runtime/date.hpp"

namespace vostrel {

/// Local time.
struct Moment {
    Date date;
    std::chrono::milliseconds sinceMidnight{};

    /// "14:05:09"
    std::string timeOfDay() const;

    auto operator<=>(const Moment&) const = default;

    friend std::chrono::milliseconds operator-(const Moment& a, const Moment& b) {
        return std::chrono::days(a.date - b.date) + (a.sinceMidnight - b.sinceMidnight);
    }
};

Moment now();
Date today();

/// Makes `date` today; the time of day runs on.
void fixToday(Date date);
/// Stops the clock at a moment.
void fixClock(const Moment& moment);

}  // namespace vostrel
