#pragma once
// A web control that passes ControlReady and its debug messages on to the
// page fixture (WebPageTest), also where the control keeps them to itself:
// a script failure on the page then fails the test. The fixture's marks
// reach the fixture; every other page message the control handles as ever.

#include "webcontrols/base/KestovaWebUIControl.h"

namespace kestova::test {

template <typename T>
class Announced : public T {
 protected:
  void onControlReady() override {
    T::onControlReady();
    KestovaWebUIControl::onControlReady();
  }
  void onDebugMessage(KestovaWebUIControl::MessageLevels level, const QString& message) override {
    KestovaWebUIControl::onDebugMessage(level, message);
  }
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override {
    if (name.startsWith(QLatin1String("kestova-test-mark-"))) return KestovaWebUIControl::onExecuteEvent(name, content);
    T::onExecuteEvent(name, content);
  }
};

}  // namespace kestova::test
