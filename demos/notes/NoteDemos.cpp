/*
 * Pairs each window class name with a factory for that class, then passes the function that
 * returns the list to KESTOVA_DEMO_LIBRARY.
 */
#include "demos/notes/NoteDemos.h"

#include "demos/notes/wndHTMLLabel.h"
#include "demos/notes/wndModal.h"
#include "demos/notes/wndNote.h"

namespace NoteDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndHTMLLabel"), MakeDemoWindow<wndHTMLLabel>()},
          {QStringLiteral("wndModal"), MakeDemoWindow<wndModal>()},
          {QStringLiteral("wndNote"), MakeDemoWindow<wndNote>()}};
}

}  // namespace NoteDemos

KESTOVA_DEMO_LIBRARY(notes, NoteDemos::WindowClasses)
