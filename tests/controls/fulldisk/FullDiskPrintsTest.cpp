// Every print and export that writes a user's file, over an earlier file of
// that name on a small disk of the test's own: with the disk full the
// failure is raised or reported and the old file is whole, with room the
// new file takes its place, and a cancelled dialog leaves it as it was. The
// controls alone and in their demonstration windows, through real presses.
// And the same routes into a pipe or a link to a device: refused at once,
// the item left standing.
//
// The routes (found by a search of the sources for the writers of files:
// QFile and QSaveFile opened to write, the printer's output file, the web
// page's PDF, and the framework's whole write):
//   the print job to a file  the scheduling calendar's Print (list and
//                            grid views; the window's Print button), the
//                            diff viewer's Print (the window's Print)
//   PDFDocument::Save        the diff viewer's PrintToPDF (the window's PDF)
//   the HTML viewer          Print to a file (the rich-text editor's Print,
//                            the editor window's preview Print) and
//                            PrintToPDF
//   Picture::Save
// The web diff viewer prints through the same viewer, and its own Part has
// it answer its print's end with nothing, so no row can tell when it ended.

#include "controls/diffviewer/KestovaProDiffViewer.h"
#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravEvent.h"
#include "demos/editor/EditorDemos.h"
#include "demos/editor/wndEditor.h"
#include "demos/schedulingcalendar/SchedulingCalendarDemos.h"
#include "demos/schedulingcalendar/windowVuvOzodorav.h"
#include "demos/webcharts/WebChartDemos.h"
#include "demos/webcharts/windowProDiffViewer.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Printing.h"
#include "framework/values/DateTime.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/RealInput.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/Wait.h"
#include "webcontrols/editor/KestovaEditor.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using kestova::test::SmallDisk;
using kestova::test::WaitFor;

// How the print or export ended.
struct Ending {
  bool ended = false;   // it came to its end (a page's print reports it later)
  bool failed = false;  // a failure raised or reported
  QString report;       // what was raised or reported
};

enum class Room { Full, Enough, Cancelled };

class PrintsAndExports;

struct Route {
  const char* name;
  // The functions whose way into the file the row takes, as
  // tests/support/scripts/print_sites.py finds them.
  std::vector<const char*> covers;
  bool dialog;            // asks a dialog, which may be cancelled
  QByteArray signature;   // how the new file begins
  // Prints or exports into path (the dialog answered with it, or
  // cancelled) and answers how it ended.
  std::function<Ending(PrintsAndExports& t, const QString& path)> run;
};

struct Case {
  Route route;
  Room room;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.route.name << " " << int(c.room); }

// The editor's print state.
struct EditorPeek : KestovaEditor {
  static bool Printing(const KestovaEditor& e) { return (e.*(&EditorPeek::IsPrinting))(); }
};

class PrintsAndExports : public demotest::DemoFromMainWindow {
 public:
  void SetUp() override {
    demotest::WindowClassList classes;
    for (const auto& list : {SchedulingCalendarDemos::WindowClasses(), WebChartDemos::WindowClasses(),
                             EditorDemos::WindowClasses()})
      classes.insert(classes.end(), list.begin(), list.end());
    SetUpWith(classes);
    // No page reaches the network (the editor's web font).
    previousFilter_ = fw::DesktopHTMLViewer::SetRequestFilter([](const QString& url, const QString&) {
      const QString scheme = QUrl(url).scheme();
      for (const char* local : {"file", "data", "qrc", "blob", "about"})
        if (scheme == QLatin1String(local)) return true;
      return false;
    });
    previousPrint_ = fw::PrinterSetup::DialogAnswerer().Replace([this]() -> fw::Ref<fw::FolderItem> {
      ++dialogs;
      return answer();
    });
    previousSave_ = fw::SaveFileDialog::SetAnswerer([this](const fw::SaveFileDialog&) {
      ++dialogs;
      return answer();
    });
    previousBox_ = fw::SetMessageBoxHandler([this](const QString& m) { messages << m; });
  }
  void TearDown() override {
    fw::SetMessageBoxHandler(std::move(previousBox_));
    fw::SaveFileDialog::SetAnswerer(std::move(previousSave_));
    fw::PrinterSetup::DialogAnswerer().Replace(std::move(previousPrint_));
    DemoFromMainWindow::TearDown();
    fw::DesktopHTMLViewer::SetRequestFilter(std::move(previousFilter_));
  }

