#include "webcontrols/editor/KestovaEditorToolbar.h"

#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "webcontrols/editor/KestovaEditorKept.h"


using kestova::editor::KeptStateScript;
using ToolbarItem = KestovaEditorToolbarItem;
using Types = KestovaEditorToolbarItem::Types;

// ==== Section ==================================================================

KestovaEditorToolbarSection::KestovaEditorToolbarSection(const QString& name,
                                                         std::initializer_list<fw::Ref<ToolbarItem>> items)
    : buttons_(items), name_(name) {}

KestovaEditorToolbarSection::KestovaEditorToolbarSection(const QString& name, std::vector<fw::Ref<ToolbarItem>> items)
    : buttons_(std::move(items)), name_(name) {}

KestovaEditorHost* KestovaEditorToolbarSection::mParent() const { return link_.mParent(); }

void KestovaEditorToolbarSection::mParent(KestovaEditorHost* host) {
  link_.mParent(host);
  for (const fw::Ref<ToolbarItem>& item : buttons_) item->mParent(host);  // a Nil entry raises NilObjectException
}

void KestovaEditorToolbarSection::push() {
  if (KestovaEditorHost* host = mParent()) host->updateToolbar();
}

void KestovaEditorToolbarSection::Add(const fw::Ref<ToolbarItem>& item) {
  if (!item) return;
  buttons_.push_back(item);
  item->mParent(mParent());
  push();
}

void KestovaEditorToolbarSection::AddAt(int64_t index, const fw::Ref<ToolbarItem>& item) {
  if (!item) return;
  fw::CheckInsertPlace(buttons_, index, [&] { return QStringLiteral("Index %1 is out of bounds.").arg(index); });
  buttons_.insert(buttons_.begin() + index, item);
  item->mParent(mParent());
  push();
}

int64_t KestovaEditorToolbarSection::Item(Types type) const {
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i]->Type() == type) return int64_t(i);
  return -1;
}

fw::Ref<ToolbarItem> KestovaEditorToolbarSection::Item(int64_t index) const {
  return fw::ElementOrNil(buttons_, index);
}

int64_t KestovaEditorToolbarSection::LastIndex() const { return int64_t(buttons_.size()) - 1; }

void KestovaEditorToolbarSection::Remove(int64_t index) {
  if (!fw::InList(buttons_, index)) return;
  buttons_.erase(buttons_.begin() + index);
  push();
}

void KestovaEditorToolbarSection::RemoveAll() {
  buttons_.clear();
  push();
}

fw::Ref<fw::JSONItem> KestovaEditorToolbarSection::toJSON() const {
  auto json = fw::New<fw::JSONItem>();
  for (const fw::Ref<ToolbarItem>& item : buttons_) json->Add(item->toString());
  return json;
}

// ==== Toolbar ==================================================================

namespace {

fw::Ref<ToolbarItem> builtIn(Types type) { return fw::New<ToolbarItem>(type); }

}  // namespace

KestovaEditorToolbar::KestovaEditorToolbar() {
  // Each section is filled through its Add, as a caller's would be.
  const auto section = [this](const char* name, std::initializer_list<fw::Ref<ToolbarItem>> items) {
    auto s = fw::New<KestovaEditorToolbarSection>(QString::fromLatin1(name));
    for (const fw::Ref<ToolbarItem>& item : items) s->Add(item);
    sections_.push_back(s);
  };
  section("Edit", {builtIn(Types::Undo), builtIn(Types::Redo)});
  section("Font", {builtIn(Types::Font), builtIn(Types::FontSize), builtIn(Types::LineHeight)});
  section("Color", {builtIn(Types::FontColor), builtIn(Types::HighlightColor)});
  section("Style", {builtIn(Types::Bold), builtIn(Types::Italic), builtIn(Types::Underline), builtIn(Types::Strike),
                    builtIn(Types::RemoveFormat),
                    fw::New<ToolbarItem>(QStringLiteral("More Styles"), KestovaEditorToolbarItem::Icons::MoreText),
                    builtIn(Types::Subscript), builtIn(Types::Superscript), builtIn(Types::FormatBlock),
                    builtIn(Types::Blockquote), builtIn(Types::TextStyle), builtIn(Types::ParagraphStyle)});
  section("Indent", {builtIn(Types::Align), builtIn(Types::Outdent), builtIn(Types::Indent)});
  section("Insert", {builtIn(Types::List), builtIn(Types::HorizontalRule), builtIn(Types::Table), builtIn(Types::Link),
                     builtIn(Types::Image), builtIn(Types::Video), builtIn(Types::Audio)});
  section("Template", {builtIn(Types::Template)});
  section("View", {builtIn(Types::ShowBlocks), builtIn(Types::CodeView)});
  section("Save", {builtIn(Types::Save)});
}

