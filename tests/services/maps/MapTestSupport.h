/*
 * Records what a map object tells its owner: each single-property notification adds a key and a
 * sender at the same index of two lists.
 */
#pragma once
// Helpers of the map model tests: an owner that records notifications.

#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace maptest {

class RecordingOwner : public KestovaUpdateInterface {
 public:
  void UpdateProperty(const fw::Variant& sender, const QString& key) override {
    keys << key;
    senders.push_back(sender.ObjectValue().get());
    // Thrown after recording, so a failed notification still shows in both lists.
    if (failWith) throw fw::RuntimeException(QStringLiteral("owner failed"));
  }
  void UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) override {}

  QStringList keys;
  // Plain pointers, which keep no sender alive.
  std::vector<fw::Object*> senders;
  bool failWith = false;
};

}  // namespace maptest
