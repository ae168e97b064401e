#pragma once
// A test of the colour window: the application's data folder, where the
// window keeps its recent colours, is a folder of the test's own, and no
// window stays open after it.

#include "controls/colorpicker/KestovaColorPickerWindow.h"
#include "framework/io/SpecialFolder.h"
#include "tests/support/ControlTest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class ColorWindowFixture : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ASSERT_TRUE(dir_.isValid());
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, dir_.path());
  }
  void TearDown() override {
    if (KestovaColorPickerWindow* w = KestovaColorPickerWindow::OpenInstance()) w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, QString());
    ControlTest::TearDown();
  }
  QTemporaryDir dir_;
};
