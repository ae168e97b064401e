// The toolbar, its items, custom buttons and menus, the formatting and the
// selection without a page: their JSON, the exact scripts they send
// (through the viewer's script recorder), what they notify, and what they
// do unlinked.

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Clipboard.h"
#include "framework/values/Encodings.h"
#include "framework/web/ScriptRecorder.h"
#include "tests/webcontrols/base/HostileIDs.h"
#include "tests/webcontrols/editor/EditorTestHost.h"

#include <QRegularExpression>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

using fw::Variant;
using kestova::test::EditorTestHost;
using Types = KestovaEditorToolbarItem::Types;
using Icons = KestovaEditorToolbarItem::Icons;

namespace {

// Fixture for the editor's models without a page: the recorder stands where the page would be,
// keeping each script the host sends and answering its questions. Two traces run side by side:
// `recorder` holds script texts, `host->calls` the names of the host members that ran. Each is
// emptied separately, so a test that looks at both has to take both.
class EditorModelScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<EditorTestHost>();
    // Attached once the host is built, so the recorder sees nothing the constructors may have
    // sent; `host->calls` needs no such step, as it belongs to the host itself.
    host->Recorder(&recorder);
  }
  // Returns runs and questions alike, in the order sent, and forgets them. Use takeRuns where the
  // questions an operation asks along the way would be noise.
  QStringList takeScripts() {
    QStringList texts = recorder.Texts();
    recorder.Clear();
    return texts;
  }
  // The exchange leaves an empty list behind, so each call returns what happened since the one
  // before.
  QStringList takeCalls() { return std::exchange(host->calls, {}); }
  // The sync questions an operation asks (run once against Nil answers).
  QStringList questionsOf(const std::function<void()>& operation) {
    // Anything recorded earlier is thrown away here, so take the scripts of a step under test
    // before probing for questions. The probe learns a question's exact text from the model
    // itself; a test then hands that text to `recorder.Answer` and needs no copy of the script.
    recorder.Clear();
    operation();
    QStringList asked;
    for (const fw::ScriptRecorder::Script& s : recorder.Scripts())
      if (s.sync) asked << s.text;
    recorder.Clear();
    // The probing run also left names in the host's trace. Without this, a later takeCalls would
    // report calls the test did not mean to make.
    host->calls.clear();
    return asked;
  }
  // The plain runs of the recorder so far, which are then forgotten.
  QStringList takeRuns() {
    // Questions are skipped in the result but cleared with the rest, so they cannot be fetched
    // afterwards.
    QStringList runs;
    for (const fw::ScriptRecorder::Script& s : recorder.Scripts())
      if (!s.sync) runs << s.text;
    recorder.Clear();
    return runs;
  }

  // Declared before `host` so that it is destroyed after it: members go in reverse order, and the
  // host was given this object's address.
  fw::ScriptRecorder recorder;
  std::unique_ptr<EditorTestHost> host;
};

// The form of a generated ID. The letters differ from item to item, so tests check the pattern or
// read the ID back from the item.
const QRegularExpression kLetters25(QStringLiteral("^[A-Za-z]{25}$"));

// ---- Items

TEST_F(EditorModelScriptTest, ATypeItemWritesItsButtonName) {
  // An item made from a type has no ID and no title. Switched to Custom, it still writes the full
  // pattern of colon, ID, dash, title, dash and icon, with the first two empty:
  // ":--default.more_text".
  KestovaEditorToolbarItem item(Types::HighlightColor);
  EXPECT_EQ(item.ID(), QString());
  EXPECT_EQ(item.Title(), QString());
  EXPECT_EQ(item.Icon(), Icons::MoreText);
  EXPECT_EQ(item.toString(), QStringLiteral("hiliteColor"));
  item.Type(Types::Custom);
  EXPECT_EQ(item.toString(), QStringLiteral(":--default.more_text"));
  // Numbers cast to the enum from outside its named values write an empty string; they neither
  // raise nor pick a neighbouring name.
  for (int64_t outside : {int64_t(-1), int64_t(33)}) {
    item.Type(Types(outside));
    EXPECT_EQ(item.toString(), QString()) << outside;
  }
}

// The library joins the title into the button's mark-up: it comes as text.
TEST_F(EditorModelScriptTest, ACustomItemEscapesItsTitleAndNamesItsIcon) {
  // Two escapings in a fixed order: first for HTML, then for a script string. The apostrophe ends
  // as &#39; with no backslash, which shows HTML came first; the backslash is then doubled, and
  // the line break becomes the four characters \r\n.
  KestovaEditorToolbarItem item(QStringLiteral("It's \"x\" \\ y\nz <b>"), Icons::Bookmark);
  EXPECT_TRUE(kLetters25.match(item.ID()).hasMatch()) << item.ID().toStdString();
  EXPECT_EQ(item.Type(), Types::Custom);
  EXPECT_EQ(item.toString(), QStringLiteral(":") + item.ID() +
                                 QStringLiteral("-It&#39;s &quot;x&quot; \\\\ y\\r\\nz &lt;b&gt;-default.bookmark"));
}

// These four kinds take their face from a value the caller gives and have no name in the icon
// table, so a plain item cannot write them. Buttons can use them because their own toString writes
// the bare ID and looks up no icon name.
TEST_F(EditorModelScriptTest, CustomItemsWithUnnamedIconsRaiseKeyNotFound) {
  for (Icons icon : {Icons::CustomPicture, Icons::CustomClass, Icons::CustomURL, Icons::CustomHTML}) {
    KestovaEditorToolbarItem item(QStringLiteral("T"), icon);
    EXPECT_THROW(item.toString(), fw::KeyNotFoundException) << int(icon);
  }
}

