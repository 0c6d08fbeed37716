/*
 * Supplies the date arithmetic of accounting periods and Polish working days, to the rules and by
 * name to the host. Month ends are found by stepping into the next month and back, and working
 * days by moving forward past weekends and holidays, the movable ones reckoned from Easter.
 */
#include "platform/morwal/dates.hpp"

#include "platform/runtime/module.hpp"
#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

/// Easter Sunday, by the Gregorian computus.
Date easter(int year) {
    const int golden = year % 19;
    const int century = year / 100;
    const int moon = (19 * golden + century - century / 4 - (8 * century + 13) / 25 + 15) % 30;
    // `moon` counts days from 21 March to the full moon, with the computus's correction for 29 and
    // for some years with 28. For 2024 it is 4, so the full moon is on 25 March.
    const Date fullMoon = Date(year, 3, 21) + (moon == 29 || (moon == 28 && golden > 10) ? moon - 1 : moon);
    // Goes to the Sunday strictly after the full moon: a Monday moves 6 days, so 25 March 2024
    // gives 31 March, and a Sunday moves a whole week.
    return fullMoon + (7 - fullMoon.weekday() % 7);
}

bool isPublicHoliday(Date date) {
    const int year = date.year();
    // Takes the day before the month: `is(6, 1)` is 6 January.
    const auto is = [&](int day, int month) { return date == Date(year, month, day); };
    return is(1, 1)                         // New Year's Day
           || (is(6, 1) && year >= 2011)    // Epiphany
           || date == easter(year) + 1      // Easter Monday
           || is(1, 5)                      // Labour Day
           || is(3, 5)                      // Constitution Day
           || date == easter(year) + 60     // Corpus Christi
           || is(15, 8)                     // Assumption
           || is(1, 11)                     // All Saints' Day
           || is(11, 11)                    // Independence Day
           || (is(12, 11) && year == 2018)  // the centenary of independence
           || (is(24, 12) && year >= 2025)  // Christmas Eve
           || is(25, 12) || is(26, 12);     // Christmas
}

// Lets the host call one name with either a date or a year and month; with a date, the month is
// ignored.
Date firstDayOfMonth(const Value& dateOrYear, const Value& month) {
    return dateOrYear.isDate() ? PIERWSZYDZIENMIESIACA(dateOrYear.date())
                               : PIERWSZYDZIENMIESIACA(dateOrYear.integer(), month.integer());
}

const Module exports([](Module& m) {
    m.function("GOTOWADATA", [](int year, int month, int day) { return Date(year, month, day); });
    m.function("PIERWSZYDZIENROKU", PIERWSZYDZIENROKU);
    m.function("OSTATNIDZIENROKU", OSTATNIDZIENROKU);
    m.function("PIERWSZYDZIENMIESIACA", firstDayOfMonth);
    m.function("OSTATNIDZIENMIESIACA", OSTATNIDZIENMIESIACA);
    m.function("NTYDZIENNASTEPNEGOMIESIACA", NTYDZIENNASTEPNEGOMIESIACA);
    m.function("DZIENROBOCZY", DZIENROBOCZY);
    m.function("FORMATUJDATE", FORMATUJDATE);
    m.function("PARSUJDATE", PARSUJDATE);
});

}  // namespace

Date NTYDZIENNASTEPNEGOMIESIACA(int year, int month, int day) {
    // Going through the last day carries December into the next year: 2024, 12 and day 5 give 5
    // January 2025. Day 31 asked for after January falls on no date and gives the empty one.
    const Date next = OSTATNIDZIENMIESIACA(year, month) + 1;
    return {next.year(), next.month(), day};
}

Date OSTATNIDZIENMIESIACA(int year, int month) {
    // The first day plus 31 lies in the next month whatever the length: 1 February 2024 leads to 3
    // March, back to 1 March, less one day 29 February.
    return month == 12 ? OSTATNIDZIENROKU(year) : PIERWSZYDZIENMIESIACA(Date(year, month, 1) + 31) - 1;
}

Date DZIENROBOCZY(Date date) {
    constexpr int saturday = 6;
    // Tested anew after each step, as free days may adjoin: Saturday 30 March 2024 passes Easter
    // Sunday and Easter Monday and ends on Tuesday 2 April. An empty date is returned at once.
    while (!date.empty() && (date.weekday() >= saturday || isPublicHoliday(date)))
        date = date + 1;
    return date;
}

std::string FORMATUJDATE(Date date, std::string_view pattern) {
    if (date.empty())
        return "";
    // The values put in are digits, so later replacements cannot touch them: "RRRR-MM-DD" for 7
    // March 2024 gives "2024-03-07".
    const std::string withYear = replaceAll(pattern, "RRRR", zeroPadded(date.year(), 4));
    return replaceAll(replaceAll(withYear, "MM", zeroPadded(date.month(), 2)), "DD", zeroPadded(date.day(), 2));
}

Date PARSUJDATE(std::string_view text) {
    const Date dayFirst = Date::parse(text);
    // Only when the first reading fails are the separators removed and the digits read,
    // "2024-03-07" as "20240307".
    return dayFirst.empty() ? Date::fromDigits(without(trim(text), "-/.")) : dayFirst;
}

}  // namespace vostrel
