// URLConnection
// Index:
//   Requests and answers    shared helpers for both forms
//   Asynchronous requests   URLConnection::Impl, driven by the sending thread's loop
//   Synchronous requests    a worker thread with its own manager and loop
//   Request and answer      set-up and read-out members

#include "framework/io/URLConnection.h"

#include "framework/core/Barrier.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace fw {

// ============================================================================
// Requests and answers
// ============================================================================

namespace {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

struct RequestSpec {
  QByteArray method;
  QUrl url;
  HeaderList headers;
  QByteArray body;
};

struct Answer {
  int status = 0;
  QList<QNetworkReply::RawHeaderPair> headers;
  QByteArray body;
  QString error;  // empty when an answer came
  int errorCode = 0;
};

int timeoutMilliseconds(int seconds) {
  return (seconds > 0 ? seconds : URLConnection::kDefaultTimeoutSeconds) * 1000;
}

QUrl checkedUrl(const QString& text) {
  const QUrl url(text.trimmed(), QUrl::TolerantMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    throw InvalidArgumentException(QStringLiteral("Not an http or https address: '%1'").arg(text));
  return url;
}

QByteArray checkedMethod(const QString& method) {
  const QByteArray m = method.trimmed().toLatin1();
  if (m.isEmpty() || m.contains(' ') || m.contains('\r') || m.contains('\n'))
    throw InvalidArgumentException(QStringLiteral("Not an HTTP method: '%1'").arg(method));
  return m;
}

QNetworkReply* startRequest(QNetworkAccessManager& manager, const RequestSpec& spec) {
  QNetworkRequest request(spec.url);
  for (const auto& h : spec.headers) request.setRawHeader(h.first, h.second);
  const QByteArray upper = spec.method.toUpper();
  if (upper == "GET" && spec.body.isEmpty()) return manager.get(request);
  // A HEAD answer has no body; only head() tells the HTTP layer so.
  if (upper == "HEAD") return manager.head(request);
  return manager.sendCustomRequest(request, upper, spec.body);
}

int statusOf(QNetworkReply* reply) {
  return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// An error status from the server is an answer; a broken transfer is not.
bool isAnswer(QNetworkReply* reply) {
  if (statusOf(reply) <= 0) return false;
  const int e = reply->error();
  // Qt reports HTTP 400 (and 418) as a protocol error, yet the server answered.
  return e == QNetworkReply::NoError || (e >= 201 && e <= 299) || (e >= 401 && e <= 499) ||
         e == QNetworkReply::ProtocolInvalidOperationError;
}

QString decodeBody(const QByteArray& body, const QByteArray& contentType) {
  const int at = contentType.toLower().indexOf("charset=");
  if (at >= 0) {
    QByteArray charset = contentType.mid(at + 8);
    const int end = charset.indexOf(';');
    if (end >= 0) charset.truncate(end);
    charset = charset.trimmed();
    if (charset.startsWith('"') && charset.endsWith('"') && charset.size() >= 2) charset = charset.mid(1, charset.size() - 2);
    QStringDecoder decoder(charset.constData());
    if (decoder.isValid()) return decoder.decode(body);
  }
  return QString::fromUtf8(body);
}

QByteArray headerOf(const QList<QNetworkReply::RawHeaderPair>& headers, const QByteArray& name) {
  for (const auto& h : headers)
    if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
  return {};
}

QString timeoutMessage(const QUrl& url, int milliseconds) {
  return QStringLiteral("The request to %1 timed out after %2 s")
      .arg(url.toDisplayString(), QString::number(milliseconds / 1000.0));
}

// The manager of the calling thread, made on first use and kept for the
// thread's life (the main thread's lives as long as the application).
QNetworkAccessManager& threadManager() {
  thread_local QPointer<QNetworkAccessManager> manager;
  if (!manager) {
    QThread* thread = QThread::currentThread();
    QCoreApplication* app = QCoreApplication::instance();
    if (app && app->thread() == thread) {
      manager = new QNetworkAccessManager(app);
    } else {
      manager = new QNetworkAccessManager();
      QObject::connect(thread, &QThread::finished, manager.data(), &QObject::deleteLater);
    }
  }
  return *manager;
}

}  // namespace

// ============================================================================
// Asynchronous requests
// ============================================================================

struct URLConnection::Impl : QObject {
  explicit Impl(URLConnection* o) : owner(o) {
    idle.setSingleShot(true);
    connect(&idle, &QTimer::timeout, this, [this] { Barrier::Guard([this] { timedOut(); }); });
  }
  ~Impl() override { abandon(); }

  // Request set-up.
  HeaderList requestHeaders;
  QByteArray requestBody;

  // The running request.
  QPointer<QNetworkReply> reply;
  QUrl url;
  Ref<FolderItem> file;
  std::unique_ptr<QFile> out;
  QTimer idle;
  bool expired = false;
  bool headersReported = false;
  int64_t received = 0;
  quint64 generation = 0;  // changes whenever the running request ends

  // The last answer.
  Answer last;

  void abandon() {
    idle.stop();
    ++generation;
    if (reply) {
      reply->disconnect(this);
      reply->abort();
      reply->deleteLater();
    }
    reply = nullptr;
    out.reset();
    file = nullptr;
  }

  void timedOut() {
    expired = true;
    if (reply) reply->abort();  // finished() follows at once
  }

  // Keeps the owner alive while its handlers run (they may drop it).
  std::shared_ptr<Object> hold() const { return owner->weak_from_this().lock(); }

  void reportHeaders() {
    if (headersReported || !reply) return;
    headersReported = true;
    last.status = statusOf(reply);
    last.headers = reply->rawHeaderPairs();
    owner->onHeadersReceived(url.toString(), last.status);
  }

  void readyRead() {
    const auto keep = hold();
    const quint64 gen = generation;
    idle.start();
    reportHeaders();
    if (gen != generation || !reply) return;
    const QByteArray chunk = reply->readAll();
    if (chunk.isEmpty()) return;
    if (out) {
      if (out->write(chunk) != chunk.size()) {
        const QString message = QStringLiteral("Cannot write '%1': %2").arg(file->NativePath(), out->errorString());
        abandon();
        owner->onError(IOException(message));
        return;
      }
    } else {
      last.body += chunk;
    }
    received += chunk.size();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    owner->onReceivingProgressed(received, length.isValid() ? length.toLongLong() : -1, chunk);
  }

  void finished() {
    const auto keep = hold();
    QNetworkReply* r = reply;
    if (!r) return;
    if (r->bytesAvailable() > 0) {
      readyRead();
      if (reply != r) return;  // a handler ended the request
    }
    idle.stop();
    const bool answered = !expired && isAnswer(r);
    const QString message = expired ? timeoutMessage(url, idle.interval())
                                    : QStringLiteral("The request to %1 failed: %2")
                                          .arg(url.toDisplayString(), r->errorString());
    const int code = r->error();
    const QString address = url.toString();
    Ref<FolderItem> target = file;
    QString writeError;
    if (out) {
      if (!out->flush()) writeError = out->errorString();
      out->close();
    }
    // The request is over before any handler runs, so a handler may send again.
    if (answered && !headersReported) {
      last.status = statusOf(r);
      last.headers = r->rawHeaderPairs();
    }
    const bool reportHeadersNow = answered && !headersReported;
    r->disconnect(this);
    r->deleteLater();
    reply = nullptr;
    out.reset();
    file = nullptr;
    ++generation;

    if (!answered) {
      owner->onError(NetworkException(message, code));
      return;
    }
    if (!writeError.isEmpty()) {
      owner->onError(IOException(QStringLiteral("Cannot write '%1': %2").arg(target->NativePath(), writeError)));
      return;
    }
    const int status = last.status;
    const quint64 gen = generation;
    if (reportHeadersNow) {
      owner->onHeadersReceived(address, status);
      if (gen != generation) return;  // the handler started another request
    }
    if (target) owner->onFileReceived(address, status, target);
    else owner->onContentReceived(address, status, decodeBody(last.body, headerOf(last.headers, "Content-Type")));
  }

  URLConnection* owner;
};

URLConnection::URLConnection() : d_(std::make_unique<Impl>(this)) {}

URLConnection::~URLConnection() = default;

bool URLConnection::IsBusy() const { return !d_->reply.isNull(); }

void URLConnection::Disconnect() { d_->abandon(); }

void URLConnection::Send(const QString& method, const QString& url, int timeoutSeconds) {
  start(method, url, nullptr, timeoutSeconds);
}

void URLConnection::Send(const QString& method, const QString& url, const Ref<FolderItem>& file,
                         int timeoutSeconds) {
  if (!file) throw NilObjectException(QStringLiteral("Send needs a file to write the body to"));
  start(method, url, file, timeoutSeconds);
}

void URLConnection::start(const QString& method, const QString& url, const Ref<FolderItem>& file,
                          int timeoutSeconds) {
  if (IsBusy()) throw UnsupportedOperationException(QStringLiteral("A request is already running on this connection"));
  RequestSpec spec{checkedMethod(method), checkedUrl(url), d_->requestHeaders, d_->requestBody};
  std::unique_ptr<QFile> out;
  if (file) {
    out = std::make_unique<QFile>(file->NativePath());
    if (!out->open(QIODevice::WriteOnly | QIODevice::Truncate))
      throw IOException(QStringLiteral("Cannot write '%1': %2").arg(file->NativePath(), out->errorString()),
                        int(out->error()));
  }
  Impl& d = *d_;
  d.last = Answer();
  d.url = spec.url;
  d.file = file;
  d.out = std::move(out);
  d.expired = false;
  d.headersReported = false;
  d.received = 0;
  d.idle.setInterval(timeoutMilliseconds(timeoutSeconds));
  QNetworkReply* reply = startRequest(threadManager(), spec);
  d.reply = reply;
  QObject::connect(reply, &QNetworkReply::readyRead, &d, [&d] { Barrier::Guard([&d] { d.readyRead(); }); });
  QObject::connect(reply, &QNetworkReply::uploadProgress, &d, [&d] { d.idle.start(); });
  QObject::connect(reply, &QNetworkReply::finished, &d, [&d] { Barrier::Guard([&d] { d.finished(); }); });
  d.idle.start();
}

// ============================================================================
// Synchronous requests
// ============================================================================

namespace {

struct SyncState {
  std::mutex lock;
  std::condition_variable done;
  bool finished = false;
  Answer answer;
};

// Runs on the worker thread: its own manager and event loop, its own deadline.
void runSync(const RequestSpec& spec, int milliseconds, const std::shared_ptr<SyncState>& state) {
  Answer answer;
  {
    QEventLoop loop;
    QNetworkAccessManager manager;
    QNetworkReply* reply = startRequest(manager, spec);
    bool expired = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
      expired = true;
      reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(milliseconds);
    if (!reply->isFinished()) loop.exec();
    deadline.stop();
    if (!expired && isAnswer(reply)) {
      answer.status = statusOf(reply);
      answer.headers = reply->rawHeaderPairs();
      answer.body = reply->readAll();
    } else {
      answer.error = expired ? timeoutMessage(spec.url, milliseconds)
                             : QStringLiteral("The request to %1 failed: %2")
                                   .arg(spec.url.toDisplayString(), reply->errorString());
      answer.errorCode = reply->error();
    }
    delete reply;
  }
  std::lock_guard<std::mutex> guard(state->lock);
  state->answer = std::move(answer);
  state->finished = true;
  state->done.notify_all();
}

}  // namespace

QByteArray URLConnection::sendSync(const QString& method, const QString& url, int timeoutSeconds) {
  if (IsBusy()) throw UnsupportedOperationException(QStringLiteral("A request is already running on this connection"));
  const RequestSpec spec{checkedMethod(method), checkedUrl(url), d_->requestHeaders, d_->requestBody};
  const int milliseconds = timeoutMilliseconds(timeoutSeconds);
  auto state = std::make_shared<SyncState>();
  d_->last = Answer();
  std::thread worker(runSync, spec, milliseconds, state);
  std::unique_lock<std::mutex> guard(state->lock);
  // The worker keeps its own deadline; this margin only covers a worker that
  // cannot even start, so the caller is never held much past the time-out.
  const bool finished = state->done.wait_for(guard, std::chrono::milliseconds(milliseconds + 5000),
                                             [&] { return state->finished; });
  guard.unlock();
  if (!finished) {
    worker.detach();
    throw NetworkException(timeoutMessage(spec.url, milliseconds));
  }
  worker.join();
  Answer& answer = state->answer;
  if (!answer.error.isEmpty()) throw NetworkException(answer.error, answer.errorCode);
  d_->last = std::move(answer);
  return d_->last.body;
}

QString URLConnection::SendSync(const QString& method, const QString& url, int timeoutSeconds) {
  const QByteArray body = sendSync(method, url, timeoutSeconds);
  return decodeBody(body, headerOf(d_->last.headers, "Content-Type"));
}

QByteArray URLConnection::SendSyncData(const QString& method, const QString& url, int timeoutSeconds) {
  return sendSync(method, url, timeoutSeconds);
}

// ============================================================================
// Request and answer
// ============================================================================

void URLConnection::RequestHeader(const QString& name, const QString& value) {
  const QByteArray key = name.trimmed().toLatin1();
  if (key.isEmpty() || key.contains(':') || key.contains('\r') || key.contains('\n'))
    throw InvalidArgumentException(QStringLiteral("Not a header name: '%1'").arg(name));
  if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')))
    throw InvalidArgumentException(QStringLiteral("A header value cannot hold a line break"));
  HeaderList& headers = d_->requestHeaders;
  for (qsizetype i = headers.size() - 1; i >= 0; --i)
    if (headers[i].first.compare(key, Qt::CaseInsensitive) == 0) headers.removeAt(i);
  if (!value.isEmpty()) headers.append({key, value.toUtf8()});
}

void URLConnection::ClearRequestHeaders() { d_->requestHeaders.clear(); }

void URLConnection::SetRequestContent(const QString& content, const QString& mimeType) {
  d_->requestBody = content.toUtf8();
  RequestHeader(QStringLiteral("Content-Type"), mimeType);
}

int URLConnection::HTTPStatusCode() const { return d_->last.status; }

QString URLConnection::ResponseHeader(const QString& name) const {
  return QString::fromUtf8(headerOf(d_->last.headers, name.toLatin1()));
}

QByteArray URLConnection::ResponseData() const { return d_->last.body; }

}  // namespace fw
