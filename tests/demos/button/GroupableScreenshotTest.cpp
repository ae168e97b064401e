// The "Groupable Styles" page drawn offscreen (at scale 1, and at 2 when
// run so): three 28-point pieces per frame joined with no gap and no
// overlap, each piece drawing its picture, the high-resolution one above
// scale 1.5.

#include "ButtonDemoTestSupport.h"

#include "app/shell/ProjectPictures.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopGroupBox.h"

#include <QRect>

using namespace buttondemotest;

namespace {

// The box around the pixels where two images of one size differ.
QRect Difference(const QImage& a, const QImage& b) {
  QRect box;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

// The box around a picture's visible pixels, in its pixels.
QRect VisiblePixels(const fw::Ref<fw::Picture>& picture) {
  const QImage image = picture->ToQImage();
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 0) box |= QRect(x, y, 1, 1);
  return box;
}

using GroupableStylesScreenshot = ButtonWindowTest;

}  // namespace

TEST_F(GroupableStylesScreenshot, PiecesJoinAndDrawThePictureOfTheScale) {
  wndButton* w = Open();
  ASSERT_NE(w, nullptr);
  w->TabPanel1()->SelectedPanelIndex(4);
  QCoreApplication::processEvents();
  const double scale = w->ScaleFactor();

  struct Bar {
    fw::DesktopGroupBox* frame;
    KestovaButton* pieces[3];
  };
  const Bar bars[] = {{w->GroupBox10(), {w->KestovaButton29(), w->KestovaButton30(), w->KestovaButton31()}},
                      {w->GroupBox11(), {w->KestovaButton32(), w->KestovaButton33(), w->KestovaButton34()}}};
  using PictureFn = ProjectPictures::PictureRef (*)();
  const PictureFn pictures1x[3] = {&ProjectPictures::open, &ProjectPictures::cut, &ProjectPictures::save};
  const PictureFn pictures2x[3] = {&ProjectPictures::open2x, &ProjectPictures::cut2x, &ProjectPictures::save2x};

  for (const Bar& bar : bars) {
    SCOPED_TRACE(bar.frame->Caption().toStdString());
    EXPECT_TRUE(bar.frame->isVisible());
    for (int i = 0; i < 3; ++i) {
      KestovaButton* piece = bar.pieces[i];
      SCOPED_TRACE(piece->Name().toStdString());
      EXPECT_TRUE(piece->isVisible());
      EXPECT_EQ(piece->Width(), 28);
      EXPECT_EQ(piece->Height(), 28);
      EXPECT_EQ(piece->Top(), bar.frame->Top() + 25);
      // Edge to edge: each piece starts where the one before ends.
      EXPECT_EQ(piece->Left(), bar.frame->Left() + 11 + 28 * i);
      if (i > 0) {
        EXPECT_EQ(piece->Left(), bar.pieces[i - 1]->Left() + bar.pieces[i - 1]->Width());
      }

      // Where the picture lands: the pixels that change when the piece
      // loses its pictures. They cover the picture of the scale, pixel for
      // pixel: the high-resolution one above 1.5, the plain one otherwise.
      const QImage with = w->grab().toImage();
      const fw::Ref<fw::Picture> normal = piece->PictureNormal(), normal2x = piece->PictureNormal2X();
      piece->PictureNormal(nullptr);
      piece->PictureNormal2X(nullptr);
      QCoreApplication::processEvents();
      const QImage without = w->grab().toImage();
      piece->PictureNormal(normal);
      piece->PictureNormal2X(normal2x);
      QCoreApplication::processEvents();

      const QRect drawn = Difference(with, without);
      const QRect expected = VisiblePixels(scale > 1.5 ? pictures2x[i]() : pictures1x[i]());
      ASSERT_FALSE(drawn.isEmpty());
      EXPECT_NEAR(drawn.width(), expected.width(), 1);
      EXPECT_NEAR(drawn.height(), expected.height(), 1);
      // Inside the piece.
      const QRect pieceRect(QPoint(int(piece->mapTo(w, QPoint(0, 0)).x() * scale),
                                   int(piece->mapTo(w, QPoint(0, 0)).y() * scale)),
                            QSize(int(28 * scale), int(28 * scale)));
      EXPECT_TRUE(pieceRect.contains(drawn)) << "drawn at " << drawn.x() << "," << drawn.y();
    }
  }
}
