#pragma once
// A calendar document of the kind a fuzzer found, 472 bytes: four daily
// all-day series whose occurrences each last thousands of years. Each
// series gives the 10,000 occurrences its expansion walks at most, and
// nearly all of them lie on every day of a month view of 2024.

namespace calendartest {

inline constexpr const char* kHostileCalendarJson =
    R"({"version":1,"events":[)"
    R"({"startDateTime":"10000101T000000","endDateTime":"60000101T000000",)"
    R"("allDay":true,"recurrenceFrequency":"DAILY"},)"
    R"({"startDateTime":"15000301T000000","endDateTime":"70000301T000000",)"
    R"("allDay":true,"recurrenceFrequency":"DAILY"},)"
    R"({"startDateTime":"19990615T000000","endDateTime":"80000615T000000",)"
    R"("allDay":true,"recurrenceFrequency":"DAILY"},)"
    R"({"startDateTime":"20000101T000000","endDateTime":"90000101T000000",)"
    R"("allDay":true,"recurrenceFrequency":"DAILY"}]})";

}  // namespace calendartest
