/*
 * Demonstrates an update check and a file digest in one window, beside sample texts for the feed,
 * the release notes and a digest function. The update button reads the settings, pins the public
 * key and then starts the check. The digest button validates a chosen file and hands its path to a
 * worker thread, whose records return through threadDigestUserInterfaceUpdate to drive the
 * progress bar and the result field. The select button stays disabled while a digest runs, so one
 * thread at a time reports to these controls.
 */
#include "demos/utilities/windowUpdater.h"

#include "app/shell/AppSettings.h"
#include "app/shell/ProjectPictures.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/core/Dictionary.h"
#include "framework/ui/Waiting.h"
#include "framework/core/Exceptions.h"
#include "framework/core/KeptFiles.h"
#include "framework/core/Thread.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopProgressBar.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/Place.h"
#include "services/updater/KestovaUpdater.h"

#include <QUrl>

using fw::Color;
using fw::Locks;

const QString windowUpdater::kNoFile = QStringLiteral("(No file selected)");
const QString windowUpdater::kMissingFile = QStringLiteral("(File does not exist)");
const QString windowUpdater::kUnreadableFile = QStringLiteral("(File not readable)");

namespace {

// Text for display in the second tab; nothing here runs it. The raw string keeps quotes and line
// breaks as they stand.
const char kSampleNotes[] = R"(<?php include("../../shared/header.php"); ?>
<main class="changelog">
  <h1>Release notes</h1>
  <p class="lead">What changed in each build of the suite, newest first.</p>

  <section class="card">
    <header>
      <span class="badge">1.0.1</span>
      <time datetime="2026-11-30">30 November 2026</time>
      <h2>Updater and digests</h2>
    </header>
    <h3>Added</h3>
    <ul>
      <li>The self-updater checks an https feed and verifies every package.</li>
      <li>File digests run on a worker thread with their progress.</li>
    </ul>
    <h3>Fixed</h3>
    <ul>
      <li>The progress window stays centred on its display while it shrinks.</li>
    </ul>
  </section>

  <section class="card">
    <header>
      <span class="badge">1.0.0</span>
      <time datetime="2026-10-15">15 October 2026</time>
      <h2>First release</h2>
    </header>
    <h3>Added</h3>
    <ul>
      <li>About a hundred controls with a demonstration window each.</li>
      <li>One-time passwords with QR enrolment and backup codes.</li>
    </ul>
    <h3>Changed</h3>
    <ul>
      <li>Settings are kept in an XML file in the application-data folder.</li>
    </ul>
  </section>

  <section class="card">
    <header>
      <span class="badge">0.9.0</span>
      <time datetime="2026-09-01">1 September 2026</time>
      <h2>Preview</h2>
    </header>
    <h3>Added</h3>
    <ul>
      <li>The product wall and its search.</li>
    </ul>
  </section>
</main>
<?php include("../../shared/footer.php"); ?>
)";

// Shown as text in the third tab and not compiled; the window's own digest goes through
// KestovaUpdater::DigestRun.
const char kSampleDigest[] = R"(QString FileMD5(const QString& path) {
  QFile file(path);
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash md5(QCryptographicHash::Md5);
  while (!file.atEnd()) {
    const QByteArray block = file.read(1000000);
    if (block.isEmpty()) return {};
    md5.addData(block);
  }
  return QString::fromLatin1(md5.result().toHex().toUpper());
}
)";

// The position is in window coordinates: 40, 90 with 520 by 362 leaves 20 at the left, right and
// bottom of the tab panel placed at 20, 52 with 560 by 420.
fw::DesktopTextArea* sampleArea(const QString& name, const QString& text, bool readOnly) {
  auto* area = fw::Place(new fw::DesktopTextArea, name, 40, 90, 520, 362, Locks::All);
  area->FontName(QStringLiteral("Courier"));
  area->FontSize(13);
  area->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  area->TextColor(Color::RGB(0, 0, 0));
  area->AllowStyledText(true);
  area->AllowSpellChecking(true);
  area->Text(text);
  area->ReadOnly(readOnly);
  return area;
}

QString feedHost() {
  // QUrl finds no host in an empty address or in one without a scheme, and the placeholder then
  // keeps the sample's URLs complete.
  const QString host = QUrl(AppSettings::UpdateFeedAddress()).host();
  return host.isEmpty() ? QStringLiteral("updates.example.com") : host;
}

}  // namespace

