#pragma once
// One entry of the editor's toolbar: a built-in page-editor button chosen
// by its Type, or a titled item with an icon (Type Custom) that the page
// shows as a "more" button opening, in a layer of its own, the entries that
// follow it in its section. The custom button and menu derive from it.
//
// The class also owns the two shared icon tables (icon value to name, name
// to SVG mark-up) of the page editor's default icon set, built once on first
// need. The mark-up is stored with each double quote written \' so it stands
// unchanged in a single-quoted page-script string.

#include "framework/core/Dictionary.h"
#include "framework/core/Variant.h"
#include "webcontrols/editor/KestovaEditorHost.h"

#include <QString>
#include <cstdint>

class KestovaEditorToolbarItem : public KestovaEditorModel {
 public:
  enum class Types : int64_t {
    Undo = 0,
    Redo = 1,
    Template = 2,
    Font = 3,
    FontSize = 4,
    FontColor = 5,
    HighlightColor = 6,
    LineHeight = 7,
    Align = 8,
    FormatBlock = 9,
    ParagraphStyle = 10,
    TextStyle = 11,
    Blockquote = 12,
    Bold = 13,
    Italic = 14,
    Underline = 15,
    Strike = 16,
    Subscript = 17,
    Superscript = 18,
    RemoveFormat = 19,
    Outdent = 20,
    Indent = 21,
    List = 22,
    HorizontalRule = 23,
    Table = 24,
    Link = 25,
    Image = 26,
    Video = 27,
    Audio = 28,
    ShowBlocks = 29,
    CodeView = 30,
    Custom = 31,
    Save = 32,
  };

  // 0 to 74: the page editor's named icons. 75 to 78: icons a custom button
  // or menu takes from its IconValue (they have no name).
  enum class Icons : int64_t {
    MoreText = 0,
    MoreParagraph,
    MorePlus,
    MoreHorizontal,
    MoreVertical,
    Redo,
    Undo,
    Bold,
    Italic,
    Underline,
    Strike,
    Subscript,
    Superscript,
    Erase,
    Indent,
    Outdent,
    Expansion,
    Reduction,
    CodeView,
    Preview,
    Print,
    Template,
    LineHeight,
    ParagraphStyle,
    TextStyle,
    Save,
    Blockquote,
    ArrowDown,
    AlignJustify,
    AlignLeft,
    AlignRight,
    AlignCenter,
    FontColor,
    HighlightColor,
    ListBullets,
    ListNumber,
    HorizontalRule,
    ShowBlocks,
    Cancel,
    Image,
    Video,
    Link,
    Math,
    Unlink,
    Table,
    TableHeader,
    MergeCell,
    SplitCell,
    Caption,
    Edit,
    Delete,
    Modify,
    Revert,
    AutoSize,
    InsertRowBelow,
    InsertRowAbove,
    InsertColumnLeft,
    InsertColumnRight,
    DeleteRow,
    DeleteColumn,
    FixedColumnWidth,
    RotateLeft,
    RotateRight,
    MirrorHorizontal,
    MirrorVertical,
    Checked,
    LineBreak,
    Audio,
    ImageGallery,
    Bookmark,
    Download,
    Attachment,
    Map,
    MagicStick,
    EmptyFile,
    CustomPicture = 75,
    CustomClass = 76,
    CustomURL = 77,
    CustomHTML = 78,
  };

  // A Custom item with a new 25-letter ID.
  KestovaEditorToolbarItem(const QString& title, Icons icon);
  // A built-in button; ID and Title stay empty, Icon MoreText.
  explicit KestovaEditorToolbarItem(Types type);

  // ---- Properties -------------------------------------------------------------
  // Setting either resends the whole toolbar when the item is in an
  // editor's toolbar, also for an unchanged value.
  QString Title() const { return title_; }
  void Title(const QString& value);
  Icons Icon() const { return icon_; }
  void Icon(Icons value);
  // Plain values: setting them notifies nobody.
  Types Type() const { return type_; }
  void Type(Types value) { type_ = value; }
  fw::Variant Tag() const { return tag_; }
  void Tag(const fw::Variant& value) { tag_ = value; }
  // The item's identifier in the page. The page makes it part of a page
  // global's name and of class names, so it takes letters a-z and A-Z,
  // digits and "_" only, one or more: fw::InvalidArgumentException for any
  // other text, and the ID stays as it was.
  QString ID() const { return id_; }
  void ID(const QString& value);

  // ---- For the toolbar and the editor -------------------------------------------
  // The entry of the page's button list: the built-in button's name, or for
  // Custom ":" ID "-" Title (escaped) "-default." icon name; empty for a
  // type outside the table. Raises KeyNotFoundException for a Custom item
  // whose icon has no name.
  virtual QString toString();
  // Fills both shared tables when either is missing.
  virtual void buildIconValues();

  // The shared tables (Nil until first built); assigning Nil to either
  // makes the next use build both again.
  static fw::Ref<fw::Dictionary>& iconValues();
  static fw::Ref<fw::Dictionary>& iconSVG();

 protected:
  // The name of Icon, building the tables first when needed; raises
  // KeyNotFoundException for an icon without a name.
  QString iconName();
  // The stored mark-up of a named Icon (already escaped).
  QString iconMarkup();
  // Resends the toolbar when linked.
  void pushToolbar();

 private:
  void ensureTables();

  QString id_;
  Icons icon_ = Icons::MoreText;
  QString title_;
  fw::Variant tag_;
  Types type_ = Types::Undo;
};
