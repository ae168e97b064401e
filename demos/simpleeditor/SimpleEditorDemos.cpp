/*
 * Pairs the window's class name with its factory and hands that one-entry list to the demo library
 * macro.
 */
#include "demos/simpleeditor/SimpleEditorDemos.h"

#include "demos/simpleeditor/windowSimpleEditor.h"

namespace SimpleEditorDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("windowSimpleEditor"), MakeDemoWindow<windowSimpleEditor>()}};
}

}  // namespace SimpleEditorDemos

KESTOVA_DEMO_LIBRARY(simpleeditor, SimpleEditorDemos::WindowClasses)
