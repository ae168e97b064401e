/*
 * Turns one toolbar entry into the text that the page's button list takes, and looks up the names
 * and SVG mark-up of its icon. An icon value leads to a name through one shared table, and the
 * name leads to the mark-up through a second; both are built together the first time a lookup
 * finds either of them Nil. Title and Icon store their value and then ask the linked host to
 * resend the toolbar, while an item without a host just keeps the value. toString takes one of two
 * paths: a Custom entry is put together from ID, title and icon name, and a built-in one is read
 * from a fixed list by its type number.
 */
#include "webcontrols/editor/KestovaEditorToolbarItem.h"

#include "foundation/htmlexporter/KestovaHTMLExporter.h"
#include "framework/core/Exceptions.h"
#include "webcontrols/base/KestovaWebUIControl.h"

#include <QRegularExpression>
#include <array>

namespace {

// The page editor's names of its built-in buttons, by Types value.
constexpr std::array<const char*, 33> kTypeEntries = {"undo",       "redo",        "template",       "font",
                                                      "fontSize",   "fontColor",   "hiliteColor",    "lineHeight",
                                                      "align",      "formatBlock", "paragraphStyle", "textStyle",
                                                      "blockquote", "bold",        "italic",         "underline",
                                                      "strike",     "subscript",   "superscript",    "removeFormat",
                                                      "outdent",    "indent",      "list",           "horizontalRule",
                                                      "table",      "link",        "image",          "video",
                                                      "audio",      "showBlocks",  "codeView",       "",
                                                      "save"};

// Icon names by Icons value 0 to 74.
constexpr std::array<const char*, 75> kIconNames = {"more_text",
                                                    "more_paragraph",
                                                    "more_plus",
                                                    "more_horizontal",
                                                    "more_vertical",
                                                    "redo",
                                                    "undo",
                                                    "bold",
                                                    "italic",
                                                    "underline",
                                                    "strike",
                                                    "subscript",
                                                    "superscript",
                                                    "erase",
                                                    "indent",
                                                    "outdent",
                                                    "expansion",
                                                    "reduction",
                                                    "code_view",
                                                    "preview",
                                                    "print",
                                                    "template",
                                                    "line_height",
                                                    "paragraph_style",
                                                    "text_style",
                                                    "save",
                                                    "blockquote",
                                                    "arrow_down",
                                                    "align_justify",
                                                    "align_left",
                                                    "align_right",
                                                    "align_center",
                                                    "font_color",
                                                    "highlight_color",
                                                    "list_bullets",
                                                    "list_number",
                                                    "horizontal_rule",
                                                    "show_blocks",
                                                    "cancel",
                                                    "image",
                                                    "video",
                                                    "link",
                                                    "math",
                                                    "unlink",
                                                    "table",
                                                    "table_header",
                                                    "merge_cell",
                                                    "split_cell",
                                                    "caption",
                                                    "edit",
                                                    "delete",
                                                    "modify",
                                                    "revert",
                                                    "auto_size",
                                                    "insert_row_below",
                                                    "insert_row_above",
                                                    "insert_column_left",
                                                    "insert_column_right",
                                                    "delete_row",
                                                    "delete_column",
                                                    "fixed_column_width",
                                                    "rotate_left",
                                                    "rotate_right",
                                                    "mirror_horizontal",
                                                    "mirror_vertical",
                                                    "checked",
                                                    "line_break",
                                                    "audio",
                                                    "image_gallery",
                                                    "bookmark",
                                                    "download",
                                                    "attachment",
                                                    "map",
                                                    "magic_stick",
                                                    "empty_file"};

// Icon names are found by position, so the enum's numbers must match the order of kIconNames.
// These two spot checks stop the build when an enumerator added or dropped before Bookmark or
// EmptyFile shifts the numbers. They look at the enum only: two names swapped in the array would
// still compile, so change both lists together.
static_assert(int64_t(KestovaEditorToolbarItem::Icons::Bookmark) == 69 &&
              int64_t(KestovaEditorToolbarItem::Icons::EmptyFile) == 74);

// One row of the generated icon table. The name must be spelled as in kIconNames, because
// iconMarkup searches the SVG table with the name it got from there.
struct IconRow {
  const char* name;
  // Read as UTF-8 when the table is built, whereas the name is read as Latin-1.
  const char* svg;
};
// Written at build time from the pinned page editor's default icon set.
constexpr IconRow kIconSVG[] = {
#include "EditorIconTable.inc"
};

}  // namespace

// Makes an entry that can be told apart in the page at once, since it gets a generated ID. That ID
// is stored directly and does not pass through the check in the ID setter.
KestovaEditorToolbarItem::KestovaEditorToolbarItem(const QString& title, Icons icon) {
  id_ = KestovaWebUIControl::GenerateUUID();
  Title(title);  // unlinked yet: the setters send nothing
  Icon(icon);
  // The member starts as Types::Undo, so without this line toString would take the built-in path
  // and return "undo".
  type_ = Types::Custom;
}

