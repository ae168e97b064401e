// Precompiled once (target kestova_pch) and reused by every library: a few
// Qt core classes and standard headers that nearly every source includes.
// Kept small on purpose: measured on this project, a header of Qt's widget
// and painting classes precompiles to hundreds of megabytes that every
// source must load, and the build took longer with it than without any.
// Every source includes what it uses, so this list only speeds the build and
// never decides whether it compiles. Keep project headers out, so editing
// one never rebuilds it.
#pragma once
#ifdef __cplusplus
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#endif
