#include "foundation/icalendar/KestovaICalendar.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

// Sections:
//   Writing    dates, escaping, folding, words
//   Reading    lines, parameters, texts, zones and dates, words, rules

namespace KestovaICalendar {

using fw::DateTime;
using fw::Ref;

// ---- Writing ---------------------------------------------------------------

namespace {

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// The fields a text writes: those of a value past the four-digit years
// are the nearest end's.
struct Fields {
  int year, month, day, hour, minute, second;
};

Fields fieldsOf(const DateTime& value) {
  if (value.Year() > 9999) return {9999, 12, 31, 23, 59, 59};
  if (value.Year() < 1) return {1, 1, 1, 0, 0, 0};
  return {value.Year(), value.Month(), value.Day(), value.Hour(), value.Minute(), value.Second()};
}

QString dateText(const Fields& f, DateForm form) {
  const QString year = QStringLiteral("%1").arg(f.year, 4, 10, QLatin1Char('0'));
  if (form == DateForm::Extended)
    return year + QLatin1Char('-') + twoDigits(f.month) + QLatin1Char('-') + twoDigits(f.day);
  return year + twoDigits(f.month) + twoDigits(f.day);
}

QString fieldsText(const DateTime& value, DateForm form) {
  const Fields f = fieldsOf(value);
  if (form == DateForm::Extended)
    return dateText(f, form) + QLatin1Char('T') + twoDigits(f.hour) + QLatin1Char(':') + twoDigits(f.minute) +
           QLatin1Char(':') + twoDigits(f.second);
  return dateText(f, form) + QLatin1Char('T') + twoDigits(f.hour) + twoDigits(f.minute) + twoDigits(f.second);
}

// Whether the value's fields, read in its own zone, name its second again:
// not so in the later pass of a wall time that occurs twice, which they
// name the first pass of.
bool fieldsNameIt(const DateTime& value) {
  const QTimeZone zone = value.IsLocal() ? QTimeZone() : value.TimeZone();
  const DateTime again(value.Year(), value.Month(), value.Day(), value.Hour(), value.Minute(), value.Second(), 0,
                       zone);
  return again.MillisecondsFrom1970() == DateTime::FloorDiv(value.MillisecondsFrom1970(), 1000) * 1000;
}

}  // namespace

QString DateText(const Ref<DateTime>& value, DateForm form) {
  if (!value) return {};
  return dateText(fieldsOf(*value), form);
}

bool NeedsUtc(const Ref<DateTime>& value) { return value && !fieldsNameIt(*value); }

QString UtcDateTimeText(const Ref<DateTime>& value, DateForm form) {
  if (!value) return {};
  const DateTime utc(QDateTime::fromMSecsSinceEpoch(value->MillisecondsFrom1970(), Qt::UTC));
  return fieldsText(utc, form) + QLatin1Char('Z');
}

QString WallDateTimeText(const Ref<DateTime>& value, DateForm form) {
  if (!value) return {};
  return fieldsText(*value, form);
}

QString DateTimeText(const Ref<DateTime>& value, DateForm form) { return DateTimeText(value, form, NeedsUtc(value)); }

QString DateTimeText(const Ref<DateTime>& value, DateForm form, bool utc) {
  if (!value || !utc) return WallDateTimeText(value, form);
  // A UTC text past the four-digit years would be held at their end and
  // read back as another moment (0001-01-01 00:30 in Berlin as 00:53:28):
  // the wall form keeps the value's own fields.
  const int year = QDateTime::fromMSecsSinceEpoch(value->MillisecondsFrom1970(), Qt::UTC).date().year();
  return year >= 1 && year <= 9999 ? UtcDateTimeText(value, form) : WallDateTimeText(value, form);
}

QString DurationText(int64_t seconds) {
  // The magnitude unsigned, so the most negative count has one too.
  const uint64_t all = seconds < 0 ? uint64_t(0) - uint64_t(seconds) : uint64_t(seconds);
  QString text = seconds < 0 ? QStringLiteral("-PT") : QStringLiteral("PT");
  const uint64_t hours = all / 3600, minutes = all % 3600 / 60, rest = all % 60;
  if (hours) text += QString::number(hours) + QLatin1Char('H');
  if (minutes) text += QString::number(minutes) + QLatin1Char('M');
  if (rest || all == 0) text += QString::number(rest) + QLatin1Char('S');
  return text;
}

QString EscapeText(const QString& text) {
  QString s = text;
  s.replace(QLatin1String("\\"), QLatin1String("\\\\"));
  s.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
  s.replace(QLatin1Char('\r'), QLatin1String("\\n"));
  s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
  s.replace(QLatin1Char(';'), QLatin1String("\\;"));
  s.replace(QLatin1Char(','), QLatin1String("\\,"));
  return s;
}

QString Fold(const QString& text) {
  constexpr size_t kLine = 75;
  const QStringList pieces = text.split(QLatin1String("\r\n"));
  QString out;
  out.reserve(text.size() + text.size() / 25);
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    if (i == pieces.size() - 1 && pieces[i].isEmpty()) break;
    std::u32string piece = pieces[i].toStdU32String();
    while (piece.size() > kLine) {
      out += QString::fromStdU32String(piece.substr(0, kLine));
      out += QLatin1String("\r\n");
      piece = U" " + piece.substr(kLine);
    }
    out += QString::fromStdU32String(piece);
    out += QLatin1String("\r\n");
  }
  return out;
}

