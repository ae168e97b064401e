#pragma once
// The editor page's notice bar: a plain-text message with its own close
// button, shown over the editing area.

#include "webcontrols/editor/KestovaEditorHost.h"

#include <QString>

class KestovaEditorAlert : public KestovaEditorModel {
 public:
  // Closes any open toolbar list and element controller first, then shows
  // message as it is (line breaks included).
  virtual void Show(const QString& message);
  virtual void Hide();
};
