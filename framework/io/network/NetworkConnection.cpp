// The network's part of URLConnection, loaded with the first connection
// (see framework/io/URLConnectionNetwork.h).
// Index:
//   Requests and answers
//   Asynchronous requests
//   Synchronous requests

#include "framework/core/FreeAfterWaits.h"
#include "framework/io/URLConnectionNetwork.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace fw {

namespace {

// ============================================================================
// Requests and answers
// ============================================================================

QNetworkReply* startRequest(QNetworkAccessManager& manager, const HTTPRequest& spec) {
  QNetworkRequest request(spec.url);
  for (const auto& h : spec.headers) request.setRawHeader(h.first, h.second);
  // Redirects are followed, but never from https down to http.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  if (!spec.trustedCertificates.isEmpty()) {
    QSslConfiguration ssl = request.sslConfiguration();
    ssl.addCaCertificates(QSslCertificate::fromData(spec.trustedCertificates, QSsl::Pem));
    request.setSslConfiguration(ssl);
  }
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

QString timeoutMessage(const QUrl& url, int milliseconds) {
  return QStringLiteral("The request to %1 timed out after %2 s")
      .arg(url.toDisplayString(), QString::number(milliseconds / 1000.0));
}

// The replies the manager is still carrying; finished ones stay its children
// until their deletion comes round.
QList<QNetworkReply*> runningReplies(QNetworkAccessManager* manager) {
  QList<QNetworkReply*> running;
  for (QNetworkReply* reply : manager->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly))
    if (!reply->isFinished()) running << reply;
  return running;
}

// Deletes a manager that takes no new requests once its running replies have
// ended: they are its children and would die with it.
void retire(QNetworkAccessManager* manager, const QList<QNetworkReply*>& running) {
  auto left = std::make_shared<qsizetype>(running.size());
  for (QNetworkReply* reply : running)
    QObject::connect(reply, &QNetworkReply::finished, manager, [manager, left] {
      if (--*left == 0) manager->deleteLater();
    });
}

// The manager of the calling thread, made on first use and kept for the
// thread's life (the main thread's lives as long as the application).
//
// A manager keeps its connection to each host and port for later requests,
// with the certificates trusted when the connection was made. So once the
// trusted set has changed, a request to an address visited before (another
// server on that port now, or one whose certificate was refused) would be
// checked against the old set: the kept connections are dropped first, or,
// while requests are running, the thread's later requests go to a new
// manager and the old one goes when they have ended.
QNetworkAccessManager& threadManager(const QByteArray& trustedCertificates) {
  thread_local QPointer<QNetworkAccessManager> manager;
  thread_local QByteArray managerTrust;
  if (manager && managerTrust != trustedCertificates) {
    const QList<QNetworkReply*> running = runningReplies(manager);
    if (running.isEmpty()) {
      manager->clearConnectionCache();
    } else {
      retire(manager, running);
      manager = nullptr;
    }
  }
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
  managerTrust = trustedCertificates;
  return *manager;
}

// ============================================================================
// Synchronous requests
// ============================================================================

struct SyncState {
  std::mutex lock;
  std::condition_variable done;
  bool finished = false;
  HTTPAnswer answer;
  // Set by CancelSync; the reply, while there is one, is told on its own thread.
  bool cancelled = false;
  QNetworkReply* reply = nullptr;
};

QString cancelledMessage(const QUrl& url) {
  return QStringLiteral("The request to %1 was cancelled").arg(url.toDisplayString());
}

