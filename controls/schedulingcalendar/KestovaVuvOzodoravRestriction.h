#pragma once
// A range of whole days on the scheduling calendar: from the day of its start
// to the day of its end, both included, whatever the times of day. It carries
// a description (the days' tooltip), a fill colour (their shade) and
// IsDisabled, which makes the days unavailable for selections and drops.
//
// The restriction knows nothing of a calendar. Every setter call raises
// Changed, an unchanged value included; the calendar repaints on it.

#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/values/DateTime.h"

#include <QString>
#include <utility>

class KestovaVuvOzodoravRestriction : public fw::Object {
 public:
  // Enabled for nothing (IsDisabled True), filled light grey; raises nothing.
  KestovaVuvOzodoravRestriction(fw::Ref<fw::DateTime> start, fw::Ref<fw::DateTime> end, const QString& description);
  ~KestovaVuvOzodoravRestriction() override;

  // Raised after every setter call, with the restriction as sender. One
  // handler at a time: assigning another replaces it.
  fw::Event<void(KestovaVuvOzodoravRestriction& sender)> Changed;

  // Each setter stores the value unchecked and raises Changed.
  QString Description() const { return description_; }
  void Description(const QString& value);
  fw::Ref<fw::DateTime> EndDateTime() const { return end_; }
  void EndDateTime(fw::Ref<fw::DateTime> value);
  fw::Color FillColor() const { return fillColor_; }
  void FillColor(fw::Color value);
  bool IsDisabled() const { return isDisabled_; }
  void IsDisabled(bool value);
  fw::Ref<fw::DateTime> StartDateTime() const { return start_; }
  void StartDateTime(fw::Ref<fw::DateTime> value);

  // Whether the date's day, as the date shows it, lies from the start's day
  // to the end's day. False for a Nil date, start or end, and for every day
  // when the end's day comes before the start's.
  virtual bool RestrictsDate(const fw::Ref<fw::DateTime>& date) const;

 private:
  // What every setter does: store, then raise Changed, on every call.
  template <typename T, typename V>
  void store(T& field, V&& value) {
    field = std::forward<V>(value);
    Changed(*this);
  }

  QString description_;
  fw::Ref<fw::DateTime> end_;
  fw::Color fillColor_ = fw::Color::RGB(230, 230, 230);
  bool isDisabled_ = true;
  fw::Ref<fw::DateTime> start_;
};