  template <typename C>
  C* Place(int left, int top, int width, int height) {
    return Add<C>(left, top, width, height);
  }
  void Show() { Open(); }

  // The dialogs' answer: the file, or Nil for a cancel.
  fw::Ref<fw::FolderItem> answer() const { return cancel ? nullptr : fw::New<fw::FolderItem>(target); }

  // A calendar alone on the test's window, holding a day of rows.
  KestovaVuvOzodorav* calendarAlone() {
    auto* cal = Add<KestovaVuvOzodorav>(0, 0, 800, 600);
    const auto day = fw::New<fw::DateTime>(2024, 3, 15, 8);
    for (int i = 0; i < 60; ++i) {
      const auto start = day->AddInterval(fw::DateInterval(0, 0, 0, 0, i * 10));
      cal->AddEvent(fw::New<KestovaVuvOzodoravEvent>(QStringLiteral("Row %1").arg(i), QString(), start,
                                                     start->AddInterval(fw::DateInterval(0, 0, 0, 0, 10))));
    }
    cal->DisplayDate(day);
    Open();
    return cal;
  }
  // A diff viewer alone, its comparison done.
  KestovaProDiffViewer* diffAlone() {
    auto* diff = Add<KestovaProDiffViewer>(0, 0, 800, 600);
    QString base, compare;
    for (int i = 0; i < 200; ++i) {
      base += QStringLiteral("line %1 of the base text\n").arg(i);
      compare += (i % 7 ? QStringLiteral("line %1 of the base text\n") : QStringLiteral("line %1 changed\n")).arg(i);
    }
    diff->TextBase(base);
    diff->TextCompare(compare);
    Open();
    EXPECT_TRUE(WaitFor([&] { return !diff->isLoading() && !diff->diffs().empty(); }));
    return diff;
  }
  // A viewer alone showing a page, loaded.
  fw::DesktopHTMLViewer* viewerAlone() {
    auto* viewer = Add<fw::DesktopHTMLViewer>(0, 0, 600, 400);
    bool loaded = false;
    viewer->DocumentComplete = [&](const QString&) { loaded = true; };
    Open();
    viewer->LoadPage(QStringLiteral("<html><body><h1>Printed page</h1><p>%1</p></body></html>")
                         .arg(QString(QStringLiteral("A paragraph of the page. ")).repeated(200)));
    EXPECT_TRUE(WaitFor([&] { return loaded; }));
    viewer->DocumentComplete = nullptr;
    return viewer;
  }
  // The viewer's print or PDF, from go() to its report.
  static Ending viewerEnding(fw::DesktopHTMLViewer* viewer, const std::function<void()>& go) {
    Ending ending;
    const auto complete = viewer->PrintComplete.AddHandler([&] { ending.ended = true; });
    const auto error = viewer->PrintError.AddHandler([&](const QString& why) {
      ending.ended = ending.failed = true;
      ending.report = why;
    });
    go();
    WaitFor([&] { return ending.ended; });
    viewer->PrintComplete.RemoveHandler(complete);
    viewer->PrintError.RemoveHandler(error);
    return ending;
  }
  // What the windows said since the last call, as a failure.
  Ending told() {
    Ending ending;
    ending.ended = true;
    ending.failed = !messages.isEmpty();
    ending.report = messages.join(QStringLiteral(" | "));
    messages.clear();
    return ending;
  }
  template <typename F>
  static Ending raised(F&& print) {
    Ending ending;
    ending.ended = true;
    try {
      print();
    } catch (const fw::RuntimeException& e) {
      ending.failed = true;
      ending.report = e.Message();
    }
    return ending;
  }

  QString target;
  bool cancel = false;  // the dialogs are cancelled
  int dialogs = 0;
  QStringList messages;

