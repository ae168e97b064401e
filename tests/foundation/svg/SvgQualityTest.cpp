// Pictures against a reference renderer: a fixed sample of the Bootstrap
// Icons (at 16 and 32 pixels) and Font Awesome (64 pixels high) drawn by us
// and by librsvg's rsvg-convert, compared by the overlap of their alpha
// (IoU: the sum of the smaller alpha over the sum of the larger). Skipped
// when rsvg-convert (Debian's librsvg2-bin) or the icon sets (npm ci) are
// missing; the product never uses librsvg.

#include "foundation/svg/KestovaSVGTolmar.h"
#include "tests/foundation/svg/SvgTestSupport.h"

#include "framework/graphics/Picture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

double alphaIoU(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  if (x.size() != y.size()) return 0;
  double inter = 0, uni = 0;
  for (int r = 0; r < x.height(); ++r) {
    const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
    const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
    for (int c = 0; c < x.width(); ++c) {
      inter += std::min(qAlpha(p[c]), qAlpha(q[c]));
      uni += std::max(qAlpha(p[c]), qAlpha(q[c]));
    }
  }
  return uni == 0 ? 1.0 : inter / uni;
}

class AgainstLibrsvg : public testing::Test {
 protected:
  void SetUp() override {
    rsvg_ = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (rsvg_.isEmpty()) GTEST_SKIP() << "rsvg-convert not installed (Debian: librsvg2-bin)";
    modules_ = svgtest::sourceRoot() + QStringLiteral("/node_modules");
    if (!QFileInfo::exists(modules_ + QStringLiteral("/bootstrap-icons/icons")))
      GTEST_SKIP() << "icon sets not installed (npm ci)";
  }

  // Every step-th icon of the folder, in name order: a sample that stays
  // the same from run to run.
  QStringList sample(const QString& folder, int step) const {
    QDirIterator it(modules_ + folder, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext()) files << it.next();
    files.sort();
    QStringList out;
    for (qsizetype i = 0; i < files.size(); i += step) out << files[i];
    return out;
  }

  QImage reference(const QString& file, int w, int h) const {
    QProcess process;
    process.start(rsvg_, {QStringLiteral("-w"), QString::number(w), QStringLiteral("-h"), QString::number(h), file});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QImage::fromData(process.readAllStandardOutput(), "PNG");
  }

  static QString text(const QString& file) {
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
  }

  // IoU of our picture and the reference's at w x h.
  double iou(const QString& file, int w, int h) const {
    const fw::Ref<fw::Picture> ours = KestovaSVGTolmar::ToPicture(text(file), w, h);
    const QImage theirs = reference(file, w, h);
    if (!ours || theirs.isNull()) return 0;
    return alphaIoU(ours->ToQImage(), theirs);
  }

  // The share of the files whose IoU reaches 0.97; each miss is named.
  double share(const QStringList& files, int height, bool keepProportions) const {
    int good = 0;
    for (const QString& file : files) {
      int width = height;
      if (keepProportions) {
        // Font Awesome: 512 high, a multiple of 32 wide.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral(R"re(viewBox="0 0 (\d+) (\d+)")re")).match(text(file));
        if (m.hasMatch()) width = int(std::lround(height * m.captured(1).toDouble() / m.captured(2).toDouble()));
      }
      const double v = iou(file, width, height);
      if (v >= 0.97)
        ++good;
      else
        std::printf("  IoU %.3f at %d x %d: %s\n", v, width, height, qPrintable(QFileInfo(file).fileName()));
    }
    return files.isEmpty() ? 0 : double(good) / double(files.size());
  }

  QString rsvg_;
  QString modules_;
};

// The whole sets reach 98% at 32 and 64 pixels; at 16 pixels about 3% miss
// because librsvg's rasteriser counts coverage in fifteenths of a pixel
// vertically (an edge across the middle of a row gives 119 and 136, where
// the exact 127.5 is what we draw), which alone costs a one-pixel bar
// (the "dash" icon) its 0.97. The thresholds below leave that margin.
TEST_F(AgainstLibrsvg, BootstrapAt32) {
  EXPECT_GE(share(sample(QStringLiteral("/bootstrap-icons/icons"), 13), 32, false), 0.98);
}

TEST_F(AgainstLibrsvg, BootstrapAt16) {
  EXPECT_GE(share(sample(QStringLiteral("/bootstrap-icons/icons"), 13), 16, false), 0.94);
}

TEST_F(AgainstLibrsvg, FontAwesomeAt64) {
  EXPECT_GE(share(sample(QStringLiteral("/@fortawesome/fontawesome-free/svgs"), 13), 64, true), 0.98);
}

TEST_F(AgainstLibrsvg, IconsThatOnceWentWrong) {
  const QString bootstrap = modules_ + QStringLiteral("/bootstrap-icons/icons/");
  // Arcs sweeping under a degree were dropped and the next piece started
  // from the wrong point: the centre of the globe filled in.
  EXPECT_GE(iou(bootstrap + QStringLiteral("wikipedia.svg"), 32, 32), 0.97);
  // A 16-unit icon at 256 pixels was a stretched 16-pixel picture.
  EXPECT_GE(iou(bootstrap + QStringLiteral("alarm.svg"), 256, 256), 0.97);
  EXPECT_GE(iou(bootstrap + QStringLiteral("record.svg"), 16, 16), 0.97);
}

}  // namespace
