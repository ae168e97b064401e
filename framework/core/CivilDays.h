#pragma once
// Days from 1970-01-01 to a date of the proleptic Gregorian calendar whose
// year counts 1 BC as 0, as the C library's fields do: the zone rules'
// changes and the local wall clock's days are counted by this one
// reckoning.

#include <cstdint>

namespace fw {

constexpr int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear - 719468;
}

static_assert(DaysFromCivil(1970, 1, 1) == 0 && DaysFromCivil(2000, 3, 1) == 11017 &&
              DaysFromCivil(1969, 12, 31) == -1 && DaysFromCivil(0, 3, 1) == -719468);

}  // namespace fw
