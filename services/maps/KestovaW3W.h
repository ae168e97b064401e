#pragma once
// The what3words client (REST API version 3): the module's key, time-out
// and language list, the value classes it exchanges, and the Communicator
// that turns points into three-word addresses and back and asks for
// suggestions.
//
// Settings. The key starts empty and is never built in; the application sets
// it, and the service address (scheme and host), from its own settings at
// start, time-out first. Every request carries a
// finite time-out (ConnectionTimeout seconds; 0 or less means the network
// layer's default), and its error messages never show the key.
//
// Requests. Every value in a request address (key, language, words, input,
// coordinates, countries) is percent-encoded. The key is checked before
// anything is sent: with an empty key no request leaves the program.
//
// Main thread only. Synchronous forms block the caller for at most the
// time-out; asynchronous forms report only through the Communicator's events.

#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/io/URLConnection.h"
#include "framework/values/JSONItem.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace KestovaW3W {

// ---- Value classes ----------------------------------------------------------------

// One language the service offers.
class Language : public fw::Object {
 public:
  ~Language() override;
  QString Code;  // the service's code, as "en"; sent as the request language
  QString Name;
  QString NativeName;
};

// A coordinate with the three-word address of its square.
class MapPoint : public fw::Object {
 public:
  MapPoint() = default;
  // With lookup, asks the service for the words (synchronous); its errors
  // pass to the caller.
  MapPoint(double latitude, double longitude, bool lookup);
  // With lookup, asks the service for the coordinates (synchronous); its
  // errors pass to the caller, and an answer without coordinates raises
  // fw::NilObjectException instead of leaving the point at 0, 0.
  MapPoint(const QString& words, bool lookup);
  ~MapPoint() override;

  double Latitude = 0;
  double Longitude = 0;
  QString Words;

  // -90 <= Latitude <= 90 and -180 <= Longitude <= 180; False for NaN.
  bool IsValid() const;
};

// A box of two corners; nothing checks their order.
class MapRect : public fw::Object {
 public:
  MapRect(double topLeftLatitude, double topLeftLongitude, double bottomRightLatitude,
          double bottomRightLongitude);
  // Keeps the two points themselves.
  MapRect(const fw::Ref<MapPoint>& topLeft, const fw::Ref<MapPoint>& bottomRight);
  ~MapRect() override;

  fw::Ref<MapPoint> TopLeft;
  fw::Ref<MapPoint> BottomRight;
};

// A suggestion question: the typed text and how to narrow the answers.
class AutoSuggest : public fw::Object {
 public:
  explicit AutoSuggest(const QString& threeWords);
  ~AutoSuggest() override;

  QString ThreeWords;
  fw::Ref<MapPoint> Focus;
  fw::Ref<MapRect> InBox;          // wins over a circle
  QStringList InCountries;         // country codes
  int64_t InRadius = -1;           // circle about Focus; negative: none
  bool PreferLand = false;
};

// One suggested three-word address.
class Suggestion : public fw::Object {
 public:
  ~Suggestion() override;
  QString Country;
  QString NearestPlace;
  QString Words;
  int64_t Distance = 0;  // km from the focus; 0 when the answer gives none
  int64_t Rank = 0;
  QString Language;
};

using SuggestionList = std::vector<fw::Ref<Suggestion>>;

// ---- Module settings --------------------------------------------------------------

// The service key. Setting a non-empty key while Languages is empty fetches
// the languages at once (GetLanguages); its InvalidArgumentException passes
// to the caller, and the key stays stored.
QString APIKey();
void APIKey(const QString& value);
// Seconds every request may take; 60 at start.
int ConnectionTimeout();
void ConnectionTimeout(int seconds);
// Scheme and host of the service, "https://api.what3words.com" by default.
QString BaseURL();
void BaseURL(const QString& value);
// The languages of the last successful fetch, in the answer's order.
const std::vector<fw::Ref<Language>>& Languages();
void Languages(const std::vector<fw::Ref<Language>>& value);
// The listed language of the current locale; Nil until one matched.
fw::Ref<Language> SystemLanguage();
void SystemLanguage(const fw::Ref<Language>& value);

