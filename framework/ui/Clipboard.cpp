#include "framework/ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace fw {

QString Clipboard::Text() const { return QGuiApplication::clipboard()->text(); }

void Clipboard::Text(const QString& text) { QGuiApplication::clipboard()->setText(text); }

}  // namespace fw