// ---- A writer's choices ----------------------------------------------------

namespace {

// The zone a value's fields are shown in, a local one as the local zone.
QTimeZone ownZone(const DateTime& value) {
  return value.IsLocal() ? QTimeZone() : value.TimeZone();
}

// Whether the wall time of fields, read in zone as a reader reads it,
// names the value's second.
bool readsAs(const QDate& day, const QTime& time, const QTimeZone& zone, const DateTime& value) {
  if (!day.isValid() || day.year() < 1 || day.year() > 9999) return false;
  try {
    const DateTime read(day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second(), 0, zone);
    return read.MillisecondsFrom1970() == DateTime::FloorDiv(value.MillisecondsFrom1970(), 1000) * 1000;
  } catch (const fw::InvalidArgumentException&) {
    return false;
  }
}

QString wallText(const QDate& day, const QTime& time, DateForm form) {
  return fieldsText(DateTime(QDateTime(day, time, Qt::UTC)), form);
}

}  // namespace

QString DateText(const QDate& date, DateForm form) {
  if (!date.isValid()) return {};
  if (date.year() > 9999) return dateText({9999, 12, 31, 0, 0, 0}, form);
  if (date.year() < 1) return dateText({1, 1, 1, 0, 0, 0}, form);
  return dateText({date.year(), date.month(), date.day(), 0, 0, 0}, form);
}

QDate AllDayDate(const Ref<DateTime>& value, bool noLength) {
  if (!value) return {};
  QDate date = value->Date();
  if (!noLength) return date;
  // At its date's first moment, each day before it that the clocks skip
  // shares that moment. A zone skips a day or two at most.
  const QTimeZone zone = ownZone(*value);
  try {
    if (DateTime::DayStartMilliseconds(date, zone) != value->MillisecondsFrom1970()) return date;
    for (int days = 0; days < 7; ++days) {
      const QDate before = date.addDays(-1);
      if (before.year() < 1 || !DateTime::SkipsDay(before, zone)) break;
      date = before;
    }
  } catch (const fw::InvalidArgumentException&) {
  }
  return date;
}

QString DayStartText(const Ref<DateTime>& value, DateForm form, bool noLength) {
  if (!value) return {};
  const QDate date = value->Date();
  if (date.year() < 1 || date.year() > 9999) return {};
  int64_t first = 0;
  try {
    first = DateTime::DayStartMilliseconds(date, ownZone(*value));
  } catch (const fw::InvalidArgumentException&) {
    return {};
  }
  if (value->MillisecondsFrom1970() != first || value->Nanosecond() % 1000000 != 0) return {};
  return wallText(noLength ? AllDayDate(value, true) : date, QTime(0, 0), form);
}

int64_t WholeSeconds(const Ref<DateTime>& start, const Ref<DateTime>& end) {
  if (!start || !end) throw fw::NilObjectException(QStringLiteral("WholeSeconds: a Nil date-time"));
  return fw::TruncToInt64(end->SecondsFrom1970() - start->SecondsFrom1970());
}

