#pragma once
// The addresses the main window opens in the user's browser, and the one
// door through which it opens them.
//
// Every address is a setting: read on each call from the environment, else
// the built-in placeholder below. Open takes only http and https addresses
// with a host; anything else (a local file, a script or custom scheme that a
// setting or a product row might carry) is dropped without a word, as a
// failed browser start would be.
//
//   KESTOVA_SITE_ADDRESS         root of the maker's site, ending in "/" (read by
//                                AppSettings, which also looks in deployment.json)
//   KESTOVA_SHARE_X_ADDRESS      the X share page (".../share")
//   KESTOVA_SHARE_FACEBOOK_ADDRESS  the Facebook share page
//   KESTOVA_SHARE_LINKEDIN_ADDRESS  the LinkedIn share page
//   KESTOVA_MASTODON_ADDRESS     the maker's Mastodon profile
//   KESTOVA_BLUESKY_ADDRESS      the maker's Bluesky profile
//   KESTOVA_X_SUITE_HANDLE       the suite's handle on X
//   KESTOVA_X_FRAMEWORK_HANDLE   the framework maker's handle on X
//   KESTOVA_LINKEDIN_AUTHOR      the author's handle named in the LinkedIn text
//
// Main thread only.

#include <QString>

#include <functional>

namespace HomeLinks {

// ---- Settings --------------------------------------------------------------
QString SiteAddress();
QString XShareAddress();
QString FacebookShareAddress();
QString LinkedInShareAddress();
QString MastodonAddress();
QString BlueskyAddress();
QString XSuiteHandle();
QString XFrameworkHandle();
QString LinkedInAuthorHandle();

// ---- Addresses of the header and footer buttons -------------------------------
QString SubscribeAddress();      // site + "subscribe/"
QString PlansAddress();          // site + "#pricing"
QString SupportAddress();        // site + "support/"
QString DocumentationAddress();  // site + "documentation-viewer/"
QString NewsAddress();           // site + "news/"
QString AccountAddress();        // site + "account/"
// The X share page with url, text and "hashtags=indiedev".
QString ShareOnXAddress();
// The Facebook share page with "?u=" and the site.
QString ShareOnFacebookAddress();
// The LinkedIn share page with the site and the share text.
QString ShareOnLinkedInAddress();

// The two-line share texts (joined by a line feed).
QString XShareText();
QString LinkedInShareText();

// ---- Opening ------------------------------------------------------------------
// Whether the text is an http or https address with a host.
bool IsWebAddress(const QString& address);
// Opens a web address in the user's browser (or hands it to the opener set
// below); without a browser, the address is shown in a message box. Other
// addresses are ignored. Returns whether it was handed on.
bool Open(const QString& address);

// Replaces what opens an address (the system browser); an empty function
// restores it. Returns the previous opener. Tests record addresses with it.
using Opener = std::function<void(const QString& address)>;
Opener SetOpener(Opener opener);

}  // namespace HomeLinks
