#pragma once
// What the rich-text editor's model objects (notices, history, state, fonts,
// line heights, styles, templates ...) call on the editor that owns them.
//
// The editor control implements this interface and links each model to
// itself once, right after creating it (KestovaEditorModel::mParent). Two
// paths lead from a model to the page:
// - direct: RunScript and AskScript go straight to the page's viewer,
//   neither wrapped in the control's error reporter nor held back before the
//   page is ready (a question must answer now, and the models' scripts
//   address the page editor as it is);
// - notify: a change to one of the page editor's options calls the matching
//   update member, which rebuilds that option from the models and sends it
//   through the control's own buffered script path.
//
// The link is non-owning: the editor owns its models. It goes dead with the
// editor, so a model that a caller keeps longer acts as an unlinked one.

#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QString>
#include <memory>

class KestovaEditorFonts;

class KestovaEditorHost {
 public:
  KestovaEditorHost(const KestovaEditorHost&) = delete;
  KestovaEditorHost& operator=(const KestovaEditorHost&) = delete;

  // ---- Direct page calls -------------------------------------------------------
  // Runs script in the page at once; nothing comes back.
  virtual void RunScript(const QString& script) = 0;
  // The value of the script's last expression, in the page's kind (the web
  // kit's sync value). Raises what the viewer raises (time-out, nesting).
  virtual fw::Variant AskScript(const QString& script) = 0;

  // ---- Option rebuilds ----------------------------------------------------------
  virtual void updateFonts() = 0;
  virtual void updateLineHeights() = 0;
  virtual void updateParagraphStyles() = 0;
  virtual void updateTextStyles() = 0;
  virtual void updateTemplates() = 0;
  // Runs every custom button's and menu's plug-in script again, then sets
  // the page editor's plug-ins and button list from the toolbar, directly.
  virtual void updateToolbar() = 0;

  // ---- Editor members the models use ----------------------------------------------
  // Puts html, unchanged, in place of the page editor's selection (through
  // the control's buffered path); selectInserted selects what went in.
  virtual void Insert(const QString& html, bool selectInserted) = 0;
  // Keyboard focus to the control, then to the page editor.
  virtual void SetFocus() = 0;
  // The editor's fonts: its default face, size and line height.
  virtual KestovaEditorFonts* Fonts() = 0;
  // Whether the editor takes edits now: neither read-only nor disabled.
  // The models' edit commands ask it: the page's editor refuses its own
  // keys and buttons then, not a script that edits its document.
  virtual bool takesEdits() const { return true; }

 protected:
  KestovaEditorHost() = default;
  virtual ~KestovaEditorHost() = default;

 private:
  friend class KestovaEditorModel;
  // Expires with the host, so links to it can tell it is gone.
  std::shared_ptr<const char> lifetime_ = std::make_shared<const char>('\0');
};

// Base of the model objects that talk to the editor page: the back link.
class KestovaEditorModel : public fw::Object {
 public:
  // The owning editor; Nil until the editor links the model, and again once
  // the editor is gone. While Nil, a model changes only its own data, sends
  // nothing, and its questions answer fixed fallbacks.
  KestovaEditorHost* mParent() const { return lifetime_.expired() ? nullptr : host_; }
  void mParent(KestovaEditorHost* host) {
    host_ = host;
    lifetime_ = host ? host->lifetime_ : std::weak_ptr<const char>();
  }

 private:
  KestovaEditorHost* host_ = nullptr;
  std::weak_ptr<const char> lifetime_;
};
