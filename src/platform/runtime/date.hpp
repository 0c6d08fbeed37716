#pragma once

#include <chrono>
#include <compare>
#include <string>
#include <string_view>

namespace vostrel {

/// A day of the years 1 to 9999, or the empty date, which is earlier than any other.
class Date {
public:
    constexpr Date() = default;

    /// The empty date when there is no such day.
    constexpr Date(int year, int month, int day) {
        if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
            return;
        const auto civil = std::chrono::year(year) / month / day;
        if (civil.ok())
            serial_ = static_cast<int>(std::chrono::sys_days(civil).time_since_epoch().count()) + unixEpoch;
    }

    /// Reads the host's format, day-month-year with "-", "/" or "."; anything else is the empty date.
    static Date parse(std::string_view text);
    /// Reads "20240131".
    static Date fromDigits(std::string_view text);
    /// Reads "2024-01-31".
    static Date fromIso(std::string_view text);

    /// The host's format, "31-01-2024"; the empty date has blanks for its digits.
    std::string toString() const;
    /// "20240131"; eight blanks for the empty date.
    std::string toDigits() const;
    /// "2024-01-31"; the empty text for the empty date.
    std::string toIso() const;

    constexpr bool empty() const { return serial_ == 0; }

    /// Each is 0 for the empty date.
    constexpr int year() const { return empty() ? 0 : static_cast<int>(civil().year()); }
    constexpr int month() const { return empty() ? 0 : static_cast<int>(static_cast<unsigned>(civil().month())); }
    constexpr int day() const { return empty() ? 0 : static_cast<int>(static_cast<unsigned>(civil().day())); }
    /// 1 for Monday to 7 for Sunday.
    constexpr int weekday() const { return empty() ? 0 : (serial_ - 1) % 7 + 1; }

    /// The empty date stays empty, and so is a day beyond the calendar.
    friend constexpr Date operator+(Date date, int days) {
        const bool exists = !date.empty() && days > -date.serial_ && days <= lastSerial - date.serial_;
        date.serial_ = exists ? date.serial_ + days : 0;
        return date;
    }
    friend constexpr Date operator-(Date date, int days) { return days < -lastSerial ? Date() : date + -days; }
    /// The days from `b` to `a`.
    friend constexpr int operator-(Date a, Date b) { return a.serial_ - b.serial_; }

    friend constexpr auto operator<=>(Date, Date) = default;

private:
    static constexpr int unixEpoch = 719'163;
    static constexpr int lastSerial = 3'652'059;

    constexpr std::chrono::year_month_day civil() const {
        return std::chrono::sys_days(std::chrono::days(serial_ - unixEpoch));
    }

    int serial_ = 0;  // 1 is Monday, 1 January of the year 1
};

}  // namespace vostrel
