#include "controls/schedulingcalendar/KestovaVuvOzodoravRestriction.h"

using fw::DateTime;
using fw::Ref;

KestovaVuvOzodoravRestriction::KestovaVuvOzodoravRestriction(Ref<DateTime> start, Ref<DateTime> end,
                                                             const QString& description)
    : description_(description), end_(std::move(end)), start_(std::move(start)) {}

KestovaVuvOzodoravRestriction::~KestovaVuvOzodoravRestriction() = default;

void KestovaVuvOzodoravRestriction::Description(const QString& value) { store(description_, value); }
void KestovaVuvOzodoravRestriction::EndDateTime(Ref<DateTime> value) { store(end_, std::move(value)); }
void KestovaVuvOzodoravRestriction::FillColor(fw::Color value) { store(fillColor_, value); }
void KestovaVuvOzodoravRestriction::IsDisabled(bool value) { store(isDisabled_, value); }
void KestovaVuvOzodoravRestriction::StartDateTime(Ref<DateTime> value) { store(start_, std::move(value)); }

bool KestovaVuvOzodoravRestriction::RestrictsDate(const Ref<DateTime>& date) const {
  if (!date || !start_ || !end_) return false;
  // Noon of the day between midnight of the first day and 23:59:59 of the
  // last, all local: the same as comparing the three calendar days.
  const QDate day = date->Date();
  return start_->Date() <= day && day <= end_->Date();
}
