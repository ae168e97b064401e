#pragma once
// STUB: deleted when the framework's clipboard is merged.
#include <QClipboard>
#include <QGuiApplication>
#include <QString>
namespace fw {
class Clipboard {
 public:
  QString Text() const { return QGuiApplication::clipboard()->text(); }
  void Text(const QString& text) { QGuiApplication::clipboard()->setText(text); }
};
}  // namespace fw
