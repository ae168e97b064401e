#pragma once
// A small HTTP/1.1 server for tests, on 127.0.0.1 at a port the system picks.
// It answers from a table (method and path, without the query, to status,
// headers and body), records every request it reads, and can stall a route:
// accept the request and never answer, to test time-outs. It runs on a thread
// of its own, so it answers even while the test's thread is blocked in a
// synchronous request. Unknown routes answer 404. Every answer closes the
// connection.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <vector>

namespace kestova::test {

class HttpTestServer {
 public:
  using Headers = QList<QPair<QByteArray, QByteArray>>;

  struct Response {
    int status = 200;
    Headers headers;
    QByteArray body;
    // When 0 or more: the headers announce the whole body, but only that
    // many bytes of it are sent before the connection is dropped.
    qint64 dropAfter = -1;
  };

  enum class Modes { Http, Https };

  struct Request {
    QByteArray method;
    QByteArray target;  // path and query, exactly as sent
    QByteArray path;    // target without the query
    Headers headers;
    QByteArray body;
    // Letter case of the name ignored; empty when absent.
    QByteArray Header(const QByteArray& name) const;
  };

  // Listens at once, at port when it is not 0 (a server taking over the
  // address of one gone); Port() is 0 when listening failed.
  explicit HttpTestServer(Modes mode = Modes::Http, quint16 port = 0);
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  quint16 Port() const;
  // "http://127.0.0.1:<port>" (https in https mode) followed by pathAndQuery.
  QString Url(const QString& pathAndQuery) const;
  // The server's certificate in PEM form; empty in http mode.
  QByteArray CertificatePem() const;

  void Route(const QByteArray& method, const QByteArray& path, Response response);
  // Convenience: status 200, the given body and content type.
  void Route(const QByteArray& method, const QByteArray& path, const QByteArray& body,
             const QByteArray& contentType = "text/plain; charset=utf-8");
  void Stall(const QByteArray& method, const QByteArray& path);
  // Answers the next request of the route with response, ahead of the
  // table: queued answers go out in order, each once, then the table's.
  void QueueAnswer(const QByteArray& method, const QByteArray& path, Response response);

  std::vector<Request> Requests() const;
  // Blocks the caller (no event loop) until count requests have arrived or
  // the time passed; returns whether they arrived.
  bool WaitForRequests(size_t count, int timeoutMilliseconds) const;

  struct State;  // shared with the server thread

 private:
  std::shared_ptr<State> state_;
};

}  // namespace kestova::test
