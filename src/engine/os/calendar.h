// Dates and times as the clock on the player's wall shows them.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumbrel {

// A local date and time, to the second. The default is the earliest: midnight of 1 January of the year 1.
class DateTime {
public:
    constexpr DateTime() = default;

    // Empty unless such a date and time exists in the years 1 to 9999.
    static std::optional<DateTime> From(int year, int month, int day, int hour, int minute, int second);

    // "2026-01-05T08:15:00"
    static std::optional<DateTime> ParseIso(std::string_view text);
    std::string ToIso() const;

    // "1/5/2026 8:15:00 AM"
    static std::optional<DateTime> ParseEnUs(std::string_view text);
    std::string ToEnUs() const;

    // Seconds since midnight.
    int timeOfDay() const { return static_cast<int>(seconds_ % kSecondsPerDay); }
    DateTime date() const { return AddSeconds(-timeOfDay()); }

    DateTime AddSeconds(std::int64_t seconds) const { return DateTime(seconds_ + seconds); }
    DateTime AddDays(int days) const { return AddSeconds(days * kSecondsPerDay); }

    // From the other's date to this one's, times ignored.
    int DaysSince(DateTime other) const {
        return static_cast<int>(seconds_ / kSecondsPerDay - other.seconds_ / kSecondsPerDay);
    }

    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

    struct Fields;

    explicit DateTime(std::int64_t seconds) : seconds_(seconds) {}
    Fields fields() const;

    std::int64_t seconds_ = 0;
};

namespace Calendar {

// The system's local time, unless it was set.
DateTime Now();

// Leaves the system's clock: from here on the calendar moves with the frame clock.
void SetNow(DateTime now);

}  // namespace Calendar
}  // namespace lumbrel