 private:
  fw::DesktopHTMLViewer::RequestFilterFunction previousFilter_;
  std::function<fw::PrinterSetup::DialogAnswer> previousPrint_;
  fw::SaveFileDialog::AnswerFunction previousSave_;
  fw::MessageBoxHandler previousBox_;
};

const QByteArray kPDF("%PDF-");
const QByteArray kPNG("\x89PNG", 4);

// The middle of the widget, in its own coordinates.
QPointF middle(QWidget* w) { return {w->width() / 2.0, w->height() / 2.0}; }

std::vector<Route> routes() {
  using T = PrintsAndExports;
  return {
      {"CalendarListView", {"KestovaVuvOzodorav::Print"}, true, kPDF,
       [](T& t, const QString&) {
         auto* cal = t.calendarAlone();
         return T::raised([&] { cal->Print(KestovaVuvOzodorav::CalendarViews::DayList); });
       }},
      {"CalendarMonth", {"KestovaVuvOzodorav::Print"}, true, kPDF,
       [](T& t, const QString&) {
         auto* cal = t.calendarAlone();
         return T::raised([&] { cal->Print(KestovaVuvOzodorav::CalendarViews::Month); });
       }},
      {"CalendarWindowPrint", {"windowVuvOzodorav::buttonPrintPressed"}, true, kPDF,
       [](T& t, const QString&) {
         auto* w = t.OpenDemo<windowVuvOzodorav>(QStringLiteral("VuvOzodorav"));
         if (!w) return Ending();
         realinput::Click(w->buttonPrint(), middle(w->buttonPrint()));
         return t.told();
       }},
      {"DiffViewerPrint", {"KestovaProDiffViewer::Print"}, true, kPDF,
       [](T& t, const QString&) {
         auto* diff = t.diffAlone();
         return T::raised([&] { diff->Print(nullptr); });
       }},
      {"DiffViewerPrintToPDF", {"KestovaProDiffViewer::PrintToPDF"}, false, kPDF,
       [](T& t, const QString& path) {
         auto* diff = t.diffAlone();
         return T::raised([&] { diff->PrintToPDF(fw::New<fw::FolderItem>(path)); });
       }},
      {"DiffWindowPrint", {"windowProDiffVIewer::printComparison"}, true, kPDF,
       [](T& t, const QString&) {
         auto* w = t.OpenDemo<windowProDiffVIewer>(QStringLiteral("ProDiffViewer"));
         if (!w || !WaitFor([&] { return !w->diff()->isLoading(); })) return Ending();
         realinput::Click(w->SegmentedButton1(), {36, 12});
         return t.told();
       }},
      {"DiffWindowPDF", {"windowProDiffVIewer::saveComparisonAsPDF"}, true, kPDF,
       [](T& t, const QString&) {
         auto* w = t.OpenDemo<windowProDiffVIewer>(QStringLiteral("ProDiffViewer"));
         if (!w || !WaitFor([&] { return !w->diff()->isLoading(); })) return Ending();
         realinput::Click(w->SegmentedButton1(), {109, 12});
         return t.told();
       }},
      {"EditorPrint", {"KestovaEditor::printLoaded"}, true, kPDF,
       [](T& t, const QString&) {
         auto* editor = t.Place<KestovaEditor>(0, 0, 700, 500);
         t.Show();
         if (!WaitFor([&] { return editor->isReady(); })) return Ending();
         editor->HTML(QStringLiteral("<p>Printed paragraph</p>"));
         Ending ending;
         const auto token = editor->DebugMessage.AddHandler([&](KestovaEditor::MessageLevels, const QString& m) {
           if (!m.startsWith(QLatin1String("Printing failed"))) return;
           ending.failed = true;
           ending.report = m;
         });
         editor->Print(false);
         ending.ended = WaitFor([&] { return !EditorPeek::Printing(*editor); });
         editor->DebugMessage.RemoveHandler(token);
         return ending;
       }},
      {"EditorWindowToolbarPrint", {"wndEditor::editorDemoCustomButtonPressed"}, true, kPDF,
       [](T& t, const QString&) {
         auto* w = t.OpenDemo<wndEditor>(QStringLiteral("Editor"));
         if (!w || !WaitFor([&] { return w->editorDemo()->isReady(); })) return Ending();
         KestovaEditor* editor = w->editorDemo();
         // The toolbar's own Print button, pressed where the page shows it.
         const QString id = editor->Toolbar()->Item(QStringLiteral("Save"))->Item(1)->ID();
         const QStringList at =
             editor
                 ->ExecuteJavaScriptSync(QStringLiteral("var b = document.querySelector('button[data-command=\"%1\"]');"
                                                        "var r = b ? b.getBoundingClientRect() : null;"
                                                        "r ? (r.left + r.width / 2) + ',' + (r.top + r.height / 2) : '';")
                                             .arg(id),
                                         kestova::test::TestWaitMilliseconds())
                 .split(QLatin1Char(','));
         if (at.size() != 2) return Ending();
         Ending ending;
         const auto token = editor->DebugMessage.AddHandler([&](KestovaEditor::MessageLevels, const QString& m) {
           if (!m.startsWith(QLatin1String("Printing failed"))) return;
           ending.failed = true;
           ending.report = m;
         });
         realinput::Click(editor, QPointF(at[0].toDouble(), at[1].toDouble()));
         ending.ended = WaitFor([&] { return t.dialogs > 0 && !EditorPeek::Printing(*editor); });
         editor->DebugMessage.RemoveHandler(token);
         return ending;
       }},
      {"EditorWindowPreviewPrint", {"wndEditor::previewPrintPressed"}, true, kPDF,
       [](T& t, const QString&) {
         auto* w = t.OpenDemo<wndEditor>(QStringLiteral("Editor"));
         if (!w || !WaitFor([&] { return w->editorDemo()->isReady(); })) return Ending();
         bool loaded = false;
         const auto token = w->previewViewer()->DocumentComplete.AddHandler([&](const QString&) { loaded = true; });
         w->main()->SelectedPanelIndex(1);
         WaitFor([&] { return loaded; });
         w->previewViewer()->DocumentComplete.RemoveHandler(token);
         return T::viewerEnding(w->previewViewer(),
                                [&] { realinput::Click(w->previewPrint(), middle(w->previewPrint())); });
       }},
      {"ViewerPrint", {"DesktopHTMLViewer::Print"}, true, kPDF,
       [](T& t, const QString&) {
         auto* viewer = t.viewerAlone();
         return T::viewerEnding(viewer, [&] { viewer->Print(true); });
       }},
      {"ViewerPrintToPDF", {"DesktopHTMLViewer::PrintToPDF"}, false, kPDF,
       [](T& t, const QString& path) {
         auto* viewer = t.viewerAlone();
         return T::viewerEnding(viewer, [&] { viewer->PrintToPDF(fw::New<fw::FolderItem>(path)); });
       }},
      {"PictureSave", {"Picture::Save"}, false, kPNG,
       [](T&, const QString& path) {
         // Noise, so its PNG takes some room.
         auto picture = fw::New<fw::Picture>(120, 120);
         QRandomGenerator random(7);
         for (int y = 0; y < 120; ++y)
           for (int x = 0; x < 120; ++x)
             picture->RGBSurface()->Pixel(x, y, fw::Color::RGB(int(random.bounded(256)), int(random.bounded(256)),
                                                               int(random.bounded(256))));
         return T::raised([&] { picture->Save(path); });
       }},
      {"PDFDocumentSave", {"PDFDocument::Save"}, false, kPDF,
       [](T&, const QString& path) {
         auto document = fw::New<fw::PDFDocument>();
         for (int i = 0; i < 40; ++i) document->Graphics().DrawText(QStringLiteral("Line %1").arg(i), 36, 40 + 18 * i);
         return T::raised([&] { document->Save(fw::New<fw::FolderItem>(path)); });
       }},
  };
}

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const Route& route : routes()) {
    for (Room room : {Room::Full, Room::Enough, Room::Cancelled}) {
      if (room != Room::Cancelled || route.dialog) all.push_back({route, room});
    }
  }
  return all;
}

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FullDiskPrints : public PrintsAndExports, public testing::WithParamInterface<Case> {};

