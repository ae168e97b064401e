#pragma once
// The demonstration window of the HTML label: the label across the top shows
// the mark-up of the text area below it, live at every change; two menus set
// its horizontal and vertical alignment (row i is value i); a press on a
// link shows a message naming the link's address and opens nothing.

#include "app/shell/windowProductDemo.h"

class KestovaHTMLLabel;

namespace fw {
class DesktopLabel;
class DesktopPopupMenu;
class DesktopTextArea;
}  // namespace fw

class wndHTMLLabel : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 356;

  explicit wndHTMLLabel(const fw::Ref<fw::DatabaseRow>& product);
  ~wndHTMLLabel() override;

  KestovaHTMLLabel* KestovaHTMLLabel1() const { return label_; }
  fw::DesktopPopupMenu* pmAlign() const { return pmAlign_; }
  fw::DesktopLabel* Label1() const { return label1_; }
  fw::DesktopLabel* Label4() const { return label4_; }
  fw::DesktopTextArea* TextArea1() const { return textArea1_; }
  fw::DesktopPopupMenu* pmAlign1() const { return pmAlign1_; }
  fw::DesktopLabel* Label2() const { return label2_; }

  // The two mark-up texts the window starts with, naming the given site.
  static QString InitialTextAreaText(const QString& site);
  static QString DesignLabelText(const QString& site);

 protected:
  void onDemoOpening() override;

 private:
  KestovaHTMLLabel* label_ = nullptr;
  fw::DesktopPopupMenu* pmAlign_ = nullptr;
  fw::DesktopLabel* label1_ = nullptr;
  fw::DesktopLabel* label4_ = nullptr;
  fw::DesktopTextArea* textArea1_ = nullptr;
  fw::DesktopPopupMenu* pmAlign1_ = nullptr;
  fw::DesktopLabel* label2_ = nullptr;
};