// Builds the feed text from an application id and a host, without reading any setting itself. The
// platform entries are made first and then set into the outer object.
QString windowUpdater::SampleFeed(const QString& applicationId, const QString& host) {
  struct Platform {
    const char* key;
    const char* file;
    const char* digest;
  };
  static const Platform platforms[] = {
      {"mac", "KestovaSuiteDemo.dmg", "3F2A9C61D07E4B85A1C6E09D5B7F3312"},
      {"mac-arm-64", "KestovaSuiteDemo.dmg", "3F2A9C61D07E4B85A1C6E09D5B7F3312"},
      {"win-arm-64", "kestovasuite_win_arm_64.zip", ""},
      {"win-x86-64", "kestovasuite_win_64.zip", ""},
      {"lin-arm-64", "kestovasuite_lin_arm_64.zip", "8C04E7B2A95D16F3C8E2710A4DB9F65E"},
      {"lin-x84-64", "kestovasuite_lin_64.zip", ""},
  };
  const QString base = QStringLiteral("https://") + host;
  QStringList entries;
  // The four values go in through one arg call, which replaces the markers in a single pass, so a
  // percent sign inside a value is not taken for a marker.
  for (const Platform& p : platforms)
    entries << QStringLiteral("\t\t\t\"%1\": {\n\t\t\t\t\"url\": \"%2/demo/%3\",\n\t\t\t\t\"digest\": \"%4\"\n\t\t\t}")
                   .arg(QLatin1String(p.key), base, QLatin1String(p.file), QLatin1String(p.digest));
  return QStringLiteral("{\n\t\"%1\": {\n\t\t\"versionString\": \"1.0.1\",\n\t\t\"buildNumber\": \"1\",\n"
                        "\t\t\"notes\": \"%2/updatekit/notes/1.0.1.php\",\n\t\t\"platforms\": {\n%3\n\t\t}\n\t}\n}")
      .arg(applicationId, base, entries.join(QStringLiteral(",\n")));
}

windowUpdater::windowUpdater(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  // The design's title, "KestovaUpdater", is the base's to replace with the
  // product's name, so none is set here.
  ApplyWindowDesign(*this, {.width = kDesignWidth, .height = kDesignHeight});

  buttonUpdate_ = fw::Place(new fw::DesktopButton(QStringLiteral("Check for Update")), QStringLiteral("buttonUpdate"),
                            188, 20, 224, 20, Locks::Left | Locks::Top);
  buttonUpdate_->Default(true);
  buttonUpdate_->Cancel(true);
  AddControl(buttonUpdate_);
  buttonUpdate_->Pressed = [this] { buttonUpdatePressed(); };

  tabPanel1_ = fw::Place(new fw::DesktopTabPanel({QStringLiteral("Sample JSON"), QStringLiteral("Sample Version Notes"),
                                                  QStringLiteral("Digest Function")}),
                         QStringLiteral("TabPanel1"), 20, 52, 560, 420, Locks::Left | Locks::Top | Locks::Right);
  AddControl(tabPanel1_);
  textArea1_ =
      sampleArea(QStringLiteral("TextArea1"), SampleFeed(AppSettings::UpdateApplicationId(), feedHost()), true);
  tabPanel1_->AddControlToPanel(0, textArea1_);
  textArea2_ = sampleArea(QStringLiteral("TextArea2"), QString::fromUtf8(kSampleNotes), false);
  tabPanel1_->AddControlToPanel(1, textArea2_);
  textArea3_ = sampleArea(QStringLiteral("TextArea3"), QString::fromUtf8(kSampleDigest), false);
  tabPanel1_->AddControlToPanel(2, textArea3_);

  groupBox1_ = fw::Place(new fw::DesktopGroupBox(QStringLiteral("Digest File")), QStringLiteral("GroupBox1"), 20, 484,
                         560, 100, Locks::Left | Locks::Top);
  AddControl(groupBox1_);
  digestSelectedLabel_ = fw::Place(new fw::DesktopLabel(kNoFile), QStringLiteral("digestSelectedLabel"), 40, 520, 422,
                                   20, Locks::Left | Locks::Top);
  digestSelectedLabel_->TextColor(Color::RGB(0, 0, 0));
  groupBox1_->AddControl(digestSelectedLabel_);
  digestSelectButton_ = fw::Place(new fw::DesktopButton(QStringLiteral("Select...")),
                                  QStringLiteral("digestSelectButton"), 474, 520, 86, 20, Locks::Left | Locks::Top);
  groupBox1_->AddControl(digestSelectButton_);
  digestSelectButton_->Pressed = [this] { digestSelectButtonPressed(); };
  digestProgress_ = fw::Place(new fw::DesktopProgressBar, QStringLiteral("digestProgress"), 40, 552, 520, 20,
                              Locks::Left | Locks::Top);
  // Matches the percentages the digest reports, which are passed to Value unscaled.
  digestProgress_->Maximum(100);
  groupBox1_->AddControl(digestProgress_);
  // Occupies the same place as the progress bar, so the two take turns: this field starts hidden,
  // a new digest hides it again and a finished one shows it.
  digestResult_ = fw::Place(new fw::DesktopTextField, QStringLiteral("digestResult"), 40, 552, 520, 22,
                            Locks::Left | Locks::Top);
  digestResult_->ReadOnly(true);
  digestResult_->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  digestResult_->TextColor(Color::RGB(0, 0, 0));
  digestResult_->Visible(false);
  groupBox1_->AddControl(digestResult_);

  // The controls inside the group box get an order of their own in the second call.
  ApplyTabOrder(*this, {"buttonUpdate", "TabPanel1", "GroupBox1"});
  ApplyTabOrder(*this, {"digestSelectButton", "digestResult"});
}

