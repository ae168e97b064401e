// The editor's content operations: inserting fragments, driving the page
// editor's dialogs and focus, exporting the document and printing it.

#include "foundation/htmlexporter/KestovaHTMLExporter.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/values/Encodings.h"
#include "framework/values/Pair.h"
#include "webcontrols/editor/KestovaEditor.h"

#include "webcontrols/base/PageSanitizer.h"

#include "framework/core/Barrier.h"
#include "framework/core/Dictionary.h"
#include "framework/ui/Waiting.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <mutex>
#include <thread>

namespace {

QString insertFlag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// The texts one after the other, copied once.
QString joined(std::initializer_list<QStringView> parts) {
  qsizetype size = 0;
  for (const QStringView part : parts) size += part.size();
  QString text;
  text.reserve(size);
  for (const QStringView part : parts) text += part;
  return text;
}

const char* const kPrintLoadKey = "printLoad";

}  // namespace

QString KestovaEditor::attributeValue(const QString& value) {
  return KestovaHTMLExporter::HTMLEscape(value, KestovaHTMLExporter::Escapes::Attribute);
}

// ---------------------------------------------------------------------------
// Insertion
// ---------------------------------------------------------------------------

void KestovaEditor::Append(const QString& html) {
  if (html.isEmpty()) return;
  ExecuteJS(QStringLiteral("editor.appendContents('") + EscapeString(html) + QStringLiteral("');"), false);
}

QString KestovaEditor::insertScript(const QString& html, bool selectInserted) {
  // An empty paragraph goes in with a line feed before its end tag, in the
  // escaped text's own form (EscapeString writes "<" as an escape).
  static const QString emptyParagraph = EscapeString(QStringLiteral("<p><br></p>"));
  static const QString withLineFeed =
      EscapeString(QStringLiteral("<p><br>")) + QStringLiteral("\\n") + EscapeString(QStringLiteral("</p>"));
  QString text = EscapeString(html);
  text.replace(emptyParagraph, withLineFeed);
  return QStringLiteral("editor.core.nativeFocus();editor.insertHTML('") + text + QStringLiteral("', true, false, ") +
         insertFlag(selectInserted) + QStringLiteral(");");
}

void KestovaEditor::Insert(const QString& html, bool selectInserted) {
  // The text a picture file's worker made, as it made it (shared, so a
  // change anywhere would have copied it): the worker made this script too,
  // and escaping a photograph's text again would still the window.
  if (isMadeFragment(html)) return insertMade(selectInserted);
  ExecuteJS(insertScript(html, selectInserted), false);
}

void KestovaEditor::InsertCleaned(const QString& html, bool selectInserted) {
  if (html.isEmpty()) return;
  // Cleaned in the page when the held script runs, so a press before ready
  // keeps its place in the queue.
  ExecuteJS(QStringLiteral("editor.core.nativeFocus();editor.insertHTML(") + kestova::web::PageSanitizer::HTMLOf(html) +
                QStringLiteral(", true, false, ") + insertFlag(selectInserted) + QStringLiteral(");"),
            false);
}

void KestovaEditor::InsertAudio(const QString& address) {
  if (address.isEmpty()) return;
  const QStringList pieces{QStringLiteral("<audio"),
                           QStringLiteral("controls"),
                           QStringLiteral("src='") + attributeValue(address) + QStringLiteral("'"),
                           QStringLiteral(">"),
                           QStringLiteral("Audio Element Unsupported."),
                           QStringLiteral("</audio>")};
  Insert(pieces.join(QLatin1Char(' ')), false);
}

void KestovaEditor::InsertHorizontalRule(HorizontalRuleStyles style) {
  QString suffix = QStringLiteral("solid");
  if (style == HorizontalRuleStyles::Dotted)
    suffix = QStringLiteral("dotted");
  else if (style == HorizontalRuleStyles::Dashed)
    suffix = QStringLiteral("dashed");
  Insert(QStringLiteral("<hr class='__se__") + suffix + QStringLiteral("'>"), false);
}

