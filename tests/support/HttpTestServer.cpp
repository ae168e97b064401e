/*
 * Runs a small HTTP or HTTPS server on the loopback address, on a thread of its own, and answers
 * from tables the test fills. The constructor starts the thread and blocks until listening has
 * succeeded or failed; the destructor ends the thread's event loop and joins it. Sockets live on
 * the server thread, while the test's calls come from outside, so the two meet in the shared State
 * under its lock. A complete request is recorded, matched by method and path, then answered, cut
 * short or left hanging.
 */
#include "tests/support/HttpTestServer.h"

#include <QEventLoop>
#include <QHash>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <tuple>
#include <utility>

namespace kestova::test {

// The lock guards what both threads change while the server runs. The certificate and key are set
// before the thread starts and not changed afterwards, so they are read without it.
struct HttpTestServer::State {
  mutable std::mutex lock;
  mutable std::condition_variable changed;
  bool started = false;
  quint16 port = 0;
  // Points at a local of the server thread: set and cleared under the lock, so whoever holds the
  // lock and finds it non-null may post to it.
  QEventLoop* loop = nullptr;
  QHash<QByteArray, Response> routes;  // "METHOD path"
  QHash<QByteArray, bool> stalled;
  QHash<QByteArray, QList<Response>> queued;  // answered before the table
  std::vector<Request> requests;
  QThread* thread = nullptr;
  QByteArray certificatePem;  // https mode only
  QByteArray keyPem;
};

namespace {

QByteArray reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

// The first match wins, whatever its case. A missing header gives an empty value, which makes an
// absent Content-Length count as 0.
QByteArray headerValue(const HttpTestServer::Headers& headers, const QByteArray& name) {
  for (const auto& h : headers)
    if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
  return {};
}

// Reads requests from one connection and answers them from the table.
void serve(QTcpSocket* socket, const std::shared_ptr<HttpTestServer::State>& state) {
  // Shared with the handler because one request may arrive over several readyRead signals; the
  // partial bytes have to outlast this call.
  auto buffer = std::make_shared<QByteArray>();
  QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, state, buffer] {
    *buffer += socket->readAll();
    const int headerEnd = buffer->indexOf("\r\n\r\n");
    if (headerEnd < 0) return;
    const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
    HttpTestServer::Request request;
    // "GET /a?b=1 HTTP/1.1" gives method GET, target /a?b=1 and path /a. value() yields an empty
    // string for a missing part instead of indexing out of range.
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    const int query = request.target.indexOf('?');
    request.path = query < 0 ? request.target : request.target.left(query);
    for (int i = 1; i < lines.size(); ++i) {
      const QByteArray line = lines[i].trimmed();
      const int colon = line.indexOf(':');
      if (colon > 0) request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    const int length = headerValue(request.headers, "Content-Length").toInt();
    // With the blank line found at 100 and a Content-Length of 20, 124 bytes are needed. Until
    // then nothing is recorded, and the next signal parses the head again from the start.
    if (buffer->size() < headerEnd + 4 + length) return;  // body not complete yet
    request.body = buffer->mid(headerEnd + 4, length);
    buffer->clear();

    // The query is not part of the key, so a route for /a answers /a?b=1 too.
    const QByteArray key = request.method + ' ' + request.path;
    HttpTestServer::Response response{404, {{"Content-Type", "text/plain"}}, "not found"};
    bool stall = false;
    {
      // Recording and choosing happen under one lock. A queued answer goes before the route and is
      // used up, also when the request is stalled.
      std::lock_guard<std::mutex> guard(state->lock);
      state->requests.push_back(request);
      stall = state->stalled.value(key, false);
      if (state->routes.contains(key)) response = state->routes.value(key);
      if (!state->queued.value(key).isEmpty()) response = state->queued[key].takeFirst();
      state->changed.notify_all();
    }
    if (stall) return;  // accepted, never answered

    // The head promises the whole body but fewer bytes follow: a 10-byte body with dropAfter 4
    // declares 10 and sends 4, so the client sees the connection break mid-body. A dropAfter of 0
    // sends the head alone.
    if (response.dropAfter >= 0) {
      QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
      for (const auto& h : response.headers) out += h.first + ": " + h.second + "\r\n";
      out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n";
      out += response.body.left(response.dropAfter);
      socket->write(out);
      // Long enough for the bytes to leave over the loopback, then cut.
      QTimer::singleShot(300, socket, [socket] { socket->abort(); });
      return;
    }

    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    for (const auto& h : response.headers) out += h.first + ": " + h.second + "\r\n";
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    // HEAD still gets the Content-Length of the body it would have had.
    if (request.method != "HEAD") out += response.body;
    socket->write(out);
    // Closes after the pending bytes are written, where abort() would discard them.
    socket->disconnectFromHost();
  });
  QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

// A self-signed certificate for the address 127.0.0.1, valid for a day, and its key, in
// PEM form. The certificate is its own authority, so a client that trusts it
// accepts the server.
std::pair<QByteArray, QByteArray> makeCertificate() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  // The value 2 means X.509 version 3, which the extensions below need.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), long(QRandomGenerator::system()->bounded(1, 0x7fffffff)));
  // Starting an hour back tolerates a small difference between clocks.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  // A name of its own per server: a client trusting the certificates of
  // several servers finds each one's issuer by this name.
  const QByteArray common = "Kestova test server " + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common.constData()), -1,
                             -1, 0);
  X509_set_issuer_name(cert, name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  // Clients match the address they dialled against the alternative name, and CA:TRUE lets the
  // certificate act as its own issuer.
  for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                   std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
  }
  // Signing comes last, since the signature covers the fields set above.
  X509_sign(cert, key, EVP_sha256());
  auto toPem = [](auto write) {
    BIO* bio = BIO_new(BIO_s_mem());
    write(bio);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // Copies the bytes, because data belongs to the BIO freed next.
    QByteArray pem(data, qsizetype(size));
    BIO_free(bio);
    return pem;
  };
  const QByteArray certPem = toPem([cert](BIO* bio) { PEM_write_bio_X509(bio, cert); });
  const QByteArray keyPem =
      toPem([key](BIO* bio) { PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); });
  X509_free(cert);
  EVP_PKEY_free(key);
  return {certPem, keyPem};
}

