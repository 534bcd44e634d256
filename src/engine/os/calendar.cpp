/*
 * Keeps local time as a count of whole seconds from the start of the year 1 and converts it to and
 * from calendar fields and two text forms. Both parsers build their result through `From`, which
 * checks the ranges, and both writers split the count with `fields`. The current time comes from
 * the system until `SetNow` stores a moment with the frame clock's reading; the time since that
 * reading is then added to it.
 */
#include "engine/os/calendar.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/os/frame_clock.h"

namespace lumbrel {
namespace {

namespace chrono = std::chrono;

constexpr chrono::local_days kEarliest{chrono::year(1) / 1 / 1};

constexpr bool Within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

}  // namespace

struct DateTime::Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    if (!Within(year, 1, 9999) || !Within(month, 1, 12) || !Within(day, 1, 31) || !Within(hour, 0, 23)
        || !Within(minute, 0, 59) || !Within(second, 0, 59)) {
        return std::nullopt;
    }
    // The day was only checked against 31, so `ok` is what turns away 30 February, or 29 February
    // outside a leap year.
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = (chrono::local_days(date) - kEarliest).count();
    return DateTime(days * kSecondsPerDay + hour * 3600 + minute * 60 + second);
}

DateTime::Fields DateTime::fields() const {
    // The division drops the time of day: 90000 seconds is one whole day, so 2 January, and leaves
    // 3600 for one o'clock.
    const chrono::year_month_day date(kEarliest + chrono::days(seconds_ / kSecondsPerDay));
    const int time = timeOfDay();
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = time / 3600,
            .minute = time / 60 % 60,
            .second = time % 60};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Fields f;
    int length = -1;
    // `%n` is stored only when everything before it matched, so `length` stays -1 after a partial
    // match and falls short when text trails.
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &f.year, &f.month, &f.day, &f.hour,
                &f.minute, &f.second, &length);
    if (length != std::ssize(text)) return std::nullopt;
    return From(f.year, f.month, f.day, f.hour, f.minute, f.second);
}

std::string DateTime::ToIso() const {
    const Fields f = fields();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute,
                       f.second);
}

std::optional<DateTime> DateTime::ParseEnUs(std::string_view text) {
    Fields f;
    char half[2] = {};
    int length = -1;
    std::sscanf(std::string(text).c_str(), "%2d/%2d/%4d %2d:%2d:%2d %1[AP]M%n", &f.month, &f.day, &f.year,
                &f.hour, &f.minute, &f.second, half, &length);
    if (length != std::ssize(text) || !Within(f.hour, 1, 12)) return std::nullopt;
    // `% 12` turns 12 into 0 before the afternoon's 12 is added, so 12 AM is hour 0 and 12 PM is
    // hour 12.
    return From(f.year, f.month, f.day, f.hour % 12 + (half[0] == 'P' ? 12 : 0), f.minute, f.second);
}

std::string DateTime::ToEnUs() const {
    const Fields f = fields();
    // Hours 0 and 12 both show as 12: (0 + 11) % 12 + 1 is 12, while hour 13 gives 1.
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", f.month, f.day, f.year, (f.hour + 11) % 12 + 1,
                       f.minute, f.second, f.hour < 12 ? "AM" : "PM");
}

namespace Calendar {
namespace {

struct Setting {
    DateTime now;
    float frameTime;
};

std::optional<Setting> setting;

DateTime SystemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `From` refuses a second of 60, so the seconds are added afterwards.
    return DateTime::From(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          0)
        .value_or(DateTime())
        .AddSeconds(local.tm_sec);  // 60 in a leap second
}

}  // namespace

DateTime Now() {
    if (!setting) return SystemNow();
    return setting->now.AddSeconds(static_cast<std::int64_t>(FrameClock::time() - setting->frameTime));
}

void SetNow(DateTime now) {
    setting = {now, FrameClock::time()};
}

}  // namespace Calendar
}  // namespace lumbrel
