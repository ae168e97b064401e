#pragma once
// Source of UUID version 7 texts (RFC 9562): a 48-bit Unix time in
// milliseconds, the version digit 7, the variant bits 10 and random bits, as
// 36 lower-case characters "tttttttt-tttt-7xxx-yxxx-xxxxxxxxxxxx".
//
// The time and the random numbers come from SQLite (an in-memory database
// whose one view yields a fresh text at each read). Texts made by one process
// sort in the order they were made, also within one millisecond and when the
// system clock steps back: such a text keeps the last time used and raises
// the random part by a random step.
//
// One shared instance, made by the first Get. Main thread only.

#include "framework/core/Ref.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace fw {
class SQLiteDatabase;
}

class KestovaUUID {
 public:
  // The next UUID text. Raises fw::DatabaseException when the database cannot
  // be set up or read; the next call then tries again.
  static QString Get();

  // The ordering rule on its own, so it can be driven with chosen times:
  // takes a text as the database makes it and returns the text to hand out.
  class Sequence {
   public:
    // Raises fw::InvalidArgumentException for a text that is no such UUID.
    QString Next(const QString& drawn);

   private:
    bool started_ = false;
    uint64_t time_ = 0;    // 48-bit milliseconds
    uint32_t randA_ = 0;   // 0 .. 0xFFE, after the version digit
    uint32_t randB_ = 0;   // 0 .. 0x3FFE, after the variant bits
    uint64_t randC_ = 0;   // 47 bits
  };

  ~KestovaUUID();
  KestovaUUID(const KestovaUUID&) = delete;
  KestovaUUID& operator=(const KestovaUUID&) = delete;

 private:
  KestovaUUID();
  QString getNext();
  static void release();

  fw::Ref<fw::SQLiteDatabase> db_;
  static std::unique_ptr<KestovaUUID> instance_;
  static Sequence sequence_;
};
