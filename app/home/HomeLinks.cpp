/*
 * Builds the web addresses and share texts behind the main window's links and passes addresses on
 * to be opened. Settings come from the environment with built-in fallbacks, and the page and share
 * addresses are assembled from them on each call, so a changed variable takes effect without a
 * restart. Open checks an address first, then gives it to a replacement opener if one is set, else
 * to the system browser. That opener is the only state kept here.
 */
#include "app/home/HomeLinks.h"

#include "app/shell/AppSettings.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/MessageBox.h"
#include "framework/values/Encodings.h"

#include <QStringList>
#include <QUrl>
#include <QtGlobal>

namespace HomeLinks {

namespace {

// A variable that is set but empty counts as unset, so a setting cannot be blanked this way.
QString setting(const char* name, const char* fallback) {
  const QString value = qEnvironmentVariable(name);
  return value.isEmpty() ? QString::fromUtf8(fallback) : value;
}

// The static inside the function is created at first use, so it does not depend on the start-up
// order of other files. It begins empty, which means the system browser.
Opener& opener() {
  static Opener current;
  return current;
}

// The platform's end of line (a line feed on Linux) between two lines.
QString twoLines(const QString& first, const QString& second) {
  return first + QLatin1Char('\n') + second;
}

}  // namespace

// ---- Settings --------------------------------------------------------------

// One reader for the site, shared with the demonstration windows.
QString SiteAddress() { return AppSettings::SiteAddress(); }
QString XShareAddress() { return setting("KESTOVA_SHARE_X_ADDRESS", "https://x.com/share"); }
QString FacebookShareAddress() {
  return setting("KESTOVA_SHARE_FACEBOOK_ADDRESS", "https://www.facebook.com/sharer/sharer.php");
}
QString LinkedInShareAddress() {
  return setting("KESTOVA_SHARE_LINKEDIN_ADDRESS", "https://www.linkedin.com/sharing/share-offsite/");
}
QString MastodonAddress() {
  return setting("KESTOVA_MASTODON_ADDRESS", "https://mastodon.social/@kestovasuite");
}
QString BlueskyAddress() {
  return setting("KESTOVA_BLUESKY_ADDRESS", "https://bsky.app/profile/kestovasuite.com");
}
QString XSuiteHandle() { return setting("KESTOVA_X_SUITE_HANDLE", "@KestovaSuite"); }
QString XFrameworkHandle() { return setting("KESTOVA_X_FRAMEWORK_HANDLE", "@xojo"); }
QString LinkedInAuthorHandle() { return setting("KESTOVA_LINKEDIN_AUTHOR", "@kestova"); }

// ---- Addresses -----------------------------------------------------------------

QString SubscribeAddress() { return SiteAddress() + QStringLiteral("subscribe/"); }
// The site address must end in a slash, since these functions append to it directly: the root's
// "/" becomes "/#pricing" here and "/news/" below.
QString PlansAddress() { return SiteAddress() + QStringLiteral("#pricing"); }
QString SupportAddress() { return SiteAddress() + QStringLiteral("support/"); }
QString DocumentationAddress() { return SiteAddress() + QStringLiteral("documentation-viewer/"); }
QString NewsAddress() { return SiteAddress() + QStringLiteral("news/"); }
QString AccountAddress() { return SiteAddress() + QStringLiteral("account/"); }

QString XShareText() {
  return twoLines(QStringLiteral("I'm trying the ") + XSuiteHandle() + QStringLiteral(" demo for ") +
                      XFrameworkHandle() + QStringLiteral("!"),
                  QStringLiteral("Amazing UI Shouldn't Be Hard!"));
}

QString LinkedInShareText() {
  return twoLines(QStringLiteral("I'm trying out the KestovaSuite demo!"), LinkedInAuthorHandle());
}

QString ShareOnXAddress() {
  // Each value is encoded on its own, so an "&" or "#" inside it cannot split the query, and the
  // line feed in the text travels as %0A.
  const QStringList query{QStringLiteral("url=") + fw::EncodeURLComponent(SiteAddress()),
                          QStringLiteral("text=") + fw::EncodeURLComponent(XShareText()),
                          QStringLiteral("hashtags=indiedev")};
  // The "?" is added here, so the share page setting must not bring a query of its own.
  return XShareAddress() + QLatin1Char('?') + query.join(QLatin1Char('&'));
}

QString ShareOnFacebookAddress() {
  return FacebookShareAddress() + QStringLiteral("?u=") + fw::EncodeURLComponent(SiteAddress());
}

QString ShareOnLinkedInAddress() {
  return LinkedInShareAddress() + QStringLiteral("?url=") + fw::EncodeURLComponent(SiteAddress()) +
         QStringLiteral("&text=") + fw::EncodeURLComponent(LinkedInShareText());
}

// ---- Opening ---------------------------------------------------------------------

bool IsWebAddress(const QString& address) {
  const QUrl url(address.trimmed(), QUrl::StrictMode);
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool Open(const QString& address) {
  if (!IsWebAddress(address)) return false;
  if (opener()) {
    // A replacement receives only addresses that passed the check, so recorded addresses are those
    // a browser would have been given.
    opener()(address);
    return true;
  }
  // Without a browser the user is shown the address.
  try {
    fw::GotoURLOrShowAddress(address);
  } catch (const fw::RuntimeException&) {
  }
  // True means the address was accepted, not that a page appeared: a runtime exception from the
  // browser start is swallowed above.
  return true;
}

Opener SetOpener(Opener replacement) {
  // The old opener is moved out before the new one is stored, so the caller can hand it back later
  // to restore it.
  Opener previous = std::move(opener());
  opener() = std::move(replacement);
  return previous;
}

}  // namespace HomeLinks