bool LengthInPlaceOfEnd(const Ref<DateTime>& start, const Ref<DateTime>& end) {
  if (!start || !end) return false;
  // The seconds the texts name, fractions dropped as they are.
  const int64_t elapsed = DateTime::FloorDiv(end->MillisecondsFrom1970(), 1000) -
                          DateTime::FloorDiv(start->MillisecondsFrom1970(), 1000);
  // The wall pair as read here (a time in a later pass names its first)
  // and as plain clock readings, which every zone without a change then
  // reads it as: 01:30 CET to 03:30 CEST on 31 March 2024 in Berlin is an
  // hour here but two hours in Tokyo. A value past the four-digit years is
  // written held at their end, which no length could carry either.
  if (start->Year() < 1 || start->Year() > 9999 || end->Year() < 1 || end->Year() > 9999) return false;
  const Ref<DateTime> startBack = DateTimeFromText(WallDateTimeText(start));
  const Ref<DateTime> endBack = DateTimeFromText(WallDateTimeText(end));
  if (!startBack || !endBack) return false;
  if (WholeSeconds(startBack, endBack) != elapsed) return true;
  // The plain readings from the fields themselves: read as a zone's
  // moments, one near the years' end would be held at it.
  const auto plain = [](const DateTime& v) {
    return QDateTime(QDate(v.Year(), v.Month(), v.Day()), QTime(v.Hour(), v.Minute(), v.Second()), Qt::UTC)
        .toSecsSinceEpoch();
  };
  return plain(*end) - plain(*start) != elapsed;
}

QString ExceptionText(const Ref<DateTime>& value, bool slot, const QTime& seriesTime, DateForm form) {
  if (!value) return {};
  if (!slot) return DateTimeText(value, form, NeedsUtc(value));
  // The series' time on the slot's date, or on the day before where a
  // change moved the slot past midnight.
  const QDate day = value->Date();
  const QTimeZone zone = ownZone(*value);
  if (seriesTime.isValid())
    for (const QDate& date : {day, day.addDays(-1)})
      if (readsAs(date, seriesTime, zone, *value)) return wallText(date, seriesTime, form);
  return WallDateTimeText(value, form);
}

QString UntilText(const Ref<DateTime>& value, DateForm form) {
  if (!value || !NeedsUtc(value)) return WallDateTimeText(value, form);
  // The wall times after it up to the end of the repeated hour still name
  // their first passes, before it; the next names a later moment. The last
  // one is the clock's second just before the last change back between the
  // first pass of the value's wall time and the value.
  constexpr int64_t kSecond = 1000, kHour = 3600000;
  const QTimeZone zone = ownZone(*value);
  const int64_t moment = DateTime::FloorDiv(value->MillisecondsFrom1970(), kSecond) * kSecond;
  try {
    const int64_t firstPass = DateTime::FirstMomentReading(DateTime::WallMilliseconds(moment, zone), zone);
    std::optional<int64_t> back;
    for (auto change = DateTime::NextClockChangeWithOffsets(firstPass, moment, kHour, zone); change;
         change = DateTime::NextClockChangeWithOffsets(change->AtMilliseconds, moment, kHour, zone))
      if (change->OffsetAfter < change->OffsetBefore) back = change->AtMilliseconds;
    if (!back) return WallDateTimeText(value, form);
    const int64_t low = DateTime::FloorDiv(DateTime::WallMilliseconds(*back - 1, zone), kSecond) * kSecond;
    // As a reader takes it (a skipped wall time reads with the offset
    // before the change), it must not lie after the value either.
    const QDateTime wall = QDateTime::fromMSecsSinceEpoch(low, Qt::UTC);
    const QDate d = wall.date();
    const QTime t = wall.time();
    if (d.year() >= 1 && d.year() <= 9999 &&
        DateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), 0, zone) <= *value)
      return wallText(d, t, form);
  } catch (const fw::InvalidArgumentException&) {
  }
  return WallDateTimeText(value, form);
}

QString FrequencyWord(Frequency frequency) {
  switch (frequency) {
    case Frequency::Daily:
      return QStringLiteral("DAILY");
    case Frequency::Weekly:
      return QStringLiteral("WEEKLY");
    case Frequency::Monthly:
      return QStringLiteral("MONTHLY");
    case Frequency::Yearly:
      return QStringLiteral("YEARLY");
    case Frequency::None:
      break;
  }
  return {};
}

