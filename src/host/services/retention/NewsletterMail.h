#pragma once
/// The prepared sign-up message that the newsletter opens in the device's mail app: its subject names where
/// the player signed up, its body says what the newsletter is and links the privacy page. The address is a
/// "mailto:" link whose subject and body are percent-encoded, blanks as %20, since mail apps read "+" as
/// itself.

#include <string>
#include <string_view>

namespace host {

enum class SignUpSource { FromMenu, FromAd };

struct NewsletterMail {
    std::string subject;
    std::string body;
};

/// The message for a sign-up from `source`, naming the game `signUpSource`.
NewsletterMail newsletterMail(SignUpSource source, std::string_view signUpSource, std::string_view privacyPage);

/// "mailto:" + the list's address + "?subject=...&body=...".
std::string newsletterMailLink(std::string_view listAddress, const NewsletterMail& mail);

}  // namespace host
