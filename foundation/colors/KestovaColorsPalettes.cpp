// The named palettes, kept as constant data: five colours per name, in
// ascending order of the names.

#include "foundation/colors/KestovaColorsPalettes.h"

#include <cstdint>
#include <iterator>
#include <string_view>

namespace KestovaColors::Palettes {

namespace {

// Holds every palette as a row of one constant table and hands the rows out either singly, through
// one function per palette, or all together in a Dictionary. Both routes go through colors(),
// which unpacks a row into a new vector, so a caller may alter what it receives without touching
// the table. The single functions find their row by a fixed index, which ties the order of the
// rows to the list of macro lines further down. Compile-time checks compare the name at each index
// with the function's name, so a mismatch stops the build.
struct Palette {
  const char* name;
  // Each row should list all five values: C++ fills missing ones with zero, which would show up as
  // black without any compile error. Black also occurs as a real entry, for example at the end of
  // Gryffindor.
  uint32_t rgb[5];
};

// Inserting a row in the middle moves every later row down by one, so the indexes in the macro
// lines below must be raised to match. The order of the rows is also the order in which
// toDictionary adds them, so a new name belongs at its alphabetical place.
constexpr Palette kPalettes[] = {
    {"AndroidLolipop", {0x009688, 0x35A79C, 0x54B2A9, 0x65C3BA, 0x83D0C9}},
    {"Beach", {0x96CEB4, 0xFFEEAD, 0xFF6F69, 0xFFCC5C, 0x88D8B0}},
    {"BlueGray", {0x6E7F80, 0x536872, 0x708090, 0x536878, 0x36454F}},
    {"Burning", {0xDC6900, 0xEB8C00, 0xE0301E, 0xA32020, 0x602320}},
    {"Camo", {0x604439, 0x9E9A75, 0x1C222E, 0x41533B, 0x554840}},
    {"Cappuccino", {0x4B3832, 0x854442, 0xFFF4E6, 0x3C2F2F, 0xBE9B7B}},
    {"Catalog", {0xEDC951, 0xEB6841, 0xCC2A36, 0x4F372D, 0x00A0B0}},
    {"Christmas", {0xFF0000, 0xFF7878, 0xFFFFFF, 0x74D680, 0x378B29}},
    {"Cityscape", {0x373854, 0x493267, 0x9E379F, 0xE86AF0, 0x7BB3FF}},
    {"Discord", {0x7289DA, 0xFFFFFF, 0x99AAB5, 0x2C2F33, 0x23272A}},
    {"Facebook", {0x3B5998, 0x8B9DC3, 0xDFE3EE, 0xF7F7F7, 0xFFFFFF}},
    {"FacebookMessenger", {0x0084FF, 0x44BEC7, 0xFFC300, 0xFA3C4C, 0xD696BB}},
    {"FadedRose", {0xDFDFDE, 0xA2798F, 0xD7C6CF, 0x8CABA8, 0xEBDADA}},
    {"FallLeaves", {0xFF4E50, 0xFC913A, 0xF9D62E, 0xEAE374, 0xE2F4C7}},
    {"Fire", {0xFDCF58, 0x757676, 0xF27D0C, 0x800909, 0xF07F13}},
    {"GoldReflected", {0xEBD197, 0xB48811, 0xA2790D, 0xBB9B49, 0xFFFFFF}},
    {"Google", {0x008744, 0x0057E7, 0xD62D20, 0xFFA700, 0xFFFFFF}},
    {"GreenReflected", {0xADFF00, 0x74D600, 0x028900, 0x00D27F, 0x00FF83}},
    {"Gryffindor", {0x740001, 0xAE0001, 0xEEBA30, 0xD3A625, 0x000000}},
    {"Hufflepuff", {0xECB939, 0xF0C75E, 0x726255, 0x372E29, 0x000000}},
    {"Instagram", {0x966842, 0xF44747, 0xEEDC31, 0x7FDB6A, 0x0E68CE}},
    {"IronMan", {0x771414, 0xBEBA46, 0x8BD3FB, 0xBCB841, 0x790D0D}},
    {"MetroUI", {0xD11141, 0x00B159, 0x00AEDB, 0xF37735, 0xFFC425}},
    {"MetroUIVibrant", {0x00ABA9, 0xFF0097, 0xA200FF, 0x1BA1E2, 0xF09609}},
    {"MickeyMouse", {0xF9D70B, 0x000000, 0xF20505, 0xFFFFFF, 0xF0E046}},
    {"Muted", {0x2E4045, 0x83ADB5, 0xC7BBC9, 0x5E3C58, 0xBFB5B2}},
    {"Neon", {0xFE0000, 0xFDFE02, 0x0BFF01, 0x011EFE, 0xFE00F6}},
    {"Neopolitan", {0x6B3E26, 0xFFC5D9, 0xC2F2D0, 0xFDF5C9, 0xFFCB85}},
    {"Nude", {0x9A8262, 0xE8CA93, 0xF0E2A8, 0xFFFFFF, 0xFFF68F}},
    {"Pastel", {0x1B85B8, 0x5A5255, 0x559E83, 0xAE5A41, 0xC3CB71}},
    {"PastelLight", {0xE1F7D5, 0xFFBDBD, 0xC9C9FF, 0xFFFFFF, 0xF1CBFF}},
    {"PastelRainbow", {0xFFB3BA, 0xFFDFBA, 0xFFFFBA, 0xBAFFC9, 0xBAE1FF}},
    {"PastelVibrant", {0xFF71CE, 0x01CDFE, 0x05FFA1, 0xB967FF, 0xFFFB96}},
    {"RainbowDash", {0xEE4035, 0xF37736, 0xFDF498, 0x7BC043, 0x0392CF}},
    {"Ravenclaw", {0x0E1A40, 0x222F5B, 0x5D5D5D, 0x946B2D, 0x000000}},
    {"Retro", {0x666547, 0xFB2E01, 0x6FCB9F, 0xFFE28A, 0xFFFEB3}},
    {"RetroLight", {0xE5C3C6, 0xE1E9B7, 0xF96161, 0xBCD2D0, 0xD0B783}},
    {"RoseGold", {0xE3E4E6, 0xF7D0CB, 0xF9FAFC, 0x313131, 0xF6D9D5}},
    {"Seafoam", {0xA3C1AD, 0xA0D6B4, 0x5F9EA0, 0x317873, 0x49796B}},
    {"ShadesBeige", {0xFAF0E6, 0xFFF5EE, 0xFDF5E6, 0xFAF0E6, 0xFAEBD7}},
    {"ShadesBlack", {0x414A4C, 0x3B444B, 0x353839, 0x232B2B, 0x0E1111}},
    {"ShadesBlue", {0x011F4B, 0x03396C, 0x005B96, 0x6497B1, 0xB3CDE0}},
    {"ShadesCoolBlue", {0x005073, 0x107DAC, 0x189AD3, 0x1EBBD7, 0x71C7EC}},
    {"ShadesForestGreen", {0x234D20, 0x36802D, 0x77AB59, 0xC9DF8A, 0xF0F7DA}},
    {"ShadesGold", {0xA67C00, 0xBF9B30, 0xFFBF00, 0xFFCF40, 0xFFDC73}},
    {"ShadesGray", {0x999999, 0x777777, 0x555555, 0x333333, 0x111111}},
    {"ShadesOffwhite", {0xFFFFF2, 0xF9F9F9, 0xFFFFF4, 0xFBF7F5, 0xF9F1F1}},
    {"ShadesPink", {0xFF00A9, 0xFB9F9F, 0xFF0065, 0xFFBFD3, 0xFB5858}},
    {"ShadesPrincessPink", {0xFFC2CD, 0xFF93AC, 0xFF6289, 0xFC3468, 0xFF084A}},
    {"ShadesPurple", {0xEFBBFF, 0xD896FF, 0xBE29EC, 0x800080, 0x660066}},
    {"ShadesRed", {0xFF0000, 0xBF0000, 0x800000, 0x400000, 0x000000}},
    {"ShadesSpaceGray", {0x343D46, 0x4F5B66, 0x65737E, 0xA7ADBA, 0xC0C5CE}},
    {"ShadesTeal", {0xB2D8D8, 0x66B2B2, 0x008080, 0x006666, 0x004C4C}},
    {"ShadesTurqoise", {0xB3ECEC, 0x89ECDA, 0x43E8D8, 0x40E0D0, 0x3BD6C6}},
    {"ShadesWhite", {0xFDFBFB, 0xFBFDFB, 0xFDFDFF, 0xFDF9F9, 0xFDFBFB}},
    {"Slytherin", {0x1A472A, 0x2A623D, 0x5D5D5D, 0xAAAAAA, 0x000000}},
    {"Summertime", {0xFFBE4F, 0x6BD2DB, 0x0EA7B5, 0x0C457D, 0xE8702A}},
    {"TealDark", {0x007777, 0x006666, 0x005555, 0x004444, 0x003333}},
    {"WoodFloor", {0x8B5A2B, 0xFFA54F, 0xA0522D, 0xCD8500, 0x8B4513}},
    {"YouTube", {0xCC181E, 0x2793E8, 0x559900, 0x666666, 0xF1F1F1}},
};
// Complements the per-name checks, which look only at rows some macro line mentions: a row
// appended at the end without a function of its own would pass those but fails here.
static_assert(std::size(kPalettes) == 60);

// The index is not checked, so it must lie between 0 and 59. The callers keep to that: the macro
// lines pass constants already used to index the table at compile time, and toDictionary stops at
// the table's size.
std::vector<fw::Color> colors(int index) {
  std::vector<fw::Color> out;
  // One allocation covers the fixed five entries, so the loop never has to regrow the vector.
  out.reserve(5);
  // Keeps the order of the row, so position 0 of the result is the first value listed; for Beach
  // that is 0x96CEB4.
  for (uint32_t rgb : kPalettes[index].rgb) out.push_back(fw::Color::FromWord(rgb));
  return out;
}

}  // namespace

// One function per palette; the index names its row, checked at compile time.
#define KESTOVA_PALETTE(Name, Index)                                 \
  static_assert(std::string_view(kPalettes[Index].name) == #Name);   \
  std::vector<fw::Color> Name() { return colors(Index); }
// This line expands to a check that row 0 is named "AndroidLolipop" and to a function
// AndroidLolipop() returning colors(0). The first argument serves as both function name and
// expected text, so it has to match the declaration in the header and the table's spelling
// exactly, unusual spellings included. To add a palette, extend the table, this list, the header
// and the expected count together.
KESTOVA_PALETTE(AndroidLolipop, 0)
KESTOVA_PALETTE(Beach, 1)
KESTOVA_PALETTE(BlueGray, 2)
KESTOVA_PALETTE(Burning, 3)
KESTOVA_PALETTE(Camo, 4)
KESTOVA_PALETTE(Cappuccino, 5)
KESTOVA_PALETTE(Catalog, 6)
KESTOVA_PALETTE(Christmas, 7)
KESTOVA_PALETTE(Cityscape, 8)
KESTOVA_PALETTE(Discord, 9)
KESTOVA_PALETTE(Facebook, 10)
KESTOVA_PALETTE(FacebookMessenger, 11)
KESTOVA_PALETTE(FadedRose, 12)
KESTOVA_PALETTE(FallLeaves, 13)
KESTOVA_PALETTE(Fire, 14)
KESTOVA_PALETTE(GoldReflected, 15)
KESTOVA_PALETTE(Google, 16)
KESTOVA_PALETTE(GreenReflected, 17)
KESTOVA_PALETTE(Gryffindor, 18)
KESTOVA_PALETTE(Hufflepuff, 19)
KESTOVA_PALETTE(Instagram, 20)
KESTOVA_PALETTE(IronMan, 21)
KESTOVA_PALETTE(MetroUI, 22)
KESTOVA_PALETTE(MetroUIVibrant, 23)
KESTOVA_PALETTE(MickeyMouse, 24)
KESTOVA_PALETTE(Muted, 25)
KESTOVA_PALETTE(Neon, 26)
KESTOVA_PALETTE(Neopolitan, 27)
KESTOVA_PALETTE(Nude, 28)
KESTOVA_PALETTE(Pastel, 29)
KESTOVA_PALETTE(PastelLight, 30)
KESTOVA_PALETTE(PastelRainbow, 31)
KESTOVA_PALETTE(PastelVibrant, 32)
KESTOVA_PALETTE(RainbowDash, 33)
KESTOVA_PALETTE(Ravenclaw, 34)
KESTOVA_PALETTE(Retro, 35)
KESTOVA_PALETTE(RetroLight, 36)
KESTOVA_PALETTE(RoseGold, 37)
KESTOVA_PALETTE(Seafoam, 38)
KESTOVA_PALETTE(ShadesBeige, 39)
KESTOVA_PALETTE(ShadesBlack, 40)
KESTOVA_PALETTE(ShadesBlue, 41)
KESTOVA_PALETTE(ShadesCoolBlue, 42)
KESTOVA_PALETTE(ShadesForestGreen, 43)
KESTOVA_PALETTE(ShadesGold, 44)
KESTOVA_PALETTE(ShadesGray, 45)
KESTOVA_PALETTE(ShadesOffwhite, 46)
KESTOVA_PALETTE(ShadesPink, 47)
KESTOVA_PALETTE(ShadesPrincessPink, 48)
KESTOVA_PALETTE(ShadesPurple, 49)
KESTOVA_PALETTE(ShadesRed, 50)
KESTOVA_PALETTE(ShadesSpaceGray, 51)
KESTOVA_PALETTE(ShadesTeal, 52)
KESTOVA_PALETTE(ShadesTurqoise, 53)
KESTOVA_PALETTE(ShadesWhite, 54)
KESTOVA_PALETTE(Slytherin, 55)
KESTOVA_PALETTE(Summertime, 56)
KESTOVA_PALETTE(TealDark, 57)
KESTOVA_PALETTE(WoodFloor, 58)
KESTOVA_PALETTE(YouTube, 59)
#undef KESTOVA_PALETTE

fw::Ref<fw::Dictionary> toDictionary() {
  // Every call creates a new Dictionary with new ColorArray objects, so changes made by one caller
  // do not reach another.
  auto d = fw::New<fw::Dictionary>();
  // Walks the table directly instead of calling the sixty functions. The keys still equal the
  // function names, because the checks above tie each name to its row: the entry "Beach" holds the
  // same colours as Beach().
  for (int i = 0; i < int(std::size(kPalettes)); ++i)
    d->Value(QString::fromLatin1(kPalettes[i].name), fw::New<ColorArray>(colors(i)));
  return d;
}

}  // namespace KestovaColors::Palettes
