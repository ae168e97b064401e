#include "webcontrols/editor/KestovaEditorStyles.h"

#include "framework/core/ListIndex.h"
#include "framework/values/Encodings.h"
#include "webcontrols/base/KestovaWebUIControl.h"

#include <QRegularExpression>

namespace {

const QString kClassPrefix = QStringLiteral("__se__");

}  // namespace

QString KestovaEditorStyle::toCSS() const {
  return QLatin1Char('.') + kClassPrefix + name_ + QLatin1Char('{') + css_ + QLatin1Char('}');
}

fw::Ref<fw::JSONItem> KestovaEditorStyle::toJSON() const {
  auto item = fw::New<fw::JSONItem>();
  item->Value(QStringLiteral("name"), displayName_);
  item->Value(QStringLiteral("class"), kClassPrefix + name_);
  return item;
}

void KestovaEditorStyles::Add(const fw::Ref<KestovaEditorStyle>& style) {
  if (!style || style->Name().isEmpty() || style->CSS().isEmpty() || style->DisplayName().isEmpty()) return;
  styles_.push_back(style);
  if (!mParent()) return;
  load(style);
  notify(style->Type());
}

fw::Ref<KestovaEditorStyle> KestovaEditorStyles::Item(int64_t index) const {
  return fw::ElementOrNil(styles_, index);
}

int64_t KestovaEditorStyles::LastIndex() const { return int64_t(styles_.size()) - 1; }

void KestovaEditorStyles::Remove(int64_t index) {
  if (!fw::InList(styles_, index)) return;
  const fw::Ref<KestovaEditorStyle> style = styles_[size_t(index)];
  styles_.erase(styles_.begin() + index);
  notify(style->Type());
}

void KestovaEditorStyles::RemoveAll() {
  styles_.clear();
  KestovaEditorHost* host = mParent();
  if (!host) return;
  host->updateParagraphStyles();
  host->updateTextStyles();
}

void KestovaEditorStyles::load(const fw::Ref<KestovaEditorStyle>& style) {
  KestovaEditorHost* host = mParent();
  if (!style || !host) return;
  static const QRegularExpression lineEndings(QStringLiteral("[\r\n]"));
  const QString rule = style->toCSS().remove(lineEndings);
  // The name is the caller's text: escaped, so a quote in it cannot end the
  // id's string (the link would never be made, and the rest would run as
  // script).
  host->RunScript(QStringLiteral("var styleHref = 'data:text/css;base64,") + fw::EncodeBase64(rule.toUtf8()) +
                  QStringLiteral("';") + QStringLiteral("var newStyle = document.createElement('link');") +
                  QStringLiteral("newStyle.rel = 'stylesheet';") + QStringLiteral("newStyle.href = styleHref;") +
                  QStringLiteral("newStyle.id = 'kwstyle-") + KestovaWebUIControl::EscapeString(style->Name()) +
                  QStringLiteral("';") +
                  QStringLiteral("document.getElementsByTagName('head')[0].appendChild(newStyle);"));
}

QString KestovaEditorStyles::toCSS() const {
  QString css;
  for (const fw::Ref<KestovaEditorStyle>& style : styles_) css += style->toCSS();
  return css;
}

fw::Ref<fw::JSONItem> KestovaEditorStyles::toJSON(KestovaEditorStyle::Types type) const {
  auto json = fw::New<fw::JSONItem>();
  for (const fw::Ref<KestovaEditorStyle>& style : styles_)
    if (style->Type() == type) json->Add(style->toJSON());
  return json;
}

void KestovaEditorStyles::notify(KestovaEditorStyle::Types type) {
  KestovaEditorHost* host = mParent();
  if (!host) return;
  if (type == KestovaEditorStyle::Types::Paragraph)
    host->updateParagraphStyles();
  else
    host->updateTextStyles();
}
