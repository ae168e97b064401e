#include "framework/ui/DesktopTextArea.h"

#include <QPlainTextEdit>

namespace fw {

DesktopTextArea::DesktopTextArea() : DesktopTextControl(new QPlainTextEdit) {
  Height(100);
  allowTabsChanged();
}

DesktopTextArea::~DesktopTextArea() = default;

void DesktopTextArea::MultiLine(bool on) {
  if (on == multiLine_) return;
  multiLine_ = on;
  areaEditor()->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void DesktopTextArea::allowTabsChanged() { areaEditor()->setTabChangesFocus(!AllowTabs()); }

}  // namespace fw