// Listens like QTcpServer; in https mode each connection is a QSslSocket
// that starts the server's side of the handshake at once.
class Listener : public QTcpServer {
 public:
  explicit Listener(const std::shared_ptr<HttpTestServer::State>& state) : state_(state) {}

 protected:
  // Hands on plain and encrypted sockets through the same pending queue, so serve() reads
  // decrypted bytes in https mode and needs no case of its own.
  void incomingConnection(qintptr handle) override {
    if (state_->certificatePem.isEmpty()) {
      QTcpServer::incomingConnection(handle);
      return;
    }
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
      delete socket;
      return;
    }
    socket->setLocalCertificate(QSslCertificate(state_->certificatePem, QSsl::Pem));
    socket->setPrivateKey(QSslKey(state_->keyPem, QSsl::Ec, QSsl::Pem));
    addPendingConnection(socket);
    socket->startServerEncryption();
  }

 private:
  std::shared_ptr<HttpTestServer::State> state_;
};

}  // namespace

QByteArray HttpTestServer::Request::Header(const QByteArray& name) const { return headerValue(headers, name); }

// A wanted port of 0 lets the system pick a free one. On return the port is final, and 0 if
// listening failed.
HttpTestServer::HttpTestServer(Modes mode, quint16 wanted) : state_(std::make_shared<State>()) {
  auto state = state_;
  if (mode == Modes::Https) std::tie(state->certificatePem, state->keyPem) = makeCertificate();
  state->thread = QThread::create([state, wanted] {
    {
      // Both objects are made here so that they belong to this thread. The server is destroyed
      // before the loop, taking its remaining sockets with it.
      QEventLoop loop;
      Listener server(state);
      quint16 port = 0;
      if (server.listen(QHostAddress::LocalHost, wanted)) port = server.serverPort();
      QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, state] {
        while (QTcpSocket* socket = server.nextPendingConnection()) serve(socket, state);
      });
      {
        std::lock_guard<std::mutex> guard(state->lock);
        state->port = port;
        state->loop = &loop;
        state->started = true;
        state->changed.notify_all();
      }
      // After a failed listen the thread simply ends, and the destructor's wait returns at once.
      if (port != 0) loop.exec();
      std::lock_guard<std::mutex> guard(state->lock);
      state->loop = nullptr;
    }
    // The handshakes left OpenSSL's own state of this thread, its error
    // queue among it. OpenSSL frees that only as the thread ends, which is
    // after wait() has returned in the destructor (Qt's threads are
    // detached), so a program that exits right after its last server could
    // be checked for leaks first: it is freed here, once the sockets are gone.
    OPENSSL_thread_stop();
  });
  state->thread->start();
  std::unique_lock<std::mutex> guard(state->lock);
  state->changed.wait(guard, [&] { return state->started; });
}

