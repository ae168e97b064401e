// The three PDF windows opened from their cards: each says what its product
// does and that this build does not include it, in a label whose wrapped
// text fits, and holds nothing else.

#include "demos/pdf/PdfDemos.h"
#include "demos/pdf/PdfNotice.h"
#include "framework/ui/DesktopLabel.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/demos/DemoWindowSupport.h"

#include <QFontMetrics>

#include <string>

namespace {

struct PdfCase {
  const char* product;
  const char* says;  // a phrase of what the product does
};

class PdfWindow : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<PdfCase> {
 protected:
  void SetUp() override { SetUpWith(PdfDemos::WindowClasses()); }
};

TEST_P(PdfWindow, SaysWhatTheProductDoesAndThatThisBuildLacksIt) {
  const QString product = QString::fromLatin1(GetParam().product);
  windowProductDemo* w = OpenFromCard(product);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Title(), product);
  EXPECT_EQ(w->Width(), PdfNotice::kDesignWidth);
  EXPECT_EQ(w->Height(), PdfNotice::kDesignHeight + 74);
  auto* label = demotest::ControlOf<fw::DesktopLabel>(w, QStringLiteral("lblAbout"));
  ASSERT_NE(label, nullptr);
  const QString text = label->Text();
  EXPECT_TRUE(text.contains(QString::fromLatin1(GetParam().says))) << text.toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("This build of KestovaSuite does not include %1, so this window has "
                                           "nothing to show.")
                                .arg(product)))
      << text.toStdString();
  // The wrapped paragraph fits the label: nothing is cut off.
  const QRect needed = QFontMetrics(label->font()).boundingRect(QRect(0, 0, label->Width(), 100000),
                                                                 Qt::TextWordWrap, text);
  EXPECT_LE(needed.height(), label->Height());
  demotest::ExpectContentFits(w);
  // The header and the label: nothing that could pretend to work.
  int onWindow = 0;
  for (fw::DesktopUIControl* c : w->Controls()) onWindow += c->Parent() == w ? 1 : 0;
  EXPECT_EQ(onWindow, 2);
}

INSTANTIATE_TEST_SUITE_P(Products, PdfWindow,
                         ::testing::Values(PdfCase{"PDF", "makes PDF documents"},
                                           PdfCase{"HTMLtoPDF", "turns an HTML document into a PDF document"},
                                           PdfCase{"PDFViewer", "shows PDF files"}),
                         [](const auto& info) { return std::string(info.param.product); });

}  // namespace
