/*
 * Builds the demonstration's two HTML documents as strings, block by block. The opening document
 * takes its logo and project addresses from AppSettings and passes them through attribute() before
 * they go between quotes, while its mention and hashtag come from mentionSpan(). The second
 * document embeds RingPicture() as base64 text, so its image needs no file or network. Nothing is
 * cached: a call builds its result anew.
 */
#include "demos/simpleeditor/SimpleEditorDocuments.h"

#include "app/shell/AppSettings.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

namespace SimpleEditorDocuments {

namespace {

// The form in which the editor writes a mention or a hashtag into its HTML.
QString mentionSpan(const QString& denotation, int id, const QString& value) {
  // U+FEFF has no width; one goes on either side of the part that cannot be edited.
  const QString feff(QChar(0xFEFF));
  // The multi-argument arg fills all places in one pass, so a percent sign inside a value is not
  // expanded again. Values go in as they are, so callers must pass text without mark-up
  // characters.
  return QStringLiteral(
             "<span class=\"mention\" data-index=\"0\" data-denotation-char=\"%1\" data-id=\"%2\" "
             "data-value=\"%3\">%4<span contenteditable=\"false\"><span "
             "class=\"ql-mention-denotation-char\">%1</span>%3</span>%4</span>")
      .arg(denotation, QString::number(id), value, feff);
}

// Escapes ampersands, angle brackets and double quotes, so an address cannot end its src or href
// attribute early.
QString attribute(const QString& text) { return text.toHtmlEscaped(); }

}  // namespace

QString InitialDocument() {
  const QString word = QString::fromLatin1(kFrameworkWord);
  QString html;
  html += QStringLiteral(
              "<h1 style=\"text-align: center;\"><img style=\"display: block; margin: auto; width:72px;\" "
              "src=\"%1\"><span style=\"color: rgb(0, 128, 255);\">KestovaSimpleEditor</span></h1>")
              .arg(attribute(AppSettings::SimpleEditorLogoAddress()));
  html += QStringLiteral("<hr>");
  html += QStringLiteral(
              "<p>KestovaSimpleEditor is <s>based</s> <em>on</em> <u>the</u> excellent "
              "<a href=\"%1\" target=\"_blank\">QuillJS</a> <sup>JavaScript</sup> <sub>component</sub> "
              "for a modern What You See Is What You Get text editing experience.</p>")
              .arg(attribute(AppSettings::QuillProjectAddress()));
  html += QStringLiteral("<p style=\"text-align: center;\"><br></p>");
  html += QStringLiteral(
              "<p>We've added a bunch of cool stuff to the base library to provide an expansive set of "
              "formatting tools. Video element support, ") +
          mentionSpan(QStringLiteral("@"), 1, QStringLiteral("kestovasuite")) + QStringLiteral(" mentions, ") +
          mentionSpan(QStringLiteral("#"), 0, word) + QStringLiteral(" hashtags, Tweets, tables and more!</p>");
  html += QStringLiteral("<p><br></p>");
  html += QStringLiteral("<blockquote>Here's a quote!</blockquote>");
  html += QStringLiteral("<p><br></p>");
  html += QStringLiteral("<pre class=\"ql-syntax\" spellcheck=\"false\">And a code block!\n</pre>");
  html += QStringLiteral("<p><br></p>");
  html += QStringLiteral("<ul data-checked=\"false\"><li>A</li><li>checkable</li><li>list</li></ul>");
  return html;
}

QByteArray RingPicture() {
  // Palette entry 0 is transparent; the others are the ring's orange at
  // rising opacity, so the antialiased edge survives in indexed colour.
  constexpr int kSize = 128;
  constexpr int kLevels = 64;
  QImage image(kSize, kSize, QImage::Format_Indexed8);
  QList<QRgb> palette;
  // Multiplied before the integer division: entry 0 gets alpha 0, entry 32 gets 8160 / 63 = 129
  // and entry 63 gets 255.
  for (int i = 0; i < kLevels; ++i) palette << qRgba(0xF3, 0x9C, 0x12, i * 255 / (kLevels - 1));
  image.setColorTable(palette);
  // This is 63.5, midway between the two middle pixels, which keeps the ring symmetric. Its
  // furthest reach of 60.5 stays inside the picture.
  const double centre = (kSize - 1) / 2.0;
  const double outer = 60.0;
  const double inner = 42.0;
  for (int y = 0; y < kSize; ++y) {
    uchar* line = image.scanLine(y);
    for (int x = 0; x < kSize; ++x) {
      const double d = std::hypot(x - centre, y - centre);
      // Two ramps, each one pixel wide, are multiplied. At d = 50 both are 1; at d = 60 the outer
      // one is 0.5; below 41.5 or above 60.5 the product is 0.
      const double cover = std::clamp(outer + 0.5 - d, 0.0, 1.0) * std::clamp(d - inner + 0.5, 0.0, 1.0);
      // Cover becomes a palette index from 0 to 63: 0.5 * 63 = 31.5 rounds to 32, which is about
      // half opaque.
      line[x] = uchar(std::lround(cover * (kLevels - 1)));
    }
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.write(image);
  return png;
}

QString DemoDocument() {
  QString html;
  // Base64 is plain ASCII, so fromLatin1 loses nothing.
  html += QStringLiteral("<img alt=\"LoTR\" src=\"data:image/png;base64,") +
          QString::fromLatin1(RingPicture().toBase64()) +
          QStringLiteral("\" class=\"ql-align-center\" style=\"display: block; margin: auto;\">");
  html += QStringLiteral("<h2 class=\"ql-align-center\">The Ring Verse</h2>");
  html += QStringLiteral(
      "<p class=\"ql-align-center\"><a href=\"https://en.wikipedia.org/wiki/Ring_(jewellery)\" "
      "target=\"_blank\"><sup>http://en.wikipedia.org/wiki/Ring_(jewellery)</sup></a></p>");
  html += QStringLiteral("<p><br></p><hr><p><br></p>");
  html += QStringLiteral("<p>A ring of amber, <em>turning slow</em>,</p>");
  html += QStringLiteral("<p>was <u>cast in light</u> an age ago;</p>");
  html += QStringLiteral("<p>it holds <u>no stone and bears no name</u>,</p>");
  html += QStringLiteral("<p>yet <u>every hand</u> it finds the same.</p>");
  html += QStringLiteral("<p><br></p>");
  html += QStringLiteral("<p>Round and round the circle goes,</p>");
  html += QStringLiteral("<p>through <strong>summer</strong> heat and <strong>winter</strong> snows,</p>");
  html += QStringLiteral("<p>no <strong>end</strong> to find, no <strong>start</strong> to know:</p>");
  html += QStringLiteral("<p>Round and round the circle goes,</p>");
  return html;
}

}  // namespace SimpleEditorDocuments