KestovaEditorHost* KestovaEditorToolbar::mParent() const { return link_.mParent(); }

void KestovaEditorToolbar::mParent(KestovaEditorHost* host) {
  link_.mParent(host);
  for (const fw::Ref<KestovaEditorToolbarSection>& section : sections_) section->mParent(host);
}

void KestovaEditorToolbar::push() {
  if (KestovaEditorHost* host = mParent()) host->updateToolbar();
}

void KestovaEditorToolbar::Add(const fw::Ref<KestovaEditorToolbarSection>& section) {
  if (!section) return;
  sections_.push_back(section);
  section->mParent(mParent());
  push();
}

void KestovaEditorToolbar::AddAt(int64_t index, const fw::Ref<KestovaEditorToolbarSection>& section) {
  if (!section) return;
  if (index < 0) index = 0;
  if (!fw::InList(sections_, index)) {
    Add(section);
    return;
  }
  sections_.insert(sections_.begin() + index, section);
  section->mParent(mParent());
  push();
}

fw::Ref<KestovaEditorToolbarSection> KestovaEditorToolbar::Item(int64_t index) const {
  return fw::ElementOrNil(sections_, index);
}

fw::Ref<KestovaEditorToolbarSection> KestovaEditorToolbar::Item(const QString& name) const {
  for (const fw::Ref<KestovaEditorToolbarSection>& section : sections_)
    if (section->Name().compare(name, Qt::CaseInsensitive) == 0) return section;
  return nullptr;
}

int64_t KestovaEditorToolbar::LastIndex() const { return int64_t(sections_.size()) - 1; }

void KestovaEditorToolbar::Remove(int64_t index) {
  if (!fw::InList(sections_, index)) return;
  sections_.erase(sections_.begin() + index);
  push();
}

void KestovaEditorToolbar::RemoveAll() {
  sections_.clear();
  push();
}

fw::Ref<fw::JSONItem> KestovaEditorToolbar::toJSON() const {
  auto json = fw::New<fw::JSONItem>();
  for (const fw::Ref<KestovaEditorToolbarSection>& section : sections_) json->Add(fw::Variant(section->toJSON()));
  return json;
}

void KestovaEditorToolbar::Enabled(bool value) {
  enabled_ = value;
  if (KestovaEditorHost* host = mParent()) host->RunScript(KeptStateScript("Toolbar.Enabled", value));
}

void KestovaEditorToolbar::Visible(bool value) {
  visible_ = value;
  if (KestovaEditorHost* host = mParent()) host->RunScript(KeptStateScript("Toolbar.Visible", value));
}

void KestovaEditorToolbar::SectionPadding(int64_t value) {
  sectionMargin_ = value;
  KestovaEditorHost* host = mParent();
  if (!host) return;
  const QString half = QString::number(value / 2);  // truncated toward zero
  // Both paddings of every button group, and of those a new toolbar brings.
  host->RunScript(KeptStateScript("Toolbar.SectionPadding", half + QStringLiteral("px")));
}
