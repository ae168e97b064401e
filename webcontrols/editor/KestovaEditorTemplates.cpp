#include "webcontrols/editor/KestovaEditorTemplates.h"
#include "framework/core/ListIndex.h"

fw::Ref<fw::JSONItem> KestovaEditorTemplate::toJSON() const {
  auto item = fw::New<fw::JSONItem>();
  item->Value(QStringLiteral("name"), name_);
  item->Value(QStringLiteral("html"), html_);
  return item;
}

void KestovaEditorTemplates::Add(const fw::Ref<KestovaEditorTemplate>& item) {
  if (!item) return;
  templates_.push_back(item);
  notify();
}

fw::Ref<KestovaEditorTemplate> KestovaEditorTemplates::Item(int64_t index) const {
  return fw::ElementOrNil(templates_, index);
}

int64_t KestovaEditorTemplates::LastIndex() const { return int64_t(templates_.size()) - 1; }

void KestovaEditorTemplates::Remove(int64_t index) {
  if (!fw::InList(templates_, index)) return;
  templates_.erase(templates_.begin() + index);
  notify();
}

void KestovaEditorTemplates::RemoveAll() {
  templates_.clear();
  notify();
}

fw::Ref<fw::JSONItem> KestovaEditorTemplates::toJSON() const {
  auto json = fw::New<fw::JSONItem>();
  for (const fw::Ref<KestovaEditorTemplate>& item : templates_) json->Add(item->toJSON());
  return json;
}

void KestovaEditorTemplates::notify() {
  if (KestovaEditorHost* host = mParent()) host->updateTemplates();
}
