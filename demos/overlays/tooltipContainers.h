#pragma once
// The container contents of the tooltip demonstration's tooltips:
//  - tooltipContainerControls: a black "Test Container" band over the
//    placeholder paragraph (300 x 272);
//  - tooltipContainerHTML: one HTML viewer showing the maker's home page
//    (300 x 300), asked for once, when the viewer opens;
//  - tooltipContainerFocus: the static tooltip's small form (300 x 94): a
//    field, a default "OK" button and a "Cancel" button outside the visible
//    area that only the Escape key reaches. It talks to its owner through
//    the tooltip item's Tag, a Dictionary ("pressedOk", "value"), and closes
//    the tooltip with the item's Hide.
// None paints a background of its own.

#include "framework/core/Ref.h"
#include "framework/ui/DesktopContainer.h"

#include <QPointer>
#include <QString>

#include <memory>

class KestovaTooltipItem;

namespace fw {
class DesktopButton;
class DesktopHTMLViewer;
class DesktopLabel;
class DesktopRectangle;
class DesktopTextField;
}  // namespace fw

class tooltipContainerControls : public fw::DesktopContainer {
 public:
  static constexpr int kDesignWidth = 300;
  static constexpr int kDesignHeight = 272;

  tooltipContainerControls();
  ~tooltipContainerControls() override;

  fw::DesktopRectangle* Rectangle1() const { return rectangle1_; }
  fw::DesktopLabel* Label1() const { return label1_; }
  fw::DesktopLabel* Label2() const { return label2_; }

 private:
  QPointer<fw::DesktopRectangle> rectangle1_;
  QPointer<fw::DesktopLabel> label1_;
  QPointer<fw::DesktopLabel> label2_;
};

class tooltipContainerHTML : public fw::DesktopContainer {
 public:
  static constexpr int kDesignWidth = 300;
  static constexpr int kDesignHeight = 300;

  tooltipContainerHTML();
  ~tooltipContainerHTML() override;

  fw::DesktopHTMLViewer* HTMLViewer1() const { return htmlViewer1_; }

  // Asks the viewer for the home page (the setting read now), the first
  // time only. The viewer's opening calls it; its owner calls it as soon as
  // the container is in its (hidden) tooltip window, so that the page loads
  // while the demonstration window opens, not at the first hover.
  void LoadHomePage();
  // How many times the home page was asked for: 0 or 1.
  int HomePageRequests() const { return homeRequests_; }

 private:
  void hTMLViewer1Opening() { LoadHomePage(); }
  // Only the home page and its own redirects load in the tooltip; once it
  // has loaded, any other page the user asks for opens in the browser.
  bool hTMLViewer1CancelLoad(const QString& url);

  QPointer<fw::DesktopHTMLViewer> htmlViewer1_;
  int homeRequests_ = 0;
  bool homeLoaded_ = false;
};

class tooltipContainerFocus : public fw::DesktopContainer {
 public:
  static constexpr int kDesignWidth = 300;
  static constexpr int kDesignHeight = 94;

  tooltipContainerFocus();
  ~tooltipContainerFocus() override;

  // The item that shows this container; Nil until its owner sets it. Held
  // weakly: the item owns the window that holds this container, so a strong
  // reference would keep the three alive for ever.
  fw::Ref<KestovaTooltipItem> tooltipItem() const;
  void tooltipItem(const fw::Ref<KestovaTooltipItem>& item);

  fw::DesktopTextField* valueField() const { return valueField_; }
  fw::DesktopButton* okButton() const { return okButton_; }
  fw::DesktopButton* cancelButton() const { return cancelButton_; }

 private:
  void valueFieldOpening();
  void okButtonPressed();
  void cancelButtonPressed();

  fw::WeakRef<KestovaTooltipItem> tooltipItem_;
  QPointer<fw::DesktopTextField> valueField_;
  QPointer<fw::DesktopButton> okButton_;
  QPointer<fw::DesktopButton> cancelButton_;
};
