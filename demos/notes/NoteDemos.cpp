#include "demos/notes/NoteDemos.h"

#include "demos/notes/wndHTMLLabel.h"
#include "demos/notes/wndModal.h"
#include "demos/notes/wndNote.h"

#include <QtGlobal>

namespace NoteDemos {

namespace {
template <typename W>
Factory make() {
  return [](const fw::Ref<fw::DatabaseRow>& product) -> windowProductDemo* { return new W(product); };
}
}  // namespace

std::vector<std::pair<QString, Factory>> WindowClasses() {
  return {{QStringLiteral("wndHTMLLabel"), make<wndHTMLLabel>()},
          {QStringLiteral("wndModal"), make<wndModal>()},
          {QStringLiteral("wndNote"), make<wndNote>()}};
}

QString SiteAddress() {
  // The demonstrations may not reach the main window's code, so the setting
  // is read here by the same name and default.
  const QString value = qEnvironmentVariable("KESTOVA_SITE_ADDRESS");
  return value.isEmpty() ? QStringLiteral("https://kestovasuite.com/") : value;
}

}  // namespace NoteDemos
