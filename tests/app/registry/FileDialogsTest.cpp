// Every open and save dialog of the program, opened as a user opens it: a
// real click on the shown window's link or button. The dialogs' answerers
// record what each showing was given (and cancel it): a dialog its window
// gives no filter offers every file, with the program's file types
// registered as at start (among them types without a name), and one given a
// filter offers that filter's types.
//
// The openers, as a search of the sources for the framework's file dialogs
// finds them (the folder choosers of the thumbnail list window and of the
// property list's folder rows take no filter and are left out):
//   no filter:  the drop zone's "Here" and "here" links, the updater's digest
//               "Select...", the property list's file and picture rows, the
//               simple editor's "Browse..." in its "Insert Image" dialog;
//   a filter:   the image well's open action ("All Supported Formats"), the
//               diff viewer's "PDF" (a save dialog, "PDFdocument").

#include "app/shell/Startup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/Dialogs.h"
#include "tests/app/registry/OpenedWindows.h"
#include "tests/demos/droptargets/DropzoneLinks.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"
#include "webcontrols/base/KestovaWebUIControl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace {

using kestova::test::WaitFor;

// The user's click that opens the dialog.
enum class Opener {
  DropzoneFirstLink,
  DropzoneSecondLink,
  UpdaterDigestSelect,
  PropertyListFileRow,
  PropertyListPictureRow,
  SimpleEditorImageBrowse,
  ImageWellOpenAction,
  DiffViewerPDF,
};

struct DialogCase {
  const char* name;
  const char* product;  // whose window, opened from its row, holds the opener
  Opener opener;
  bool save = false;    // a save dialog, else an open dialog
  QStringList offered;  // the dialog's name filters; none: every file
};
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

const QStringList kEveryFile;

const DialogCase kDialogs[] = {
    {.name = "DropzoneHere", .product = "Dropzone", .opener = Opener::DropzoneFirstLink, .offered = kEveryFile},
    {.name = "DropzoneHereToo", .product = "Dropzone", .opener = Opener::DropzoneSecondLink, .offered = kEveryFile},
    {.name = "UpdaterDigestSelect", .product = "Updater", .opener = Opener::UpdaterDigestSelect, .offered = kEveryFile},
    {.name = "PropertyListFileRow", .product = "PropertyList", .opener = Opener::PropertyListFileRow,
     .offered = kEveryFile},
    {.name = "PropertyListPictureRow", .product = "PropertyList", .opener = Opener::PropertyListPictureRow,
     .offered = kEveryFile},
    {.name = "SimpleEditorImageBrowse", .product = "SimpleEditor", .opener = Opener::SimpleEditorImageBrowse,
     .offered = kEveryFile},
    {.name = "ImageWellOpenAction", .product = "ImageWell", .opener = Opener::ImageWellOpenAction,
     .offered = {"All Supported Formats (*.bmp *.xbm *.pict *.png *.tiff *.jfif *.jpe *.jpeg *.jpg)"}},
    {.name = "DiffViewerPDF", .product = "ProDiffViewer", .opener = Opener::DiffViewerPDF, .save = true,
     .offered = {"PDFdocument (*.pdf)"}},
};

// One showing of a file dialog, as its answerer saw it.
struct Showing {
  bool save;
  QStringList nameFilters;
};

class FileDialogs : public registrytest::ProductWindowFixture, public ::testing::WithParamInterface<DialogCase> {
 protected:
  void SetUp() override {
    ProductWindowFixture::SetUp();
    // The file types the program registers at start, once per process.
    static const bool registered = (KestovaStartup::InitFileTypes(), true);
    (void)registered;
    previousOpen_ = fw::OpenDialog::SetAnswerer([this](const fw::OpenDialog& d) -> fw::Ref<fw::FolderItem> {
      shown.push_back({false, d.NameFilters()});
      return nullptr;
    });
    previousSave_ = fw::SaveFileDialog::SetAnswerer([this](const fw::SaveFileDialog& d) -> fw::Ref<fw::FolderItem> {
      shown.push_back({true, d.NameFilters()});
      return nullptr;
    });
  }
  void TearDown() override {
    fw::DesktopWindow::SetModalHook(nullptr);
    fw::SaveFileDialog::SetAnswerer(std::move(previousSave_));
    fw::OpenDialog::SetAnswerer(std::move(previousOpen_));
    ProductWindowFixture::TearDown();
  }

