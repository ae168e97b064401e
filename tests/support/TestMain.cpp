// GoogleTest main for every test executable: an offscreen application with
// one fixed system font, so pixels and text metrics are the same everywhere.

#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  kestova::test::PrepareEnvironment();
  QApplication app(argc, argv);
  kestova::test::PrepareApplication();
  return RUN_ALL_TESTS();
}
