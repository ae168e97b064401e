#pragma once
// An HTTP(S) client connection: one request at a time, sent asynchronously
// (the answer arrives later as events, on the thread that sent it) or
// synchronously (the caller waits for the body).
//
// Time-outs are always finite; 0 or less means the 60-second default. For an
// asynchronous request the time-out counts from the last sign of life (sent
// or received bytes), so a long download that keeps moving is not cut; a
// synchronous request must be over within its time-out in total.
//
// The synchronous form runs the request on a worker thread with a network
// manager of its own and blocks the caller outright: the caller's event loop
// does not run meanwhile, so no paint, input, timer or database code re-enters
// while it waits. It raises no events.
//
// Only "http:" and "https:" addresses are accepted, so an address taken from
// outside input cannot read local files. Redirects are followed, except one
// from https to http, which fails the request (Error). An answer with an error status (404,
// 500) is an answer, not an error: ContentReceived and HTTPStatusCode report
// it. Error is for requests that got no answer (no connection, time-out,
// refused certificate).

#include "framework/core/Event.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Ref.h"
#include "framework/io/FolderItem.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>
#include <memory>

namespace fw {

class URLConnection : public Object {
 public:
  static constexpr int kDefaultTimeoutSeconds = 60;

  URLConnection();
  // A request still running is abandoned; no event follows.
  ~URLConnection() override;
  URLConnection(const URLConnection&) = delete;
  URLConnection& operator=(const URLConnection&) = delete;

  // ---- Trust
  // Adds the certificates in pem (one or more PEM "CERTIFICATE" blocks) to
  // the authorities that every later https request of the program trusts,
  // beside the system's: a private deployment's own authority, a test
  // server's certificate. Raises InvalidArgumentException when pem holds no
  // certificate. Certificates stay trusted for the rest of the run.
  static void AddTrustedCertificates(const QByteArray& pem);

  // ---- Request (kept for the following requests)
  // Sets a header; an empty value removes it.
  void RequestHeader(const QString& name, const QString& value);
  void ClearRequestHeaders();
  // The body of the following requests, sent as UTF-8 with the given type.
  void SetRequestContent(const QString& content, const QString& mimeType);

  // ---- Asynchronous requests
  // Raise InvalidArgumentException for an address that is not http or https,
  // and UnsupportedOperationException while a request is running.
  void Send(const QString& method, const QString& url, int timeoutSeconds = kDefaultTimeoutSeconds);
  // Writes the body to file (replacing it) and raises FileReceived instead of
  // ContentReceived. Raises IOException when the file cannot be written.
  void Send(const QString& method, const QString& url, const Ref<FolderItem>& file,
            int timeoutSeconds = kDefaultTimeoutSeconds);
  // Abandons the running request; no event follows. Harmless when idle.
  void Disconnect();
  bool IsBusy() const;

  // ---- Synchronous requests
  // The body as text (the charset the server names, else UTF-8). Raises
  // NetworkException when no answer came (no connection, time-out).
  QString SendSync(const QString& method, const QString& url, int timeoutSeconds = kDefaultTimeoutSeconds);
  // The same, as bytes (pictures and other binary bodies).
  QByteArray SendSyncData(const QString& method, const QString& url,
                          int timeoutSeconds = kDefaultTimeoutSeconds);
  // The longest body a synchronous request takes, in bytes; 0 or less (the
  // default) sets no bound. A longer answer ends the request without
  // reading the rest and raises NetworkException.
  int64_t MaximumBodyBytes() const { return maximumBodyBytes_; }
  void MaximumBodyBytes(int64_t bytes) { maximumBodyBytes_ = bytes; }
  // From any thread: ends the synchronous request running on this
  // connection at once, and every later one before it starts; each raises
  // NetworkException. For an owner that must not wait out a time-out (a
  // window closing while its worker waits for an answer).
  void CancelSync();

  // ---- The last answer
  // 0 until an answer arrived.
  int HTTPStatusCode() const;
  // Letter case of the name ignored; empty when absent.
  QString ResponseHeader(const QString& name) const;
  // The body of the last answer, as bytes.
  QByteArray ResponseData() const;

  // ---- Events (raised on the sending thread, through the exception barrier)
  Event<void(const QString& url, int httpStatus)> HeadersReceived;
  Event<void(int64_t bytesReceived, int64_t totalBytes, const QByteArray& newData)> ReceivingProgressed;
  Event<void(const QString& url, int httpStatus, const QString& content)> ContentReceived;
  Event<void(const QString& url, int httpStatus, const Ref<FolderItem>& file)> FileReceived;
  Event<void(const RuntimeException& error)> Error;

  struct Impl;  // implementation (framework/io/URLConnectionNetwork.h)

 protected:
  virtual void onHeadersReceived(const QString& url, int httpStatus) { HeadersReceived(url, httpStatus); }
  // totalBytes is -1 when the server sent no length.
  virtual void onReceivingProgressed(int64_t bytesReceived, int64_t totalBytes, const QByteArray& newData) {
    ReceivingProgressed(bytesReceived, totalBytes, newData);
  }
  virtual void onContentReceived(const QString& url, int httpStatus, const QString& content) {
    ContentReceived(url, httpStatus, content);
  }
  virtual void onFileReceived(const QString& url, int httpStatus, const Ref<FolderItem>& file) {
    FileReceived(url, httpStatus, file);
  }
  virtual void onError(const RuntimeException& error) { Error(error); }

 private:
  void start(const QString& method, const QString& url, const Ref<FolderItem>& file, int timeoutSeconds);
  QByteArray sendSync(const QString& method, const QString& url, int timeoutSeconds);

  std::unique_ptr<Impl> d_;
  int64_t maximumBodyBytes_ = 0;
};

}  // namespace fw