TEST_F(EditorModelScriptTest, IconTablesHoldTheSeventyFiveNamedIcons) {
  // Called for its side effect: toString fills the two static tables. Without it this test would
  // depend on another one having run earlier in the same process.
  KestovaEditorToolbarItem(Types::Bold).toString();
  const fw::Ref<fw::Dictionary> values = KestovaEditorToolbarItem::iconValues();
  const fw::Ref<fw::Dictionary> svg = KestovaEditorToolbarItem::iconSVG();
  // An assertion that stops the test, since the lines below dereference both tables.
  ASSERT_TRUE(values && svg);
  ASSERT_EQ(values->KeyCount(), 75);
  EXPECT_EQ(svg->KeyCount(), 75);
  // Walks the chain an icon takes: number to name in `values`, then name to drawing in `svg`. A
  // name added to one table and not the other fails here. The drawings hold no double quote, and
  // their single quotes carry a backslash, ready for a script string in single quotes.
  for (int64_t i = 0; i < 75; ++i) {
    const QString name = values->Value(Variant(i)).StringValue();
    EXPECT_TRUE(svg->HasKey(name)) << name.toStdString();
    EXPECT_TRUE(svg->Value(name).StringValue().startsWith(QLatin1String("<svg "))) << name.toStdString();
    EXPECT_FALSE(svg->Value(name).StringValue().contains(QLatin1Char('"'))) << name.toStdString();
  }
  EXPECT_EQ(values->Value(Variant(int64_t(0))), Variant(QStringLiteral("more_text")));
  EXPECT_EQ(values->Value(Variant(int64_t(74))), Variant(QStringLiteral("empty_file")));
  EXPECT_EQ(values->Value(Variant(int64_t(69))), Variant(QStringLiteral("bookmark")));
  EXPECT_EQ(svg->Value(QStringLiteral("bookmark")).StringValue(),
            QStringLiteral("<svg viewBox=\\'0 0 24 24\\'><path d=\\'M17,3H7A2,2 0 0,0 5,5V21L12,18L19,21V5C19,3.89 "
                           "18.1,3 17,3Z\\' /></svg>"));
  EXPECT_TRUE(
      svg->Value(QStringLiteral("more_text")).StringValue().contains(QLatin1String("viewBox=\\'10 10 180 180\\'")));
  for (const char* left : {"dir_ltr", "dir_rtl", "alert_outline"}) EXPECT_FALSE(svg->HasKey(QString::fromLatin1(left)));
}

TEST_F(EditorModelScriptTest, IconTablesAreBuiltOnceAndAnewWhenOneIsCleared) {
  KestovaEditorToolbarItem item(Types::Bold);
  item.toString();
  const fw::Ref<fw::Dictionary> values = KestovaEditorToolbarItem::iconValues();
  const fw::Ref<fw::Dictionary> svg = KestovaEditorToolbarItem::iconSVG();
  item.toString();
  EXPECT_EQ(KestovaEditorToolbarItem::iconValues(), values);
  EXPECT_EQ(KestovaEditorToolbarItem::iconSVG(), svg);
  // The accessor returns the static variable by reference, so this empties the table for the whole
  // process. The toString that follows has to run, both for the check and to leave filled tables
  // to later tests.
  KestovaEditorToolbarItem::iconSVG() = nullptr;
  item.toString();
  EXPECT_NE(KestovaEditorToolbarItem::iconValues(), values) << "both are built anew";
  ASSERT_TRUE(KestovaEditorToolbarItem::iconSVG());
  EXPECT_EQ(KestovaEditorToolbarItem::iconSVG()->KeyCount(), 75);
}

TEST_F(EditorModelScriptTest, TitleAndIconResendTheToolbarEvenUnchangedTypeAndTagNever) {
  // Item 5 of the Style section is the "More Styles" entry, after bold, italic, underline, strike
  // and removeFormat. It is linked to the host, so its setters can reach the toolbar.
  const fw::Ref<KestovaEditorToolbarItem> more = host->toolbar->Item(QStringLiteral("Style"))->Item(5);
  ASSERT_EQ(more->Title(), QStringLiteral("More Styles"));
  // Writing back the same title and icon gives two updates: the setters do not compare with the
  // old value.
  more->Title(more->Title());
  more->Icon(more->Icon());
  EXPECT_EQ(takeCalls(), QStringList(2, QStringLiteral("updateToolbar")));
  more->Type(Types::Custom);
  more->Tag(Variant(5));
  EXPECT_TRUE(takeCalls().isEmpty());
  // An item that was never put into a toolbar has no host to tell, so its setter changes just the
  // item.
  KestovaEditorToolbarItem loose(QStringLiteral("Loose"), Icons::Save);
  loose.Title(QStringLiteral("Other"));
  EXPECT_TRUE(takeCalls().isEmpty());
}

// ---- Toolbar

const char* const kDefaultLayout =
    R"([["undo","redo"],["font","fontSize","lineHeight"],["fontColor","hiliteColor"],)"
    R"(["bold","italic","underline","strike","removeFormat",":%1-More Styles-default.more_text","subscript",)"
    R"("superscript","formatBlock","blockquote","textStyle","paragraphStyle"],["align","outdent","indent"],)"
    R"(["list","horizontalRule","table","link","image","video","audio"],["template"],["showBlocks","codeView"],)"
    R"(["save"]])";

// Pins the layout a new editor starts with, including that building it notifies nobody. LastIndex
// is the count less one: 8 for the nine sections, 11 for the twelve items of Style.
TEST_F(EditorModelScriptTest, TheDefaultLayoutIsNineSectionsAndSendsNothing) {
  const fw::Ref<KestovaEditorToolbar>& toolbar = host->toolbar;
  EXPECT_TRUE(takeCalls().isEmpty());
  EXPECT_TRUE(takeScripts().isEmpty());
  EXPECT_EQ(toolbar->LastIndex(), 8);
  const QStringList names = {"Edit", "Font", "Color", "Style", "Indent", "Insert", "Template", "View", "Save"};
  for (int i = 0; i < names.size(); ++i) EXPECT_EQ(toolbar->Item(i)->Name(), names[i]);
  EXPECT_EQ(toolbar->Item(QStringLiteral("Style"))->LastIndex(), 11);
  // The one custom item in the default layout gets a new random ID in each editor, so the expected
  // text carries %1 and is filled from the item itself.
  const QString more = toolbar->Item(3)->Item(5)->ID();
  EXPECT_EQ(toolbar->toJSON()->ToString(), QString::fromLatin1(kDefaultLayout).arg(more));
  EXPECT_TRUE(toolbar->Enabled());
  EXPECT_TRUE(toolbar->Visible());
  EXPECT_EQ(toolbar->SectionPadding(), 0);
  EXPECT_EQ(toolbar->Item(8)->Item(0)->mParent(), host.get()) << "linked down to the items";
}

