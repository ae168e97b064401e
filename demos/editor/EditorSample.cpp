/*
 * Builds the sample invoice as one HTML string, appending its blocks from top to bottom, and draws
 * the logo that goes into it. InvoiceHTML calls LogoPNG first and embeds the picture as a data
 * URI, so the image needs no file beside the page. The item rows come from itemRow. No amount is
 * calculated: prices, tax and total are literals that have to agree with each other. Nothing is
 * kept between calls, so each call draws and builds everything anew.
 */
#include "demos/editor/EditorSample.h"

#include "app/shell/AppSettings.h"
#include "foundation/htmlexporter/KestovaHTMLExporter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace EditorSample {

namespace {

// One body row of the items table: the last four cells centred on their div,
// or (centreQuantityCell) the quantity's cell itself.
QString itemRow(const char* item, const char* description, const char* quantity, const char* price, const char* amount,
                bool centreQuantityCell) {
  // A reusable pattern: arg returns a new string and leaves the %1 here in place for the next
  // cell. Cell texts go in as mark-up, unescaped, so a literal "<" or "&" has to be passed as an
  // entity.
  const QString centred = QStringLiteral("          <div style=\"text-align: center;\">%1</div>\n");
  // Both texts are filled in by one arg call, in a single pass, so a "%2" inside the item could
  // not be mistaken for the second placeholder.
  QString row = QStringLiteral(
                    "      <tr>\n"
                    "        <td>\n          <div>%1</div>\n        </td>\n"
                    "        <td>\n          <div>%2</div>\n        </td>\n")
                    .arg(QLatin1String(item), QLatin1String(description));
  // Either way the number appears centred; only the element carrying the style differs, the cell
  // or the div inside it.
  if (centreQuantityCell)
    row += QStringLiteral("        <td style=\"text-align: center;\">\n          <div>%1</div>\n        </td>\n")
               .arg(QLatin1String(quantity));
  else
    row += QStringLiteral("        <td>\n") + centred.arg(QLatin1String(quantity)) + QStringLiteral("        </td>\n");
  // The tax cell is fixed at 10% for every row, and the amount passed in must already include it.
  // Finished cells are only appended and never go through arg again, so the percent sign stays as
  // written.
  for (const char* cell : {price, "10%", amount})
    row += QStringLiteral("        <td>\n") + centred.arg(QLatin1String(cell)) + QStringLiteral("        </td>\n");
  return row + QStringLiteral("      </tr>\n");
}

}  // namespace