QString WeekdayCode(int64_t weekday) {
  static const char* const kCodes[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
  return weekday >= 1 && weekday <= 7 ? QString::fromLatin1(kCodes[weekday - 1]) : QString();
}

// ---- Reading ---------------------------------------------------------------

QStringList UnfoldLines(const QString& text) {
  QString normal = text;
  normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList lines;
  for (const QString& line : normal.split(QLatin1Char('\n'))) {
    const bool continues = !line.isEmpty() && (line[0] == QLatin1Char(' ') || line[0] == QLatin1Char('\t'));
    if (continues && !lines.isEmpty())
      lines.last() += QStringView(line).mid(1);
    else
      lines << line;
  }
  return lines;
}

std::optional<ContentLine> SplitLine(const QString& line, Quoting quoting) {
  qsizetype colon = -1;
  if (quoting == Quoting::Plain) {
    colon = line.indexOf(QLatin1Char(':'));
  } else {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size() && colon < 0; ++i) {
      if (line[i] == QLatin1Char('"'))
        quoted = !quoted;
      else if (line[i] == QLatin1Char(':') && !quoted)
        colon = i;
    }
  }
  if (colon < 0) return std::nullopt;
  ContentLine content;
  content.parameters = line.left(colon).split(QLatin1Char(';'));
  content.name = content.parameters.takeFirst();
  content.value = line.mid(colon + 1);
  return content;
}

bool LineParameter::Is(const char* key) const { return name.compare(QLatin1String(key), Qt::CaseInsensitive) == 0; }

bool LineParameter::Is(const char* key, const char* text) const {
  return assigned && Is(key) && value.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}

LineParameter ReadParameter(const QString& parameter) {
  const qsizetype eq = parameter.indexOf(QLatin1Char('='));
  if (eq < 0) return {parameter.trimmed(), QString(), false};
  QString value = parameter.mid(eq + 1).trimmed();
  if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
    value = value.mid(1, value.size() - 2).trimmed();
  return {parameter.left(eq).trimmed(), value, true};
}

QString Parameter(const QStringList& parameters, const char* key) {
  for (const QString& text : parameters) {
    const LineParameter p = ReadParameter(text);
    if (p.assigned && p.Is(key)) return p.value;
  }
  return {};
}

QString UnescapeText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
      out += c;
      continue;
    }
    const QChar next = text[i + 1];
    if (next == QLatin1Char('\\') || next == QLatin1Char(';') || next == QLatin1Char(',')) {
      out += next;
      ++i;
    } else if (next == QLatin1Char('n') || next == QLatin1Char('N')) {
      out += QLatin1Char('\n');
      ++i;
    } else {
      out += c;  // the next character is read on its own
    }
  }
  return out;
}

namespace {

bool endsWithZ(const QString& s) { return s.endsWith(QLatin1Char('Z'), Qt::CaseInsensitive); }

// The digits a field begins with (after an optional sign), 0 when none: a
// field that is not a number never fails, its range check rejects it.
int fieldValue(const QString& s, qsizetype from, qsizetype length) {
  const QString field = s.mid(from, length);
  qsizetype i = 0;
  bool negative = false;
  if (i < field.size() && (field[i] == QLatin1Char('-') || field[i] == QLatin1Char('+')))
    negative = field[i++] == QLatin1Char('-');
  int value = 0;
  for (; i < field.size() && field[i].isDigit() && field[i].unicode() < 128; ++i)
    value = value * 10 + (field[i].unicode() - '0');
  return negative ? -value : value;
}

// The offset a name of Qt's UTC-offset form gives: "UTC", "UTC+hh" or
// "UTC-hh", "UTC+hh:mm" or "UTC-hh:mm" (one digit of hours too), in
// seconds east of UTC; none for any other text. Qt reads each of these as
// that fixed offset, which no zone file holds.
std::optional<int> utcOffsetNamed(const QString& id) {
  if (!id.startsWith(QLatin1String("UTC"))) return std::nullopt;
  const QString rest = id.mid(3);
  if (rest.isEmpty()) return 0;
  static const QRegularExpression form(QStringLiteral("^([+-])([0-9]{1,2})(?::([0-5][0-9]))?$"));
  const QRegularExpressionMatch m = form.match(rest);
  if (!m.hasMatch()) return std::nullopt;
  const int seconds = m.captured(2).toInt() * 3600 + m.captured(3).toInt() * 60;
  return m.captured(1) == QLatin1String("-") ? -seconds : seconds;
}

// The zone Qt reads of such a name, where it reads the offset the name
// gives and no other, all year ("UTC+00" Qt reads as a POSIX rule, of
// that same offset).
std::optional<QTimeZone> fixedOffsetZone(const QString& id, int seconds) {
  const QTimeZone zone(id.toLatin1());
  if (!zone.isValid() || zone.hasDaylightTime()) return std::nullopt;
  for (const int month : {1, 7})
    if (zone.offsetFromUtc(QDateTime(QDate(2024, month, 1), QTime(0, 0), Qt::UTC)) != seconds) return std::nullopt;
  return zone;
}

// Whether a name is spelt as the database names its zones: parts of ASCII
// letters, digits, ".", "_", "+" and "-" between single slashes, none
// "." or "..". Any other byte is no zone's, and some would not reach the
// file at all: Qt and the C library end a name at a NUL.
bool zoneNameSpelling(const QString& id) {
  for (const QChar c : id) {
    const char16_t u = c.unicode();
    const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.' ||
                       u == '_' || u == '+' || u == '-' || u == '/';
    if (!plain) return false;
  }
  for (const QString& part : id.split(QLatin1Char('/')))
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) return false;
  return true;
}