// A lookup that finds nothing returns null and does not raise, for names and for indexes alike; 9
// is the first index past the nine sections.
TEST_F(EditorModelScriptTest, SectionsAreFoundByIndexAndByNameIgnoringCase) {
  EXPECT_EQ(host->toolbar->Item(QStringLiteral("VIEW"))->Name(), QStringLiteral("View"));
  EXPECT_EQ(host->toolbar->Item(QStringLiteral("Nothing")), nullptr);
  EXPECT_EQ(host->toolbar->Item(-1), nullptr);
  EXPECT_EQ(host->toolbar->Item(9), nullptr);
}

// Looking up a type gives its index in the section, or -1. A removal outside the range is ignored
// and, as nothing changed, sends no update, while a real one sends a single update.
TEST_F(EditorModelScriptTest, SectionItemsByTypeAndRemovalsInRangeOnly) {
  const fw::Ref<KestovaEditorToolbarSection> view = host->toolbar->Item(QStringLiteral("View"));
  EXPECT_EQ(view->Item(Types::CodeView), 1);
  EXPECT_EQ(view->Item(Types::Save), -1);
  view->Remove(-1);
  view->Remove(5);
  EXPECT_TRUE(takeCalls().isEmpty());
  view->Remove(1);
  EXPECT_EQ(view->toJSON()->ToString(), QStringLiteral(R"(["showBlocks"])"));
  EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("updateToolbar")});
  host->toolbar->Remove(-1);
  host->toolbar->Remove(9);
  EXPECT_TRUE(takeCalls().isEmpty());
}

// The toolbar clamps the index: -3 becomes 0 and 100 becomes the end, so nine sections grow to
// eleven and the last sits at index 10. Adding a section also links the items already in it, which
// is how an item built earlier comes to know its host.
TEST_F(EditorModelScriptTest, ToolbarAddAtClampsAndLinksDown) {
  const auto item = fw::New<KestovaEditorToolbarItem>(Types::Bold);
  const auto first = fw::New<KestovaEditorToolbarSection>(
      QStringLiteral("First"), std::initializer_list<fw::Ref<KestovaEditorToolbarItem>>{item});
  EXPECT_EQ(item->mParent(), nullptr) << "the constructor links nothing";
  const auto last = fw::New<KestovaEditorToolbarSection>(QStringLiteral("Last"));
  host->toolbar->AddAt(-3, first);
  host->toolbar->AddAt(100, last);
  EXPECT_EQ(host->toolbar->Item(0), first);
  EXPECT_EQ(host->toolbar->Item(10), last);
  EXPECT_EQ(first->mParent(), host.get());
  EXPECT_EQ(item->mParent(), host.get());
  EXPECT_EQ(last->mParent(), host.get());
  EXPECT_EQ(takeCalls(), QStringList(2, QStringLiteral("updateToolbar")));
  EXPECT_TRUE(host->toolbar->toJSON()->ToString().endsWith(QLatin1String(R"(["save"],{}])")))
      << "an empty section writes {}";
}

// A section is stricter than the toolbar: it raises on an index outside its range where the
// toolbar clamps. With two items, 0 to 2 are accepted and 2 appends. The range is checked before
// anything changes, so a refused item leaves neither an entry nor an update.
TEST_F(EditorModelScriptTest, NilIsDroppedAndSectionAddAtOutOfRangeRaises) {
  const fw::Ref<KestovaEditorToolbarSection> edit = host->toolbar->Item(0);
  host->toolbar->Add(nullptr);
  host->toolbar->AddAt(0, nullptr);
  edit->Add(nullptr);
  edit->AddAt(0, nullptr);
  EXPECT_EQ(host->toolbar->LastIndex(), 8);
  EXPECT_EQ(edit->LastIndex(), 1);
  EXPECT_THROW(edit->AddAt(3, fw::New<KestovaEditorToolbarItem>(Types::Bold)), fw::OutOfBoundsException);
  EXPECT_THROW(edit->AddAt(-1, fw::New<KestovaEditorToolbarItem>(Types::Bold)), fw::OutOfBoundsException);
  EXPECT_EQ(edit->LastIndex(), 1);
  EXPECT_TRUE(takeCalls().isEmpty());
  edit->AddAt(2, fw::New<KestovaEditorToolbarItem>(Types::Bold));
  EXPECT_EQ(edit->Item(2)->mParent(), host.get());
  EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("updateToolbar")});
}

// The page gets half the padding, rounded towards zero: 9 becomes 4px and -5 becomes -2px, while
// the getter keeps the full number. Each setter sends its script even when the value stays the
// same, as the two Enabled(false) lines show.
TEST_F(EditorModelScriptTest, PageSettingsSendTheirScriptEachTime) {
  const fw::Ref<KestovaEditorToolbar>& toolbar = host->toolbar;
  toolbar->SectionPadding(9);
  EXPECT_EQ(toolbar->SectionPadding(), 9);
  toolbar->SectionPadding(-5);
  toolbar->Enabled(false);
  toolbar->Enabled(false);
  toolbar->Visible(false);
  toolbar->Visible(true);
  EXPECT_EQ(takeScripts(),
            (QStringList{"kestovaEditorSet('Toolbar.SectionPadding', '4px');",
                         "kestovaEditorSet('Toolbar.SectionPadding', '-2px');",
                         "kestovaEditorSet('Toolbar.Enabled', false);", "kestovaEditorSet('Toolbar.Enabled', false);",
                         "kestovaEditorSet('Toolbar.Visible', false);", "kestovaEditorSet('Toolbar.Visible', true);"}));
  // These settings go through RunScript one by one; none of them rebuilds the toolbar with
  // updateToolbar.
  EXPECT_EQ(takeCalls(), QStringList(6, QStringLiteral("run")));

  // Without a host the values are still kept and readable, and removing from an empty toolbar does
  // nothing.
  KestovaEditorToolbar loose;
  loose.SectionPadding(9);
  loose.Enabled(false);
  loose.Remove(0);
  loose.RemoveAll();
  EXPECT_EQ(loose.SectionPadding(), 9);
  EXPECT_EQ(loose.toJSON()->ToString(), QStringLiteral("{}"));
  EXPECT_TRUE(takeScripts().isEmpty());
}

