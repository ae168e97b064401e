#pragma once
// The demonstration window of the property list: the live list on the left
// with a log of its events below it, and on the right a tab panel whose
// "XML" and "JSON" pages each carry the list out into a text area and back
// in from another, with a "Reset" button that empties the list.
//
// On opening the list gets a hidden section, a "Test" section with a row of
// every kind and a "Style" section whose rows bear the names of the list's
// own style properties: a changed value there restyles the list. A failed
// import or export shows its error in a message box and leaves the list as
// it was.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Ref.h"

#include <QPointer>
#include <QString>

class KestovaPropertyList;
class PropertyListChild;
class PropertyListHeader;

namespace fw {
class DesktopButton;
class DesktopLabel;
class DesktopListBox;
class DesktopTabPanel;
class DesktopTextArea;
class Graphics;
}  // namespace fw

class wndPropertyList : public windowProductDemo {
 public:
  static constexpr int kDesignWidth = 860;
  static constexpr int kDesignHeight = 638;

  explicit wndPropertyList(const fw::Ref<fw::DatabaseRow>& product);
  ~wndPropertyList() override;

  fw::DesktopListBox* lstEvents() const { return lstEvents_; }
  KestovaPropertyList* KestovaPropertyList1() const { return list_; }
  fw::DesktopButton* btnReset() const { return btnReset_; }
  fw::DesktopTabPanel* TabPanel1() const { return tabPanel1_; }
  fw::DesktopButton* buttonXMLImport() const { return buttonXMLImport_; }
  fw::DesktopTextArea* fldXMLIn() const { return fldXMLIn_; }
  fw::DesktopTextArea* fldXMLOut() const { return fldXMLOut_; }
  fw::DesktopButton* buttonJSONImport() const { return buttonJSONImport_; }
  fw::DesktopTextArea* fieldJSONOutput() const { return fieldJSONOutput_; }
  fw::DesktopTextArea* fieldJSONInput() const { return fieldJSONInput_; }
  fw::DesktopButton* buttonJSONExport() const { return buttonJSONExport_; }
  fw::DesktopButton* buttonXMLExport() const { return buttonXMLExport_; }

  // The "Question" badge: a black rounded square with a white "?", 16
  // points a side, drawn centred in the cell's graphics.
  static void DrawQuestionBadge(fw::Graphics& g, double scale);

 private:
  void eventOpening();
  void fillSampleContent();

  void kestovaPropertyList1ValueChange(const fw::Ref<PropertyListChild>& child, const QString& tag);
  void kestovaPropertyList1MouseOver(const fw::Ref<PropertyListHeader>& header,
                                      const fw::Ref<PropertyListChild>& child);
  void kestovaPropertyList1CustomCellClick(const fw::Ref<PropertyListChild>& child);
  void kestovaPropertyList1CustomIconPaint(fw::Graphics& g, const fw::Ref<PropertyListChild>& child);
  void importText(fw::DesktopTextArea* from, bool xml);
  void exportText(fw::DesktopTextArea* into, bool xml);
  void applyStyleItem(const PropertyListChild& child);
  void log(const QString& text);

  QPointer<fw::DesktopListBox> lstEvents_;
  QPointer<KestovaPropertyList> list_;
  QPointer<fw::DesktopButton> btnReset_;
  QPointer<fw::DesktopTabPanel> tabPanel1_;
  QPointer<fw::DesktopLabel> staticText2_;
  QPointer<fw::DesktopButton> buttonXMLImport_;
  QPointer<fw::DesktopTextArea> fldXMLIn_;
  QPointer<fw::DesktopLabel> staticText1_;
  QPointer<fw::DesktopTextArea> fldXMLOut_;
  QPointer<fw::DesktopButton> buttonJSONImport_;
  QPointer<fw::DesktopTextArea> fieldJSONOutput_;
  QPointer<fw::DesktopLabel> label2_;
  QPointer<fw::DesktopTextArea> fieldJSONInput_;
  QPointer<fw::DesktopLabel> label1_;
  QPointer<fw::DesktopButton> buttonJSONExport_;
  QPointer<fw::DesktopButton> buttonXMLExport_;
};
