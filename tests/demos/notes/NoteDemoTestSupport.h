#pragma once
// Shared set-up of the modal, note and HTML label window tests: the
// library's window classes registered with the product dispatch, each
// window opened by pressing its card on the main window. The pixel helpers
// are the card window tests' own.

#include "controls/note/KestovaNote.h"
#include "demos/notes/NoteDemos.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/demos/cards/CardDemoTestSupport.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace notedemotest {

using carddemotest::Near;
using carddemotest::PixelOf;

class NoteDemoTest : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override { SetUpWith(NoteDemos::WindowClasses()); }

  // Draws the window and lets whatever its paints posted run.
  void settle(fw::DesktopWindow& w) {
    draw(w);
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
};

// What a design gives a note beyond its bounds, to hold one note against
// another.
inline QString NoteSettingsOf(const KestovaNote* n) {
  QStringList colours;
  for (const fw::Ref<fw::ColorGroup>& g : {n->BackgroundColor(), n->BarColor(), n->ContentColor(), n->LinkColor(),
                                           n->LinkColorHover(), n->TitleColor()})
    colours << (g ? g->Light().ToString() : QStringLiteral("Nil"));
  return QStringList{n->Title(),
                     QString::number(int(n->Type())),
                     QString::number(int(n->Style())),
                     QString::number(n->BarSize()),
                     QString::number(n->BorderSize()),
                     n->ButtonText(),
                     QString::number(n->CloseButton()),
                     QString::number(n->Compact()),
                     n->Content(),
                     n->ContentFont(),
                     QString::number(n->ContentItalic()),
                     n->TitleFont(),
                     QString::number(n->TitleBold()),
                     QString::number(n->AnimationTime()),
                     QString::number(n->Margin()),
                     QString::number(n->CloseSize()),
                     QString::number(n->MaxHeight()),
                     QString::number(n->TabIndex()),
                     QString::number(n->AllowTabStop()),
                     colours.join(QLatin1Char(',')),
                     QString::number(n->LockLeft()),
                     QString::number(n->LockTop()),
                     QString::number(n->LockRight()),
                     QString::number(n->LockBottom())}
      .join(QLatin1Char('|'));
}

// What a design gives a button, its bounds included, to hold one button
// against another.
inline QString ButtonSettingsOf(const fw::DesktopButton* b) {
  return QStringLiteral("%1 at %2,%3 %4x%5 default %6 cancel %7 locks %8%9%10%11 tab stop %12 enabled %13")
      .arg(b->Caption())
      .arg(b->Left())
      .arg(b->Top())
      .arg(b->Width())
      .arg(b->Height())
      .arg(b->Default())
      .arg(b->Cancel())
      .arg(b->LockLeft())
      .arg(b->LockTop())
      .arg(b->LockRight())
      .arg(b->LockBottom())
      .arg(b->AllowTabStop())
      .arg(b->Enabled());
}

}  // namespace notedemotest
