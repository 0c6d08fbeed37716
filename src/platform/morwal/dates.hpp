#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/date.hpp"

// Each answers the empty date for a day that does not exist.
namespace vostrel {

constexpr Date PIERWSZYDZIENROKU(int year) {
    return {year, 1, 1};
}

constexpr Date OSTATNIDZIENROKU(int year) {
    return {year, 12, 31};
}

constexpr Date PIERWSZYDZIENMIESIACA(int year, int month) {
    return {year, month, 1};
}

constexpr Date PIERWSZYDZIENMIESIACA(Date date) {
    return {date.year(), date.month(), 1};
}

/// That day of the month after the given one.
Date NTYDZIENNASTEPNEGOMIESIACA(int year, int month, int day);

Date OSTATNIDZIENMIESIACA(int year, int month);

/// The date itself, or the first day after it that is no Saturday, Sunday or Polish public holiday.
Date DZIENROBOCZY(Date date);

/// The pattern with "RRRR", "MM" and "DD" replaced by the year, month and day.
std::string FORMATUJDATE(Date date, std::string_view pattern);

/// Reads a date with the day first or with the year first.
Date PARSUJDATE(std::string_view text);

}  // namespace vostrel
