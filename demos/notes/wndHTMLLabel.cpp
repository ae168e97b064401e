/*
 * Builds the window's controls in the constructor and ties them together with lambdas that read
 * the controls back through the window's members. Mark-up flows from the text area to the label
 * through TextChanged, while the two menus turn their selected row numbers straight into alignment
 * values. The label starts with a design text of its own, which onDemoOpening replaces with the
 * text area's content.
 */
#include "demos/notes/wndHTMLLabel.h"

#include "app/shell/AppSettings.h"
#include "controls/textdisplay/KestovaHTMLLabel.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Place.h"

#include <QStringList>

using fw::Color;
using fw::Locks;

namespace {

// Everything below the label is held to the bottom edge, so when the window gets taller the label,
// locked on all sides, takes the extra height.
constexpr Locks kHTMLLeftBottom = Locks::Left | Locks::Bottom;

const QString kColourWords = QStringLiteral(
    "<font color=\"#ff0000\">Red</font> <font color=\"#00ff00\">Green</font> <font color=\"#0000ff\">Blue</font> "
    "<font color=\"#ff00ff\">Purple</font>");

fw::DesktopLabel* newHTMLCaption(const QString& name, int top, const QString& text) {
  auto* label = new fw::DesktopLabel;
  label->TextColor(Color::RGB(0, 0, 0));
  fw::Place(label, name, 20, top, 100, 20, kHTMLLeftBottom);
  label->Text(text);
  return label;
}

// The row is selected before the caller attaches SelectionChanged, so the starting choice does not
// reach the label through the handler. The caller must give the label the matching alignment
// itself.
fw::DesktopPopupMenu* newHTMLMenu(const QString& name, int top, const QStringList& rows, int selected) {
  auto* menu = fw::Place(new fw::DesktopPopupMenu, name, 132, top, 131, 20, kHTMLLeftBottom);
  menu->AddAllRows(rows);
  menu->SelectedRowIndex(selected);
  return menu;
}

}  // namespace

QString wndHTMLLabel::InitialTextAreaText(const QString& site) {
  return kColourWords + QStringLiteral("\n<br />\nClick <a href=\"") + site +
         QStringLiteral("\"><b>h</b><i>er</i>e</a> for a web link.\n<br />\n"
                        "<font size=\"18\" face=\"courier new\" color=\"#ffaaaa\">Click <a "
                        "href=\"doCoolAppMethod()\">here</a> for an in-app link.</font>");
}

// The repeated word makes 16 * 7 = 112 characters, so with the closing words the last line is 122
// characters without a break, a test of how the label lays out long text.
QString wndHTMLLabel::DesignLabelText(const QString& site) {
  return kColourWords + QStringLiteral("<br />Click <a href=\"") + site +
         QStringLiteral("\"><b>h</b><i>e</i>re</a> and stuff<br />") + QStringLiteral("Really ").repeated(16) +
         QStringLiteral("long line.");
}

wndHTMLLabel::wndHTMLLabel(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  // The coordinates below are laid out for this size: the text area, for example, ends at 227 +
  // 109 = 336, which leaves a margin of 20 at the bottom.
  Width(kDesignWidth);
  Height(kDesignHeight);
  HasMaximizeButton(false);

  const QString site = AppSettings::SiteAddress();
  label_ = fw::Place(new KestovaHTMLLabel, QStringLiteral("KestovaHTMLLabel1"), 0, 0, 600, 130, Locks::All);
  label_->Text(DesignLabelText(site));
  // Center and Middle must agree with the rows preselected in the menus below, row 2 of pmAlign
  // and row 1 of pmAlign1, or the menus would misstate the label's alignment at the start.
  label_->TextAlign(KestovaHTMLLabel::TextAlignments::Center);
  label_->TextAlignVertical(KestovaHTMLLabel::VerticalAlignments::Middle);
  label_->CharacterSpacing(1.0);
  label_->LineSpacing(0.5);  // raised to 1.0 by the label
  label_->LinkColor(Color::RGB(0, 0, 255));
  label_->Transparent(true);
  label_->AllowFocus(false);
  AddControl(label_);
  // Shown on the press; the window opens no address, in-app or web.
  label_->LinkClick = [](const QString& url) {
    fw::MessageBox(QStringLiteral("Link for URL \"") + url + QStringLiteral("\" clicked."));
  };

  pmAlign_ = newHTMLMenu(QStringLiteral("pmAlign"), 143,
                     {QStringLiteral("Default"), QStringLiteral("Left"), QStringLiteral("Center"),
                      QStringLiteral("Right")},
                     2);
  pmAlign_->TabIndex(1);
  AddControl(pmAlign_);
  // The row number is cast directly, so the order of the rows has to stay the order of the
  // enumeration: choosing row 3, "Right", passes value 3.
  pmAlign_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    label_->TextAlign(KestovaHTMLLabel::TextAlignments(pmAlign_->SelectedRowIndex()));
  };

  label1_ = newHTMLCaption(QStringLiteral("Label1"), 143, QStringLiteral("TextAlign"));
  label1_->TabIndex(2);
  AddControl(label1_);
  label4_ = newHTMLCaption(QStringLiteral("Label4"), 205, QStringLiteral("Text"));
  label4_->TabIndex(8);
  AddControl(label4_);

  textArea1_ = fw::Place(new fw::DesktopTextArea, QStringLiteral("TextArea1"), 20, 227, 560, 109, kHTMLLeftBottom);
  textArea1_->TabIndex(9);
  textArea1_->TextColor(Color::RGB(0, 0, 0));
  textArea1_->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  textArea1_->MultiLine(true);
  textArea1_->HasBorder(true);
  textArea1_->AllowTabs(false);
  textArea1_->AllowStyledText(true);
  textArea1_->AllowSpellChecking(true);
  // Set before TextChanged is attached, so this first text does not go to the label from here.
  textArea1_->Text(InitialTextAreaText(site));
  AddControl(textArea1_);
  // Whatever is typed goes to the label as it stands; the label only draws it.
  textArea1_->TextChanged = [this] { label_->Text(textArea1_->Text()); };

  pmAlign1_ = newHTMLMenu(QStringLiteral("pmAlign1"), 175,
                      {QStringLiteral("Top"), QStringLiteral("Middle"), QStringLiteral("Bottom")}, 1);
  pmAlign1_->TabIndex(10);
  AddControl(pmAlign1_);
  pmAlign1_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    label_->TextAlignVertical(KestovaHTMLLabel::VerticalAlignments(pmAlign1_->SelectedRowIndex()));
  };

  label2_ = newHTMLCaption(QStringLiteral("Label2"), 175, QStringLiteral("VerticalAlign"));
  label2_->TabIndex(11);
  AddControl(label2_);
}

wndHTMLLabel::~wndHTMLLabel() = default;

// Brings label and text area into step for the first time; from then on TextChanged keeps them so.
// Without this the label would show its design text until the first edit.
void wndHTMLLabel::onDemoOpening() {
  label_->Text(textArea1_->Text());
  windowProductDemo::onDemoOpening();
}
