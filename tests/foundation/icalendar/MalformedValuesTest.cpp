// Date, time and length texts that name none, through the codec's readers:
// no date, no length, no zone, and never an exception, in every zone a
// value may be read in.

#include <gtest/gtest.h>

#include <QTimeZone>
#include <optional>

#include "foundation/icalendar/KestovaICalendar.h"
#include "tests/support/MalformedDates.h"

namespace malformed_values {
namespace {

namespace ics = KestovaICalendar;
using kestova::test::kMalformedDates;
using kestova::test::kMalformedDurations;
using kestova::test::kNoZones;
using kestova::test::MalformedDate;

class MalformedDates : public testing::TestWithParam<MalformedDate> {};

TEST_P(MalformedDates, NameNoDateNoLengthAndNoForm) {
  const QString text = QString::fromUtf8(GetParam().text);
  // Each text is tried without a zone, in UTC and in Asia/Tokyo, so that being given a zone cannot
  // turn a refusal into a date.
  for (const std::optional<QTimeZone>& zone :
       {std::optional<QTimeZone>(), std::optional(QTimeZone::utc()), std::optional(QTimeZone("Asia/Tokyo"))}) {
    fw::Ref<fw::DateTime> read;
    ASSERT_NO_THROW(read = ics::DateTimeFromText(text, zone));
    // The message may dereference read, because googletest evaluates the streamed part only when
    // the check fails, that is, when read does hold a date.
    EXPECT_FALSE(read) << read->SQLDateTime().toStdString();
    // ZoneFor is handed the malformed text too, inside the no-throw check, so neither it nor the
    // reader may throw on it.
    ASSERT_NO_THROW(read = ics::DateTimeFromText(text, ics::ZoneFor(text, QStringLiteral("Asia/Tokyo"))));
    EXPECT_FALSE(read);
  }
  EXPECT_FALSE(ics::DurationFromText(text));
}

INSTANTIATE_TEST_SUITE_P(Texts, MalformedDates, testing::ValuesIn(kMalformedDates));

class MalformedDurations : public testing::TestWithParam<const char*> {};

TEST_P(MalformedDurations, NameNoLengthAndNoDate) {
  const QString text = QString::fromUtf8(GetParam());
  EXPECT_FALSE(ics::DurationFromText(text));
  EXPECT_FALSE(ics::DateTimeFromText(text));
}

INSTANTIATE_TEST_SUITE_P(Texts, MalformedDurations, testing::ValuesIn(kMalformedDurations));

class NoZones : public testing::TestWithParam<std::string_view> {};

TEST_P(NoZones, ReadTheValueInLocalTime) {
  // The value is a well-formed date and time without a Z, so an empty answer here comes from the
  // TZID text and not from the value.
  EXPECT_FALSE(ics::ZoneFor(QStringLiteral("20240311T090000"), QString::fromUtf8(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Texts, NoZones, testing::ValuesIn(kNoZones));

}  // namespace
}  // namespace malformed_values
