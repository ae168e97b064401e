// URLConnection: checks, request settings and the last answer; the requests
// themselves run in the network module (URLConnectionNetwork.h), loaded with
// the first connection.

#include "framework/io/URLConnection.h"

#include "framework/core/LibraryBeside.h"
#include "framework/io/URLConnectionNetwork.h"

namespace fw {

namespace {

// Loaded with the first connection; a module that cannot be loaded fails
// each connection with the loader's reason.
URLConnectionNetworkFactory networkFactory() {
  static URLConnectionNetworkFactory factory = nullptr;
  // Once resolved, the pointer serves all later connections. While it is null, each call tries to
  // load the module again.
  if (!factory)
    factory = reinterpret_cast<URLConnectionNetworkFactory>(
        ResolveBeside(reinterpret_cast<const void*>(&networkFactory), QStringLiteral(KESTOVA_NETWORK_MODULE),
                      kURLConnectionNetworkFactoryName));
  return factory;
}

// One PEM text for the whole process. Requests are built with it as it stands at that moment, so
// certificates added later count for later requests only.
QByteArray& trustedCertificates() {
  static QByteArray pem;
  return pem;
}

// Zero or a negative number means the default; 5 gives 5000.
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
  // Blanks around the method are trimmed, but one inside it, as in "GET /x", would split the
  // request line, and a line break would end it. The letters' case is kept.
  if (m.isEmpty() || m.contains(' ') || m.contains('\r') || m.contains('\n'))
    throw InvalidArgumentException(QStringLiteral("Not an HTTP method: '%1'").arg(method));
  return m;
}

}  // namespace

// The network module's object holds the request headers, the body and the last answer, so the
// methods below need it from the start.
URLConnection::URLConnection() : d_(networkFactory()(this)) {}

URLConnection::~URLConnection() = default;

void URLConnection::AddTrustedCertificates(const QByteArray& pem) {
  if (!pem.contains("-----BEGIN CERTIFICATE-----"))
    throw InvalidArgumentException(QStringLiteral("No PEM certificate to trust"));
  // Trimming and then adding one line break keeps each addition on lines of its own; otherwise one
  // block's END line could run into the next one's BEGIN line. Only the BEGIN marker is looked
  // for, so the certificate itself is not parsed here.
  trustedCertificates() += pem.trimmed() + '\n';
}

bool URLConnection::IsBusy() const { return d_->IsBusy(); }

void URLConnection::Disconnect() { d_->Abandon(); }

void URLConnection::Send(const QString& method, const QString& url, int timeoutSeconds) {
  start(method, url, nullptr, timeoutSeconds);
}

void URLConnection::Send(const QString& method, const QString& url, const Ref<FolderItem>& file,
                         int timeoutSeconds) {
  // start takes a null file to mean that no file is wanted, so a Nil must be caught here or the
  // body would silently not be written to one.
  if (!file) throw NilObjectException(QStringLiteral("Send needs a file to write the body to"));
  start(method, url, file, timeoutSeconds);
}

void URLConnection::start(const QString& method, const QString& url, const Ref<FolderItem>& file,
                          int timeoutSeconds) {
  if (IsBusy()) throw UnsupportedOperationException(QStringLiteral("A request is already running on this connection"));
  // The method and address are checked before the file is opened, since opening empties it: a bad
  // address leaves an existing file as it was. The maximum body size is passed only by sendSync.
  const HTTPRequest request{checkedMethod(method), checkedUrl(url), d_->requestHeaders, d_->requestBody,
                              trustedCertificates()};
  std::unique_ptr<QFile> out;
  QString path;
  if (file) {
    path = file->NativePath();
    out = std::make_unique<QFile>(path);
    if (!out->open(QIODevice::WriteOnly | QIODevice::Truncate))
      throw IOException(QStringLiteral("Cannot write '%1': %2").arg(path, out->errorString()), int(out->error()));
  }
  // The open file is handed over here and belongs to the network object from now on. Without a
  // file, both the path and the pointer are empty.
  d_->Start(request, file, path, std::move(out), timeoutMilliseconds(timeoutSeconds));
}

QByteArray URLConnection::sendSync(const QString& method, const QString& url, int timeoutSeconds) {
  if (IsBusy()) throw UnsupportedOperationException(QStringLiteral("A request is already running on this connection"));
  const HTTPRequest request{checkedMethod(method), checkedUrl(url),       d_->requestHeaders,
                            d_->requestBody,       trustedCertificates(), maximumBodyBytes_};
  // Cleared before the request runs, so that after a failure the status, headers and body of the
  // previous answer are not taken for this one's. A new answer is stored only when it carries no
  // error text.
  d_->last = HTTPAnswer();
  HTTPAnswer answer = d_->RunSync(request, timeoutMilliseconds(timeoutSeconds));
  if (!answer.error.isEmpty()) throw NetworkException(answer.error, answer.errorCode);
  d_->last = std::move(answer);
  return d_->last.body;
}

void URLConnection::CancelSync() { d_->CancelSync(); }

QString URLConnection::SendSync(const QString& method, const QString& url, int timeoutSeconds) {
  const QByteArray body = sendSync(method, url, timeoutSeconds);
  // The content type is read from the stored answer, so sendSync has to finish first.
  return DecodeBody(body, HeaderOf(d_->last.headers, "Content-Type"));
}

QByteArray URLConnection::SendSyncData(const QString& method, const QString& url, int timeoutSeconds) {
  return sendSync(method, url, timeoutSeconds);
}

void URLConnection::RequestHeader(const QString& name, const QString& value) {
  const QByteArray key = name.trimmed().toLatin1();
  // A colon would end the name early, and a line break here or in the value would begin another
  // header line.
  if (key.isEmpty() || key.contains(':') || key.contains('\r') || key.contains('\n'))
    throw InvalidArgumentException(QStringLiteral("Not a header name: '%1'").arg(name));
  if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')))
    throw InvalidArgumentException(QStringLiteral("A header value cannot hold a line break"));
  HeaderList& headers = d_->requestHeaders;
  // Setting replaces: after "Accept", setting "accept" leaves one entry. Going backwards keeps the
  // indexes still to be visited right after a removal. An empty value removes the header and adds
  // none.
  for (qsizetype i = headers.size() - 1; i >= 0; --i)
    if (headers[i].first.compare(key, Qt::CaseInsensitive) == 0) headers.removeAt(i);
  if (!value.isEmpty()) headers.append({key, value.toUtf8()});
}

void URLConnection::ClearRequestHeaders() { d_->requestHeaders.clear(); }

void URLConnection::SetRequestContent(const QString& content, const QString& mimeType) {
  d_->requestBody = content.toUtf8();
  // An empty type removes any Content-Type set before.
  RequestHeader(QStringLiteral("Content-Type"), mimeType);
}

int URLConnection::HTTPStatusCode() const { return d_->last.status; }

QString URLConnection::ResponseHeader(const QString& name) const {
  // Values are read as UTF-8, the encoding in which RequestHeader stores them.
  return QString::fromUtf8(HeaderOf(d_->last.headers, name.toLatin1()));
}

QByteArray URLConnection::ResponseData() const { return d_->last.body; }

}  // namespace fw