// An emptied section keeps its place in the list and writes {} there, so the sections after it do
// not move. An emptied toolbar writes {} as a whole, not [].
TEST_F(EditorModelScriptTest, RemoveAllLeavesAnEmptyObject) {
  host->toolbar->Item(0)->RemoveAll();
  EXPECT_TRUE(host->toolbar->toJSON()->ToString().startsWith(QLatin1String("[{},")));
  host->toolbar->RemoveAll();
  EXPECT_EQ(host->toolbar->toJSON()->ToString(), QStringLiteral("{}"));
  EXPECT_EQ(takeCalls(), QStringList(2, QStringLiteral("updateToolbar")));
}

// ---- Custom buttons and menus

QString faceOf(const QString& script) {
  // The 12 is the length of the marker up to and including its opening quote. The face ends at the
  // first quote followed by a comma, so escaped quotes inside it do no harm, but a face that
  // itself holds that pair would be cut short. The script must contain the marker.
  const qsizetype from = script.indexOf(QLatin1String("innerHTML: '")) + 12;
  return script.mid(from, script.indexOf(QLatin1String("',"), from) - from);
}

// The generated ID ties everything together: it is the button's name in the list, part of the page
// global that holds its plug-in, and what a click sends back with customButtonAction. The prefix
// tells the kinds apart, buttonPlugin for buttons and submenu for menus.
TEST_F(EditorModelScriptTest, CustomItemsAreNamedByTheirID) {
  KestovaEditorToolbarButton button(QStringLiteral("Go"), Icons::Save);
  EXPECT_TRUE(kLetters25.match(button.ID()).hasMatch());
  EXPECT_EQ(button.Type(), Types::Custom);
  EXPECT_TRUE(button.IconValue().IsNil());
  EXPECT_EQ(button.toString(), button.ID());
  EXPECT_EQ(button.toPluginString(), QStringLiteral("buttonPlugin") + button.ID());
  KestovaEditorToolbarMenu menu(QStringLiteral("Pick"), Icons::Save);
  EXPECT_EQ(menu.toPluginString(), QStringLiteral("submenu") + menu.ID());
  EXPECT_TRUE(button.toJavaScript().startsWith(QStringLiteral("window.buttonPlugin") + button.ID() +
                                               QStringLiteral(" = {name: '") + button.ID() + QStringLiteral("',")));
  EXPECT_TRUE(button.toJavaScript().contains(QStringLiteral("triggerServerEvent('customButtonAction', ['") +
                                             button.ID() + QStringLiteral("']);")));
}

// The ID stands in a page global's name, the plug-in name and class names:
// the page takes letters, digits and "_", and any other ID is refused as it
// is set, keeping the one before.
TEST_F(EditorModelScriptTest, AnIDThePageCannotCarryIsRefused) {
  KestovaEditorToolbarButton button(QStringLiteral("Go"), Icons::Save);
  KestovaEditorToolbarMenu menu(QStringLiteral("Pick"), Icons::Save);
  const QString before = button.ID();
  // The shared list is extended by an empty ID, a dash and an accented letter, so "letters" means
  // the unaccented ones.
  QStringList refused = kestova::test::HostileIDs();
  refused << QString() << QStringLiteral("with-dash") << QStringLiteral("caf\u00e9");
  for (const QString& id : refused) {
    EXPECT_THROW(button.ID(id), fw::InvalidArgumentException) << id.toStdString();
    EXPECT_THROW(menu.ID(id), fw::InvalidArgumentException) << id.toStdString();
  }
  // Checked after all the refusals: a throwing setter must leave the old ID whole, since the
  // plug-in name is derived from it.
  EXPECT_EQ(button.ID(), before);
  button.ID(QStringLiteral("Save_2"));
  EXPECT_EQ(button.toPluginString(), QStringLiteral("buttonPlugin") + QStringLiteral("Save_2"));
  EXPECT_TRUE(button.toJavaScript().startsWith(QStringLiteral("window.buttonPluginSave_2 = {name: 'Save_2',")));
}

// One button is taken through each kind of icon, so IconValue often holds a leftover of the kind
// before. A value of the wrong type gives an empty face and does not raise.
TEST_F(EditorModelScriptTest, FacesFollowTheIconKind) {
  KestovaEditorToolbarButton button(QStringLiteral("Go"), Icons::CustomPicture);
  EXPECT_EQ(faceOf(button.toJavaScript()), QString()) << "Nil";
  button.IconValue(Variant(QStringLiteral("text")));
  EXPECT_EQ(faceOf(button.toJavaScript()), QString()) << "text where a picture is needed";

  // The 40 by 30 picture is still written as 16 by 16: the size in the mark-up is fixed and does
  // not follow the picture.
  auto picture = fw::New<fw::Picture>(40, 30);
  button.IconValue(Variant(picture));
  const QString face = faceOf(button.toJavaScript());
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^\\\\u003cimg src=\\\\'data:image/png;base64,([A-Za-z0-9+/=]+)\\\\' "
                                        "width=16 height=16>$"))
          .match(face);
  ASSERT_TRUE(m.hasMatch()) << face.toStdString();
  // Decoding the captured text and finding the PNG signature proves that the data is a real image
  // and not just well-formed Base64.
  EXPECT_TRUE(fw::DecodeBase64(m.captured(1)).startsWith("\x89PNG"));

  button.Icon(Icons::CustomClass);
  button.IconValue(Variant(QStringLiteral("fas fa-adjust")));
  EXPECT_EQ(faceOf(button.toJavaScript()), QStringLiteral("\\u003ci class=\\'fas fa-adjust\\'>\\u003c/i>"));
  button.IconValue(Variant(7));
  EXPECT_EQ(faceOf(button.toJavaScript()), QString()) << "a number";

  // The address is put into an attribute, so its apostrophe is escaped for HTML as &#39;. The HTML
  // kind below differs: it is mark-up already and is escaped for the script string alone, giving
  // \'.
  button.Icon(Icons::CustomURL);
  button.IconValue(Variant(QStringLiteral("https://example.com/it's.png")));
  EXPECT_EQ(faceOf(button.toJavaScript()),
            QStringLiteral("\\u003cimg src=\\'https://example.com/it&#39;s.png\\' width=16 height=16>"));

  button.Icon(Icons::CustomHTML);
  button.IconValue(Variant(QStringLiteral("<b class='x'>B</b>")));
  EXPECT_EQ(faceOf(button.toJavaScript()), QStringLiteral("\\u003cb class=\\'x\\'>B\\u003c/b>"));

  button.Icon(Icons::Bookmark);  // a named icon ignores IconValue
  // The table's drawings already carry their script escapes, so the face equals the table text
  // exactly. Escaping it once more would double the backslashes.
  EXPECT_EQ(faceOf(button.toJavaScript()),
            KestovaEditorToolbarItem::iconSVG()->Value(QStringLiteral("bookmark")).StringValue());
}

