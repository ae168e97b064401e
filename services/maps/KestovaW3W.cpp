// Sections: value classes | module settings and languages | Communicator
// (checks and addresses, conversions, suggestions, answer dispatch).

#include "services/maps/KestovaW3W.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Variant.h"
#include "framework/values/Encodings.h"
#include "framework/values/Text.h"
#include "services/maps/KestovaMapText.h"

#include <QLocale>
#include <algorithm>
#include <utility>

namespace KestovaW3W {

namespace {

const QString kNoKey = QStringLiteral("No API Key Supplied");
const QString kDefaultBase = QStringLiteral("https://api.what3words.com");

// Settings shared by every Communicator in the program. Requests read them when they are built and
// sent, so a change takes effect from the next request on.
struct ModuleState {
  QString key;
  int timeout = 60;
  QString base = kDefaultBase;
  std::vector<fw::Ref<Language>> languages;
  fw::Ref<Language> systemLanguage;
};

// Built on the first call and handed out by reference, so the setters below write straight into
// the shared state.
ModuleState& module() {
  static ModuleState state;
  return state;
}

// A latitude or longitude in a suggestion question: three decimals, point,
// no grouping, whatever the user's locale.
QString fixed3(double value) { return fw::EncodeURLComponent(fw::Format(value, QStringLiteral("#0.000"))); }

// The three-word test: at least three dot-separated parts, and no space
// after the first character.
bool isThreeWordText(const QString& words) {
  // Splitting keeps empty parts, so the size is the number of dots plus one: "a.b" gives 2 and is
  // refused, "a.b.c" gives 3.
  if (words.split(QLatin1Char('.')).size() < 3) return false;
  return words.indexOf(QLatin1Char(' ')) <= 0;
}

void requireKey() {
  if (module().key.isEmpty()) throw fw::InvalidArgumentException(kNoKey);
}

}  // namespace

// ==== Value classes ===================================================================

Language::~Language() = default;

MapPoint::MapPoint(double latitude, double longitude, bool lookup) : Latitude(latitude), Longitude(longitude) {
  if (!lookup) return;
  Communicator communicator;
  // The inner point is made with lookup false; with true, this constructor would call itself
  // without end. The local Communicator has no language set, so the words come back in "en". An
  // answer without words leaves Words empty and raises nothing here.
  Words = communicator.FromCoordinatesSync(fw::New<MapPoint>(latitude, longitude, false));
}

// Words keeps the text as the caller gave it, with or without a lookup.
MapPoint::MapPoint(const QString& words, bool lookup) : Words(words) {
  if (!lookup) return;
  Communicator communicator;
  QString reason;
  // Attached before the call, because ToCoordinatesSync raises Error while it runs and returns
  // only Nil. The text collected here ends up in the exception below; if no event came, reason
  // stays empty and the message has no bracketed part.
  communicator.Error = [&reason](int, const QString& summary, const QString& details) {
    reason = summary + QStringLiteral(": ") + details;
  };
  const fw::Ref<MapPoint> found = communicator.ToCoordinatesSync(words);
  // A point left at 0, 0 would pass for a real place in the Atlantic.
  if (!found)
    throw fw::NilObjectException(QStringLiteral("The three-word address was not found") +
                                 (reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + QLatin1Char(')')));
  Latitude = found->Latitude;
  Longitude = found->Longitude;
}

MapPoint::~MapPoint() = default;

bool MapPoint::IsValid() const {
  // Written as ranges that hold, so a NaN fails them.
  return Latitude >= -90.0 && Latitude <= 90.0 && Longitude >= -180.0 && Longitude <= 180.0;
}

MapRect::MapRect(double topLeftLatitude, double topLeftLongitude, double bottomRightLatitude,
                 double bottomRightLongitude) {
  // Both corners are made with lookup false, so building a box sends no request.
  BottomRight = fw::New<MapPoint>(bottomRightLatitude, bottomRightLongitude, false);
  TopLeft = fw::New<MapPoint>(topLeftLatitude, topLeftLongitude, false);
}

MapRect::MapRect(const fw::Ref<MapPoint>& topLeft, const fw::Ref<MapPoint>& bottomRight)
    : TopLeft(topLeft), BottomRight(bottomRight) {}

MapRect::~MapRect() = default;

AutoSuggest::AutoSuggest(const QString& threeWords) : ThreeWords(threeWords) {}

AutoSuggest::~AutoSuggest() = default;

Suggestion::~Suggestion() = default;

// ==== Module settings and languages ===================================================

QString APIKey() { return module().key; }

void APIKey(const QString& value) {
  // Stored before the fetch, since GetLanguages reads the key from the module state and refuses an
  // empty one.
  module().key = value;
  // This call can block for the time-out. Once the list has entries, a further key change fetches
  // nothing; after a fetch without an answer the list is still empty, so setting the key again
  // retries.
  if (!value.isEmpty() && module().languages.empty()) GetLanguages();
}

int ConnectionTimeout() { return module().timeout; }
void ConnectionTimeout(int seconds) { module().timeout = seconds; }
QString BaseURL() { return module().base; }
// Stored as given; BaseAddress trims blanks and trailing slashes each time a request address is
// built.
void BaseURL(const QString& value) { module().base = value; }
const std::vector<fw::Ref<Language>>& Languages() { return module().languages; }
// Storing an empty list here makes the next non-empty APIKey fetch again.
void Languages(const std::vector<fw::Ref<Language>>& value) { module().languages = value; }
fw::Ref<Language> SystemLanguage() { return module().systemLanguage; }
void SystemLanguage(const fw::Ref<Language>& value) { module().systemLanguage = value; }

void GetLanguages() {
  ModuleState& state = module();
  requireKey();
  // A copy, so that the address and the later HideKey work with the same key even if the setting
  // changes in between.
  const QString key = state.key;
  const QString url = KestovaMap::BaseAddress(state.base) + QStringLiteral("/v3/available-languages?key=") +
                      fw::EncodeURLComponent(key) + QStringLiteral("&format=json");
  QString answer;
  try {
    fw::URLConnection connection;
    answer = connection.SendSync(QStringLiteral("GET"), url, state.timeout);
  } catch (const fw::NetworkException&) {
    return;  // no answer: keep what an earlier fetch found
  } catch (fw::RuntimeException& e) {
    // Other failures travel on to the caller, but the message quotes the address, which holds the
    // key, so it is rewritten first. The bare throw passes on the same exception object with its
    // new message.
    KestovaMap::HideKey(e, url, key);
    throw;
  }

  // Cleared only now that an answer is here. From this point each early exit, including the
  // service's error, leaves the list empty, while systemLanguage keeps its earlier entry until a
  // match replaces it.
  state.languages.clear();
  // Takes the language part of the locale name: "de_AT" gives "de".
  const QString systemCode = QLocale().name().section(QLatin1Char('_'), 0, 0);
  fw::Ref<fw::JSONItem> json;
  try {
    json = fw::New<fw::JSONItem>(answer);
  } catch (const fw::JSONException&) {
    return;
  }
  // The members read below belong to an object, so an array ends the fetch with an empty list.
  if (json->IsArray()) return;
  if (json->HasKey(QStringLiteral("error"))) {
    const QString message =
        json->Child(QStringLiteral("error"))->Value(QStringLiteral("message")).StringValue();
    throw fw::InvalidArgumentException(message);
  }
  if (!json->HasKey(QStringLiteral("languages"))) return;
  const fw::Ref<fw::JSONItem> list = json->Child(QStringLiteral("languages"));
  const int count = list->Count();
  for (int i = 0; i < count; ++i) {
    const fw::Ref<fw::JSONItem> element = list->ChildAt(i);
    auto language = fw::New<Language>();
    language->NativeName = element->Value(QStringLiteral("nativeName")).StringValue();
    language->Code = element->Value(QStringLiteral("code")).StringValue();
    language->Name = element->Value(QStringLiteral("name")).StringValue();
    state.languages.push_back(language);
    // Shares the object with the list instead of copying it. If several entries match, the last
    // one wins.
    if (language->Code.compare(systemCode, Qt::CaseInsensitive) == 0) state.systemLanguage = language;
  }
}

// ==== Communicator: checks and addresses ==============================================

Communicator::Communicator() = default;

Communicator::~Communicator() = default;

// Joins base, path and query. With path "/v3/autosuggest", no language set and one item "a=1", the
// part after the base reads "/v3/autosuggest?key=...&format=json&language=en&a=1". The key is
// taken from the module state, so callers run requireKey first.
QString Communicator::address(const QString& path, const QStringList& items) const {
  const QString code = language_ ? language_->Code : QStringLiteral("en");
  QStringList query;
  query << QStringLiteral("key=") + fw::EncodeURLComponent(module().key) << QStringLiteral("format=json")
        << QStringLiteral("language=") + fw::EncodeURLComponent(code);
  // Items are joined as they come; whoever builds one must percent-encode its value, or a "&"
  // inside it would start a new item.
  query << items;
  return KestovaMap::BaseAddress(module().base) + path + QLatin1Char('?') + query.join(QLatin1Char('&'));
}

QString Communicator::suggestionAddress(const AutoSuggest& question) const {
  // The separator is written already encoded because the values around it are encoded one by one.
  // Encoding the joined text again would turn it into "%252C".
  static const QString comma = QStringLiteral("%2C");
  QStringList items;
  items << QStringLiteral("input-type=text") << QStringLiteral("input=") + fw::EncodeURLComponent(question.ThreeWords)
        << QStringLiteral("prefer-land=") + (question.PreferLand ? QStringLiteral("true") : QStringLiteral("false"));
  if (!question.InCountries.isEmpty()) {
    QStringList countries;
    // Encoded singly, then joined: "GB" and "FR" give "GB%2CFR".
    for (const QString& country : question.InCountries) countries << fw::EncodeURLComponent(country);
    items << QStringLiteral("clip-to-country=") + countries.join(comma);
  }
  if (question.Focus)
    items << QStringLiteral("focus=") + fixed3(question.Focus->Latitude) + comma + fixed3(question.Focus->Longitude);
  if (question.InBox) {
    // The service reads south,west,north,east: the corners' latitudes in
    // either order, the west edge from the top-left corner.
    const MapPoint& topLeft = *question.InBox->TopLeft;
    // A box needs both corners here, as each is dereferenced.
    const MapPoint& bottomRight = *question.InBox->BottomRight;
    // Only latitudes are sorted. Corners 51.6, -0.2 and 51.4, 0.1 give 51.400, -0.200, 51.600,
    // 0.100. Sorting longitudes as well would break a box across the 180th meridian: west 170 and
    // east -170 would swap and describe the rest of the globe.
    const double south = std::min(topLeft.Latitude, bottomRight.Latitude);
    const double north = std::max(topLeft.Latitude, bottomRight.Latitude);
    items << QStringLiteral("clip-to-bounding-box=") + fixed3(south) + comma + fixed3(topLeft.Longitude) + comma +
                 fixed3(north) + comma + fixed3(bottomRight.Longitude);
  } else if (question.InRadius >= 0 && question.Focus) {
    // Reached only without a box. A radius of 0 is still sent, and a radius without a Focus adds
    // nothing. Focus 51.5, -0.12 with radius 5 gives 51.500, -0.120, 5.
    items << QStringLiteral("clip-to-circle=") + fixed3(question.Focus->Latitude) + comma +
                 fixed3(question.Focus->Longitude) + comma + QString::number(question.InRadius);
  }
  return address(QStringLiteral("/v3/autosuggest"), items);
}

// Catches only what is raised while the request is being started. A connection that fails later
// arrives at onError(const fw::RuntimeException&) instead.
void Communicator::send(const QString& url) {
  try {
    Send(QStringLiteral("GET"), url, module().timeout);
  } catch (fw::RuntimeException& e) {
    KestovaMap::HideKey(e, url, module().key);
    throw;
  }
}

// Here the whole exchange runs inside the try, so failures while waiting for the answer also reach
// the caller with the key hidden.
QString Communicator::sendSync(const QString& url) {
  try {
    return SendSync(QStringLiteral("GET"), url, module().timeout);
  } catch (fw::RuntimeException& e) {
    KestovaMap::HideKey(e, url, module().key);
    throw;
  }
}

// ==== Communicator: conversions ========================================================

namespace {

void requirePoint(const fw::Ref<MapPoint>& point) {
  // The Nil test comes first because IsValid is called through the reference. Latitude 90 passes;
  // 90.1 and NaN are refused.
  if (!point || !point->IsValid()) throw fw::InvalidArgumentException(QStringLiteral("Invalid coordinates supplied"));
}

void requireWords(const QString& words) {
  if (!isThreeWordText(words))
    throw fw::InvalidArgumentException(QStringLiteral("Invalid three word combination supplied"));
}

// Uses fw::DoubleToString and not fixed3: at three decimals 51.5208 and 51.5212 would both read
// 51.521, and a thousandth of a degree of latitude is about 111 m, far more than the 3 m side of a
// what3words square.
QString coordinatesItem(const MapPoint& point) {
  return QStringLiteral("coordinates=") + fw::EncodeURLComponent(fw::DoubleToString(point.Latitude)) +
         QStringLiteral("%2C") + fw::EncodeURLComponent(fw::DoubleToString(point.Longitude));
}

}  // namespace

void Communicator::FromCoordinates(const fw::Ref<MapPoint>& point) {
  // The checks and the address come before the flags are touched, so a refused call leaves the
  // state of a running request as it was.
  requireKey();
  requirePoint(point);
  const QString url = address(QStringLiteral("/v3/convert-to-3wa"), {coordinatesItem(*point)});
  // Both flags are set before sending, because the connection's events read them. A declined_ left
  // true by an earlier refused request would suppress this one's Completed event.
  isSynchronous_ = false;
  declined_ = false;
  send(url);
}

QString Communicator::FromCoordinatesSync(const fw::Ref<MapPoint>& point) {
  requireKey();
  requirePoint(point);
  const QString url = address(QStringLiteral("/v3/convert-to-3wa"), {coordinatesItem(*point)});
  // Keeps onContentReceived from dispatching an answer that is read here. The flag stays true
  // until the next asynchronous request, so content arriving on this connection in between raises
  // no event.
  isSynchronous_ = true;
  const QString answer = sendSync(url);
  try {
    fw::JSONItem json(answer);
    // An error answer and an answer without words both give an empty text with no event from this
    // function; unreadable JSON gives the same empty text but raises Error.
    if (json.HasKey(QStringLiteral("error"))) return {};
    if (json.HasKey(QStringLiteral("words"))) return json.Value(QStringLiteral("words")).StringValue();
  } catch (const fw::JSONException& e) {
    onError(e.ErrorNumber(), QStringLiteral("Invalid JSON returned"), e.Message());
  }
  return {};
}

void Communicator::ToCoordinates(const QString& words) {
  requireKey();
  requireWords(words);
  const QString url =
      address(QStringLiteral("/v3/convert-to-coordinates"), {QStringLiteral("words=") + fw::EncodeURLComponent(words)});
  isSynchronous_ = false;
  // Clears the verdict on the previous request, as in FromCoordinates.
  declined_ = false;
  send(url);
}

fw::Ref<MapPoint> Communicator::ToCoordinatesSync(const QString& words) {
  requireKey();
  requireWords(words);
  const QString url =
      address(QStringLiteral("/v3/convert-to-coordinates"), {QStringLiteral("words=") + fw::EncodeURLComponent(words)});
  isSynchronous_ = true;
  const QString answer = sendSync(url);
  try {
    fw::JSONItem json(answer);
    if (json.HasKey(QStringLiteral("error"))) return nullptr;
    if (!json.HasKey(QStringLiteral("coordinates"))) return nullptr;
    const fw::Ref<fw::JSONItem> coordinates = json.Child(QStringLiteral("coordinates"));
    const double latitude = coordinates->Value(QStringLiteral("lat")).DoubleValue();
    const double longitude = coordinates->Value(QStringLiteral("lng")).DoubleValue();
    // lookup is false: the coordinates are already known, and Words is left for the caller to
    // fill.
    return fw::New<MapPoint>(latitude, longitude, false);
  } catch (const fw::JSONException& e) {
    onError(e.ErrorNumber(), QStringLiteral("Invalid JSON returned"), e.Message());
  } catch (const fw::RuntimeException& e) {
    // "lat" or "lng" missing, or "coordinates" not an object.
    if (!dynamic_cast<const fw::KeyNotFoundException*>(&e) && !dynamic_cast<const fw::TypeMismatchException*>(&e) &&
        !dynamic_cast<const fw::NilObjectException*>(&e))
      throw;
    // Only the three kinds tested above, which mean an answer of unexpected shape, become an Error
    // event and a Nil result. Other exceptions pass to the caller.
    onError(e.ErrorNumber(), QStringLiteral("Coordinates object not found"), e.Message());
  }
  return nullptr;
}

// ==== Communicator: suggestions ========================================================

namespace {

// Tests the question before reading it, then its text, then the key, so the first fault decides
// the exception. The text need not have three parts as for ToCoordinates, since suggestions serve
// unfinished input: "filled.co" passes.
void requireQuestion(const fw::Ref<AutoSuggest>& question) {
  if (!question) throw fw::NilObjectException(QStringLiteral("No suggestion question"));
  if (question->ThreeWords.isEmpty()) throw fw::InvalidArgumentException(QStringLiteral("ThreeWords not provided"));
  requireKey();
}

}  // namespace

void Communicator::GetSuggestions(const fw::Ref<AutoSuggest>& question) {
  requireQuestion(question);
  // The question is turned into text here, so changing it after this call does not affect the
  // running request.
  const QString url = suggestionAddress(*question);
  isSynchronous_ = false;
  declined_ = false;
  send(url);
}

SuggestionList Communicator::GetSuggestionsSync(const fw::Ref<AutoSuggest>& question) {
  requireQuestion(question);
  const QString url = suggestionAddress(*question);
  isSynchronous_ = true;
  const QString answer = sendSync(url);
  // Read the answer first, raise the event after, as the asynchronous path
  // does: a fault in the owner's handler is the owner's, not the answer's.
  SuggestionList list;
  // Both handlers return before onSuggestionsAvailable, so an answer they reject raises no
  // SuggestionsAvailable event.
  try {
    fw::JSONItem json(answer);
    list = parseSuggestions(json.Child(QStringLiteral("suggestions")));
  } catch (const fw::JSONException& e) {
    onError(e.ErrorNumber(), QStringLiteral("Invalid JSON returned"), e.Message());
    return {};
  } catch (const fw::KeyNotFoundException& e) {
    onError(e.ErrorNumber(), QStringLiteral("Data object not found"), e.Message());
    return {};
  }
  // Handlers run before the caller gets the list. An empty list is announced too.
  onSuggestionsAvailable(list);
  return list;
}

// Shared by the synchronous and asynchronous paths. It raises no events itself: exceptions go to
// the caller, which decides how to report them.
SuggestionList Communicator::parseSuggestions(const fw::Ref<fw::JSONItem>& data) {
  if (!data) throw fw::NilObjectException(QStringLiteral("No suggestion data"));
  SuggestionList list;
  // Something other than an array counts as no suggestions, not as an error.
  if (!data->IsArray()) return list;
  const int count = data->Count();
  for (int i = 0; i < count; ++i) {
    const fw::Ref<fw::JSONItem> element = data->ChildAt(i);
    auto suggestion = fw::New<Suggestion>();
    // A member that cannot be read raises an exception that leaves this function, so one bad
    // element discards the entries gathered so far.
    suggestion->Country = element->Value(QStringLiteral("country")).StringValue();
    suggestion->NearestPlace = element->Value(QStringLiteral("nearestPlace")).StringValue();
    suggestion->Words = element->Value(QStringLiteral("words")).StringValue();
    // The service leaves the distance out when the question has no focus.
    suggestion->Distance = element->Lookup(QStringLiteral("distanceToFocusKm"), 0).IntegerValue();
    suggestion->Rank = element->Value(QStringLiteral("rank")).IntegerValue();
    suggestion->Language = element->Value(QStringLiteral("language")).StringValue();
    list.push_back(std::move(suggestion));
  }
  return list;
}

// ==== Communicator: answer dispatch ====================================================

void Communicator::onHeadersReceived(const QString& /*url*/, int httpStatus) {
  // Only 200 is a success; even 204 counts as declined. The flag is set before the event and is
  // still there when the content arrives.
  if (httpStatus == 200) return;
  declined_ = true;
  onError(httpStatus, QStringLiteral("Server Declined Request"),
          QStringLiteral("Returned HTTP Status code that indicates an error."));
}

void Communicator::onContentReceived(const QString& /*url*/, int /*httpStatus*/, const QString& content) {
  // The waiting ...Sync method gets this answer as its return value and reads it there;
  // dispatching it here as well would report it twice.
  if (isSynchronous_) return;
  // A refused request may still explain itself, but never succeeds.
  const bool declined = declined_;

  // Read the whole answer first, raise the event after: a fault in the
  // owner's handler is the owner's, not the answer's.
  enum class Outcome { None, Error, Completed, Suggestions } outcome = Outcome::None;
  QString code, message, words;
  fw::Ref<MapPoint> point;
  SuggestionList suggestions;
  // The summary used if reading fails; the coordinates branch replaces it before its first read,
  // so the report names the part that was being read.
  QString missing = QStringLiteral("Data object not found");
  try {
    fw::JSONItem json(content);
    // Tested first, so an answer with an error member is reported as an error whatever else it
    // contains. The branches go by the members present, not by which operation was started.
    if (json.HasKey(QStringLiteral("error"))) {
      const fw::Ref<fw::JSONItem> error = json.Child(QStringLiteral("error"));
      code = error->Value(QStringLiteral("code")).StringValue();
      message = error->Value(QStringLiteral("message")).StringValue();
      outcome = Outcome::Error;
    } else if (json.HasKey(QStringLiteral("coordinates")) && json.HasKey(QStringLiteral("words"))) {
      missing = QStringLiteral("Coordinates object not found");
      const fw::Ref<fw::JSONItem> coordinates = json.Child(QStringLiteral("coordinates"));
      const double latitude = coordinates->Value(QStringLiteral("lat")).DoubleValue();
      const double longitude = coordinates->Value(QStringLiteral("lng")).DoubleValue();
      // lookup must be false here: true would send a second, blocking request from inside this
      // event.
      point = fw::New<MapPoint>(latitude, longitude, false);
      words = json.Value(QStringLiteral("words")).StringValue();
      outcome = Outcome::Completed;
    } else if (json.HasKey(QStringLiteral("suggestions"))) {
      suggestions = parseSuggestions(json.Child(QStringLiteral("suggestions")));
      outcome = Outcome::Suggestions;
    }
  } catch (const fw::JSONException& e) {
    onError(e.ErrorNumber(), QStringLiteral("Invalid JSON returned"), e.Message());
    return;
  } catch (const fw::RuntimeException& e) {
    // A member missing or of the wrong kind. Reported, so that no exception
    // from an answer reaches the event loop.
    if (!dynamic_cast<const fw::KeyNotFoundException*>(&e) && !dynamic_cast<const fw::TypeMismatchException*>(&e) &&
        !dynamic_cast<const fw::NilObjectException*>(&e))
      throw;
    onError(e.ErrorNumber(), missing, e.Message());
    return;
  }

  switch (outcome) {
    // The service's code is text, while the event wants a number, so the number is a fixed 1 and
    // the code becomes the summary. After a refused status this is a second Error: a 401 with an
    // error body gives 401 from onHeadersReceived, then 1 with the service's explanation.
    case Outcome::Error: onError(1, code, message); break;
    case Outcome::Completed:
      // A declined request has already raised Error in onHeadersReceived; a success event now
      // would contradict it.
      if (!declined) onCompleted(point, words);
      break;
    case Outcome::Suggestions:
      if (!declined) onSuggestionsAvailable(suggestions);
      break;
    // Valid JSON with none of the expected members, or with coordinates but no words, raises no
    // event.
    case Outcome::None: break;
  }
}

// This overload is the connection's own hook; the one with three arguments raises Error. Code that
// waits for an event must therefore allow for none coming.
void Communicator::onError(const fw::RuntimeException& /*error*/) {
  // A connection that got no answer is dropped without an event.
}

}  // namespace KestovaW3W
