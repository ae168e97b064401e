#include "tests/support/HttpTestServer.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace kestova::test {

struct HttpTestServer::State {
  mutable std::mutex lock;
  mutable std::condition_variable changed;
  bool started = false;
  quint16 port = 0;
  QEventLoop* loop = nullptr;
  QHash<QByteArray, Response> routes;  // "METHOD path"
  QHash<QByteArray, bool> stalled;
  std::vector<Request> requests;
  QThread* thread = nullptr;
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

QByteArray headerValue(const HttpTestServer::Headers& headers, const QByteArray& name) {
  for (const auto& h : headers)
    if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
  return {};
}

// Reads requests from one connection and answers them from the table.
void serve(QTcpSocket* socket, const std::shared_ptr<HttpTestServer::State>& state) {
  auto buffer = std::make_shared<QByteArray>();
  QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, state, buffer] {
    *buffer += socket->readAll();
    const int headerEnd = buffer->indexOf("\r\n\r\n");
    if (headerEnd < 0) return;
    const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
    HttpTestServer::Request request;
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
    if (buffer->size() < headerEnd + 4 + length) return;  // body not complete yet
    request.body = buffer->mid(headerEnd + 4, length);
    buffer->clear();

    const QByteArray key = request.method + ' ' + request.path;
    HttpTestServer::Response response{404, {{"Content-Type", "text/plain"}}, "not found"};
    bool stall = false;
    {
      std::lock_guard<std::mutex> guard(state->lock);
      state->requests.push_back(request);
      stall = state->stalled.value(key, false);
      if (state->routes.contains(key)) response = state->routes.value(key);
      state->changed.notify_all();
    }
    if (stall) return;  // accepted, never answered

    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    for (const auto& h : response.headers) out += h.first + ": " + h.second + "\r\n";
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    if (request.method != "HEAD") out += response.body;
    socket->write(out);
    socket->disconnectFromHost();
  });
  QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

}  // namespace

QByteArray HttpTestServer::Request::Header(const QByteArray& name) const { return headerValue(headers, name); }

HttpTestServer::HttpTestServer() : state_(std::make_shared<State>()) {
  auto state = state_;
  state->thread = QThread::create([state] {
    QEventLoop loop;
    QTcpServer server;
    quint16 port = 0;
    if (server.listen(QHostAddress::LocalHost, 0)) port = server.serverPort();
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
    if (port != 0) loop.exec();
    std::lock_guard<std::mutex> guard(state->lock);
    state->loop = nullptr;
  });
  state->thread->start();
  std::unique_lock<std::mutex> guard(state->lock);
  state->changed.wait(guard, [&] { return state->started; });
}

HttpTestServer::~HttpTestServer() {
  {
    std::lock_guard<std::mutex> guard(state_->lock);
    if (state_->loop) QMetaObject::invokeMethod(state_->loop, &QEventLoop::quit, Qt::QueuedConnection);
  }
  state_->thread->wait();
  delete state_->thread;
}

quint16 HttpTestServer::Port() const {
  std::lock_guard<std::mutex> guard(state_->lock);
  return state_->port;
}

QString HttpTestServer::Url(const QString& pathAndQuery) const {
  return QStringLiteral("http://127.0.0.1:%1").arg(Port()) + pathAndQuery;
}

void HttpTestServer::Route(const QByteArray& method, const QByteArray& path, Response response) {
  std::lock_guard<std::mutex> guard(state_->lock);
  state_->routes.insert(method + ' ' + path, std::move(response));
}

void HttpTestServer::Route(const QByteArray& method, const QByteArray& path, const QByteArray& body,
                           const QByteArray& contentType) {
  Route(method, path, Response{200, {{"Content-Type", contentType}}, body});
}

void HttpTestServer::Stall(const QByteArray& method, const QByteArray& path) {
  std::lock_guard<std::mutex> guard(state_->lock);
  state_->stalled.insert(method + ' ' + path, true);
}

std::vector<HttpTestServer::Request> HttpTestServer::Requests() const {
  std::lock_guard<std::mutex> guard(state_->lock);
  return state_->requests;
}

bool HttpTestServer::WaitForRequests(size_t count, int timeoutMilliseconds) const {
  std::unique_lock<std::mutex> guard(state_->lock);
  return state_->changed.wait_for(guard, std::chrono::milliseconds(timeoutMilliseconds),
                                  [&] { return state_->requests.size() >= count; });
}

}  // namespace kestova::test