// The menu shares the caller's list and reads it anew for each script, so entries added after
// construction appear in the next one. An empty list is written as {}, as with the toolbar's JSON.
TEST_F(EditorModelScriptTest, MenuEntriesFollowTheCallersList) {
  auto values = std::make_shared<QStringList>();
  KestovaEditorToolbarMenu menu(QStringLiteral("Pick"), Icons::Save, values);
  EXPECT_TRUE(menu.toJavaScript().contains(QLatin1String("values: {} ,")));
  *values << QStringLiteral("One") << QStringLiteral("Two") << QStringLiteral("Three");
  EXPECT_TRUE(menu.toJavaScript().contains(QLatin1String(R"(values: ["One","Two","Three"] ,)")));
}

TEST_F(EditorModelScriptTest, IconValueResendsOnlyInAToolbar) {
  auto button = fw::New<KestovaEditorToolbarButton>(QStringLiteral("Go"), Icons::CustomClass);
  button->IconValue(Variant(QStringLiteral("fas fa-adjust")));
  EXPECT_TRUE(takeCalls().isEmpty());
  host->toolbar->Item(0)->Add(button);
  // Drops what adding the button caused, so that the checks below see the effect of IconValue
  // alone.
  takeCalls();
  takeScripts();
  button->IconValue(Variant(QStringLiteral("fas fa-bolt")));
  // One call yet two scripts: what updateToolbar sends reaches the recorder without passing
  // through the noted RunScript, so no "run" appears here.
  EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("updateToolbar")});
  const QStringList scripts = takeScripts();
  ASSERT_EQ(scripts.size(), 2) << "the plug-in, then the options";
  EXPECT_TRUE(scripts[0].startsWith(QStringLiteral("window.buttonPlugin") + button->ID()));
  // The options name the plug-in as a bare variable, so the script that defines that global has to
  // go first. The button list is the toolbar's own JSON, and the comparison covers the blanks too.
  EXPECT_EQ(scripts[1], QStringLiteral("editor.setOptions({  plugins: [buttonPlugin") + button->ID() +
                            QStringLiteral("],  buttonList: ") + host->toolbar->toJSON()->ToString() +
                            QStringLiteral("});"));
}

// ---- Formatting

TEST_F(EditorModelScriptTest, UnlinkedFormatAnswersFallbacksAndSendsNothing) {
  // Without a host the getters have no page to ask and answer fixed values. Some differ from those
  // of a linked format: face and size are empty and 0 here, where a linked one with no usable
  // answer gives Helvetica and 10.
  KestovaEditorFormat format;
  EXPECT_EQ(format.Alignment(), KestovaEditorFormat::Alignments::Justify);
  EXPECT_EQ(format.Block(), KestovaEditorFormat::Blocks::Paragraph);
  EXPECT_EQ(format.ListType(), KestovaEditorFormat::ListTypes::None);
  EXPECT_FALSE(format.Bold() || format.Italic() || format.Underline() || format.Strikethrough() || format.Subscript() ||
               format.Superscript());
  EXPECT_EQ(format.FontColor(), fw::Color::RGB(255, 255, 255));
  EXPECT_EQ(format.HighlightColor(), fw::Color::RGB(255, 255, 255));
  EXPECT_EQ(format.FontFace(), QString());
  EXPECT_EQ(format.LinkURL(), QString());
  EXPECT_EQ(format.FontSize(), 0);
  EXPECT_EQ(format.LineHeight(), 1.0);
  format.Bold(true);
  format.Alignment(KestovaEditorFormat::Alignments::Left);
  format.Block(KestovaEditorFormat::Blocks::Code);
  format.FontColor(fw::Color::RGB(1, 2, 3));
  format.HighlightColor(fw::Color::RGB(1, 2, 3));
  format.FontFace(QStringLiteral("Arial"));
  format.FontSize(12);
  format.LineHeight(2);
  format.LinkURL(QStringLiteral("x"));
  format.ListType(KestovaEditorFormat::ListTypes::Ordered);
  EXPECT_TRUE(recorder.Scripts().empty());
  EXPECT_TRUE(host->calls.isEmpty());
}

// The browser's bold command toggles, so the setter has to ask for the present state first and
// send the command when it differs. With the page answering "1", Bold(true) sends nothing and
// Bold(false) sends one toggle. The answer must outlast the clearing in takeRuns for the second
// half to hold.
TEST_F(EditorModelScriptTest, AStyleSetterTogglesOnlyWhenThePageDiffers) {
  const fw::Ref<KestovaEditorFormat> format = host->selection->Format();
  const QStringList asked = questionsOf([&] { format->Bold(); });
  ASSERT_EQ(asked.size(), 1);
  recorder.Answer(asked[0], Variant(QStringLiteral("1")));
  format->Bold(true);
  EXPECT_TRUE(takeRuns().isEmpty());
  format->Bold(false);
  EXPECT_EQ(takeRuns(), QStringList{QStringLiteral("document.execCommand('bold');")});
}