QString KestovaEditor::imageFragment(const QString& address, const QString& alternativeText, int64_t width,
                                    int64_t height, const std::optional<std::pair<QString, QString>>& data) {
  QStringList pieces{QStringLiteral("<img "), QStringLiteral("src='") + attributeValue(address) + QStringLiteral("'")};
  if (width > 0) pieces << QStringLiteral("width='") + QString::number(width) + QStringLiteral("'");
  if (height > 0) pieces << QStringLiteral("height='") + QString::number(height) + QStringLiteral("'");
  if (!alternativeText.isEmpty())
    pieces << QStringLiteral("alt='") + attributeValue(alternativeText) + QStringLiteral("'");
  if (data)
    pieces << QStringLiteral("data-") + data->first + QStringLiteral("='") + attributeValue(data->second) +
                  QStringLiteral("'");
  pieces << QStringLiteral("></img>");
  return pieces.join(QLatin1Char(' '));
}

namespace {

// The data attribute's name and value; nothing when there is none, and
// refused set when its name could end the attribute's name and add others
// (nothing is inserted then).
std::optional<std::pair<QString, QString>> dataAttribute(const fw::Ref<fw::Pair>& data, bool& refused) {
  refused = false;
  if (!data) return std::nullopt;
  static const QRegularExpression validName(QStringLiteral("^[A-Za-z0-9_.-]+$"));
  const QString name = data->Left().StringValue();
  if (!validName.match(name).hasMatch()) {
    refused = true;
    return std::nullopt;
  }
  return std::make_pair(name, data->Right().StringValue());
}

}  // namespace

void KestovaEditor::InsertImage(const QString& address, const QString& alternativeText, int64_t width, int64_t height,
                                const fw::Ref<fw::Pair>& data) {
  if (address.isEmpty()) return;
  bool refused = false;
  const auto attribute = dataAttribute(data, refused);
  if (refused) return;
  // A picture file's own address, from its worker: the fragment it made.
  if (const QString* fragment = madeFragmentFor(address, alternativeText, width, height, attribute))
    return Insert(*fragment, false);
  Insert(imageFragment(address, alternativeText, width, height, attribute), false);
}

// ---- A picture file, made on a worker

namespace {

std::atomic<int> picturesBeingMade{0};

// The address's place in the fragment while the picture is made: letters
// alone, which neither escape changes, and the fragment's first (the
// address comes before the alternative text and the data).
const QString kAddressMark = QStringLiteral("KESTOVAPICTUREADDRESS");

// Workers whose editor went, let finish and joined off the main thread: a
// window that closes never waits for a photograph's encoding, whose steps
// cannot all be cut short. Those left at the program's end are joined then.
class FinishingWorkers {
 public:
  static void Hand(fw::Ref<fw::Thread> worker) {
    FinishingWorkers& f = instance();
    const std::lock_guard lock(f.mutex_);
    std::erase_if(f.helpers_, [](Helper& h) {
      if (!h.done->load()) return false;
      h.thread.join();
      return true;
    });
    auto done = std::make_shared<std::atomic<bool>>(false);
    f.helpers_.push_back({std::thread([w = std::move(worker), done]() mutable {
                            w = nullptr;  // its destructor waits for the run
                            done->store(true);
                          }),
                          done});
  }
  FinishingWorkers(const FinishingWorkers&) = delete;
  FinishingWorkers& operator=(const FinishingWorkers&) = delete;
  ~FinishingWorkers() {
    for (Helper& h : helpers_) h.thread.join();
  }

 private:
  FinishingWorkers() = default;
  struct Helper {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  static FinishingWorkers& instance() {
    static FinishingWorkers f;
    return f;
  }
  std::mutex mutex_;
  std::vector<Helper> helpers_;
};

}  // namespace

// What a picture's worker reads and makes. The worker writes its results
// before its message goes, and the main thread reads them once it came.
struct KestovaEditor::PictureJob {
  QString path;
  QString name;
  std::optional<std::pair<QString, QString>> data;
  // The address form's fragment for the picture, and where its address and
  // the address's Base64 text stand in it. Empty when nothing goes in.
  QString fragment;
  qsizetype addressAt = 0, addressSize = 0;
  qsizetype textAt = 0, textSize = 0;
  int64_t width = 0, height = 0;
  // Insert's script for the fragment in three: up to the Base64 text (which
  // no escape changes), the text, and what follows it (by the select flag).
  QString head;
  QString tail[2];
  QString failure;  // what the program hears when the file holds no picture
  bool made = false;

