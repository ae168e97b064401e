// Precompiled for every library: the Qt and standard headers most sources
// include. Kept to single classes, not Qt's umbrella modules: an umbrella
// header makes each library's precompiled header hundreds of megabytes, and
// loading it costs more than it saves. Every source includes what it uses,
// so this list only speeds the build and never decides whether it compiles.
// Keep project headers out, so editing one never rebuilds the precompiled
// header.
#pragma once
#ifdef __cplusplus
#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#if __has_include(<QWidget>)
#include <QApplication>
#include <QWidget>
#endif
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>
#endif