// Paints on an in-memory image and encodes it as PNG into a byte array, which InvoiceHTML turns
// into base64.
QByteArray LogoPNG() {
  // A blue rounded square with a white "K", on a transparent ground.
  QImage image(50, 50, QImage::Format_RGBA8888);
  // A new QImage has undefined pixels; without this fill the margin and the corners outside the
  // rounded square would hold garbage.
  image.fill(Qt::transparent);
  {
    // The painter lives in its own block so that it has finished with the image before the image
    // is saved below.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Without this the default pen would draw a thin black outline around the square.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 150, 255));
    // Starts at 2 and is 46 wide, so it ends at 48 and leaves a transparent margin of 2 pixels on
    // each side of the 50.
    p.drawRoundedRect(QRectF(2, 2, 46, 46), 10, 10);
    // Alpha 230 of 255 is about 90% opaque, so a little blue shows through the white. Where two
    // strokes of the letter overlap the white is blended twice and comes to about 99%.
    p.setBrush(QColor(255, 255, 255, 230));
    QPainterPath k;
    k.addRect(14, 12, 6, 26);
    p.drawPath(k);
    p.setPen(QPen(QColor(255, 255, 255, 230), 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(19, 26), QPointF(35, 12));
    p.drawLine(QPointF(22, 23), QPointF(36, 38));
  }
  QByteArray png;
  // The buffer writes straight into png through the pointer, so png has to be declared first and
  // outlive it.
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // The format is named because a buffer has no file extension to derive it from.
  image.save(&buffer, "PNG");
  return png;
}

QString InvoiceHTML() {
  // Drawn once and used twice: as base64 in the image source and, with the byte count of the PNG
  // itself rather than of its longer base64 text, as the file size. Base64 contains no percent
  // sign, so the second arg call below finds only its own placeholder.
  const QByteArray logo = LogoPNG();
  QString html;
  // 1. Heading table: logo, seller, "INVOICE".
  html += QStringLiteral(
              "<table class=\"se-table-layout-fixed\">\n"
              "  <tbody>\n"
              "    <tr>\n"
              "      <td>\n"
              "        <div class=\"se-component se-image-container __se__float-none\" contenteditable=\"false\">\n"
              "          <figure style=\"margin: 0px;\">\n"
              "            <img src=\"data:image/png;base64,%1\" alt=\"\" data-rotate=\"\" data-proportion=\"true\" "
              "data-size=\",\" data-align=\"none\" data-percentage=\"auto,auto\" data-file-name=\"logo_50x50.png\" "
              "data-file-size=\"%2\" data-origin=\",\" origin-size=\"50,50\" style=\"\" data-rotatex=\"\" "
              "data-rotatey=\"\" data-index=\"0\">\n"
              "          </figure>\n"
              "        </div>\n"
              "      </td>\n"
              "      <td colspan=\"1\" rowspan=\"2\">\n"
              "        <div style=\"text-align: right;\">\n"
              "          <span style=\"font-size: 14px;\">Northwind Paper Works<br>\n"
              "          </span>\n"
              "        </div>\n"
              "        <div style=\"text-align: right;\">\n"
              "          <span style=\"font-size: 14px;\">742 Harbour Road</span>\n"
              "        </div>\n"
              "        <div style=\"text-align: right;\">\n"
              "          <span style=\"font-size: 14px;\">Portland, OR 97209</span>\n"
              "        </div>\n"
              "      </td>\n"
              "    </tr>\n"
              "    <tr>\n"
              "      <td>\n"
              "        <div>\n"
              "          <span style=\"font-size: 26px; color: rgb(0, 150, 255);\">INVOICE</span>\n"
              "        </div>\n"
              "      </td>\n"
              "    </tr>\n"
              "  </tbody>\n"
              "</table>\n\n")
              .arg(QString::fromLatin1(logo.toBase64()))
              .arg(logo.size());
  // 2. An empty paragraph.
  html += QStringLiteral("<p><br>\n</p>\n\n");
  // 3. Billing table.
  const QString right = QStringLiteral("        <div style=\"text-align: right;\">%1</div>\n");
  // The left cell spans five rows: the one opened here with the invoice number and the four added
  // by the loop below.
  html += QStringLiteral(
              "<table class=\"se-table-layout-fixed\">\n"
              "  <tbody>\n"
              "    <tr>\n"
              "      <td>\n"
              "        <div><strong>BILL TO</strong></div>\n"
              "      </td>\n"
              "      <td>\n") +
          right.arg(QStringLiteral("<strong>INVOICE #</strong>")) +
          QStringLiteral(
              "      </td>\n"
              "    </tr>\n"
              "    <tr>\n"
              "      <td colspan=\"1\" rowspan=\"5\">\n"
              "        <div>Company Name</div>\n"
              "        <div>billing@example.com</div>\n"
              "        <div>1234 Any St</div>\n"
              "        <div>New York, NY 10001</div>\n"
              "      </td>\n"
              "      <td>\n") +
          right.arg(QStringLiteral("000001")) + QStringLiteral("      </td>\n    </tr>\n");
  // These rows hold only the right-hand cell, because the spanning address cell already fills the
  // left column. Adding or removing an entry means changing that cell's rowspan too: 1 + 4 entries
  // = 5.
  for (const char* cell : {"<strong>DATE</strong>", "2021-10-11<br>", "<strong>DUE DATE</strong>", "2021-11-10"})
    html += QStringLiteral("    <tr>\n      <td>\n") + right.arg(QLatin1String(cell)) +
            QStringLiteral("      </td>\n    </tr>\n");
  html += QStringLiteral("  </tbody>\n</table>\n\n");
  // 4. A dotted rule.
  html += QStringLiteral("<hr class=\"__se__dotted\">\n\n");
  // 5. Items table.
  html += QStringLiteral("<table>\n  <thead>\n    <tr>\n");
  // Six headings for the six cells itemRow writes: item, description, quantity, price, tax and
  // amount. A new column has to be added in both places.
  for (const char* heading : {"ITEMS", "DESCRIPTION", "QTY", "PRICE", "TAX", "AMT"})
    html += QStringLiteral("      <th>\n        <div>%1</div>\n      </th>\n").arg(QLatin1String(heading));
  html += QStringLiteral("    </tr>\n  </thead>\n  <tbody>\n");
  // Amounts include the tax: 2 x 47.23 = 94.46, and with 10% added 103.906, written as 103.91. The
  // three amounts, 103.91 + 71.00 + 536.58, make the 711.49 written in the totals table, so a
  // changed row needs a changed total.
  html += itemRow("ITM-001", "Item Number One", "2", "$47.23", "$103.91", false);
  html += itemRow("ITM-002", "Item Number Two", "5", "$12.91", "$71.00", true);
  html += itemRow("ITM-003", "Item Number Three", "9", "$54.20", "$536.58", false);
  html += QStringLiteral("  </tbody>\n</table>\n\n");
  // 6. A second dotted rule.
  html += QStringLiteral("<hr class=\"__se__dotted\">\n\n");
  // 7. Totals table.
  html += QStringLiteral(
      "<table class=\"se-table-layout-fixed\">\n"
      "  <tbody>\n"
      "    <tr>\n"
      "      <td>\n"
      "        <div>NOTES</div>\n"
      "      </td>\n"
      "      <td>\n"
      "        <div style=\"text-align: right;\">TOTAL</div>\n"
      "      </td>\n"
      "    </tr>\n"
      "    <tr>\n"
      "      <td>\n"
      "        <div>Lorem ipsum dolor sit amet, consectetur adipiscing elit. Suspendisse ut ante molestie nibh "
      "bibendum mollis. Duis a congue elit. Etiam ultrices felis justo, at viverra nisl luctus at. Donec velit est, "
      "lobortis nec lorem eget, tempor euismod dolor.<br>\n"
      "        </div>\n"
      "      </td>\n"
      "      <td>\n"
      "        <div style=\"text-align: right;\">\n"
      "          <span style=\"font-size: 26px;\"><strong>$711.49</strong></span><br>\n"
      "        </div>\n"
      "      </td>\n"
      "    </tr>\n"
      "  </tbody>\n"
      "</table>\n\n");
  // 8. and 9. The centred closing lines.
  html += QStringLiteral("<p style=\"text-align: center;\">Invoice designed in KestovaEditor.<br>\n</p>\n\n");
  // Only this last piece goes through arg, not the whole of html, so text appended earlier cannot
  // be altered by the substitution.
  html += QStringLiteral(
              "<p style=\"text-align: center;\">Made with the rich-text editor of <a href=\"%1\" target=\"_blank\" "
              "alt=\"KestovaSuite\">KestovaSuite</a>, 2021</p>\n")
              .arg(KestovaHTMLExporter::HTMLEscape(AppSettings::SiteAddress(), KestovaHTMLExporter::Escapes::Text));
  return html;
}

}  // namespace EditorSample
