#include "framework/ui/DesktopTextArea.h"

#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>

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

void DesktopTextArea::AddText(const QString& text) {
  if (!text.isEmpty()) Text(Text() + text);
}

int DesktopTextArea::LineNumber(int position) const {
  const QString text = Text();
  return int(QStringView(text).left(std::clamp(position, 0, int(text.size()))).count(QLatin1Char('\n')));
}

int DesktopTextArea::VerticalScrollPosition() const { return areaEditor()->verticalScrollBar()->value(); }

void DesktopTextArea::VerticalScrollPosition(int line) { areaEditor()->verticalScrollBar()->setValue(std::max(0, line)); }

void DesktopTextArea::allowTabsChanged() { areaEditor()->setTabChangesFocus(!AllowTabs()); }

}  // namespace fw