QStringList& zoneFolders() {
  static QStringList folders;
  return folders;
}

// Whether the system's time-zone database holds a zone file of that name
// where Qt looks for one, which Qt then reads: a link's name too
// ("US/Eastern", "Asia/Calcutta", "GMT"), as long as the link leads to a
// file inside the database. Where the name leads is looked at before
// anything opens it, and only a regular file is opened, without waiting:
// opening a named pipe (which an administrator can place there) waits for
// a writer, for good, and a device may block too. "localtime" leads out of
// the database to the machine's own zone, and "posixrules" is the rule zic
// keeps for POSIX texts: files beside the zones, neither a zone's name.
bool databaseHolds(const QString& id) {
  if (!zoneNameSpelling(id)) return false;
  if (id == QLatin1String("localtime") || id == QLatin1String("posixrules")) return false;
  static const QStringList system = {QStringLiteral("/usr/share/zoneinfo"), QStringLiteral("/usr/lib/zoneinfo")};
  for (const QString& folder : zoneFolders().isEmpty() ? system : zoneFolders()) {
    const QString base = QFileInfo(folder).canonicalFilePath();
    if (base.isEmpty()) continue;
    // A name that leads nowhere Qt looks for in the next folder, as here.
    const QFileInfo entry(folder + QLatin1Char('/') + id);
    if (!entry.exists()) continue;
    const QString target = entry.canonicalFilePath();
    if (!target.startsWith(base + QLatin1Char('/'))) return false;
    const QByteArray path = QFile::encodeName(target);
    struct stat status {};
    if (::stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;  // as Qt, which reads the next folder's file where it cannot open this one
    char magic[4] = {};
    // Looked at again once open: the entry may have changed in between.
    const bool zone = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                      ::read(fd, magic, sizeof magic) == ssize_t(sizeof magic) &&
                      std::memcmp(magic, "TZif", sizeof magic) == 0;
    ::close(fd);
    return zone;
  }
  return false;
}

}  // namespace

std::optional<QTimeZone> ZoneFor(const QString& value, const QString& tzid) {
  if (endsWithZ(value.trimmed())) return QTimeZone::utc();
  // The name the quotes enclose, blanks at its ends set aside, whether the
  // reader hands the parameter on with its quotes or without them.
  const QString id = QString(tzid).remove(QLatin1Char('"')).trimmed();
  if (id.isEmpty()) return std::nullopt;
  if (const std::optional<int> offset = utcOffsetNamed(id)) return fixedOffsetZone(id, *offset);
  // Qt takes a name it has no zone file of as a POSIX rule ("Eastern" as
  // UTC, "ABC5" as five hours west of it), which no file means by it. The
  // zones Qt lists are the database's, so their files are looked at too
  // before Qt opens them.
  if (!databaseHolds(id)) return std::nullopt;
  const QTimeZone zone(id.toUtf8());
  if (!zone.isValid()) return std::nullopt;
  return zone;
}

