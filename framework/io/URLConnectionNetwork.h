#pragma once
// The seam between URLConnection and Qt's network library. Qt Network and
// what it brings (Kerberos, proxy configuration: ten libraries) cost every
// start of a program that links it several milliseconds of loading, though
// most runs never send a request; so it lives in a module of its own,
// kestova_fw_network, which the first connection loads.
//
// The connection keeps what needs no network (checks, request settings, the
// last answer, text decoding); the module implements the rest behind
// URLConnection::Impl and raises the connection's events through the helpers
// below.

#include "framework/core/Barrier.h"
#include "framework/io/URLConnection.h"

#include <QFile>
#include <QStringDecoder>
#include <QUrl>

namespace fw {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

struct HTTPRequest {
  QByteArray method;
  QUrl url;
  HeaderList headers;
  QByteArray body;
  QByteArray trustedCertificates;  // PEM, trusted beside the system's authorities
  int64_t maxBodyBytes = 0;        // synchronous requests; 0 or less: no bound
};

struct HTTPAnswer {
  int status = 0;
  HeaderList headers;
  QByteArray body;
  QString error;  // empty when an answer came
  int errorCode = 0;
};

// The value of a header, letter case of the name ignored; empty when absent.
inline QByteArray HeaderOf(const HeaderList& headers, const QByteArray& name) {
  for (const auto& h : headers)
    if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
  return {};
}

// A body as text, in the charset its content type names, else UTF-8.
inline QString DecodeBody(const QByteArray& body, const QByteArray& contentType) {
  const qsizetype at = contentType.toLower().indexOf("charset=");
  if (at >= 0) {
    QByteArray charset = contentType.mid(at + 8);
    const qsizetype end = charset.indexOf(';');
    if (end >= 0) charset.truncate(end);
    charset = charset.trimmed();
    if (charset.startsWith('"') && charset.endsWith('"') && charset.size() >= 2)
      charset = charset.mid(1, charset.size() - 2);
    QStringDecoder decoder(charset.constData());
    if (decoder.isValid()) return decoder.decode(body);
  }
  return QString::fromUtf8(body);
}

struct URLConnection::Impl {
  explicit Impl(URLConnection* connection) : owner(connection) {}
  virtual ~Impl() = default;
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // ---- The network's part
  // Starts an asynchronous request; the body goes to out when given (the
  // file's path names it in messages), else into last.body.
  virtual void Start(const HTTPRequest& request, const Ref<FolderItem>& file, const QString& filePath,
                     std::unique_ptr<QFile> out, int milliseconds) = 0;
  virtual bool IsBusy() const = 0;
  // Abandons the running request; no event follows. Harmless when idle.
  virtual void Abandon() = 0;
  // Runs the request on a worker thread with a network manager of its own
  // and waits for it, without running the caller's event loop.
  virtual HTTPAnswer RunSync(const HTTPRequest& request, int milliseconds) = 0;
  // From any thread: ends the running synchronous request and refuses
  // every later one.
  virtual void CancelSync() = 0;

  // ---- The connection's state
  URLConnection* const owner;
  HeaderList requestHeaders;
  QByteArray requestBody;
  HTTPAnswer last;  // the last answer

  // ---- The connection's events (the caller runs them through the barrier)
  void HeadersReceived(const QString& url, int status) { owner->onHeadersReceived(url, status); }
  void ReceivingProgressed(int64_t received, int64_t total, const QByteArray& chunk) {
    owner->onReceivingProgressed(received, total, chunk);
  }
  void ContentReceived(const QString& url, int status, const QString& content) {
    owner->onContentReceived(url, status, content);
  }
  void FileReceived(const QString& url, int status, const Ref<FolderItem>& file) {
    owner->onFileReceived(url, status, file);
  }
  void Error(const RuntimeException& error) { owner->onError(error); }
  // Keeps the connection alive while its handlers run (they may drop it).
  std::shared_ptr<Object> Hold() const { return owner->weak_from_this().lock(); }
};

// The module's one entry point, an unmangled function of this type and name.
using URLConnectionNetworkFactory = URLConnection::Impl* (*)(URLConnection* connection);
inline constexpr char kURLConnectionNetworkFactoryName[] = "kestova_new_url_connection_network";

}  // namespace fw