// Runs on the worker thread: its own manager and event loop, its own deadline.
void runSync(const HTTPRequest& spec, int milliseconds, const std::shared_ptr<SyncState>& state) {
  HTTPAnswer answer;
  {
    QEventLoop loop;
    QNetworkAccessManager manager;
    QNetworkReply* reply = startRequest(manager, spec);
    bool expired = false;
    bool tooLong = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
      expired = true;
      reply->abort();
    });
    if (spec.maxBodyBytes > 0)
      QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        if (tooLong || (received <= spec.maxBodyBytes && total <= spec.maxBodyBytes)) return;
        tooLong = true;
        reply->abort();
      });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    bool cancelled = false;
    {
      std::lock_guard<std::mutex> guard(state->lock);
      state->reply = reply;
      cancelled = state->cancelled;
    }
    if (cancelled) reply->abort();
    deadline.start(milliseconds);
    if (!reply->isFinished()) loop.exec();
    deadline.stop();
    {
      std::lock_guard<std::mutex> guard(state->lock);
      state->reply = nullptr;
      cancelled = state->cancelled;
    }
    if (cancelled) {
      answer.error = cancelledMessage(spec.url);
      answer.errorCode = QNetworkReply::OperationCanceledError;
    } else if (tooLong) {
      answer.error = QStringLiteral("The answer from %1 is longer than %2 bytes")
                         .arg(spec.url.toDisplayString(), QString::number(spec.maxBodyBytes));
      answer.errorCode = QNetworkReply::OperationCanceledError;
    } else if (!expired && isAnswer(reply)) {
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

// ============================================================================
// Asynchronous requests
// ============================================================================

class NetworkPart final : public QObject, public URLConnection::Impl {
 public:
  explicit NetworkPart(URLConnection* connection) : Impl(connection) {
    idle_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, [this] { Barrier::Guard([this] { timedOut(); }); });
  }
  ~NetworkPart() override { Abandon(); }

  bool IsBusy() const override { return !reply_.isNull(); }

  void CancelSync() override {
    std::shared_ptr<SyncState> state;
    {
      std::lock_guard<std::mutex> guard(syncLock_);
      syncCancelled_ = true;
      state = sync_;
    }
    if (!state) return;
    std::lock_guard<std::mutex> guard(state->lock);
    state->cancelled = true;
    // The reply lives on the request's worker thread: abort it there. It is
    // deleted only after the worker has cleared it under this lock.
    if (QNetworkReply* reply = state->reply)
      QMetaObject::invokeMethod(
          reply, [reply] { reply->abort(); }, Qt::QueuedConnection);
  }

  void Abandon() override {
    idle_.stop();
    ++generation_;
    if (reply_) {
      reply_->disconnect(this);
      reply_->abort();
      // A handler that asks its user runs a loop inside the reply's own
      // signal: a plain deleteLater there would free the reply in that loop,
      // under the signal still running.
      FreeAfterWaits(reply_);
    }
    reply_ = nullptr;
    out_.reset();
    file_ = nullptr;
  }

  void Start(const HTTPRequest& request, const Ref<FolderItem>& file, const QString& filePath,
             std::unique_ptr<QFile> out, int milliseconds) override {
    last = HTTPAnswer();
    url_ = request.url;
    file_ = file;
    filePath_ = filePath;
    out_ = std::move(out);
    expired_ = false;
    headersReported_ = false;
    received_ = 0;
    idle_.setInterval(milliseconds);
    QNetworkReply* reply = startRequest(threadManager(request.trustedCertificates), request);
    reply_ = reply;
    connect(reply, &QNetworkReply::readyRead, this, [this] { Barrier::Guard([this] { readyRead(); }); });
    connect(reply, &QNetworkReply::uploadProgress, this, [this] { idle_.start(); });
    connect(reply, &QNetworkReply::finished, this, [this] { Barrier::Guard([this] { finished(); }); });
    idle_.start();
  }

  HTTPAnswer RunSync(const HTTPRequest& request, int milliseconds) override {
    auto state = std::make_shared<SyncState>();
    {
      std::lock_guard<std::mutex> guard(syncLock_);
      if (syncCancelled_) {
        HTTPAnswer refused;
        refused.error = cancelledMessage(request.url);
        refused.errorCode = QNetworkReply::OperationCanceledError;
        return refused;
      }
      sync_ = state;
    }
    std::thread worker(runSync, request, milliseconds, state);
    std::unique_lock<std::mutex> guard(state->lock);
    // The worker keeps its own deadline; this margin only covers a worker
    // that cannot even start, so the caller is never held much past the
    // time-out.
    const bool done = state->done.wait_for(guard, std::chrono::milliseconds(milliseconds + 5000),
                                           [&] { return state->finished; });
    guard.unlock();
    {
      std::lock_guard<std::mutex> sync(syncLock_);
      sync_.reset();
    }
    if (!done) {
      worker.detach();
      HTTPAnswer late;
      late.error = timeoutMessage(request.url, milliseconds);
      return late;
    }
    worker.join();
    return std::move(state->answer);
  }

 private:
  void timedOut() {
    expired_ = true;
    if (reply_) reply_->abort();  // finished() follows at once
  }

  void reportHeaders() {
    if (headersReported_ || !reply_) return;
    headersReported_ = true;
    last.status = statusOf(reply_);
    last.headers = reply_->rawHeaderPairs();
    HeadersReceived(url_.toString(), last.status);
  }

  void readyRead() {
    const auto keep = Hold();
    const quint64 gen = generation_;
    idle_.start();
    reportHeaders();
    if (gen != generation_ || !reply_) return;
    const QByteArray chunk = reply_->readAll();
    if (chunk.isEmpty()) return;
    if (out_) {
      if (out_->write(chunk) != chunk.size()) {
        const QString message = QStringLiteral("Cannot write '%1': %2").arg(filePath_, out_->errorString());
        Abandon();
        Error(IOException(message));
        return;
      }
    } else {
      last.body += chunk;
    }
    received_ += chunk.size();
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    ReceivingProgressed(received_, length.isValid() ? length.toLongLong() : -1, chunk);
  }

  void finished() {
    const auto keep = Hold();
    QNetworkReply* r = reply_;
    if (!r) return;
    if (r->bytesAvailable() > 0) {
      readyRead();
      if (reply_ != r) return;  // a handler ended the request
    }
    idle_.stop();
    const bool answered = !expired_ && isAnswer(r);
    const QString message = expired_ ? timeoutMessage(url_, idle_.interval())
                                     : QStringLiteral("The request to %1 failed: %2")
                                           .arg(url_.toDisplayString(), r->errorString());
    const int code = r->error();
    const QString address = url_.toString();
    const Ref<FolderItem> target = file_;
    const QString targetPath = filePath_;
    QString writeError;
    if (out_) {
      if (!out_->flush()) writeError = out_->errorString();
      out_->close();
    }
    // The request is over before any handler runs, so a handler may send again.
    if (answered && !headersReported_) {
      last.status = statusOf(r);
      last.headers = r->rawHeaderPairs();
    }
    const bool reportHeadersNow = answered && !headersReported_;
    r->disconnect(this);
    FreeAfterWaits(r);  // as in Abandon
    reply_ = nullptr;
    out_.reset();
    file_ = nullptr;
    ++generation_;

    if (!answered) {
      Error(NetworkException(message, code));
      return;
    }
    if (!writeError.isEmpty()) {
      Error(IOException(QStringLiteral("Cannot write '%1': %2").arg(targetPath, writeError)));
      return;
    }
    const int status = last.status;
    const quint64 gen = generation_;
    if (reportHeadersNow) {
      HeadersReceived(address, status);
      if (gen != generation_) return;  // the handler started another request
    }
    if (target) FileReceived(address, status, target);
    else ContentReceived(address, status, DecodeBody(last.body, HeaderOf(last.headers, "Content-Type")));
  }

  QPointer<QNetworkReply> reply_;
  QUrl url_;
  Ref<FolderItem> file_;
  QString filePath_;
  std::unique_ptr<QFile> out_;
  QTimer idle_;
  bool expired_ = false;
  bool headersReported_ = false;
  int64_t received_ = 0;
  quint64 generation_ = 0;  // changes whenever the running request ends
  // The synchronous request running now, for CancelSync from another thread.
  std::mutex syncLock_;
  std::shared_ptr<SyncState> sync_;
  bool syncCancelled_ = false;
};

}  // namespace

}  // namespace fw

extern "C" Q_DECL_EXPORT fw::URLConnection::Impl* kestova_new_url_connection_network(fw::URLConnection* connection) {
  return new fw::NetworkPart(connection);
}