TEST_P(FullDiskPrints, TheOldFileStaysWholeUnlessTheNewOneFits) {
  const Case& c = GetParam();
  cancel = c.room == Room::Cancelled;
  SmallDisk disk(1024);
  if (!disk.Made()) GTEST_SKIP() << disk.Reason().toStdString();
  target = disk.Path(QStringLiteral("printed.out"));
  // The earlier file of that name.
  QByteArray old;
  for (int i = 0; i < 1500; ++i) old += "earlier file, line " + QByteArray::number(i) + '\n';
  {
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(old) == old.size() && f.flush());
  }
  ASSERT_TRUE(disk.LeaveFree(c.room == Room::Full ? 4 : -1));

  const Ending ending = c.route.run(*this, target);
  ASSERT_TRUE(ending.ended) << "the print did not end";
  if (c.route.dialog) {
    EXPECT_EQ(dialogs, 1);
  }
  // Whatever it wrote meanwhile is gone again, or in the file's place.
  EXPECT_EQ(disk.Names(), QStringList{QStringLiteral("printed.out")});
  const QByteArray now = bytesOf(target);
  switch (c.room) {
    case Room::Full:
      EXPECT_TRUE(ending.failed) << "a print that could not be written looked done";
      EXPECT_FALSE(ending.report.isEmpty());
      EXPECT_TRUE(now == old) << "the old file became " << now.size() << " bytes";
      break;
    case Room::Enough:
      EXPECT_FALSE(ending.failed) << ending.report.toStdString();
      EXPECT_TRUE(now.startsWith(c.route.signature)) << now.left(16).toStdString();
      break;
    case Room::Cancelled:
      // A page's print tells its cancel as its failure.
      EXPECT_TRUE(!ending.failed || ending.report.contains(QLatin1String("cancelled"), Qt::CaseInsensitive))
          << ending.report.toStdString();
      EXPECT_TRUE(now == old);
      break;
  }
}

