#pragma once
// What the three PDF windows share: a fixed window of one text, what the
// product does and that this build does not include it.

#include <QString>

namespace fw {
class DesktopLabel;
class DesktopWindow;
}  // namespace fw

namespace PdfNotice {

// Designed size, before the demonstration header is added.
constexpr int kDesignWidth = 460;
constexpr int kDesignHeight = 130;

// Sizes the window and places the label "lblAbout" with the paragraph on
// what the product does, then the line that this build lacks it.
fw::DesktopLabel* Build(fw::DesktopWindow& window, const QString& product, const QString& whatItDoes);

// The full text Build shows.
QString Text(const QString& product, const QString& whatItDoes);

}  // namespace PdfNotice
