/*
 * Supplies the web boards' pictures as addresses: a configured https address is returned as it is,
 * and otherwise a picture is drawn here and embedded as a data address. Each drawing is made once,
 * on first need, and kept as text in a function-local static, so later calls return the same
 * address.
 */
#include "demos/webboards/WebBoardPictures.h"

#include "app/shell/AppSettings.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace WebBoardPictures {

namespace {

// Encodes the image in memory, giving text such as "data:image/png;base64," followed by the bytes.
// The 85 sets the JPEG quality; PNG stays lossless.
QString dataAddress(const QImage& image, const char* format, const char* mime) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, 85);
  return QStringLiteral("data:%1;base64,").arg(QLatin1String(mime)) + QString::fromLatin1(bytes.toBase64());
}

// Tests only the prefix, in any letter case; an empty setting or a plain http one falls back to
// the drawing. The drawing comes as a function pointer, so nothing is drawn when the setting is
// used.
QString orDefault(const QString& setting, QString (*draw)()) {
  if (setting.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) return setting;
  return draw();
}

QString drawAvatar() {
  static const QString address = [] {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(QColor(0x2f, 0xa4, 0xe7));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(32, 24), 12, 12);
    // The circle spans 40 to 80 downwards in an image 64 high, so the bottom edge cuts it and only
    // its upper part shows as shoulders.
    p.drawEllipse(QRectF(12, 40, 40, 40));
    // Painting must end before the image is encoded.
    p.end();
    return dataAddress(image, "JPEG", "image/jpeg");
  }();
  return address;
}

QString drawCardImage() {
  static const QString address = [] {
    QImage image(240, 120, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 120);
    sky.setColorAt(0, QColor(0x9f, 0xd3, 0xf5));
    sky.setColorAt(1, QColor(0xe9, 0xf5, 0xfc));
    // A new QImage has undefined pixels; the gradient covers all of them.
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x73, 0xa8, 0x39));
    QPainterPath hills;
    hills.moveTo(0, 120);
    hills.lineTo(0, 80);
    hills.quadTo(60, 40, 120, 80);
    hills.quadTo(180, 50, 240, 76);
    hills.lineTo(240, 120);
    p.drawPath(hills);
    p.end();
    return dataAddress(image, "JPEG", "image/jpeg");
  }();
  return address;
}

QString drawMarkerIcon() {
  static const QString address = [] {
    // The alpha channel and PNG keep the area around the disc transparent, which JPEG cannot.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x03, 0x3c, 0x73), 1.5));
    p.setBrush(QColor(0x2f, 0xa4, 0xe7));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.end();
    return dataAddress(image, "PNG", "image/png");
  }();
  return address;
}

QString drawOverlay() {
  static const QString address = [] {
    // An old town plan in sepia: blocks between streets.
    QImage image(132, 103, QImage::Format_RGB32);
    image.fill(QColor(0xe8, 0xd8, 0xb0));
    QPainter p(&image);
    p.setPen(QPen(QColor(0x8b, 0x6b, 0x3d), 2));
    // Seven streets start at x = 6, 24 and so on up to 114, each leaning 10 pixels to the right.
    for (int x = 6; x < image.width(); x += 18) p.drawLine(x, 0, x + 10, image.height());
    for (int y = 8; y < image.height(); y += 16) p.drawLine(0, y, image.width(), y - 6);
    p.setPen(QPen(QColor(0x5a, 0x7d, 0x9a), 5));
    p.drawLine(0, 90, image.width(), 30);
    p.end();
    return dataAddress(image, "JPEG", "image/jpeg");
  }();
  return address;
}

}  // namespace

QString KanbanAvatar() { return orDefault(AppSettings::KanbanAvatarAddress(), drawAvatar); }
QString KanbanCardImage() { return orDefault(AppSettings::KanbanCardImageAddress(), drawCardImage); }
QString MapMarkerIcon() { return orDefault(AppSettings::MapMarkerIconAddress(), drawMarkerIcon); }
QString MapOverlay() { return orDefault(AppSettings::MapOverlayAddress(), drawOverlay); }

}  // namespace WebBoardPictures