HttpTestServer::~HttpTestServer() {
  {
    std::lock_guard<std::mutex> guard(state_->lock);
    // Queued, so that a quit posted before exec() has begun is still delivered once it runs.
    if (state_->loop) QMetaObject::invokeMethod(state_->loop, &QEventLoop::quit, Qt::QueuedConnection);
  }
  // Waits with the lock released, because the ending thread takes it to clear loop; holding it
  // here would deadlock.
  state_->thread->wait();
  delete state_->thread;
}

quint16 HttpTestServer::Port() const {
  std::lock_guard<std::mutex> guard(state_->lock);
  return state_->port;
}

QString HttpTestServer::Url(const QString& pathAndQuery) const {
  const bool https = !state_->certificatePem.isEmpty();
  // The path must bring its own leading slash. It is appended after arg(), so percent escapes in
  // it stay untouched.
  return QStringLiteral("%1://127.0.0.1:%2").arg(https ? QStringLiteral("https") : QStringLiteral("http")).arg(Port()) +
         pathAndQuery;
}

QByteArray HttpTestServer::CertificatePem() const { return state_->certificatePem; }

// Replaces an earlier answer for the same key and applies to requests arriving from then on.
void HttpTestServer::Route(const QByteArray& method, const QByteArray& path, Response response) {
  std::lock_guard<std::mutex> guard(state_->lock);
  state_->routes.insert(method + ' ' + path, std::move(response));
}

void HttpTestServer::Route(const QByteArray& method, const QByteArray& path, const QByteArray& body,
                           const QByteArray& contentType) {
  Route(method, path, Response{200, {{"Content-Type", contentType}}, body});
}

void HttpTestServer::QueueAnswer(const QByteArray& method, const QByteArray& path, Response response) {
  std::lock_guard<std::mutex> guard(state_->lock);
  state_->queued[method + ' ' + path].append(std::move(response));
}

void HttpTestServer::Stall(const QByteArray& method, const QByteArray& path) {
  std::lock_guard<std::mutex> guard(state_->lock);
  state_->stalled.insert(method + ' ' + path, true);
}

std::vector<HttpTestServer::Request> HttpTestServer::Requests() const {
  std::lock_guard<std::mutex> guard(state_->lock);
  return state_->requests;
}

// Counts from the server's start, not from this call: with 3 already seen, waiting for one more
// takes a count of 4. Requests are counted before their answer is written, so true does not mean
// the client has it. False means the time ran out.
bool HttpTestServer::WaitForRequests(size_t count, int timeoutMilliseconds) const {
  std::unique_lock<std::mutex> guard(state_->lock);
  return state_->changed.wait_for(guard, std::chrono::milliseconds(timeoutMilliseconds),
                                  [&] { return state_->requests.size() >= count; });
}

}  // namespace kestova::test
