// KestovaHTMLLabel
//
//   1. Mark-up: text preparation, colours, closing tags, attributes, styles
//   2. The row walk (shared by measuring and drawing)
//   3. Measurement
//   4. Rendering and layout
//   5. Paint and input
//   6. Picture helpers

#include "controls/textdisplay/KestovaHTMLLabel.h"

#include "foundation/base/KestovaPictureOps.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopDisplay.h"


#include <algorithm>
#include <cmath>

namespace {

// Limits for the size attribute of a font tag, in points and applied before the scale factor.
constexpr double kMinFontPoints = 1;
constexpr double kMaxFontPoints = 512;

bool startsWithCI(const QString& s, QLatin1String prefix) { return s.startsWith(prefix, Qt::CaseInsensitive); }
bool equalsCI(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Reads up to two hex digits and stops at the end of the string or at the first other character,
// so the result stays within 0 to 255. "1G" gives 1, and a position past the end gives 0.
int hexPair(const QString& s, int from) {
  int value = 0;
  for (int i = from; i < from + 2 && i < s.size(); ++i) {
    const ushort c = s[i].unicode();
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) break;
    value = value * 16 + d;
  }
  return value;
}

// The number a value begins with (digits with one optional decimal point); 0
// when it begins with none.
double leadingNumber(const QString& v) {
  // "12.5pt" gives 12.5, "1.2.3" gives 1.2, and "-3" gives 0 because a sign ends the scan at once.
  int end = 0;
  bool dot = false;
  while (end < v.size()) {
    const QChar c = v[end];
    if (c.unicode() >= '0' && c.unicode() <= '9') {
      ++end;
    } else if (c == QLatin1Char('.') && !dot) {
      dot = true;
      ++end;
    } else {
      break;
    }
  }
  return end == 0 ? 0 : v.left(end).toDouble();
}

// One field of a tag. The tag's own word comes first, as a name with an empty value.
struct Attribute {
  QString name;
  QString value;
};

// A tag's fields split at single spaces. A value that starts with a quote
// runs to the matching quote, spaces and "=" included; an unquoted value
// ends at a space and at a second "=" and loses every quote character.
std::vector<Attribute> attributes(const QString& tag) {
  std::vector<Attribute> out;
  int i = 0;
  const int n = tag.size();
  // Running up to and including n means even an empty tag yields one entry, so the result is never
  // empty. A trailing space adds an entry with an empty name, which matches no attribute.
  while (i <= n) {
    int spaceAt = tag.indexOf(QLatin1Char(' '), i);
    if (spaceAt < 0) spaceAt = n;
    const int eq = tag.indexOf(QLatin1Char('='), i);
    Attribute a;
    // An "=" beyond the next space belongs to a later field. In "font size=14" the first field
    // ends at 4 while the "=" stands at 9, so "font" becomes a bare name.
    if (eq < 0 || eq > spaceAt) {
      a.name = tag.mid(i, spaceAt - i);
      i = spaceAt + 1;
    } else {
      a.name = tag.mid(i, eq - i);
      const int v = eq + 1;
      if (v < n && (tag[v] == QLatin1Char('"') || tag[v] == QLatin1Char('\''))) {
        int close = tag.indexOf(tag[v], v + 1);
        // Without a matching quote the value runs to the end of the tag.
        if (close < 0) close = n;
        a.value = tag.mid(v + 1, close - v - 1);
        // Searching from the closing quote skips anything stuck to it, up to the next space.
        int next = tag.indexOf(QLatin1Char(' '), close);
        i = next < 0 ? n + 1 : next + 1;
      } else {
        QString raw = tag.mid(v, spaceAt - v);
        const int second = raw.indexOf(QLatin1Char('='));
        // For example, href=page?id=3 without quotes keeps "page?id"; the quoted form keeps the
        // whole value.
        if (second >= 0) raw.truncate(second);
        raw.remove(QLatin1Char('"'));
        raw.remove(QLatin1Char('\''));
        a.value = raw;
        i = spaceAt + 1;
      }
    }
    out.push_back(std::move(a));
  }
  return out;
}

// One entry of the open-tag list applied over a style.
void applyTag(KestovaHTMLLabel::Style& st, const QString& tag, double scale, fw::Color linkColor) {
  // The plain tags must match as a whole, while font and link tags match by their beginning
  // because they carry attributes. An unknown tag changes nothing in the style.
  if (equalsCI(tag, QStringLiteral("b"))) {
    st.Bold = true;
  } else if (equalsCI(tag, QStringLiteral("i"))) {
    st.Italic = true;
  } else if (equalsCI(tag, QStringLiteral("u"))) {
    st.Underline = true;
  } else if (startsWithCI(tag, QLatin1String("font"))) {
    const auto attrs = attributes(tag);
    // Entry 0 is the tag's own word, so the attributes start at 1.
    for (size_t k = 1; k < attrs.size(); ++k) {
      const Attribute& a = attrs[k];
      if (equalsCI(a.name, QStringLiteral("face"))) {
        st.FontName = a.value;
      } else if (equalsCI(a.name, QStringLiteral("size"))) {
        const double points = leadingNumber(a.value);
        // 0 (no number) goes to the drawing layer as it is: its default size.
        st.FontSize = points > 0 ? std::clamp(points, kMinFontPoints, kMaxFontPoints) * scale : 0;
      } else if (equalsCI(a.name, QStringLiteral("color"))) {
        st.TextColor = KestovaHTMLLabel::HexToRGB(a.value);
      }
    }
  } else if (startsWithCI(tag, QLatin1String("a "))) {
    for (const Attribute& a : attributes(tag)) {
      if (!equalsCI(a.name, QStringLiteral("href"))) continue;
      // Tags are applied in the order they were opened, so a font colour inside the link replaces
      // the link colour, and one set outside the link is replaced by it.
      st.TextColor = linkColor;
      st.Underline = true;
      st.IsLink = true;
      st.URL = a.value;
    }
  }
}

// Measuring and drawing both set their fonts here, so widths taken on the scratch picture hold for
// the row's picture.
void applyStyle(fw::Graphics& g, const KestovaHTMLLabel::Style& st) {
  g.Bold(st.Bold);
  g.Italic(st.Italic);
  g.Underline(st.Underline);
  g.FontName(st.FontName);
  g.FontSize(st.FontSize);
  g.DrawingColor(st.TextColor);
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Mark-up
// ---------------------------------------------------------------------------

KestovaHTMLLabel::KestovaHTMLLabel() {
  Withhold(fw::ControlEvents::MouseDown | fw::ControlEvents::MouseMove | fw::ControlEvents::Opening |
           fw::ControlEvents::ScaleFactorChanged);
}
KestovaHTMLLabel::~KestovaHTMLLabel() = default;

QString KestovaHTMLLabel::PrepText(const QString& text) {
  QString work = text;
  // Line breaks in the source are removed first, so the only line feeds left are those made from
  // break tags below.
  work.remove(QLatin1Char('\r'));
  work.remove(QLatin1Char('\n'));
  for (const char* form : {"<br>", "</br>", "<br />", "<br/>"})
    work.replace(QLatin1String(form), QStringLiteral("\n"), Qt::CaseInsensitive);
  qsizetype before = -1;
  // One pass does not reach overlapping pairs: three line feeds become feed, space, feed, feed,
  // and the second pass splits the last two. The space gives a blank row a glyph, and with it a
  // height.
  while (before != work.size()) {
    before = work.size();
    work.replace(QStringLiteral("\n\n"), QStringLiteral("\n \n"));
  }
  return work;
}

fw::Color KestovaHTMLLabel::HexToRGB(const QString& value) {
  QString v = value;
  v.remove(QLatin1Char('#'));
  // Digits are taken by position in pairs: "#FF8000" gives 255, 128, 0, and "F00" gives 240, 0, 0.
  // Missing digits count as 0.
  return fw::Color::RGB(hexPair(v, 0), hexPair(v, 2), hexPair(v, 4));
}

void KestovaHTMLLabel::RemoveFromArray(QStringList& openTags, const QString& name) {
  const bool font = equalsCI(name, QStringLiteral("font"));
  const bool link = equalsCI(name, QStringLiteral("a"));
  // Searches from the end, so a closing tag takes out the latest matching entry and leaves the
  // others open, even when tags overlap. Without a match the list stays as it is.
  for (qsizetype i = openTags.size() - 1; i >= 0; --i) {
    const QString& e = openTags[i];
    if ((font && startsWithCI(e, QLatin1String("font"))) || (link && startsWithCI(e, QLatin1String("a "))) ||
        equalsCI(e, name)) {
      openTags.removeAt(i);
      return;
    }
  }
}

// Builds the style from the whole list at once. Walker reaches the same result one entry at a
// time, through the same applyTag.
KestovaHTMLLabel::Style KestovaHTMLLabel::StyleFor(const QStringList& openTags, double scale) const {
  Style st;
  st.FontSize = 12 * scale;
  for (const QString& tag : openTags) applyTag(st, tag, scale, linkColor_);
  return st;
}

// ---------------------------------------------------------------------------
// 2. The row walk
// ---------------------------------------------------------------------------

// One walk over a row (up to its first line feed) turns it into glyphs in
// their styles. The style is kept per depth of the open-tag list, so an
// opened tag costs one step over the current style and only a close
// rebuilds, from the entry it removed on: thousands of unclosed tags walk in
// linear time.
struct KestovaHTMLLabel::Row {
  // One character, or a surrogate pair taken together. Glyphs refer to their style by index, so
  // the styles must stay in place once the walk is done.
  struct Glyph {
    QString text;      // empty for a character that only counts for height
    int style = 0;     // index into styles
    double width = 0;  // its own width, in pixels
    bool finishesLink = false;  // a closing tag beginning with "a" stands before it
  };
  // A style is added only when a glyph follows a tag, so several tags in a row add one entry.
  std::vector<Style> styles;
  std::vector<Glyph> glyphs;
  // Needed because no glyph follows that could carry the mark; without it a link ending its row
  // would not be recorded.
  bool trailingFinish = false;  // a closing "a..." after the last glyph
  // Filled by drawRow, not by the walk; stays null for a row without width or height.
  fw::Ref<fw::Picture> picture;
  // X positions come from drawRow in points, relative to the row. DrawHTMLText adds the Y
  // positions and the shift for the alignment.
  std::vector<LinkRecord> links;
};

namespace {

// Turns mark-up into styled glyphs and measures each on g. It leaves g in the style of the last
// glyph, so callers set their own style before they measure or draw further.
struct Walker {
  fw::Graphics& g;
  double scale;
  fw::Color linkColor;

  // Fills row.styles and row.glyphs. Codes 13 and 3 are kept as glyphs
  // without text: they take no width but count for the height.
  void walk(const QString& text, KestovaHTMLLabel::Row& row) {
    int n = int(text.indexOf(QLatin1Char('\n')));
    if (n < 0) n = int(text.size());
    // Where the next ">" stands, from each position on, in one pass.
    std::vector<int> nextGt(size_t(n) + 1, -1);
    // Filled from right to left, so finding the end of a tag is one lookup. The extra entry at n
    // stays -1 and serves a "<" that is the row's last character.
    for (int i = n - 1; i >= 0; --i) nextGt[size_t(i)] = text[i] == QLatin1Char('>') ? i : nextGt[size_t(i) + 1];

    QStringList open;
    // Kept as long as the open list: one style for each open entry.
    std::vector<KestovaHTMLLabel::Style> depth;  // style after entries 0..k
    KestovaHTMLLabel::Style base;
    base.FontSize = 12 * scale;
    auto current = [&]() -> const KestovaHTMLLabel::Style& { return depth.empty() ? base : depth.back(); };
    int emitted = -1;  // style index of the last glyph's style, in row.styles
    // Starts true, so that the first glyph registers the base style even when no tag comes before
    // it.
    bool dirty = true;
    bool pendingFinish = false;

    for (int i = 0; i < n; ++i) {
      const ushort u = text[i].unicode();
      if (u == 0) continue;
      if (u == '<') {
        const int gt = nextGt[size_t(i) + 1];
        // A "<" with no ">" after it in the row, or directly followed by one, is dropped alone and
        // the text behind it is kept: "a < b" loses just the sign.
        if (gt < 0 || gt == i + 1) continue;
        const QString tag = text.mid(i + 1, gt - i - 1);
        if (!tag.startsWith(QLatin1Char('/'))) {
          open.append(tag);
          // A copy, since current() refers into depth and the push below may move its elements.
          KestovaHTMLLabel::Style next = current();
          applyTag(next, tag, scale, linkColor);
          depth.push_back(std::move(next));
        } else {
          const QString name = tag.mid(1);
          const qsizetype before = open.size();
          // Which entry goes, so the styles are rebuilt from there on.
          QStringList probe = open;
          KestovaHTMLLabel::RemoveFromArray(open, name);
          if (open.size() != before) {
            // Finds the first place where the lists differ. With b, font and i open, closing font
            // gives k = 1: the style after b is kept and i is applied again on top of it.
            qsizetype k = 0;
            while (k < open.size() && open[k] == probe[k]) ++k;
            depth.resize(size_t(k));
            for (qsizetype j = k; j < open.size(); ++j) {
              KestovaHTMLLabel::Style next = current();
              applyTag(next, open[j], scale, linkColor);
              depth.push_back(std::move(next));
            }
          }
          // Set even when no link is open; drawRow ignores the mark in that case.
          if (!name.isEmpty() && name[0].toLower() == QLatin1Char('a')) pendingFinish = true;
        }
        dirty = true;
        i = gt;
        continue;
      }
      // The style is registered, and the font set on g, just before the first glyph that uses it,
      // so TextWidth below measures in the right font.
      if (dirty) {
        row.styles.push_back(current());
        emitted = int(row.styles.size()) - 1;
        applyStyle(g, row.styles.back());
        dirty = false;
      }
      KestovaHTMLLabel::Row::Glyph glyph;
      glyph.style = emitted;
      glyph.finishesLink = pendingFinish;
      // Cleared at once, so only the first glyph after the closing tag carries the mark.
      pendingFinish = false;
      if (u == 13 || u == 3) {
        row.glyphs.push_back(std::move(glyph));
        continue;
      }
      int len = 1;
      // A pair is measured and drawn as one glyph. The test against n keeps the look-ahead within
      // the row, and a lone half becomes a glyph of its own.
      if (text[i].isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) len = 2;
      glyph.text = text.mid(i, len);
      glyph.width = g.TextWidth(glyph.text);
      row.glyphs.push_back(std::move(glyph));
      i += len - 1;
    }
    row.trailingFinish = pendingFinish;
  }
};

}  // namespace

// A one-pixel picture made at first use and then shared, since measuring needs a Graphics but no
// drawing area. Its font is whatever the last user set.
fw::Graphics& KestovaHTMLLabel::scratch() const {
  if (!scratch_) scratch_ = fw::New<fw::Picture>(1, 1);
  return scratch_->Graphics();
}

// ---------------------------------------------------------------------------
// 3. Measurement
// ---------------------------------------------------------------------------

double KestovaHTMLLabel::GetHTMLTextWidth(const QString& text) const {
  Row row;
  Walker{scratch(), ScaleFactor(), linkColor_}.walk(text, row);
  // Starts with 2 pixels of allowance: glyphs of 10 and 6 pixels with characterSpacing_ 2 give 2 +
  // 20 + 12 = 34. Text after the first line feed is not counted.
  double w = 2;
  for (const auto& gl : row.glyphs) w += gl.width / 100 * 100 * characterSpacing_;
  return w;
}

double KestovaHTMLLabel::GetHTMLTextHeight(const QString& text, double /*rowWidth*/) const {
  Row row;
  fw::Graphics& g = scratch();
  Walker{g, ScaleFactor(), linkColor_}.walk(text, row);
  double h = 0;
  // Each style is measured once, however many glyphs use it.
  std::vector<bool> seen(row.styles.size(), false);
  for (const auto& gl : row.glyphs) {
    if (seen[size_t(gl.style)]) continue;
    seen[size_t(gl.style)] = true;
    applyStyle(g, row.styles[size_t(gl.style)]);
    const double line = g.TextHeight();
    // The tallest style decides, not the sum. A line of 20 with lineSpacing_ 2 counts 40, and a
    // spacing below 1 does not make it lower than 20. Text without glyphs gives 0.
    h = std::max(h, std::max(line, line / 100 * 100 * lineSpacing_));
  }
  return h;
}

double KestovaHTMLLabel::GetHTMLTextWidth2(const QString& text, double maxWidth) const {
  Row row;
  Walker{scratch(), ScaleFactor(), linkColor_}.walk(text, row);
  double running = 0;
  std::vector<double> widths;
  for (const auto& gl : row.glyphs) {
    if (gl.text.isEmpty()) {
      widths.push_back(running + 1);
      continue;
    }
    // Keeps 5 pixels in reserve: with 90 used and a limit of 100, a glyph of 6 makes 101 and the
    // limit is returned. characterSpacing_ plays no part here.
    if (gl.width + running + 5 > maxWidth) return maxWidth;
    running += gl.width;
  }
  widths.push_back(running + 1);
  return double(GetLargest(widths));
}

// The result is truncated and never below 0, which is also the answer for an empty list.
int64_t KestovaHTMLLabel::GetLargest(const std::vector<double>& values) {
  int64_t best = 0;
  for (double v : values)
    if (v > double(best)) best = fw::TruncToInt64(v);
  return best;
}

// ---------------------------------------------------------------------------
// 4. Rendering and layout
// ---------------------------------------------------------------------------

KestovaHTMLLabel::Row KestovaHTMLLabel::drawRow(const QString& text, double limit, double maxHeight,
                                                int64_t index, double scale) const {
  // Measures the row on the scratch picture first, because the picture must have its final size
  // before anything is drawn into it.
  Row row;
  fw::Graphics& m = scratch();
  Walker{m, scale, linkColor_}.walk(text, row);

  // The same sizes GetHTMLTextWidth and GetHTMLTextHeight give, from the one walk.
  double width = 2;
  for (const auto& gl : row.glyphs) width += gl.width / 100 * 100 * characterSpacing_;
  // A longer row is cut at the limit; nothing wraps to another row.
  width = std::min(limit, width);
  std::vector<double> ascent(row.styles.size(), 0);
  std::vector<bool> used(row.styles.size(), false);
  double height = 0;
  for (const auto& gl : row.glyphs) used[size_t(gl.style)] = true;
  for (size_t k = 0; k < row.styles.size(); ++k) {
    if (!used[k]) continue;
    applyStyle(m, row.styles[k]);
    const double line = m.TextHeight();
    height = std::max(height, std::max(line, line / 100 * 100 * lineSpacing_));
    // Each glyph is drawn at its own style's ascent, so mixed sizes line up at their tops.
    ascent[k] = m.FontAscent();
  }
  // A row is never taller than the control.
  height = std::min(height, maxHeight);
  // Such a row gets no picture and no links, and takes no height in DrawHTMLText.
  if (width <= 0 || height <= 0 || int(width) < 1 || int(height) < 1) return row;

  row.picture = fw::New<fw::Picture>(fw::Picture::LimitSide(int(width)), fw::Picture::LimitSide(int(height)));
  fw::Graphics& g = row.picture->Graphics();
  g.PenSize(scale);
  // Counted in pixels; the link records divide it by the scale to hold points.
  double pen = 0;
  int applied = -1;
  bool inLink = false;
  LinkRecord current;
  // Ends the open link at the pen's position; does nothing when none is open.
  auto finish = [&] {
    if (!inLink) return;
    current.X2 = pen / scale;
    row.links.push_back(current);
    inLink = false;
  };
  for (const auto& gl : row.glyphs) {
    // Must run before this glyph moves the pen, so the link ends at the glyph's left edge.
    if (gl.finishesLink) finish();
    if (gl.text.isEmpty()) continue;
    const Style& st = row.styles[size_t(gl.style)];
    if (st.IsLink) {
      if (!inLink) {
        current = LinkRecord{};
        current.X1 = pen / scale;
        inLink = true;
      }
      current.URL = st.URL;
      current.Row = index;
    }
    // Characters past the right edge are not drawn; their links still count.
    if (pen < width) {
      if (applied != gl.style) {
        applyStyle(g, st);
        applied = gl.style;
      }
      g.DrawText(gl.text, pen, ascent[size_t(gl.style)]);
    }
    // The advance the measurement counted, so the row fills its picture.
    pen += gl.width / 100 * 100 * characterSpacing_ + g.CharacterSpacing();
  }
  if (row.trailingFinish) finish();
  // A link still open at the end of its row is drawn but records nothing.
  return row;
}

// Takes its size in pixels. Draws the rows first, since their total height has to be known before
// vertical alignment can place the first one, then puts them in place and completes their links.
fw::Ref<fw::Picture> KestovaHTMLLabel::DrawHTMLText(double width, double height,
                                                    std::vector<LinkRecord>* links) const {
  if (width <= 0 || height <= 0) return nullptr;
  const int w = fw::Picture::LimitSide(int(width));
  const int h = fw::Picture::LimitSide(int(height));
  if (w < 1 || h < 1) return nullptr;
  auto result = fw::New<fw::Picture>(w, h);
  const double s = ScaleFactor();
  const QStringList texts = PrepText(text_).split(QLatin1Char('\n'));
  // The limit comes from the control's own width less 20 points, not from the width passed in: 200
  // points at scale 2 give 360 pixels.
  const double limit = std::trunc(Width() * s - 20 * s);
  std::vector<Row> rows;
  rows.reserve(size_t(texts.size()));
  double content = 0;
  for (qsizetype i = 0; i < texts.size(); ++i) {
    rows.push_back(drawRow(texts[i], limit, h, int64_t(i), s));
    if (rows.back().picture) content += rows.back().picture->Height();
  }
  double y = 0;
  // Content taller than the picture gives a negative start: with h 100 and content 140, Middle
  // starts at -20 and Bottom at -40, so the upper rows are cut.
  switch (textAlignVertical_) {
    case VerticalAlignments::Middle: y = std::trunc((h - content) / 2); break;
    case VerticalAlignments::Bottom: y = std::trunc(h - content); break;
    default: y = 0;
  }
  const int64_t align = int64_t(textAlign_);
  // An alignment outside 0 to 3 leaves the picture blank and adds no links.
  if (align < 0 || align > 3) return result;
  fw::Graphics& g = result->Graphics();
  for (Row& row : rows) {
    if (!row.picture) continue;
    const double rw = row.picture->Width();
    const double rh = row.picture->Height();
    double x = 0;
    if (textAlign_ == TextAlignments::Center) x = std::trunc(w / 2.0 - rw / 2);
    if (textAlign_ == TextAlignments::Right) x = w - rw;
    for (LinkRecord& r : row.links) {
      // Back to points: y 31 and a row height of 20 at scale 2 give 15 and 25.
      r.Y1 = std::trunc(y / s);
      r.Y2 = std::trunc((y + rh) / s);
      // Adds the row's own shift to its links, so they stay over the centred or right-aligned
      // text.
      if (textAlign_ == TextAlignments::Center || textAlign_ == TextAlignments::Right) {
        const double offset = std::trunc(x / s);
        r.X1 = std::trunc(r.X1) + offset;
        r.X2 = std::trunc(r.X2) + offset;
      }
      if (links) links->push_back(r);
    }
    // Rows outside the picture are not drawn, but their links are already listed and y still moves
    // on.
    if (y + rh > 0 && y < h) g.DrawPicture(row.picture, x, y);
    y += rh;
  }
  return result;
}

// Picture and links come from the same build, so the areas tested for clicks fit the rows on
// screen. Without a size both stay empty.
const KestovaHTMLLabel::Layout& KestovaHTMLLabel::layout() const {
  return layout_.Get(*this, [&] {
    Layout l;
    const double s = ScaleFactor();
    if (Width() > 0 && Height() > 0) l.picture = DrawHTMLText(std::trunc(Width() * s), std::trunc(Height() * s), &l.links);
    return l;
  });
}

const std::vector<KestovaHTMLLabel::LinkRecord>& KestovaHTMLLabel::Links() const { return layout().links; }

// Takes points, the unit of the records. Where areas overlap, the first in row order wins; the
// pointer refers into the layout's list.
const KestovaHTMLLabel::LinkRecord* KestovaHTMLLabel::LinkFromXY(double x, double y) const {
  for (const LinkRecord& r : layout().links)
    if (fw::Rect(r.X1, r.Y1, r.X2 - r.X1, r.Y2 - r.Y1).Contains(fw::Point(x, y))) return &r;
  return nullptr;
}

// ---------------------------------------------------------------------------
// 5. Paint and input
// ---------------------------------------------------------------------------

void KestovaHTMLLabel::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  if (Width() <= 0 || Height() <= 0) return;
  const auto& picture = layout().picture;
  if (!picture) return;
  // The picture holds device pixels; drawing it at g's size brings it back to the control's. At
  // scale 2, a control of 200 points has a picture 400 wide.
  g.DrawPicture(picture, 0, 0, g.Width(), g.Height(), 0, 0, picture->Width(), picture->Height());
}

bool KestovaHTMLLabel::onMouseDown(double x, double y) {
  if (const LinkRecord* link = LinkFromXY(x, y)) {
    const QString url = link->URL;  // the handler may change the text
    LinkClick(url);
  }
  return false;
}

void KestovaHTMLLabel::onMouseMove(double x, double y) {
  MouseCursor(LinkFromXY(x, y) ? fw::System::Cursors::FingerPointer() : fw::System::Cursors::StandardPointer());
}

void KestovaHTMLLabel::onOpening() { Open(); }

// Row pictures and their fonts are sized by the scale factor, so they have to be made again.
void KestovaHTMLLabel::onScaleFactorChanged(double) { Refresh(); }

// ---------------------------------------------------------------------------
// 6. Picture helpers
// ---------------------------------------------------------------------------

int64_t KestovaHTMLLabel::Average(std::initializer_list<int64_t> values) {
  return Average(std::vector<int64_t>(values));
}
int64_t KestovaHTMLLabel::Average(const std::vector<int64_t>& values) {
  // Keeps the division below from dividing by zero.
  if (values.empty()) return 0;
  // In 128 bits the sum cannot overflow, and the mean of 64-bit values fits 64 bits.
  __int128 sum = 0;
  for (int64_t v : values) sum += v;
  // Truncates toward zero: the mean of -3 and -4 is -3.
  return int64_t(sum / __int128(values.size()));
}

fw::Color KestovaHTMLLabel::AverageColors(std::initializer_list<fw::Color> colors) {
  return AverageColors(std::vector<fw::Color>(colors));
}
fw::Color KestovaHTMLLabel::AverageColors(const std::vector<fw::Color>& colors) {
  // No colours give black, and the division by n is never reached with 0.
  if (colors.empty()) return fw::Color::RGB(0, 0, 0);
  int64_t r = 0, g = 0, b = 0;
  for (const fw::Color& c : colors) {
    r += c.Red();
    g += c.Green();
    b += c.Blue();
  }
  const double n = double(colors.size());
  // Truncated for each channel: 255 and 0 give 127. Alpha is not read.
  return fw::Color::RGB(int(double(r) / n), int(double(g) / n), int(double(b) / n));
}

fw::Ref<fw::Picture> KestovaHTMLLabel::Blur(const fw::Ref<fw::Picture>& p, int64_t radius, int64_t mode,
                                            int64_t pattern, bool overlaySource,
                                            std::vector<KestovaPictureOps::BlurStep>* trace) {
  return KestovaPictureOps::Blur(p, radius, mode, pattern, overlaySource, fw::DesktopDisplay::MainColorDepth(), trace);
}

fw::Ref<fw::Picture> KestovaHTMLLabel::Resize(const fw::Ref<fw::Picture>& p, int64_t percent, int64_t method) {
  return KestovaPictureOps::Resize(p, percent, method);
}

fw::Ref<fw::Picture> KestovaHTMLLabel::Resize(const fw::Ref<fw::Picture>& p, int64_t width, int64_t height,
                                              int64_t sizing) {
  return KestovaPictureOps::Resize(p, width, height, sizing);
}

fw::Ref<fw::Picture> KestovaHTMLLabel::MaskOfMask(const fw::Ref<fw::Picture>& p) {
  if (!p) return nullptr;
  auto result = fw::New<fw::Picture>(p->Width(), p->Height(), fw::DesktopDisplay::MainColorDepth());
  // The same picture is drawn as content and as mask, so its dark parts show and its light parts
  // fade out.
  result->Graphics().DrawPicture(p, 0, 0, p->Width(), p->Height(), 0, 0, p->Width(), p->Height());
  result->Mask(true)->Graphics().DrawPicture(p, 0, 0, p->Width(), p->Height(), 0, 0, p->Width(), p->Height());
  return result;
}
