/*
 * Makes and checks letter-only identities, trims service addresses and removes keys from error
 * messages. The functions share no state of their own.
 */
#include "services/maps/KestovaMapText.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Ref.h"
#include "framework/values/Encodings.h"
#include "framework/values/Random.h"

#include <QUrl>

namespace KestovaMap {

QString NewIdentity() {
  static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // The application-wide generator: fresh generators made in quick
  // succession could start alike.
  const fw::Ref<fw::Random> random = fw::Random::Shared();
  QString id;
  id.reserve(25);
  // The draw runs from 1 to 52 and the alphabet's positions from 0 to 51, so a draw of 1 picks "a"
  // and 52 picks "Z".
  for (int i = 0; i < 25; ++i) id.append(alphabet.at(int(random->InRange(1, 52)) - 1));
  return id;
}

bool IsIdentity(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    // Plain ASCII ranges, so accented letters and digits fail: "aB" passes, "a1" does not.
    if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))) return false;
  }
  return true;
}

const QString& CheckedIdentity(const QString& text) {
  if (!IsIdentity(text))
    throw fw::InvalidArgumentException(
        QStringLiteral("A map object's ID must be one or more letters a-z or A-Z: '%1'").arg(text));
  // This is the caller's own string by reference, valid only as long as that string lives.
  return text;
}

QString BaseAddress(const QString& address) {
  QString base = address.trimmed();
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  return base;
}

void HideKey(fw::RuntimeException& error, const QString& url, const QString& key) {
  const qsizetype query = url.indexOf(QLatin1Char('?'));
  const QString shown = query < 0 ? url : url.left(query);
  QString message = error.Message();
  // The framework names the address as written or in its display form.
  message.replace(url, shown);
  // Whole addresses go before the bare key: with the key replaced first, the address in the
  // message would no longer match and its other query items would stay.
  message.replace(QUrl(url).toDisplayString(), shown);
  message.replace(QUrl(url).toString(), shown);
  if (!key.isEmpty()) {
    message.replace(key, QStringLiteral("(hidden)"));
    message.replace(fw::EncodeURLComponent(key), QStringLiteral("(hidden)"));
  }
  error.Message(message);
}

}  // namespace KestovaMap