void ZoneDatabaseFolders(const QStringList& folders) { zoneFolders() = folders; }

std::optional<QTimeZone> ZoneMemo::For(const QString& value, const QString& tzid) {
  // Without a name, or for a value in UTC, ZoneFor looks at no file; for
  // any other value its answer is the name's.
  if (tzid.isEmpty() || endsWithZ(value.trimmed())) return ZoneFor(value, tzid);
  const auto found = zones_.constFind(tzid);
  if (found != zones_.cend()) return *found;
  return *zones_.insert(tzid, ZoneFor(value, tzid));
}

Ref<DateTime> LocalDateTime(int year, int month, int day, int hour, int minute, int second,
                            const std::optional<QTimeZone>& zone) {
  if (!zone) return fw::New<DateTime>(year, month, day, hour, minute, second);
  const DateTime zoned(year, month, day, hour, minute, second, 0, *zone);
  return DateTime::FromMilliseconds(zoned.MillisecondsFrom1970());
}

namespace {

// Whether text, from position at, holds count ASCII digits.
bool digitsAt(QStringView text, qsizetype at, qsizetype count) {
  if (at + count > text.size()) return false;
  for (qsizetype i = at; i < at + count; ++i)
    if (text[i].unicode() < '0' || text[i].unicode() > '9') return false;
  return true;
}

// Where a date in the form "YYYY[-]MM[-]DD" that starts the text ends; -1 when none does.
qsizetype dateEnd(QStringView text) {
  qsizetype at = 0;
  for (const qsizetype count : {4, 2, 2}) {
    if (at > 0 && at < text.size() && text[at] == QLatin1Char('-')) ++at;
    if (!digitsAt(text, at, count)) return -1;
    at += count;
  }
  return at;
}

}  // namespace

ValueForm FormOf(const QString& value) {
  const QString s = value.trimmed();
  const QStringView text(s);
  const qsizetype end = dateEnd(text);
  if (end < 0) return ValueForm::None;
  if (end == text.size()) return ValueForm::Date;
  QStringView time = text.mid(end);
  if (time.endsWith(QLatin1Char('Z'))) time.chop(1);
  const bool extended = end == 10 && text[4] == QLatin1Char('-') && text[7] == QLatin1Char('-');
  const bool basic = end == 8;
  if (basic && time.size() == 7 && time[0] == QLatin1Char('T') && digitsAt(time, 1, 6)) return ValueForm::DateTime;
  if (extended && time.size() == 9 && time[0] == QLatin1Char('T') && digitsAt(time, 1, 2) &&
      time[3] == QLatin1Char(':') && digitsAt(time, 4, 2) && time[6] == QLatin1Char(':') && digitsAt(time, 7, 2))
    return ValueForm::DateTime;
  return ValueForm::None;
}

Ref<DateTime> DateTimeFromText(const QString& value, const std::optional<QTimeZone>& zone) {
  QString s = value.trimmed();
  std::optional<QTimeZone> in = zone;
  if (endsWithZ(s)) {
    s.chop(1);
    if (!in) in = QTimeZone::utc();
  }
  // A text in one of the other forms reads as its Basic text; only a whole
  // one is taken, so any other text reads field by field at the Basic places.
  if (FormOf(s) != ValueForm::None) s.remove(QLatin1Char('-')).remove(QLatin1Char(':'));
  if (s.size() < 8) return nullptr;
  const int year = fieldValue(s, 0, 4), month = fieldValue(s, 4, 2), day = fieldValue(s, 6, 2);
  int hour = 0, minute = 0, second = 0;
  if (s.size() >= 15) {
    hour = fieldValue(s, 9, 2);
    minute = fieldValue(s, 11, 2);
    second = fieldValue(s, 13, 2);
  }
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31) return nullptr;
  Ref<DateTime> read;
  try {
    // A date alone is its day's first moment, as a day start is written:
    // where a change skips midnight, the change's moment, also where the
    // gap begins the evening before (23:30 to 00:30), whose midnight read
    // with the offset before it would be 01:00.
    if (s.size() == 8) {
      const QDate date(year, month, day);
      if (!date.isValid()) return nullptr;
      read = DateTime::DayStart(date);
    } else {
      read = LocalDateTime(year, month, day, hour, minute, second, in);
    }
  } catch (const fw::InvalidArgumentException&) {
    return nullptr;
  }
  // A zoned moment near either end of the four-digit years can fall past
  // them in local time ("99991231T235959Z", the common "no end", east of
  // UTC): it is held at the nearest moment the forms can write, or it would
  // be written in a form no reader reads and be lost on the next read.
  if (read->Year() > 9999) return fw::New<DateTime>(9999, 12, 31, 23, 59, 59);
  if (read->Year() < 1) return fw::New<DateTime>(1, 1, 1);
  return read;
}

