// The UUID version 7 source: the texts from the database, and the rule that
// keeps them increasing within a millisecond and across a clock step back.

#include "foundation/base/KestovaUUID.h"

#include "framework/core/Exceptions.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

namespace {

const QRegularExpression kForm(
    QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));

qint64 timeOf(const QString& uuid) {
  return QString(uuid.left(8) + uuid.mid(9, 4)).toLongLong(nullptr, 16);
}

// A text as the database makes it: time, then the three random fields.
QString drawn(uint64_t time, unsigned a, unsigned b, uint64_t c) {
  return QString::asprintf("%08llx-%04llx-%04x-%04x-%012llx", (unsigned long long)(time >> 16),
                           (unsigned long long)(time & 0xFFFF), 0x7000 + a, 0x8000 + b, (unsigned long long)c);
}

TEST(KestovaUUID, ThousandTextsAreWellFormedTimedAndStrictlyIncreasing) {
  const qint64 before = QDateTime::currentMSecsSinceEpoch();
  QStringList texts;
  for (int i = 0; i < 1000; ++i) texts << KestovaUUID::Get();
  const qint64 after = QDateTime::currentMSecsSinceEpoch();

  for (int i = 0; i < texts.size(); ++i) {
    const QString& t = texts[i];
    ASSERT_EQ(36, t.size()) << qPrintable(t);
    ASSERT_TRUE(kForm.match(t).hasMatch()) << qPrintable(t);
    // The database's clock reads milliseconds through a real number and may
    // land one below the true value.
    EXPECT_GE(timeOf(t), before - 1) << qPrintable(t);
    EXPECT_LE(timeOf(t), after) << qPrintable(t);
    if (i > 0) {
      EXPECT_LT(texts[i - 1], t) << "at " << i;
    }
  }
}

// ---- The ordering rule -------------------------------------------------------

TEST(KestovaUUIDSequence, LaterMillisecondPassesThroughUnchanged) {
  KestovaUUID::Sequence s;
  const QString first = drawn(1000, 0x123, 0x456, 0x789);
  const QString second = drawn(1001, 0x001, 0x002, 0x003);
  EXPECT_EQ(first, s.Next(first));
  EXPECT_EQ(second, s.Next(second));
}

TEST(KestovaUUIDSequence, SameMillisecondStepsUpFromTheLastText) {
  KestovaUUID::Sequence s;
  const QString first = s.Next(drawn(5000, 0xABC, 0x1234, 0x7FFF00000000));
  // Smaller random fields in the same millisecond would sort lower.
  const QString second = s.Next(drawn(5000, 0x000, 0x0000, 0x000000000005));
  EXPECT_LT(first, second);
  EXPECT_EQ(first.left(13), second.left(13));  // same time
  EXPECT_TRUE(kForm.match(second).hasMatch()) << qPrintable(second);
}

TEST(KestovaUUIDSequence, ClockSteppingBackKeepsTheLastTime) {
  KestovaUUID::Sequence s;
  QString last = s.Next(drawn(90'000, 0x010, 0x0010, 0x10));
  for (uint64_t t : {89'999ull, 50'000ull, 90'000ull, 1ull}) {
    const QString next = s.Next(drawn(t, 0xFFE, 0x3FFE, 0x7FFFFFFFFFFF));
    EXPECT_LT(last, next);
    EXPECT_EQ(90'000, timeOf(next));
    EXPECT_TRUE(kForm.match(next).hasMatch()) << qPrintable(next);
    last = next;
  }
  // Once the clock passes the last time, texts follow it again.
  EXPECT_EQ(drawn(90'001, 0, 0, 0), s.Next(drawn(90'001, 0, 0, 0)));
}

TEST(KestovaUUIDSequence, CarriesIntoTheNextFieldsAndFinallyTheNextMillisecond) {
  KestovaUUID::Sequence s;
  // The last random value 2^47 - 1 cannot grow: the carry goes into the
  // variant field.
  const QString top = s.Next(drawn(7, 0x005, 0x0006, 0x7FFFFFFFFFFF));
  const QString carried = s.Next(drawn(7, 0, 0, 0));
  EXPECT_LT(top, carried);
  EXPECT_EQ(QStringLiteral("8007"), carried.mid(19, 4));
  EXPECT_EQ(QStringLiteral("7005"), carried.mid(14, 4));

  // Every random field at its top: the time moves on by one millisecond.
  KestovaUUID::Sequence full;
  const QString highest = full.Next(drawn(7, 0xFFE, 0x3FFE, 0x7FFFFFFFFFFF));
  const QString next = full.Next(drawn(7, 0, 0, 0));
  EXPECT_LT(highest, next);
  EXPECT_EQ(8, timeOf(next));
  EXPECT_TRUE(kForm.match(next).hasMatch()) << qPrintable(next);
}

TEST(KestovaUUIDSequence, RejectsTextThatIsNoVersion7UUID) {
  KestovaUUID::Sequence s;
  for (const char* bad : {"", "not a uuid", "01234567-89ab-4def-8123-456789abcdef",
                          "01234567-89ab-7def-c123-456789abcdef", "01234567-89AB-7DEF-8123-456789ABCDEF"})
    EXPECT_THROW(s.Next(QString::fromLatin1(bad)), fw::InvalidArgumentException) << bad;
}

}  // namespace
