#include "framework/values/Locale.h"

#include <QLocale>
#include <gtest/gtest.h>

using fw::Locale;

namespace {

// Restores what a test changed, so tests stay independent.
class LocaleTest : public testing::Test {
 protected:
  void TearDown() override {
    Locale::SetCurrent(nullptr);
    QLocale::setDefault(previous_);
  }
  QLocale previous_;
};

TEST_F(LocaleTest, CurrentFollowsTheDefaultQLocaleUntilOneIsSet) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(Locale::Current()->Identifier(), "de_DE");
  Locale::SetCurrent(fw::New<Locale>("zh_Hant_TW"));
  EXPECT_EQ(Locale::Current()->Identifier(), "zh_Hant_TW");  // kept as given, script and all
  Locale::SetCurrent(nullptr);
  EXPECT_EQ(Locale::Current()->Identifier(), "de_DE");
}

TEST_F(LocaleTest, FirstWeekdayComesFromTheLocaleData) {
  EXPECT_EQ(Locale("en_US").FirstWeekday(), 1);  // Sunday
  EXPECT_EQ(Locale("de_DE").FirstWeekday(), 2);  // Monday
  EXPECT_EQ(Locale("ar_EG").FirstWeekday(), 7);  // Saturday
}

}  // namespace