  QStringView Text() const { return QStringView(fragment).mid(textAt, textSize); }
  // The address, a view of the fragment's own (only while this job stands).
  QString Address() const { return QString::fromRawData(fragment.constData() + addressAt, addressSize); }
  bool IsFor(const QString& address, const QString& alternativeText, int64_t w, int64_t h,
             const std::optional<std::pair<QString, QString>>& attribute) const {
    return address.constData() == fragment.constData() + addressAt && address.size() == addressSize &&
           alternativeText == name && w == width && h == height && attribute == data;
  }

  // The picture opened as a handed file is opened, encoded as
  // Picture::ToData encodes it (the same conversion and writer, on the
  // picture's own pixels, converted in place), its fragment as the address
  // form makes it and Insert's script for it, each text made once at its
  // length. A stop ends the work between its steps.
  void Make(const std::function<bool()>& stopped) {
    fw::Ref<fw::Picture> picture;
    try {
      // Bounded, as any file from outside: a pipe or a device is no picture.
      picture = fw::Picture::OpenWithin(path, fw::Picture::kHandedMaxBytes, fw::Picture::kHandedMaxPixels);
    } catch (const fw::RuntimeException&) {
    }
    // An unreadable, too large or non-picture file inserts nothing; the
    // program hears why where it hears the control's other failures.
    if (!picture) {
      failure = QStringLiteral("\"%1\" could not be opened as a picture.").arg(name);
      return;
    }
    if (stopped()) return;
    const int64_t w = picture->Width(), h = picture->Height();
    QImage image = picture->ToQImage();
    picture = nullptr;
    image.convertTo(QImage::Format_ARGB32);
    QByteArray png;
    {
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      // A picture that cannot be encoded inserts nothing.
      if (!image.save(&buffer, "png")) return;
    }
    image = QImage();
    if (stopped()) return;
    // The fragment around a mark in the address's place, which the address
    // (a scheme and Base64 text) then takes: neither the attribute's escape
    // nor the script's changes a character of it.
    const QString scheme = QStringLiteral("data:image/png;base64,");
    const QString marked = imageFragment(kAddressMark, name, w, h, data);
    const qsizetype markAt = marked.indexOf(kAddressMark);
    const qsizetype base64Size = (png.size() + 2) / 3 * 4;
    QString text;
    text.reserve(marked.size() - kAddressMark.size() + scheme.size() + base64Size);
    text += QStringView(marked).left(markAt);
    text += scheme;
    // In pieces of whole groups of three bytes, which join into the one
    // text: the whole Base64 text is never held twice.
    constexpr qsizetype kPiece = 3 * (qsizetype(1) << 18);
    for (qsizetype at = 0; at < png.size(); at += kPiece) {
      if (stopped()) return;
      text += QLatin1StringView(
          QByteArray::fromRawData(png.constData() + at, std::min(kPiece, png.size() - at)).toBase64());
    }
    png = QByteArray();
    text += QStringView(marked).mid(markAt + kAddressMark.size());
    for (const bool select : {false, true}) {
      const QString around = insertScript(marked, select);
      const qsizetype at = around.indexOf(kAddressMark);
      head = around.left(at) + EscapeString(scheme);
      tail[select ? 1 : 0] = around.mid(at + kAddressMark.size());
    }
    addressAt = markAt;
    addressSize = scheme.size() + base64Size;
    textAt = markAt + scheme.size();
    textSize = base64Size;
    width = w;
    height = h;
    fragment = std::move(text);
  }
};

bool KestovaEditor::isMadeFragment(const QString& html) const {
  return made_ && html.constData() == made_->fragment.constData() && html.size() == made_->fragment.size();
}

const QString* KestovaEditor::madeFragmentFor(const QString& address, const QString& alternativeText, int64_t width,
                                              int64_t height,
                                              const std::optional<std::pair<QString, QString>>& data) const {
  return made_ && made_->IsFor(address, alternativeText, width, height, data) ? &made_->fragment : nullptr;
}

void KestovaEditor::insertMade(bool selectInserted) {
  // Nothing of a picture reaches the page once the editor closed.
  if (fw::Closed(this)) return;
  Queued queued;
  queued.kind = Queued::Kinds::PictureInsert;
  queued.job = made_;
  queued.selectInserted = selectInserted;
  enqueue(std::move(queued));
}

void KestovaEditor::InsertImage(const fw::Ref<fw::FolderItem>& file, const fw::Ref<fw::Pair>& data) {
  if (!file || !file->Exists()) return;
  bool refused = false;
  auto job = std::make_shared<PictureJob>();
  job->data = dataAttribute(data, refused);
  if (refused) return;
  job->path = file->NativePath();
  job->name = file->Name();
  Queued queued;
  queued.kind = Queued::Kinds::Picture;
  queued.job = job;
  queued.worker = fw::New<fw::Thread>();
  queued.worker->Run = [job](fw::Thread& worker) {
    job->Make([&worker] { return worker.StopRequested(); });
    worker.AddUserInterfaceUpdate(fw::New<fw::Dictionary>());
    --picturesBeingMade;
  };
  // Handed back only while the editor stands: a closed one stopped the
  // worker, which drops its message.
  QPointer<KestovaEditor> self(this);
  queued.worker->UserInterfaceUpdate = [self, job](fw::Thread&, const std::vector<fw::Ref<fw::Dictionary>>&) {
    if (self && !fw::Closed(self)) self->pictureMade(job);
  };
  enqueue(std::move(queued));
  startPicture();
}

void KestovaEditor::ExecuteJS(const QString& script, bool force) {
  if (force || (queued_.empty() && !insertAt_)) return KestovaWebUIControl::ExecuteJS(script, force);
  Queued queued;
  queued.script = script;
  enqueue(std::move(queued));
}

// At the back; while a made picture goes through Insert, in its place, or
// at once while nothing sent for it waits (as outside a picture's way, so
// that a page question after an insert finds it done).
void KestovaEditor::enqueue(Queued queued) {
  if (!insertAt_) return queued_.push_back(std::move(queued));
  if (*insertAt_ == 0 && sendAtOnce(queued)) return;
  queued_.insert(queued_.begin() + std::min(*insertAt_, qsizetype(queued_.size())), std::move(queued));
  ++*insertAt_;
}

// One picture at a time, the first not yet made: a photograph's pixels are
// held once.
void KestovaEditor::startPicture() {
  for (Queued& q : queued_) {
    if (q.kind != Queued::Kinds::Picture || q.job->made) continue;
    if (!q.started) {
      q.started = true;
      ++picturesBeingMade;
      q.worker->Start();
    }
    return;
  }
}

// The made picture, and everything behind it up to the next picture still
// being made, goes to the page in order. Each leaves the queue before it is
// sent or told: a handler of the failure's DebugMessage, or a subclass's
// Insert, may insert again or close the window.
void KestovaEditor::pictureMade(const std::shared_ptr<PictureJob>& job) {
  job->made = true;
  sendQueued();
}

// A large picture's text goes in slices, one for each turn of the event
// loop, once the page is ready (before, every slice would wait in the base's
// buffer and go in one turn): a script of a hundred million characters
// costs the engine a third of a second to take. The page joins them for the
// insert, which is then the very one a single script would make.
void KestovaEditor::sendQueued() {
  // Resumed once the picture going through Insert is in its place.
  if (insertAt_) return;
  while (!queued_.empty()) {
    Queued& front = queued_.front();
    if (front.kind == Queued::Kinds::Script || fitsOneScript(front)) {
      const Queued taken = std::move(front);
      queued_.pop_front();
      sendAtOnce(taken);
      continue;
    }
    const std::shared_ptr<PictureJob> job = front.job;
    if (front.kind == Queued::Kinds::Picture) {
      if (!job->made) break;
      front.worker = nullptr;  // its run has returned
      queued_.pop_front();
      if (!job->failure.isEmpty()) {
        onDebugMessage(MessageLevels::Error, job->failure);
        if (fw::Closed(this)) return;
      } else if (!job->fragment.isEmpty()) {
        deliverPicture(job);
        if (fw::Closed(this)) return;
      }
      continue;
    }
    if (!isReady()) return;  // resumed as the page becomes ready
    if (front.sent < job->textSize) {
      const qsizetype n = std::min(pictureSlice_, job->textSize - front.sent);
      const bool first = front.sent == 0;
      const QString slice =
          joined({first ? u"window.kestovaPictureParts = ['" : u"window.kestovaPictureParts.push('",
                  job->Text().mid(front.sent, n), first ? u"'];" : u"');"});
      front.sent += n;
      KestovaWebUIControl::ExecuteJS(slice, false);
      return resumeLater();
    }
    const QString script = job->head + QLatin1String("' + window.kestovaPictureParts.join('') + '") +
                           job->tail[front.selectInserted ? 1 : 0] + QLatin1String("delete window.kestovaPictureParts;");
    queued_.pop_front();
    KestovaWebUIControl::ExecuteJS(script, false);
  }
  startPicture();
}

bool KestovaEditor::fitsOneScript(const Queued& queued) const {
  return queued.kind == Queued::Kinds::PictureInsert && queued.job->textSize <= pictureSlice_;
}

// A queued script, or a made picture's insert that fits one script, to the
// page (or the base's buffer before it is ready); false for what waits.
bool KestovaEditor::sendAtOnce(const Queued& queued) {
  if (queued.kind == Queued::Kinds::Script) {
    KestovaWebUIControl::ExecuteJS(queued.script, false);
    return true;
  }
  if (!fitsOneScript(queued)) return false;
  const PictureJob& job = *queued.job;
  KestovaWebUIControl::ExecuteJS(joined({job.head, job.Text(), job.tail[queued.selectInserted ? 1 : 0]}), false);
  return true;
}

// The made picture goes in as the address form puts a picture in: through
// Insert, which a subclass may have made its own. What is sent meanwhile
// takes the picture's place in the queue.
void KestovaEditor::deliverPicture(const std::shared_ptr<PictureJob>& job) {
  struct Delivery {
    KestovaEditor& editor;
    const int exceptions = std::uncaught_exceptions();
    ~Delivery() {
      editor.insertAt_.reset();
      editor.made_.reset();
      // Unwound by a failure that is not the picture's: what waits still goes.
      if (std::uncaught_exceptions() > exceptions && !editor.queued_.empty()) editor.resumeLater();
    }
  } delivery{*this};
  insertAt_ = 0;
  made_ = job;
  const fw::Ref<fw::Pair> data =
      job->data ? fw::New<fw::Pair>(fw::Variant(job->data->first), fw::Variant(job->data->second)) : nullptr;
  try {
    InsertImage(job->Address(), job->name, job->width, job->height, data);
  } catch (const fw::RuntimeException&) {
    // A picture that cannot be handed on inserts nothing, and raises nothing.
  }
}

void KestovaEditor::resumeLater() {
  if (resumePosted_) return;
  resumePosted_ = true;
  QPointer<KestovaEditor> self(this);
  QMetaObject::invokeMethod(
      this,
      [self] {
        if (!self) return;
        self->resumePosted_ = false;
        if (!fw::Closed(self)) fw::Barrier::Guard([&] { self->sendQueued(); });
      },
      Qt::QueuedConnection);
}

int KestovaEditor::PicturesBeingMade() { return picturesBeingMade.load(); }

void KestovaEditor::letPicturesGo() {
  insertAt_.reset();
  std::deque<Queued> queued = std::exchange(queued_, {});
  for (Queued& q : queued) {
    if (!q.worker) continue;
    q.worker->Stop();
    if (q.started) FinishingWorkers::Hand(std::move(q.worker));
  }
}

void KestovaEditor::InsertLink(const QString& address, const QString& text, bool newWindow, const QString& relation) {
  QString html = QStringLiteral("<a href='") + attributeValue(address) + QStringLiteral("'");
  if (newWindow) html += QStringLiteral(" target='_blank'");
  if (!relation.isEmpty()) html += QStringLiteral(" rel='") + attributeValue(relation) + QStringLiteral("'");
  html += QStringLiteral(">") + KestovaHTMLExporter::HTMLEscape(text, KestovaHTMLExporter::Escapes::Text) +
          QStringLiteral("</a>");
  Insert(html, false);
}

void KestovaEditor::InsertTable(int64_t rows, int64_t columns, bool header) {
  // The fragment is built whole before it goes to the page: a count no
  // table can have would only exhaust the memory.
  const int64_t cellRows = fw::AddSat(std::max<int64_t>(rows, 1), header ? 1 : 0);
  const int64_t cellColumns = std::max<int64_t>(columns, 1);
  if (cellRows > kMaximumTableCells / cellColumns)
    throw fw::InvalidArgumentException(QStringLiteral("A table of %1 rows and %2 columns is too large")
                                           .arg(rows)
                                           .arg(columns));
  QString html = QStringLiteral("<table>");
  if (header) {
    html += QStringLiteral("  <thead>    <tr>");
    for (int64_t c = 1; c <= columns; ++c) html += QStringLiteral("      <th>        <div><br></div>      </th>");
    html += QStringLiteral("    </tr>  </thead>");
  }
  html += QStringLiteral("  <tbody>");
  for (int64_t r = 1; r <= rows; ++r) {
    html += QStringLiteral("    <tr>");
    for (int64_t c = 1; c <= columns; ++c) html += QStringLiteral("      <td>        <div><br></div>      </td>");
    html += QStringLiteral("    </tr>");
  }
  html += QStringLiteral("  </tbody></table>");
  Insert(html, false);
}

void KestovaEditor::InsertVideo(const QString& address) {
  if (address.isEmpty()) return;
  QString embed;
  if (address.contains(QLatin1String("youtu"), Qt::CaseInsensitive)) {
    const QString watch = QStringLiteral("?v=");
    QString id;
    const int at = address.indexOf(watch);
    if (at >= 0) {
      const int from = at + watch.size();
      const int next = address.indexOf(watch, from);
      id = next < 0 ? address.mid(from) : address.mid(from, next - from);
    } else if (address.contains(QLatin1String("/embed/"))) {
      id = address.mid(address.lastIndexOf(QLatin1Char('/')) + 1);
    }
    embed = QStringLiteral("https://") + YouTubeEmbedHost() + QStringLiteral("/embed/") + id;
  } else if (address.contains(QLatin1String("vimeo"), Qt::CaseInsensitive)) {
    const QStringList segments = address.split(QLatin1Char('/'));
    QString id = segments.last();
    if (id.isEmpty() && segments.size() > 1) id = segments.at(segments.size() - 2);
    embed = QStringLiteral("https://") + VimeoPlayerHost() + QStringLiteral("/video/") + id;
  }
  if (!embed.isEmpty()) {
    Insert(QStringLiteral("<iframe width='500' height='300' src='") + attributeValue(embed) +
               QStringLiteral("' frameborder='0' allow='accelerometer; autoplay; clipboard-write; encrypted-media; "
                              "gyroscope; picture-in-picture'></iframe>"),
           false);
  } else {
    Insert(QStringLiteral("<video controls><source src='") + attributeValue(address) +
               QStringLiteral("'>Video Element Unsupported.</video>"),
           false);
  }
}

// ---------------------------------------------------------------------------
// Commands
// ---------------------------------------------------------------------------

void KestovaEditor::Focus() { ExecuteJS(QStringLiteral("editor.core.focus();"), false); }

void KestovaEditor::SetFocus() {
  KestovaWebUIControl::SetFocus();
  // Before the handshake there is no page editor yet; the handshake focuses it.
  if (isReady()) ExecuteJavaScript(QStringLiteral("editor.core.focus();"));
}

void KestovaEditor::HideHelpers() {
  ExecuteJavaScript(QStringLiteral("editor.core.submenuOff();editor.core.controllersOff();"));
}

void KestovaEditor::ShowAudioModal() {
  ExecuteJS(QStringLiteral("editor.core.plugins.audio.open.call(editor.core);"), false);
}

void KestovaEditor::ShowImageModal() {
  ExecuteJS(QStringLiteral("editor.core.plugins.image.open.call(editor.core);"), false);
}

void KestovaEditor::ShowLinkModal() {
  ExecuteJS(QStringLiteral("editor.core.plugins.link.open.call(editor.core);"), false);
}

void KestovaEditor::ShowVideoModal() {
  ExecuteJS(QStringLiteral("editor.core.plugins.video.open.call(editor.core);"), false);
}

void KestovaEditor::ExecuteCommand(const QString& name) {
  ExecuteJavaScript(QStringLiteral("editor.core.commandHandler(null, '") + EscapeString(name) + QStringLiteral("');"));
}

namespace {
[[noreturn]] void zoomGone(const char* name) {
  throw fw::UnsupportedOperationException(
      QLatin1String(name) +
      QStringLiteral(" is no longer supported due to constraint issues and not being a CSS standard."));
}
}  // namespace

void KestovaEditor::ZoomReset() { zoomGone("ZoomReset"); }
void KestovaEditor::ZoomText(int64_t) { zoomGone("ZoomText"); }
void KestovaEditor::ZoomTextIn() { zoomGone("ZoomTextIn"); }
void KestovaEditor::ZoomTextOut() { zoomGone("ZoomTextOut"); }

// ---------------------------------------------------------------------------
// Output
// ---------------------------------------------------------------------------

// Both are the page file content.js's; the page answers with the last
// expression statement's value.
QString KestovaEditor::FormattedHTML() {
  return ExecuteJavaScriptSyncValue(QStringLiteral("var result = kestovaEditorContent.formatted();result;"))
      .StringValue();
}

QString KestovaEditor::HTMLInline() {
  return ExecuteJavaScriptSyncValue(QStringLiteral("var result = kestovaEditorContent.inline();result;")).StringValue();
}

QString KestovaEditor::ToPage(const QString& title, bool includeStylesheet, const QString& extraCSS) {
  const QString content = KestovaHTMLExporter::HTMLEntityEncodeSkipTags(HTML());
  QString page = QStringLiteral("<!DOCTYPE html>") + QStringLiteral("<html>") + QStringLiteral("  <head>") +
                 QStringLiteral("    <title> ") + KestovaHTMLExporter::HTMLEntityEncode(title) +
                 QStringLiteral("</title>") + fonts_->getFontTags() + QStringLiteral("    <style>");
  // The sheets stay inside the one style element, whatever they hold.
  QString css;
  if (includeStylesheet) css += Stylesheet();
  css += additionalCSS_;
  if (!extraCSS.isEmpty()) css += extraCSS;
  css += styles_->toCSS();
  page += styleElementText(css);
  page += QStringLiteral("    </style>") + QStringLiteral("  </head>") + QStringLiteral("  <body>") +
          QStringLiteral("    <div class='sun-editor-editable'>") + content + QStringLiteral("    </div>") +
          QStringLiteral("  </body>") + QStringLiteral("</html>");
  return page;
}

// ---------------------------------------------------------------------------
// Printing
// ---------------------------------------------------------------------------

void KestovaEditor::Print(bool showDialog) {
  if (isPrinting_ || !printViewer_) return;
  showPrintDialog_ = showDialog;
  const QString source = printSource();
  // A folder of this print alone (owner-only), so no other editor or user
  // reads or replaces the page; it goes when the print ends.
  auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kestova-print-XXXXXX"));
  if (!dir->isValid())
    throw fw::IOException(QStringLiteral("Cannot create a folder for the print page: ") + dir->errorString());
  const auto file =
      fw::New<fw::FolderItem>(dir->filePath(QStringLiteral("print-") + GenerateUUID() + QStringLiteral(".html")));
  printDir_ = std::move(dir);
  isPrinting_ = true;
  try {
    printViewer_->LoadPage(source, file);
  } catch (...) {
    endPrint();
    throw;
  }
  // A page that never completes must not block every later print.
  fw::Timer::CallLater(printLoadMilliseconds_, static_cast<const QObject*>(this), kPrintLoadKey, [this] {
    if (!isPrinting_) return;
    endPrint();
    onDebugMessage(MessageLevels::Error, QStringLiteral("The print page did not load; nothing was printed."));
  });
}

void KestovaEditor::onPrintDocumentComplete(fw::DesktopHTMLViewer*, const QString& address) {
  const int colon = address.indexOf(QLatin1Char(':'));
  const QString scheme = colon < 0 ? address : address.left(colon);
  if (scheme.compare(QLatin1String("about"), Qt::CaseInsensitive) == 0) return;
  if (!isPrinting_) return;
  fw::Timer::CancelCallLater(static_cast<const QObject*>(this), kPrintLoadKey);
  printLoaded(showPrintDialog_);
}

void KestovaEditor::printLoaded(bool showDialog) {
  if (printViewer_) printViewer_->Print(showDialog);
}

QString KestovaEditor::printFolder() const { return printDir_ ? printDir_->path() : QString(); }

void KestovaEditor::endPrint() {
  fw::Timer::CancelCallLater(static_cast<const QObject*>(this), kPrintLoadKey);
  printDir_.reset();
  isPrinting_ = false;
}