// One getter, the page's raw answer and the value it should become. Everything is a Variant so
// that enums, colours, numbers and texts share one table.
struct FormatReadCase {
  const char* name;
  std::function<Variant(KestovaEditorFormat&)> read;
  Variant answer;
  Variant expected;
};

class FormatReads : public EditorModelScriptTest, public ::testing::WithParamInterface<FormatReadCase> {};

// The getter runs twice: once to learn its question, once with that question answered. Just the
// first question gets an answer, so whatever else a getter asks is answered Nil.
TEST_P(FormatReads, ConvertThePagesAnswer) {
  const fw::Ref<KestovaEditorFormat> format = host->selection->Format();
  const QStringList asked = questionsOf([&] { GetParam().read(*format); });
  ASSERT_FALSE(asked.isEmpty());
  recorder.Answer(asked[0], GetParam().answer);
  EXPECT_EQ(GetParam().read(*format), GetParam().expected);
}

// Adapters that give the getters one signature for the table; enums become their integer value, as
// the expected column has it.
Variant alignment(KestovaEditorFormat& f) { return Variant(int64_t(f.Alignment())); }
Variant block(KestovaEditorFormat& f) { return Variant(int64_t(f.Block())); }
Variant fontColor(KestovaEditorFormat& f) { return Variant(f.FontColor()); }
Variant highlight(KestovaEditorFormat& f) { return Variant(f.HighlightColor()); }
Variant face(KestovaEditorFormat& f) { return Variant(f.FontFace()); }
Variant size(KestovaEditorFormat& f) { return Variant(f.FontSize()); }
Variant list(KestovaEditorFormat& f) { return Variant(int64_t(f.ListType())); }

// The fourth part of a colour is transparency, not opacity: rgb(...) gives 0 and rgba(0, 0, 0, 0)
// gives 255. A colour name is not understood and reads as black, while no answer at all reads as
// white. A size of 0 or none falls back to the default of 10, and 13.33 is cut to 13. A list type
// counts only when isList is true, and broken JSON reads as no list.
INSTANTIATE_TEST_SUITE_P(
    Editor, FormatReads,
    ::testing::Values(FormatReadCase{"AlignRight", alignment, Variant("right"), Variant(int64_t(3))},
                      FormatReadCase{"AlignFull", alignment, Variant("full"), Variant(int64_t(0))},
                      FormatReadCase{"AlignEmpty", alignment, Variant(""), Variant(int64_t(0))},
                      FormatReadCase{"BlockH2", block, Variant("H2"), Variant(int64_t(4))},
                      FormatReadCase{"BlockDiv", block, Variant("div"), Variant(int64_t(0))},
                      FormatReadCase{"BlockPre", block, Variant("pre"), Variant(int64_t(2))},
                      FormatReadCase{"ColourRGB", fontColor, Variant("rgb(255, 0, 0)"),
                                     Variant(fw::Color::RGB(255, 0, 0, 0))},
                      FormatReadCase{"ColourHex", fontColor, Variant("#00ff00"), Variant(fw::Color::RGB(0, 255, 0))},
                      FormatReadCase{"ColourName", fontColor, Variant("blue"), Variant(fw::Color::RGB(0, 0, 0))},
                      FormatReadCase{"HighlightTransparent", highlight, Variant("rgba(0, 0, 0, 0)"),
                                     Variant(fw::Color::RGB(0, 0, 0, 255))},
                      FormatReadCase{"HighlightNoRange", highlight, Variant(), Variant(fw::Color::RGB(255, 255, 255))},
                      FormatReadCase{"FaceQuoted", face, Variant("\"Liberation Serif\""), Variant("Liberation Serif")},
                      FormatReadCase{"FaceEmpty", face, Variant(""), Variant("Helvetica")},
                      FormatReadCase{"SizeZero", size, Variant("0"), Variant(int64_t(10))},
                      FormatReadCase{"SizeNone", size, Variant(), Variant(int64_t(10))},
                      FormatReadCase{"SizeFraction", size, Variant("13.33"), Variant(int64_t(13))},
                      FormatReadCase{"ListUL", list, Variant(R"({"isList":true,"type":"UL"})"), Variant(int64_t(2))},
                      FormatReadCase{"ListOL", list, Variant(R"({"isList":true,"type":"OL"})"), Variant(int64_t(1))},
                      FormatReadCase{"ListNot", list, Variant(R"({"isList":false,"type":"UL"})"), Variant(int64_t(0))},
                      FormatReadCase{"ListBadJSON", list, Variant("{"), Variant(int64_t(0))}),
    [](const auto& info) { return std::string(info.param.name); });

// Enum values outside the named ones still send a command: alignment 7 goes as justifyFull, block
// 9 as an empty tag and list type 5 as UL. ListTypes::None sends null in place of a type. A whole
// line height gets a decimal, so 2 goes as '2.0' and 1.25 stays.
TEST_F(EditorModelScriptTest, FormatSettersSendTheirValues) {
  const fw::Ref<KestovaEditorFormat> format = host->selection->Format();
  format->Alignment(KestovaEditorFormat::Alignments(7));
  format->Block(KestovaEditorFormat::Blocks(9));
  format->FontSize(16);
  format->LineHeight(2);
  format->LineHeight(1.25);
  format->ListType(KestovaEditorFormat::ListTypes(5));
  format->ListType(KestovaEditorFormat::ListTypes::None);
  const QStringList runs = takeRuns();
  // One run for each setter, in the order called; the indexes below rely on it.
  ASSERT_EQ(runs.size(), 7);
  EXPECT_EQ(runs[0], QStringLiteral("document.execCommand('justifyFull');"));
  EXPECT_TRUE(runs[1].contains(QLatin1String("document.execCommand('formatBlock', false, '');")))
      << runs[1].toStdString();
  EXPECT_EQ(runs[2].count(QLatin1String("'16px');")), 2) << runs[2].toStdString();
  EXPECT_EQ(runs[3].count(QLatin1String("'line-height', '2.0');")), 2) << runs[3].toStdString();
  EXPECT_EQ(runs[4].count(QLatin1String("'line-height', '1.25');")), 2) << runs[4].toStdString();
  EXPECT_TRUE(runs[5].contains(QLatin1String("let type = 'UL',")));
  EXPECT_TRUE(runs[6].contains(QLatin1String("let type = null,")));
}

