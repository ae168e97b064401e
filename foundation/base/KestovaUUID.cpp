#include "foundation/base/KestovaUUID.h"

#include "framework/core/Exceptions.h"
#include "framework/io/SQLiteDatabase.h"

#include <QCoreApplication>
#include <QRegularExpression>

std::unique_ptr<KestovaUUID> KestovaUUID::instance_;
KestovaUUID::Sequence KestovaUUID::sequence_;

namespace {

// SQLite evaluates the view anew at every read: a fresh time and three fresh
// random numbers each time.
const char* const kCreateView =
    "CREATE VIEW uuid7 AS\n"
    "WITH unixtime AS (\n"
    "SELECT CAST((STRFTIME('%s') * 1000) + ((STRFTIME('%f') * 1000) % 1000) AS INTEGER) AS time\n"
    ")\n"
    "SELECT PRINTF('%08x-%04x-%04x-%04x-%012x', \n"
    "(select time from unixtime) >> 16,\n"
    "(select time from unixtime) & 0xffff,\n"
    "ABS(RANDOM()) % 0x0fff + 0x7000,\n"
    "ABS(RANDOM()) % 0x3fff + 0x8000,\n"
    "ABS(RANDOM()) >> 16) AS next";

// The view's random fields run over these ranges (not the full bit widths).
constexpr uint32_t kRandAEnd = 0x0FFF;         // 0 .. 0xFFE
constexpr uint32_t kRandBEnd = 0x3FFF;         // 0 .. 0x3FFE
constexpr uint64_t kRandCEnd = 1ull << 47;     // 47 bits

}  // namespace

// ---- Ordering --------------------------------------------------------------

QString KestovaUUID::Sequence::Next(const QString& drawn) {
  static const QRegularExpression form(QStringLiteral(
      "^([0-9a-f]{8})-([0-9a-f]{4})-7([0-9a-f]{3})-([89ab][0-9a-f]{3})-([0-9a-f]{12})$"));
  const QRegularExpressionMatch m = form.match(drawn);
  if (!m.hasMatch()) throw fw::InvalidArgumentException(QStringLiteral("Not a UUID version 7 text: ") + drawn);
  uint64_t time = (m.captured(1).toULongLong(nullptr, 16) << 16) | m.captured(2).toULongLong(nullptr, 16);
  uint32_t a = m.captured(3).toUInt(nullptr, 16) % kRandAEnd;
  uint32_t b = (m.captured(4).toUInt(nullptr, 16) & 0x3FFF) % kRandBEnd;
  uint64_t c = m.captured(5).toULongLong(nullptr, 16) % kRandCEnd;

  if (started_ && time <= time_) {
    // Same millisecond, or the clock went back: keep the last time and step
    // the random part up. The step is random (up to 2^32) so the next text
    // cannot be guessed from this one; a carry past the 47 bits goes on into
    // the other random fields and, in the end, into the next millisecond.
    const uint64_t step = 1 + (c & 0xFFFFFFFFull);
    time = time_;
    a = randA_;
    b = randB_;
    c = randC_ + step;
    if (c >= kRandCEnd) {
      c -= kRandCEnd;
      if (++b == kRandBEnd) {
        b = 0;
        if (++a == kRandAEnd) {
          a = 0;
          ++time;
        }
      }
    }
  }
  started_ = true;
  time_ = time;
  randA_ = a;
  randB_ = b;
  randC_ = c;
  return QString::asprintf("%08llx-%04x-%04x-%04x-%012llx", static_cast<unsigned long long>(time >> 16),
                           unsigned(time & 0xFFFF), unsigned(0x7000 + a), unsigned(0x8000 + b),
                           static_cast<unsigned long long>(c));
}

// ---- Shared instance -------------------------------------------------------

KestovaUUID::KestovaUUID() : db_(fw::New<fw::SQLiteDatabase>()) {
  db_->Connect();
  db_->ExecuteSQL(QString::fromLatin1(kCreateView));
}

KestovaUUID::~KestovaUUID() = default;

QString KestovaUUID::getNext() {
  const fw::Ref<fw::RowSet> rows = db_->SelectSQL(QStringLiteral("SELECT next FROM uuid7;"));
  const fw::Ref<fw::DatabaseColumn> next = rows->Column(QStringLiteral("next"));
  return sequence_.Next(next->StringValue());
}

// The database connection must close while Qt's SQL driver is still there,
// so the instance goes with the application object rather than at exit.
void KestovaUUID::release() { instance_.reset(); }

QString KestovaUUID::Get() {
  if (!instance_) {
    std::unique_ptr<KestovaUUID> made(new KestovaUUID());
    instance_ = std::move(made);
    if (QCoreApplication::instance()) qAddPostRoutine(&KestovaUUID::release);
  }
  return instance_->getNext();
}
