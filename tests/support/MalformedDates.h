#pragma once
// Date, time and length texts that name none, as calendar files from other
// programs or damaged ones hold them: one list for every reader of both
// calendars' files, each reader's tests putting them in every date field it
// has and saying what its own rules make of them.
//
// The scheduling calendar's date reader (and so every reader built on the
// shared iCalendar codec) gives no date for any of them. The web
// calendar's reader refuses a text in a date form whose fields name no day
// or time, and any other one with a "T" whose places by position do not
// either; a text without a "T" in no date form is the moment of the import.

#include <cstddef>
#include <iterator>
#include <ostream>
#include <string_view>
#include <vector>

namespace kestova::test {

// What the web calendar's iCalendar reader makes of a date text.
enum class WebDateReads { Refused, ImportMoment };

struct MalformedDate {
  const char* text;  // UTF-8
  WebDateReads web;
};

inline void PrintTo(const MalformedDate& d, std::ostream* os) { *os << '"' << d.text << '"'; }

inline constexpr MalformedDate kMalformedDates[] = {
    // In a date form, naming no day.
    {"20240230", WebDateReads::Refused},
    {"00000000", WebDateReads::Refused},
    {"2024-02-30", WebDateReads::Refused},
    {"20241301", WebDateReads::Refused},
    {"20240001", WebDateReads::Refused},
    {"20240100", WebDateReads::Refused},
    {"20230229", WebDateReads::Refused},  // no leap year
    {"0000-00-00", WebDateReads::Refused},
    {"20240230T090000", WebDateReads::Refused},
    {"2024-02-30T09:00:00", WebDateReads::Refused},
    // In a date-time form, naming no time of day.
    {"20240101T250000", WebDateReads::Refused},
    {"20240101T240000", WebDateReads::Refused},
    {"20240101T126000", WebDateReads::Refused},
    {"20240101T120060Z", WebDateReads::Refused},  // the readers take no leap second
    {"2024-01-01T12:00:60", WebDateReads::Refused},
    // In no date form.
    {"abcdefgh", WebDateReads::ImportMoment},
    {"", WebDateReads::ImportMoment},
    {"2024", WebDateReads::ImportMoment},
    {"2024013", WebDateReads::ImportMoment},
    {"2024-1-1", WebDateReads::ImportMoment},
    {"-20240101", WebDateReads::ImportMoment},
    {"\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x92\xEF\xBC\x94\xEF\xBC\x90\xEF\xBC\x91\xEF\xBC\x90\xEF\xBC\x91",
     WebDateReads::ImportMoment},  // "20240101" in full-width digits
    {"Z", WebDateReads::ImportMoment},
    {"99999999999999999999", WebDateReads::ImportMoment},
    {"abcdefghT120000", WebDateReads::Refused},
    {"T120000", WebDateReads::Refused},
    {"2024-02-30T", WebDateReads::Refused},
};

// DURATION texts (RFC 5545 3.3.6) that name no length; every date text
// above names none either.
inline constexpr const char* kMalformedDurations[] = {
    "P",
    "PT",
    "P1X",
    "PT1H2",
    "1H",
    "P1DT",
    "PT1D",
    "P1H",
    "P-1D",
    "PT1.5H",
    "P1W2D",
    "--PT1H",
    "PT1S1M",
    "P1D1D",
    "P 1D",
    "P99999999999999999999D",
    "PT99999999999999999999S",
};

// TZID texts that name none of the system's zones: the value is then read
// in local time. Qt reads a name it has no zone of as a POSIX rule (one word
// as UTC, "ABC5" as five hours west of it, "utc+03" three hours west); the
// database's "localtime" leads to the machine's own zone, and its
// "posixrules" is no zone's name; Qt reads a name up to a NUL.
inline constexpr std::string_view kNoZones[] = {"Nowhere/Land",
                                                "\"\"",
                                                "Europe/Nowhere",
                                                "../../../etc/passwd",
                                                " ",
                                                "UTC+25",
                                                "Eastern",
                                                "Office",
                                                "Nowhere",
                                                "ABC5",
                                                "\"ABC5\"",
                                                "EST5",
                                                "XST5XDT,M3.2.0,M11.1.0",
                                                "utc+03",
                                                "UTC+0300",
                                                "UTC+24",
                                                "GMT+5",
                                                "America",
                                                "zone.tab",
                                                "localtime",
                                                "\"localtime\"",
                                                "posixrules",
                                                {"Asia/Tokyo\0junk", 15},
                                                {"\"Asia/Tokyo\0\"", 13},
                                                "Asia/Tokyo/",
                                                "Asia/Tokyo\x7f",
                                                "\"Asia/ Tokyo\"",
                                                "\" \""};

// TZID texts that name one of the system's zones (some only by a link of
// its database, some by Qt's UTC-offset form, that fixed offset; one with a
// colon quoted, as a parameter value must be; some with blanks inside their
// quotes), with 2024-03-11 09:00 there in UTC.
struct SystemZone {
  const char* id;
  const char* utc;  // "YYYY-MM-DD HH:MM:SS"
};
inline void PrintTo(const SystemZone& z, std::ostream* os) { *os << z.id; }

inline constexpr SystemZone kSystemZones[] = {
    {"Europe/Berlin", "2024-03-11 08:00:00"},    {"Asia/Tokyo", "2024-03-11 00:00:00"},
    {"America/New_York", "2024-03-11 13:00:00"}, {"\"America/Havana\"", "2024-03-11 13:00:00"},
    {"Asia/Kolkata", "2024-03-11 03:30:00"},     {"Asia/Calcutta", "2024-03-11 03:30:00"},
    {"US/Eastern", "2024-03-11 13:00:00"},       {"Europe/Kiev", "2024-03-11 07:00:00"},
    {"UTC", "2024-03-11 09:00:00"},              {"GMT", "2024-03-11 09:00:00"},
    {"Etc/GMT-3", "2024-03-11 06:00:00"},        {"EST5EDT", "2024-03-11 13:00:00"},
    {"CET", "2024-03-11 08:00:00"},              {"Factory", "2024-03-11 09:00:00"},
    {"posix/Asia/Tokyo", "2024-03-11 00:00:00"}, {"UTC+03", "2024-03-11 06:00:00"},
    {"\"UTC+03\"", "2024-03-11 06:00:00"},       {"UTC+3", "2024-03-11 06:00:00"},
    {"UTC-05", "2024-03-11 14:00:00"},           {"\"UTC+05:30\"", "2024-03-11 03:30:00"},
    {"\"UTC-03:30\"", "2024-03-11 12:30:00"},    {"\"UTC+12:45\"", "2024-03-10 20:15:00"},
    {"UTC-12", "2024-03-11 21:00:00"},           {"UTC+14", "2024-03-10 19:00:00"},
    {"\"UTC-12:00\"", "2024-03-11 21:00:00"},    {"\"UTC+14:00\"", "2024-03-10 19:00:00"},
    {"UTC+00", "2024-03-11 09:00:00"},           {"UTC-00", "2024-03-11 09:00:00"},
    // Blanks inside the quotes are set aside, as at a value's ends.
    {"\" UTC+03 \"", "2024-03-11 06:00:00"},      {"\" Asia/Tokyo \"", "2024-03-11 00:00:00"},
    {"\"  America/New_York\"", "2024-03-11 13:00:00"}, {"\"UTC-05 \"", "2024-03-11 14:00:00"},
    {"\"\tAsia/Kolkata \"", "2024-03-11 03:30:00"}, {"\" UTC+05:30 \"", "2024-03-11 03:30:00"},
};

// The TZID texts of both tables, those naming no zone first.
inline std::vector<std::string_view> AllZoneTexts() {
  std::vector<std::string_view> texts(std::begin(kNoZones), std::end(kNoZones));
  for (const SystemZone& z : kSystemZones) texts.push_back(z.id);
  return texts;
}

}  // namespace kestova::test