KestovaEditorToolbarItem::KestovaEditorToolbarItem(Types type) : type_(type) {}

// The check comes before the assignment, so a refused text leaves the old ID in place. Empty text
// is refused too, as the pattern needs at least one character. The pattern is compiled on the
// first call and then shared by all items.
void KestovaEditorToolbarItem::ID(const QString& value) {
  static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_]+$"));
  if (!form.match(value).hasMatch())
    throw fw::InvalidArgumentException(
        QStringLiteral("A toolbar item's ID must be one or more letters a-z or A-Z, digits or \"_\": '%1'")
            .arg(value));
  id_ = value;
}

// The value is stored before the push, so that a toolbar rebuilt during the push already finds the
// new title. Icon keeps the same order.
void KestovaEditorToolbarItem::Title(const QString& value) {
  title_ = value;
  pushToolbar();
}

void KestovaEditorToolbarItem::Icon(Icons value) {
  icon_ = value;
  pushToolbar();
}

// An item that is in no editor has no host, and the call then does nothing. The constructor relies
// on this when it uses the setters.
void KestovaEditorToolbarItem::pushToolbar() {
  if (KestovaEditorHost* host = mParent()) host->updateToolbar();
}

// Returns a reference to the one static table, so that buildIconValues can fill it and a caller
// can reset it by assigning Nil. Being local to the function, the table exists from the first call
// on, whatever the order in which other statics start up.
fw::Ref<fw::Dictionary>& KestovaEditorToolbarItem::iconValues() {
  static fw::Ref<fw::Dictionary> table;
  return table;
}

fw::Ref<fw::Dictionary>& KestovaEditorToolbarItem::iconSVG() {
  static fw::Ref<fw::Dictionary> table;
  return table;
}

// Each table is filled in a local variable and assigned only when complete, so a failure halfway
// does not leave a partly filled table behind. When just one of the two is Nil, both are made
// anew.
void KestovaEditorToolbarItem::buildIconValues() {
  if (iconValues() && iconSVG()) return;
  auto values = fw::New<fw::Dictionary>();
  // The key is a Variant holding an int64_t, and iconName looks up with the same type. Keep the
  // two alike.
  for (size_t i = 0; i < kIconNames.size(); ++i)
    values->Value(fw::Variant(int64_t(i)), QString::fromLatin1(kIconNames[i]));
  iconValues() = values;
  auto svg = fw::New<fw::Dictionary>();
  for (const IconRow& row : kIconSVG) svg->Value(QString::fromLatin1(row.name), QString::fromUtf8(row.svg));
  iconSVG() = svg;
}

// buildIconValues is virtual, so an override in a derived class is what runs here. Testing first
// means that it is called only when a table is Nil.
void KestovaEditorToolbarItem::ensureTables() {
  if (!iconValues() || !iconSVG()) buildIconValues();
}

// Icon value 69, for example, gives "bookmark". Values 75 to 78 have no row in the table, so a
// caller must deal with those before asking for a name.
QString KestovaEditorToolbarItem::iconName() {
  ensureTables();
  return iconValues()->Value(fw::Variant(int64_t(icon_))).StringValue();
}

QString KestovaEditorToolbarItem::iconMarkup() {
  // This must come before the use of iconSVG(), because iconName is what builds the tables; until
  // then iconSVG() may be Nil. Icon value 7, for example, gives "bold", and "bold" gives the SVG.
  const QString name = iconName();
  return iconSVG()->Value(name).StringValue();
}

QString KestovaEditorToolbarItem::toString() {
  ensureTables();
  if (type_ == Types::Custom) {
    // The library joins the title into the button's mark-up: it goes as text.
    const QString shown = KestovaHTMLExporter::HTMLEscape(title_, KestovaHTMLExporter::Escapes::Attribute);
    // EscapeString works on the result of HTMLEscape; keep that order, as the title is first made
    // into mark-up text and then placed in the entry. With ID "abc", title "More" and icon
    // MoreText the entry reads ":abc-More-default.more_text".
    return QStringLiteral(":") + id_ + QStringLiteral("-") + KestovaWebUIControl::EscapeString(shown) +
           QStringLiteral("-default.") + iconName();
  }
  const int64_t type = int64_t(type_);
  // An enum variable can hold a number outside its named values, so the range is tested before
  // indexing. Types::Save is 32, the last position, and gives "save"; 33 gives empty text.
  // Position 31 belongs to Custom, which has returned above, and only keeps Save in its place.
  if (type < 0 || type >= int64_t(kTypeEntries.size())) return {};
  return QString::fromLatin1(kTypeEntries[size_t(type)]);
}
