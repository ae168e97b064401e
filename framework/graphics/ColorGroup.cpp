/*
 * Resolves a colour group to a plain colour. A Named group looks its name up once, in the
 * constructor, and keeps the index into kSystemColors; Value then calls that entry's accessor each
 * time, so no system colour is stored. NamedColors reads the same table, so a new row there is
 * both accepted and listed.
 */
#include "framework/graphics/ColorGroup.h"

#include "framework/core/Exceptions.h"

#include <array>
#include <utility>

namespace fw {

namespace {

using SystemColor = Color (*)();

// The platform's system colours (Color's palette accessors), by the name
// each has there.
constexpr std::array<std::pair<const char*, SystemColor>, 10> kSystemColors = {{
    {"HighlightColor", &Color::HighlightColor},
    {"FillColor", &Color::FillColor},
    {"TextColor", &Color::TextColor},
    {"FrameColor", &Color::FrameColor},
    {"DarkBevelColor", &Color::DarkBevelColor},
    {"LightBevelColor", &Color::LightBevelColor},
    {"DarkTingeColor", &Color::DarkTingeColor},
    {"LightTingeColor", &Color::LightTingeColor},
    {"DisabledTextColor", &Color::DisabledTextColor},
    {"AccentThemeColor", &Color::AccentThemeColor},
}};

}  // namespace

ColorGroup::ColorGroup(const QString& name) : kind_(Kinds::Named), name_(name) {
  for (size_t i = 0; i < kSystemColors.size(); ++i) {
    if (name.compare(QLatin1String(kSystemColors[i].first), Qt::CaseInsensitive) == 0) {
      // "fillcolor" matches the second row and stores 1.
      system_ = int(i);
      return;
    }
  }
  // Throwing here means no Named group exists with system_ still at -1, which Value would use as
  // an index.
  throw InvalidArgumentException(QStringLiteral("No system colour is named \"%1\".").arg(name));
}

Color ColorGroup::Value() const {
  switch (kind_) {
    case Kinds::Single:
      return light_;
    case Kinds::Dual:
      return Color::IsDarkMode() ? dark_ : light_;
    case Kinds::Named:
      return kSystemColors[size_t(system_)].second();
  }
  return light_;
}

QStringList ColorGroup::NamedColors() {
  QStringList names;
  for (const auto& entry : kSystemColors) names << QLatin1String(entry.first);
  return names;
}

}  // namespace fw
