#include "demos/notes/NoteDemos.h"

#include <QtGlobal>

#include "demos/notes/wndHTMLLabel.h"
#include "demos/notes/wndModal.h"
#include "demos/notes/wndNote.h"

namespace NoteDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndHTMLLabel"), MakeDemoWindow<wndHTMLLabel>()},
          {QStringLiteral("wndModal"), MakeDemoWindow<wndModal>()},
          {QStringLiteral("wndNote"), MakeDemoWindow<wndNote>()}};
}

QString SiteAddress() {
  // The demonstrations may not reach the main window's code, so the setting
  // is read here by the same name and default.
  const QString value = qEnvironmentVariable("KESTOVA_SITE_ADDRESS");
  return value.isEmpty() ? QStringLiteral("https://kestovasuite.com/") : value;
}

}  // namespace NoteDemos

KESTOVA_DEMO_LIBRARY(notes, NoteDemos::WindowClasses)