// The model counts transparency from 0 to 255 and CSS counts opacity from 0 to 1. A transparency
// of 64 is (255 - 64) / 255 = 0.749, sent as 0.75. An opaque font colour has nothing to convert
// and goes as plain hex.
TEST_F(EditorModelScriptTest, FontColourGoesAsHexWhenOpaqueAndAsCSSOpacityOtherwise) {
  const fw::Ref<KestovaEditorFormat> format = host->selection->Format();
  format->FontColor(fw::Color::RGB(255, 0, 0));
  format->FontColor(fw::Color::RGB(255, 0, 0, 64));
  format->HighlightColor(fw::Color::RGB(255, 0, 0, 64));
  const QStringList runs = takeRuns();
  ASSERT_EQ(runs.size(), 3);
  EXPECT_TRUE(runs[0].contains(QLatin1String("var newValue = '#FF0000';"))) << runs[0].toStdString();
  EXPECT_TRUE(runs[1].contains(QLatin1String("var newValue = 'rgba(255,0,0,0.75)';"))) << runs[1].toStdString();
  EXPECT_TRUE(runs[2].contains(QLatin1String("var newValue = 'rgba(255,0,0,0.75)';"))) << runs[2].toStdString();
}

// The page's answers for line height and font size, both in pixels, with the editor's default size
// for when the page knows none.
struct LineHeightCase {
  const char* name;
  Variant lineHeight;
  Variant fontSize;
  int64_t defaultSize;
  double expected;  // 0 for the default line height
};

class FormatLineHeights : public EditorModelScriptTest, public ::testing::WithParamInterface<LineHeightCase> {};

TEST_P(FormatLineHeights, AreAFactorOfTheFontSize) {
  const LineHeightCase& c = GetParam();
  const fw::Ref<KestovaEditorFormat> format = host->selection->Format();
  host->fonts->DefaultSize(c.defaultSize);
  // Collects the texts of the three questions a line height may need. Answers are matched by that
  // text, so the order in which LineHeight asks them does not matter here. If an operation asked
  // nothing, value(0) would give an empty string and the case would fail at the comparison.
  const QString heightQuestion = questionsOf([&] { format->LineHeight(); }).value(0);
  const QString sizeQuestion = questionsOf([&] { format->FontSize(); }).value(0);
  const QString defaultQuestion = questionsOf([&] { host->fonts->DefaultLineHeight(); }).value(0);
  recorder.Answer(heightQuestion, c.lineHeight);
  recorder.Answer(sizeQuestion, c.fontSize);
  recorder.Answer(defaultQuestion, Variant(QStringLiteral("1")));  // the area's own fallback factor
  // An expected 0 stands for the default line height, which the "1" answered just above turns into
  // 1.0.
  EXPECT_DOUBLE_EQ(format->LineHeight(), c.expected == 0 ? 1.0 : c.expected);
}