  static void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
  template <typename T = QWidget>
  static T* named(QWidget* in, const char* name) {
    T* found = dynamic_cast<T*>(in->findChild<QWidget*>(QString::fromLatin1(name)));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  static void click(QWidget* w, QPointF at) {
    realinput::Click(w, at);
    settle();
  }
  static QPointF middle(QWidget* w) { return {w->width() / 2.0, w->height() / 2.0}; }

  // The product's window, shown and active.
  windowProductDemo* show(const char* product) {
    windowProductDemo* w = openProduct(product);
    if (!w) return nullptr;
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(WaitFor([w] { return w->isActiveWindow(); })) << product;
    settle();
    return w;
  }

  // The row of the property list's cell whose name column reads name.
  static void clickValueOf(fw::DesktopListBox* body, const QString& name) {
    for (int64_t row = 0; row <= body->LastRowIndex(); ++row) {
      if (body->CellTextAt(row, 0) != name) continue;
      const fw::Rect cell = body->CellBoundsAt(row, 1);
      ASSERT_LT(cell.Top + 5, body->height()) << "the row shows";
      click(body, QPointF(cell.Left + 5, cell.Top + 5));
      return;
    }
    ADD_FAILURE() << "no row " << name.toStdString();
  }

  // The middle of the first element of the page that the selector finds,
  // in the web control's points; none before the page shows it.
  static std::optional<QPointF> centreOf(KestovaWebUIControl* web, const QString& selector) {
    const QStringList box =
        web->ExecuteJavaScriptSyncValue(
               QStringLiteral("(function () { var e = document.querySelector(\"%1\"); if (!e) return '';"
                              "var r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height].join(','); })();")
                   .arg(selector),
               kestova::test::TestWaitMilliseconds())
            .StringValue()
            .split(QLatin1Char(','));
    if (box.size() != 4 || box[2].toDouble() <= 0) return std::nullopt;
    return QPointF(box[0].toDouble() + box[2].toDouble() / 2, box[1].toDouble() + box[3].toDouble() / 2);
  }

  void open(Opener opener, windowProductDemo* w) {
    switch (opener) {
      case Opener::DropzoneFirstLink:
      case Opener::DropzoneSecondLink: {
        QWidget* zone = named(w, "KestovaDropzone1");
        ASSERT_NE(zone, nullptr);
        const std::vector<QPointF> links = dropzonetest::LinkPoints(zone);
        ASSERT_EQ(links.size(), 2u) << "\"Here\" and \"here\" on lines of their own";
        click(zone, links[opener == Opener::DropzoneFirstLink ? 0 : 1]);
        break;
      }
      case Opener::UpdaterDigestSelect: {
        auto* button = named<fw::DesktopButton>(w, "digestSelectButton");
        ASSERT_NE(button, nullptr);
        click(button, middle(button));
        break;
      }
      case Opener::PropertyListFileRow:
      case Opener::PropertyListPictureRow: {
        QWidget* list = named(w, "KestovaPropertyList1");
        ASSERT_NE(list, nullptr);
        auto* body = named<fw::DesktopListBox>(list, "lbBody");
        ASSERT_NE(body, nullptr);
        clickValueOf(body, opener == Opener::PropertyListFileRow ? QStringLiteral("Select File")
                                                                   : QStringLiteral("Picture"));
        break;
      }
      case Opener::SimpleEditorImageBrowse: {
        // The editor's toolbar button opens "Insert Image", whose "Browse..."
        // opens the dialog; the window is closed once it has.
        auto* editor = named<KestovaWebUIControl>(w, "kwhMain");
        ASSERT_NE(editor, nullptr);
        std::optional<QPointF> button;
        ASSERT_TRUE(WaitFor([&] { return editor->isReady() && (button = centreOf(editor, ".ql-image")); }))
            << "the toolbar shows";
        // Past the editor's debounce of toolbar clicks, whose stamps start at 0.
        clock_.Advance(10'000.0);
        bool browsed = false;
        fw::DesktopWindow::SetModalHook([&](fw::DesktopWindow& dialog) {
          if (auto* browse = named<fw::DesktopButton>(&dialog, "btnBrowse")) click(browse, middle(browse));
          browsed = true;
          dialog.Close();
        });
        click(editor, *button);
        EXPECT_TRUE(WaitFor([&] { return browsed; })) << "\"Insert Image\" opened";
        fw::DesktopWindow::SetModalHook(nullptr);
        break;
      }
      case Opener::ImageWellOpenAction: {
        // The pointer comes in, the caption strip slides up, and its open
        // action at the left end is clicked.
        QWidget* well = named(w, "KestovaImageWell1");
        ASSERT_NE(well, nullptr);
        realinput::Move(well, {100, 50});
        Advance(1000);
        const QPointF action(12, well->height() - 6);
        realinput::Move(well, action);
        click(well, action);
        break;
      }
      case Opener::DiffViewerPDF: {
        auto* output = named<fw::DesktopSegmentedButton>(w, "SegmentedButton1");
        ASSERT_NE(output, nullptr);
        ASSERT_EQ(output->SegmentAt(1)->Caption(), "PDF");
        click(output, QRectF(output->SegmentBounds(1)).center());
        break;
      }
    }
  }

  std::vector<Showing> shown;

 private:
  fw::OpenDialog::AnswerFunction previousOpen_;
  fw::SaveFileDialog::AnswerFunction previousSave_;
};

TEST_P(FileDialogs, OfferWhatTheirWindowFilters) {
  const DialogCase& c = GetParam();
  windowProductDemo* w = show(c.product);
  ASSERT_NE(w, nullptr);
  open(c.opener, w);
  ASSERT_EQ(shown.size(), 1u) << "the click shows one file dialog";
  EXPECT_EQ(shown[0].save, c.save);
  EXPECT_EQ(shown[0].nameFilters, c.offered)
      << "offered \"" << shown[0].nameFilters.join(QStringLiteral("\", \"")).toStdString() << "\" (none: every file)";
}

INSTANTIATE_TEST_SUITE_P(Program, FileDialogs, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
