#pragma once
// The zones whose clocks repeat a stretch that the later-pass tests move
// events in: New York, 7 November 2027, 01:00 to 02:00; Berlin, 31 October
// 2027, 02:00 to 03:00; Lord Howe Island, 4 April 2027, 01:30 to 02:00,
// half an hour; Havana, 7 November 2027, from midnight; Pyongyang, 14
// August 2015, 23:30 to midnight, a change of zone with no summer time on
// either side.

#include <ostream>

namespace calendartest {

struct LaterPassZone {
  const char* name;
  const char* zone;
  const char* day;        // the day of the repeat
  const char* slot;       // the repeated stretch's first wall time
  int pass;               // its length in minutes
  const char* laterPass;  // the moment its later pass begins, in UTC
  const char* nextYear;   // the same a year on
};

inline const LaterPassZone kLaterPassZones[] = {
    {"NewYork", "America/New_York", "2027-11-07", "01:00", 60, "2027-11-07T06:00:00Z", "2028-11-05T06:00:00Z"},
    {"Berlin", "Europe/Berlin", "2027-10-31", "02:00", 60, "2027-10-31T01:00:00Z", "2028-10-29T01:00:00Z"},
    {"LordHowe", "Australia/Lord_Howe", "2027-04-04", "01:30", 30, "2027-04-03T15:00:00Z", "2028-04-01T15:00:00Z"},
    {"Havana", "America/Havana", "2027-11-07", "00:00", 60, "2027-11-07T05:00:00Z", "2028-11-05T05:00:00Z"},
    // Back from UTC+9 to UTC+8:30 once, no summer time: a year on, 23:30 is
    // an ordinary wall time.
    {"Pyongyang", "Asia/Pyongyang", "2015-08-14", "23:30", 30, "2015-08-14T15:00:00Z", "2016-08-14T15:00:00Z"},
};

inline std::ostream& operator<<(std::ostream& out, const LaterPassZone& z) { return out << z.name; }

}  // namespace calendartest
