#pragma once
// The project's pictures, shipped as PNG files in the resources folder, and
// the colour group of the modal overlay.
//
// Each accessor loads its picture on the first call that finds it and hands
// out that same object for the rest of the run. An image set joins its files
// "<name>.png", "<name>@2x.png" and "<name>@3x.png" (as many as it ships) into
// one picture drawn at the screen's scale; a single file is a picture of its
// own ("cut2x" is not the 2x form of "cut": callers pair them). A picture
// whose file is missing yields Nil and is looked for again at the next call;
// a file that is no picture raises UnsupportedFormatException.
// Main thread only.

#include "framework/core/Ref.h"

#include <QString>
#include <vector>

namespace fw {
class ColorGroup;
class Picture;
}  // namespace fw

namespace ProjectPictures {

using PictureRef = fw::Ref<fw::Picture>;

// Starts decoding these files of the resources folder on a worker thread, so
// that a window's first paint finds its large pictures (nearly) ready instead
// of decoding them itself. The accessors take a prefetched image over only
// when it stands for the same file and decoded; otherwise they load as
// always, with the same errors.
void Prefetch(const std::vector<QString>& fileNames);

// Image sets of three files.
PictureRef imgArrowLeft2018();
PictureRef imgNoteRocket1();
PictureRef imgHelp2018();
PictureRef imgNew2018();
PictureRef imgOpen2018();
PictureRef imgSave2018();
PictureRef imgEmail2018();
PictureRef imgPaste2018();
PictureRef imgCopy2018();
PictureRef imgHome2018();
PictureRef imgBookmark2018();
PictureRef imgCog2018();
PictureRef imgArrowRight2018();
PictureRef imgNoteRocket();
PictureRef logo_150();
// Image sets of two files.
PictureRef demo_header_bg_light();
PictureRef demo_header_bg_dark();
PictureRef icon_add_light();
PictureRef icon_clear_light();
PictureRef icon_subtract_light();
PictureRef icon_add();
PictureRef icon_clear();
PictureRef icon_subtract();
// Image sets of one file.
PictureRef quilmdawinner();
PictureRef blue();
PictureRef dark();
PictureRef green();
PictureRef vexlin();
PictureRef light();
PictureRef red();
PictureRef tipped();
PictureRef tipsy();
PictureRef yellow();
PictureRef youtube();
PictureRef avatar();
PictureRef layout_bg();
// Single files.
PictureRef cut();
PictureRef cut2x();
PictureRef open();
PictureRef open2x();
PictureRef save();
PictureRef save2x();
PictureRef alert();
PictureRef down();
PictureRef divider_top();
PictureRef divider_bottom();
PictureRef v4_bg();
PictureRef logo_light_full400();  // the file "logo_light_full-400.png"

// The main window's award picture: quilmdawinner.
PictureRef award_badge();

// The modal overlay colour: red in light appearance, blue in dark, both
// about a quarter opaque.
fw::Ref<fw::ColorGroup> colorModalCustomOverlay();

}  // namespace ProjectPictures
