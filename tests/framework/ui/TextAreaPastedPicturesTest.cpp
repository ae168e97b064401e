// Pictures named in styled text that comes into a text area (a web page
// can put such mark-up on the clipboard): a styled area reads only a
// regular file there, within the bounds of a picture handed in, so a named
// pipe, a zero device, a folder or a file of a terabyte in the picture's
// place shows at once as Qt shows a missing picture file; a picture file and a data:
// address show. A plain area takes the text around a picture without the
// mark that stands for it in a document.

#include "UiTestHelpers.h"

#include "tests/support/Drops.h"
#include "tests/support/SpecialFiles.h"

#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

#include <memory>
#include <string>

using namespace fw;
using kestova::test::SpecialItem;
using uitest::WindowTest;

namespace textareapastedpicturestest {

QTextEdit* EditorOf(DesktopTextArea* area) { return area->findChild<QTextEdit*>(); }

std::unique_ptr<QMimeData> HtmlNaming(const QString& source) {
  auto data = std::make_unique<QMimeData>();
  data->setHtml(QStringLiteral("<p>a<img src=\"%1\">b</p>").arg(source.toHtmlEscaped()));
  return data;
}

// Lays the area's document out and draws it, as showing it does: each
// picture it names is asked for then.
void LayOutAndDraw(QTextEdit* editor) {
  editor->document()->documentLayout()->documentSize();
  editor->viewport()->grab();
}

class PictureInPastedText : public WindowTest {
 protected:
  DesktopTextArea* StyledArea() {
    DesktopWindow* w = NewWindow(400, 300);
    auto* area = new DesktopTextArea;
    area->Width(380);
    area->Height(280);
    w->AddControl(area);
    area->AllowStyledText(true);
    EXPECT_TRUE(ShowActive(w));
    area->SetFocus();
    return area;
  }
  QTemporaryDir dir_;
};

// How the mark-up names the item: a plain path, or a file address.
enum class Naming { Path, FileAddress };

class ItemInThePicturesPlace : public PictureInPastedText,
                               public ::testing::WithParamInterface<std::tuple<SpecialItem::Kind, Naming>> {};

TEST_P(ItemInThePicturesPlace, ShowsAMissingPictureAtOnce) {
  const auto [kind, naming] = GetParam();
  ASSERT_TRUE(dir_.isValid());
  const QString path = dir_.filePath(QStringLiteral("picture.png"));
  const SpecialItem item(kind, path);
  ASSERT_TRUE(item.Made());
  const QString source = naming == Naming::Path ? path : QUrl::fromLocalFile(path).toString();
  DesktopTextArea* area = StyledArea();
  QGuiApplication::clipboard()->setMimeData(HtmlNaming(source).release());
  EditorOf(area)->paste();
  LayOutAndDraw(EditorOf(area));
  EXPECT_EQ(area->Text(), QStringLiteral("a") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral("b"));
  // What Qt shows for a missing picture file.
  const QImage missing(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
  ASSERT_FALSE(missing.isNull());
  const QVariant picture = EditorOf(area)->document()->resource(QTextDocument::ImageResource, QUrl(source));
  EXPECT_EQ(picture.value<QImage>(), missing);
  EXPECT_FALSE(item.Released()) << "the paste waited on the pipe";
  EXPECT_TRUE(item.StandsAsMade());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ItemInThePicturesPlace,
                         ::testing::Combine(::testing::Values(SpecialItem::Kind::Pipe, SpecialItem::Kind::ZeroDevice,
                                                              SpecialItem::Kind::Folder, SpecialItem::Kind::PipeLink,
                                                              SpecialItem::Kind::Terabyte),
                                            ::testing::Values(Naming::Path, Naming::FileAddress)),
                         [](const auto& info) {
                           return std::string(SpecialItem::Name(std::get<0>(info.param))) +
                                  (std::get<1>(info.param) == Naming::Path ? "ByPath" : "ByAddress");
                         });

QByteArray PngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// The guards: a picture file, and a picture in a data: address, show.
TEST_F(PictureInPastedText, APictureFileShows) {
  ASSERT_TRUE(dir_.isValid());
  QImage image(7, 5, QImage::Format_ARGB32);
  image.fill(Qt::red);
  const QString path = dir_.filePath(QStringLiteral("red.png"));
  ASSERT_TRUE(image.save(path));
  DesktopTextArea* area = StyledArea();
  QGuiApplication::clipboard()->setMimeData(HtmlNaming(path).release());
  EditorOf(area)->paste();
  LayOutAndDraw(EditorOf(area));
  const QImage shown = EditorOf(area)->document()->resource(QTextDocument::ImageResource, QUrl(path)).value<QImage>();
  EXPECT_EQ(shown.size(), QSize(7, 5));
}

TEST_F(PictureInPastedText, APictureInADataAddressShows) {
  QImage image(3, 4, QImage::Format_ARGB32);
  image.fill(Qt::blue);
  const QString address = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(PngOf(image).toBase64());
  DesktopTextArea* area = StyledArea();
  QGuiApplication::clipboard()->setMimeData(HtmlNaming(address).release());
  EditorOf(area)->paste();
  LayOutAndDraw(EditorOf(area));
  const QVariant shown = EditorOf(area)->document()->resource(QTextDocument::ImageResource, QUrl(address));
  const QSize size = shown.canConvert<QPixmap>() ? shown.value<QPixmap>().size() : shown.value<QImage>().size();
  EXPECT_EQ(size, QSize(3, 4));
}

// A plain area takes the text around a picture, pasted or dropped, with
// nothing in the picture's place; the text's own characters stay.
enum class Way { Paste, Drop };

class PlainTextOfPictures : public WindowTest, public ::testing::WithParamInterface<Way> {};

TEST_P(PlainTextOfPictures, KeepNoMarkForThePicture) {
  DesktopWindow* w = NewWindow(400, 300);
  auto* area = new DesktopTextArea;
  area->Width(380);
  area->Height(280);
  w->AddControl(area);
  ASSERT_TRUE(ShowActive(w));
  area->SetFocus();
  auto data = std::make_unique<QMimeData>();
  data->setHtml(QStringLiteral("<p>a<img src=\"x.png\">b&nbsp;c</p><p><img src=\"y.png\"></p><p>d</p>"));
  if (GetParam() == Way::Paste) {
    QGuiApplication::clipboard()->setMimeData(data.release());
    EditorOf(area)->paste();
  } else {
    testdrop::Drop(EditorOf(area)->viewport(), *data, {5, 5});
  }
  EXPECT_EQ(area->Text(), QStringLiteral("ab c\n\nd"));
}

INSTANTIATE_TEST_SUITE_P(Ways, PlainTextOfPictures, ::testing::Values(Way::Paste, Way::Drop),
                         [](const auto& info) { return std::string(info.param == Way::Paste ? "Paste" : "Drop"); });

}  // namespace textareapastedpicturestest