std::string caseName(const testing::TestParamInfo<Case>& i) {
  static const char* const rooms[] = {"OnAFullDisk", "WithRoom", "Cancelled"};
  return std::string(i.param.route.name) + "_" + rooms[int(i.param.room)];
}

INSTANTIATE_TEST_SUITE_P(Routes, FullDiskPrints, testing::ValuesIn(cases()), caseName);

// A pipe, or a link to a device, in the file's place: the print or the
// export is refused at once (an open for writing would wait on the pipe
// for good) and the item stands as it was.
struct SpecialCase {
  Route route;
  kestova::test::SpecialItem::Kind kind;
};

void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.route.name << " " << int(c.kind); }

class PrintOverSpecialItem : public PrintsAndExports, public testing::WithParamInterface<SpecialCase> {};

TEST_P(PrintOverSpecialItem, IsRefusedAndTheItemStands) {
  const SpecialCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  target = dir.filePath(QStringLiteral("printed.out"));
  const kestova::test::SpecialItem item(c.kind, target);
  ASSERT_TRUE(item.Made());
  const Ending ending = c.route.run(*this, target);
  ASSERT_TRUE(ending.ended) << "the print did not end";
  EXPECT_TRUE(ending.failed) << "a print into a " << kestova::test::SpecialItem::Name(c.kind) << " looked done";
  EXPECT_FALSE(item.Released()) << "the print waited on the pipe";
  EXPECT_TRUE(item.StandsAsMade());
}

std::vector<SpecialCase> specialCases() {
  std::vector<SpecialCase> all;
  for (const Route& route : routes()) {
    for (const auto kind : {kestova::test::SpecialItem::Kind::Pipe, kestova::test::SpecialItem::Kind::ZeroDevice}) {
      all.push_back({route, kind});
    }
  }
  return all;
}

std::string specialCaseName(const testing::TestParamInfo<SpecialCase>& i) {
  return std::string(i.param.route.name) + "_" + kestova::test::SpecialItem::Name(i.param.kind);
}

INSTANTIATE_TEST_SUITE_P(Routes, PrintOverSpecialItem, testing::ValuesIn(specialCases()), specialCaseName);

}  // namespace