QDate DateNamed(const QString& value) {
  if (!DateTimeFromText(value)) return {};
  QString s = value.trimmed();
  if (endsWithZ(s)) s.chop(1);
  if (FormOf(s) != ValueForm::None) s.remove(QLatin1Char('-')).remove(QLatin1Char(':'));
  return QDate(fieldValue(s, 0, 4), fieldValue(s, 4, 2), fieldValue(s, 6, 2));
}

std::optional<Duration> DurationFromText(const QString& value) {
  const QString text = value.trimmed().toUpper();
  qsizetype at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-')))
    negative = text[at++] == QLatin1Char('-');
  if (at >= text.size() || text[at++] != QLatin1Char('P')) return std::nullopt;
  // dur-week, or dur-day with an optional dur-time, or dur-time alone:
  // each unit once, in its order.
  Duration d;
  bool inTime = false, any = false;
  int lastUnit = -1;  // W 0, D 1, H 2, M 3, S 4
  while (at < text.size()) {
    if (text[at] == QLatin1Char('T')) {
      if (inTime) return std::nullopt;
      inTime = true;
      ++at;
      continue;
    }
    uint64_t number = 0;
    const qsizetype digits = at;
    while (at < text.size() && text[at].isDigit() && text[at].unicode() < 128) {
      if (number > (uint64_t(INT64_MAX) - 9) / 10) return std::nullopt;
      number = number * 10 + uint64_t(text[at++].unicode() - '0');
    }
    if (at == digits || at >= text.size()) return std::nullopt;
    const QChar unit = text[at++];
    static const QString kUnits = QStringLiteral("WDHMS");
    const int index = int(kUnits.indexOf(unit));
    if (index < 0 || index <= lastUnit || (index >= 2) != inTime || (lastUnit == 0 && index != 0)) return std::nullopt;
    if (index == 0 && (inTime || any)) return std::nullopt;
    lastUnit = index;
    any = true;
    static constexpr int64_t kScale[] = {7, 1, 3600, 60, 1};
    const int64_t n = int64_t(number);
    int64_t& into = index <= 1 ? d.days : d.seconds;
    if (n > (INT64_MAX - (into < 0 ? -into : into)) / kScale[index]) return std::nullopt;
    into += n * kScale[index];
  }
  if (!any || (inTime && lastUnit < 2)) return std::nullopt;
  if (negative) {
    d.days = -d.days;
    d.seconds = -d.seconds;
  }
  return d;
}

Frequency FrequencyFromWord(const QString& word) {
  for (const Frequency f : {Frequency::Daily, Frequency::Weekly, Frequency::Monthly, Frequency::Yearly})
    if (word.compare(FrequencyWord(f), Qt::CaseInsensitive) == 0) return f;
  return Frequency::None;
}

int64_t Weekday(const QString& code) {
  const QString upper = code.toUpper();
  for (int day = 1; day <= 7; ++day)
    if (upper == WeekdayCode(day)) return day;
  return 0;
}

std::vector<RulePart> RuleParts(const QString& rule) {
  std::vector<RulePart> parts;
  for (const QString& part : rule.split(QLatin1Char(';'))) {
    const qsizetype equals = part.indexOf(QLatin1Char('='));
    if (equals < 0)
      parts.push_back({part, QString(), false});
    else
      parts.push_back({part.left(equals), part.mid(equals + 1), true});
  }
  return parts;
}

int64_t RuleInteger(const QString& s) {
  qsizetype i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) negative = s[i++] == QLatin1Char('-');
  int64_t value = 0;
  for (; i < s.size() && s[i].unicode() >= '0' && s[i].unicode() <= '9'; ++i)
    value = value > (INT64_MAX - 9) / 10 ? INT64_MAX : value * 10 + (s[i].unicode() - '0');
  return negative ? -value : value;
}

}  // namespace KestovaICalendar
