// The sample pictures' deployment settings: an https address is used as it
// is; anything else (another scheme, a local file) leaves the demo's own
// picture in place.

#include "demos/webboards/WebBoardPictures.h"

#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

// Each row ties an environment variable to the function whose picture it governs and to the prefix
// of the built-in picture. The single test body takes the picture with the variable unset, expects
// an https address back unchanged, then expects the built-in picture again for three other values.
// The variable belongs to the whole process, so it is cleared before the first reading and again
// in teardown.
struct PictureCase {
  const char* variable;
  QString (*picture)();
  const char* defaultPrefix;
};

class PictureSettings : public ::testing::TestWithParam<PictureCase> {
 protected:
  void TearDown() override { qunsetenv(GetParam().variable); }
};

TEST_P(PictureSettings, HttpsAddressOrOurOwnPicture) {
  const PictureCase& c = GetParam();
  qunsetenv(c.variable);
  const QString own = c.picture();
  EXPECT_TRUE(own.startsWith(QLatin1String(c.defaultPrefix))) << own.left(40).toStdString();
  EXPECT_EQ(c.picture(), own);  // drawn once

  qputenv(c.variable, "https://pictures.example.org/p.jpg");
  EXPECT_EQ(c.picture(), QStringLiteral("https://pictures.example.org/p.jpg"));
  // The first of these values follows straight after an accepted address, so the picture has to
  // follow the variable at each call and cannot keep an earlier answer.
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "http://pictures.example.org/p.jpg"}) {
    qputenv(c.variable, refused);
    EXPECT_EQ(c.picture(), own) << refused;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Samples, PictureSettings,
    ::testing::Values(
        PictureCase{"KESTOVA_KANBAN_AVATAR_ADDRESS", &WebBoardPictures::KanbanAvatar, "data:image/jpeg;base64,"},
        PictureCase{"KESTOVA_KANBAN_IMAGE_ADDRESS", &WebBoardPictures::KanbanCardImage, "data:image/jpeg;base64,"},
        PictureCase{"KESTOVA_MAP_MARKER_ICON_ADDRESS", &WebBoardPictures::MapMarkerIcon, "data:image/png;base64,"},
        PictureCase{"KESTOVA_MAP_OVERLAY_ADDRESS", &WebBoardPictures::MapOverlay, "data:image/jpeg;base64,"}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::to_string(info.index); });

}  // namespace
