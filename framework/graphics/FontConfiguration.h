#pragma once
// The font configuration of the process, loaded ahead of the first text.
//
// fontconfig's own first load reads the configuration (the configuration
// file and the files it includes), builds the font list and, on top, parses
// every file of its folder of available, not enabled, templates
// (conf.avail) only to list their descriptions, which matching never reads:
// on a desktop with many font packages a third of the load. This loads the
// same configuration the same way (FONTCONFIG_FILE and FONTCONFIG_PATH are
// honoured) without those descriptions and makes it the current one, so
// that every match and substitution is the one fontconfig's own load gives.
// Where the configuration cannot be read or names no cache folder,
// fontconfig's own load is left to run as it would (with its fallback and
// its warnings). Call it before anything else in the process uses
// fontconfig; any thread. True when it set the configuration.

namespace fw {

bool LoadFontConfiguration();

}  // namespace fw