// The factor is height by size: 24 / 16 = 1.5. With a page size of 0 the default size steps in, so
// 15 / 10 is 1.5 too. When that is 0 as well there is nothing to divide by, and the default line
// height is returned, as it is for "normal" and for no answer.
INSTANTIATE_TEST_SUITE_P(Editor, FormatLineHeights,
                         ::testing::Values(LineHeightCase{"Pixels", Variant("24"), Variant("16"), 10, 1.5},
                                           LineHeightCase{"Normal", Variant("normal"), Variant("16"), 10, 0},
                                           LineHeightCase{"NoValue", Variant(), Variant("16"), 10, 0},
                                           LineHeightCase{"SizeFromDefault", Variant("15"), Variant("0"), 10, 1.5},
                                           LineHeightCase{"NoSizeAtAll", Variant("24"), Variant("0"), 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The caller's text is sent as JSON data and the script reads it as options.value, so it is never
// joined into the code. JSON escapes the double quotes and the backslash; the apostrophe needs
// nothing, as the string stands in double quotes.
TEST_F(EditorModelScriptTest, CallerTextTravelsInTheOptionsObject) {
  const fw::Ref<KestovaEditorFormat> format = host->selection->Format();
  format->FontFace(QStringLiteral("It's \"A\" \\ B"));
  format->LinkURL(QStringLiteral("javascript:x"));  // the caller's own text
  const QStringList runs = takeRuns();
  ASSERT_EQ(runs.size(), 2);
  EXPECT_TRUE(runs[0].contains(QLatin1String(R"(var options = {"value":"It's \"A\" \\ B"};)")))
      << runs[0].toStdString();
  EXPECT_TRUE(runs[1].endsWith(QLatin1String(
      R"(var options = {"value":"javascript:x"};if (linkElement) linkElement.setAttribute('href', options.value);)")));
}

// ---- Selection

TEST_F(EditorModelScriptTest, UnlinkedSelectionAnswersFallbacksAndCopyRaises) {
  // Most members fall back quietly without a host, but Copy and Cut raise, so a caller must link
  // the selection before using them. Format still returns an object, itself unlinked.
  KestovaEditorSelection selection;
  EXPECT_EQ(selection.Get(), nullptr);
  EXPECT_EQ(selection.Text(), QString());
  EXPECT_FALSE(selection.Find(QStringLiteral("x")));
  EXPECT_FALSE(selection.FindActive());
  EXPECT_FALSE(selection.FindNext());
  selection.Set(fw::New<KestovaEditorSelectionRange>(1, 2));
  selection.Paste();
  selection.Replace(QStringLiteral("x"));
  EXPECT_THROW(selection.Copy(), fw::NilObjectException);
  EXPECT_THROW(selection.Cut(), fw::NilObjectException);
  EXPECT_EQ(selection.Format()->mParent(), nullptr);
  EXPECT_TRUE(recorder.Scripts().empty());
}

// Start and end are each held at zero, and the end is worked out from the start as given: -4 and
// length 1 end at -3, so both become 0. Holding the start first would have selected one character.
// The range 2 with length 3 runs from 2 to 5, and a null range sends nothing.
TEST_F(EditorModelScriptTest, SetPlacesACaretAtTheStartNeverBelowZero) {
  host->selection->Set(fw::New<KestovaEditorSelectionRange>(-4, 1));
  host->selection->Set(fw::New<KestovaEditorSelectionRange>(2, 3));
  host->selection->Set(nullptr);
  const QStringList runs = takeRuns();
  ASSERT_EQ(runs.size(), 2);
  EXPECT_TRUE(runs[0].contains(QLatin1String("range.setStart(element, 0);range.setEnd(element, 0);")));
  EXPECT_TRUE(runs[1].contains(QLatin1String("range.setStart(element, 2);range.setEnd(element, 5);")));
}

// An answer counts as a whole or not at all: {"start":3} has no length, so its start is dropped
// too. A linked selection still returns a range object in these cases, so callers get zeroes and
// not null.
TEST_F(EditorModelScriptTest, GetReadsZeroesFromAnswersItCannotRead) {
  const QString question = questionsOf([&] { host->selection->Get(); }).value(0);
  for (const Variant& answer : {Variant(), Variant("{"), Variant(R"({"start":3})"), Variant("[1,2]")}) {
    recorder.Answer(question, answer);
    const fw::Ref<KestovaEditorSelectionRange> range = host->selection->Get();
    ASSERT_TRUE(range);
    EXPECT_EQ(range->Start(), 0) << answer.ToString().toStdString();
    EXPECT_EQ(range->Length(), 0) << answer.ToString().toStdString();
  }
  recorder.Answer(question, Variant(R"({"start":3,"length":4})"));
  EXPECT_EQ(host->selection->Get()->Length(), 4);
}

// An empty search text is turned away before the page is asked. FindNext and FindPrevious cannot
// know on their own whether a search was made, so each asks for the page's lastFind; the Nil
// answer here means none, and they stop.
TEST_F(EditorModelScriptTest, SearchesNeedASearchText) {
  EXPECT_FALSE(host->selection->Find(QString()));
  EXPECT_TRUE(recorder.Scripts().empty());
  EXPECT_FALSE(host->selection->FindNext());
  EXPECT_FALSE(host->selection->FindPrevious());
  EXPECT_EQ(takeScripts(), QStringList(2, QStringLiteral("typeof(window.lastFind);"))) << "no search reached the page";
  host->selection->Replace(QString());
  EXPECT_TRUE(takeScripts().isEmpty());
}

struct ClipboardCase {
  const char* name;
  const char* html;
  const char* parsed;
};

// Needs no host or recorder, as the parser is a static function from text to text.
class ClipboardHTML : public ::testing::TestWithParam<ClipboardCase> {};

TEST_P(ClipboardHTML, IsCutDownToInsertableContent) {
  EXPECT_EQ(KestovaEditorSelection::ParseClipboardHTML(QString::fromUtf8(GetParam().html)),
            QString::fromUtf8(GetParam().parsed));
}

// The content of the body is kept, whatever the case of its tag, up to the end of the text when
// the body is not closed. Fragment markers narrow it further to what stands between them. Font
// tags become spans with their attributes kept, and text without any tags passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    Editor, ClipboardHTML,
    ::testing::Values(ClipboardCase{"Document",
                                    "<html><head><title>t</title></head><BODY class='b'><p>x</p></body></html>",
                                    "<p>x</p>"},
                      ClipboardCase{"BodyUnclosed", "<html><body><p>x</p><p>y</p>", "<p>x</p><p>y</p>"},
                      ClipboardCase{"Fragment",
                                    "<html><body><!--StartFragment--><b>x</b><!--EndFragment--></body></html>",
                                    "<b>x</b>"},
                      ClipboardCase{"FragmentUnclosed", "<body><!--StartFragment--><i>x</i></body>", "<i>x</i></body>"},
                      ClipboardCase{"DivAttributes", "<div class='c'>x</div>", "<div><span class='c'>x</div></span>"},
                      ClipboardCase{"BareDiv", "<div>x</div>", "<div>x</div></span>"},
                      ClipboardCase{"Font", "<FONT color=red>x</font>", "<span color=red>x</span>"},
                      ClipboardCase{"Plain", "a < b", "a < b"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PasteCase {
  const char* name;
  const char* text;
  const char* inserted;  // nullptr: nothing
};

class PlainTextPastes : public EditorModelScriptTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PlainTextPastes, ArriveAsText) {
  // The text goes through the clipboard to Paste, and the noting Insert of the test host records
  // the HTML that would reach the page.
  fw::Clipboard().Text(QString::fromUtf8(GetParam().text));
  host->selection->Paste();
  // The null check keeps "nothing was inserted" apart from "an empty text was inserted": an empty
  // list against a list with one empty entry.
  EXPECT_EQ(host->inserted, GetParam().inserted ? QStringList{QString::fromUtf8(GetParam().inserted)} : QStringList{});
}

// A Windows line end is one break, not two: "a\r\nb\rc" gives two breaks in all. The ampersand has
// to be escaped before the angle brackets, or the "&" of a fresh &lt; would be escaped again; text
// that already reads "&lt;" becomes "&amp;lt;" and so shows as it was copied. White space alone
// inserts nothing.
INSTANTIATE_TEST_SUITE_P(Editor, PlainTextPastes,
                         ::testing::Values(PasteCase{"TwoLines", "a\nb", "a<br>b"},
                                           PasteCase{"WindowsLines", "a\r\nb\rc", "a<br>b<br>c"},
                                           PasteCase{"WhiteSpace", "  \n\t ", nullptr},
                                           PasteCase{"MarkupAsText", "<b>x</b>", "&lt;b&gt;x&lt;/b&gt;"},
                                           PasteCase{"OpenTag", "a<b", "a&lt;b"},
                                           PasteCase{"Ampersand", "a &lt; b & c", "a &amp;lt; b &amp; c"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
