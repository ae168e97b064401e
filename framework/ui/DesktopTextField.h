#pragma once
// A single-line text entry. TextChanged follows every change of the text,
// typed or set in code. KeyDown sees each key before the field does: True
// keeps the key from the field. Return, Enter and Escape are not used by the
// field, so untaken they reach the window (default and cancel buttons).

#include "framework/core/Color.h"
#include "framework/ui/DesktopUIControl.h"

class QLineEdit;

namespace fw {

class DesktopTextField : public DesktopUIControl {
 public:
  enum class TextAlignments { Default = 0, Left = 1, Center = 2, Right = 3 };

  DesktopTextField();
  ~DesktopTextField() override;

  QString Text() const;
  void Text(const QString& text);
  // Grey text shown while the field is empty.
  QString Hint() const;
  void Hint(const QString& hint);
  bool Password() const;
  void Password(bool on);
  bool ReadOnly() const;
  void ReadOnly(bool on);
  // 0 is no limit.
  int MaximumCharactersAllowed() const { return maxChars_; }
  void MaximumCharactersAllowed(int count);
  TextAlignments TextAlignment() const { return alignment_; }
  void TextAlignment(TextAlignments alignment);
  Color TextColor() const { return textColor_; }
  void TextColor(Color color);
  bool HasBorder() const;
  void HasBorder(bool on);
  // "System" (or empty) is the application font; size 0 its size.
  QString FontName() const { return fontName_; }
  void FontName(const QString& name);
  double FontSize() const { return fontSize_; }
  void FontSize(double points);
  // "FontSize" by name.
  bool ReadProperty(const QString& name, Variant& value) const override;
  bool AssignProperty(const QString& name, const Variant& value) override;
  bool Bold() const { return bold_; }
  void Bold(bool on);

  // Selection, in characters.
  int SelectionStart() const;
  void SelectionStart(int start);
  int SelectionLength() const;
  void SelectionLength(int length);
  QString SelectedText() const;
  void SelectAll();

  Event<void()> TextChanged;
  Event<void()> SelectionChanged;

 protected:
  virtual void onTextChanged() { TextChanged(); }
  virtual void onSelectionChanged() { SelectionChanged(); }

 private:
  void applyFont();

  QLineEdit* edit_;
  int maxChars_ = 0;
  TextAlignments alignment_ = TextAlignments::Default;
  Color textColor_;
  QString fontName_ = QStringLiteral("System");
  double fontSize_ = 0;
  bool bold_ = false;
};

}  // namespace fw
