#include "framework/ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace fw {

QString Clipboard::Text() const { return QGuiApplication::clipboard()->text(); }

void Clipboard::Text(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void Clipboard::AddRawData(const QByteArray& data, const QString& type) {
  if (type.isEmpty()) return;
  raw_[type] = data;
  // One object holding every type: setting them one by one would leave only
  // the last on the clipboard.
  auto* mime = new QMimeData;
  for (const auto& [name, bytes] : raw_) mime->setData(name, bytes);
  QGuiApplication::clipboard()->setMimeData(mime);
}

bool Clipboard::RawDataAvailable(const QString& type) const {
  if (type.isEmpty()) return false;
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  return mime && mime->hasFormat(type);
}

QByteArray Clipboard::RawData(const QString& type) const {
  if (!RawDataAvailable(type)) return {};
  return QGuiApplication::clipboard()->mimeData()->data(type);
}

}  // namespace fw
