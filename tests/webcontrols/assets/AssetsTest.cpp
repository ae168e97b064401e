// The pinned page-script libraries are compiled into the program.

#include "webcontrols/assets/Assets.h"

#include <gtest/gtest.h>

TEST(Assets, CarriesThePinnedJQuery) {
  const QString js = kestova::assets::Text(QStringLiteral("jquery/jquery.min.js"));
  ASSERT_FALSE(js.isEmpty());
  EXPECT_TRUE(js.contains(QStringLiteral("jQuery v2.1.1"))) << js.left(80).toStdString();
}

TEST(Assets, UnknownAliasIsEmpty) {
  EXPECT_TRUE(kestova::assets::Text(QStringLiteral("no/such.js")).isEmpty());
}