windowUpdater::~windowUpdater() = default;

void windowUpdater::onClosing() {
  // Late updates of a closed window go nowhere.
  if (threadDigest_) threadDigest_->Stop();
  windowProductDemo::onClosing();
}

void windowUpdater::onResized() {
  centreUpdateButton();
  windowProductDemo::onResized();
}

// A width of 700 and the button's 224 give (700 - 224) / 2 = 238.
void windowUpdater::centreUpdateButton() { buttonUpdate_->Left((Width() - buttonUpdate_->Width()) / 2); }

void windowUpdater::buttonUpdatePressed() {
  const QString key = AppSettings::UpdatePublicKey();
  QByteArray raw;
  if (!key.isEmpty()) {
    // Without the abort option Qt skips characters outside the alphabet, and a mistyped key could
    // still decode to something.
    const auto decoded = QByteArray::fromBase64Encoding(key.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // A key that cannot be read must not let unsigned packages through.
    if (!decoded || decoded.decoded.size() != 32)
      throw fw::InvalidArgumentException(QStringLiteral("KESTOVA_UPDATE_PUBLIC_KEY is not a Base64 Ed25519 key"));
    raw = decoded.decoded;
  }
  // Set on every press and before Check, so the check works with the key as the settings hold it
  // now.
  KestovaUpdater::PinnedPublicKey(raw);
  KestovaUpdater::Check(AppSettings::UpdateApplicationId(), AppSettings::UpdateFeedAddress(), false,
                        ProjectPictures::logo_150());
}

void windowUpdater::digestSelectButtonPressed() {
  const fw::Ref<fw::FolderItem> chosen = fw::OpenDialog().ShowModal();
  if (fw::Closed(this)) return;  // the window closed while the dialog was up
  digestFile_ = chosen;
  // A null file means that nothing was chosen, and has to be ruled out before Exists is called on
  // it. This and the two refusals below return before the controls are touched, so an earlier
  // result stays on show and the button stays enabled.
  if (!digestFile_) return digestSelectedLabel_->Text(kNoFile);
  if (!digestFile_->Exists()) return digestSelectedLabel_->Text(kMissingFile);
  // A pipe or a device is refused as the digest would refuse it, at once.
  if (!digestFile_->IsReadable() || !fw::IsRegularFile(digestFile_->NativePath()))
    return digestSelectedLabel_->Text(kUnreadableFile);
  digestSelectedLabel_->Text(digestFile_->NativePath());
  // Enabled again when the thread sends its complete record, with or without a digest.
  digestSelectButton_->Enabled(false);
  digestProgress_->Visible(true);
  digestResult_->Visible(false);
  // A thread runs once: each digest gets its own; the one before has ended.
  threadDigest_ = fw::New<fw::Thread>();
  // Copied into the lambda by value, so the worker reads neither digestFile_ nor another member of
  // the window.
  const QString path = digestFile_->NativePath();
  threadDigest_->Run = [path](fw::Thread& thread) { KestovaUpdater::DigestRun(thread, path, false); };
  threadDigest_->UserInterfaceUpdate = [this](fw::Thread&, const std::vector<fw::Ref<fw::Dictionary>>& records) {
    threadDigestUserInterfaceUpdate(records);
  };
  // Started last, once both callbacks are in place.
  threadDigest_->Start();
}

void windowUpdater::threadDigestUserInterfaceUpdate(const std::vector<fw::Ref<fw::Dictionary>>& records) {
  // One call may bring several records. They are applied in order, so the last percentage is the
  // one left showing, and a completion after it in the same batch is still handled.
  for (const fw::Ref<fw::Dictionary>& record : records) {
    if (record->HasKey(QStringLiteral("%"))) {
      digestProgress_->Value(record->Value(QStringLiteral("%")).DoubleValue());
    } else if (record->HasKey(QStringLiteral("complete"))) {
      const QString md5 = record->Value(QStringLiteral("md5")).StringValue();
      // A file that could not be read gets the box back, with the reason.
      if (md5.isEmpty()) {
        digestSelectedLabel_->Text(kUnreadableFile);
      } else {
        digestResult_->Text(md5.toUpper());
        digestProgress_->Visible(false);
        digestResult_->Visible(true);
      }
      // Reached on success and on failure alike, or an unreadable file would leave the button
      // disabled.
      digestSelectButton_->Enabled(true);
    }
  }
}