// Fetches the language list synchronously. Raises InvalidArgumentException
// "No API Key Supplied" without a key, and with the service's message for an
// error answer. No answer (no connection, time-out) leaves the list as it
// was; an answer that is not JSON leaves it empty.
void GetLanguages();

// ---- Communicator -----------------------------------------------------------------
// One connection to the service. Each operation checks first (key, then its
// argument) and raises fw::InvalidArgumentException before anything is sent.
// The asynchronous forms return at once and report through the events; the
// ...Sync forms wait for the answer. A failed connection of an asynchronous
// request raises no event.
class Communicator : public fw::URLConnection {
 public:
  Communicator();
  ~Communicator() override;

  // The language of the addresses asked for; Nil: "en".
  const fw::Ref<KestovaW3W::Language>& Language() const { return language_; }
  void Language(const fw::Ref<KestovaW3W::Language>& value) { language_ = value; }

  // ---- Conversions --------------------------------------------------------------
  // Refuse a Nil or invalid point: "Invalid coordinates supplied".
  virtual void FromCoordinates(const fw::Ref<MapPoint>& point);
  // The words; empty for an error answer or one without words. Raises
  // fw::NetworkException when no answer came.
  virtual QString FromCoordinatesSync(const fw::Ref<MapPoint>& point);
  // Refuse a text of fewer than three dot-separated parts, or with a space
  // after its first character: "Invalid three word combination supplied".
  virtual void ToCoordinates(const QString& words);
  // The point (its Words empty), or Nil for an error answer, an answer
  // without coordinates or one that cannot be read (the last two raise
  // Error). Raises fw::NetworkException when no answer came.
  virtual fw::Ref<MapPoint> ToCoordinatesSync(const QString& words);

  // ---- Suggestions --------------------------------------------------------------
  // fw::NilObjectException without a question, "ThreeWords not provided" for
  // an empty text, then "No API Key Supplied".
  virtual void GetSuggestions(const fw::Ref<AutoSuggest>& question);
  // Raises SuggestionsAvailable (or Error) before it returns, and returns the
  // same list (empty after an error).
  virtual SuggestionList GetSuggestionsSync(const fw::Ref<AutoSuggest>& question);

  // ---- Events (these hide the connection's own Error, which this class
  // consumes) -----------------------------------------------------------------------
  // An answer with coordinates and words.
  fw::Event<void(const fw::Ref<MapPoint>& point, const QString& words)> Completed;
  // A refused request, an error answer, an unreadable answer.
  fw::Event<void(int errorNumber, const QString& summary, const QString& details)> Error;
  fw::Event<void(const SuggestionList& suggestions)> SuggestionsAvailable;

 protected:
  virtual void onCompleted(const fw::Ref<MapPoint>& point, const QString& words) { Completed(point, words); }
  virtual void onError(int errorNumber, const QString& summary, const QString& details) {
    Error(errorNumber, summary, details);
  }
  virtual void onSuggestionsAvailable(const SuggestionList& suggestions) { SuggestionsAvailable(suggestions); }

  // The connection's events: the status test and the answer dispatch.
  void onHeadersReceived(const QString& url, int httpStatus) override;
  void onContentReceived(const QString& url, int httpStatus, const QString& content) override;
  void onError(const fw::RuntimeException& error) override;

 private:
  // The key, format and language items; the operation's own follow.
  QString address(const QString& path, const QStringList& items) const;
  QString suggestionAddress(const AutoSuggest& question) const;
  void send(const QString& url);
  QString sendSync(const QString& url);
  static SuggestionList parseSuggestions(const fw::Ref<fw::JSONItem>& data);

  fw::Ref<KestovaW3W::Language> language_;
  // Set by each request: answers reaching the content event meanwhile belong
  // to no asynchronous request and are ignored.
  bool isSynchronous_ = false;
  // The running asynchronous request got a status other than 200: its
  // content may report an error but never a success.
  bool declined_ = false;
};

}  // namespace KestovaW3W
