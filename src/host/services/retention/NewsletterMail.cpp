/*
 * Writes the sign-up message as plain text with real line breaks and percent-encodes it once, when
 * the link is built, so text passed in must not be encoded already.
 */
#include "host/services/retention/NewsletterMail.h"

#include "runtime/net/Url.h"

namespace host {

namespace {
constexpr std::string_view PARAGRAPH = "\n\n";
}  // namespace

NewsletterMail newsletterMail(SignUpSource source, std::string_view signUpSource, std::string_view privacyPage)
{
    NewsletterMail mail;
    // The separator tells the two ways in apart: for a source "Maze" the menu gives "Newsletter
    // Sign Up From - Maze" and the advert gives "Newsletter Sign Up From : Maze".
    mail.subject = source == SignUpSource::FromMenu ? "Newsletter Sign Up From - " : "Newsletter Sign Up From : ";
    mail.subject += signUpSource;
    mail.body = "With this Android newsletter, you'll be first to learn about our new games and will be able to take "
                "advantage of special promotions available exclusively for subscribers!";
    mail.body += PARAGRAPH;
    mail.body += "You can unsubscribe at any time through a link in every email.";
    mail.body += PARAGRAPH;
    mail.body += "By sending this email, you agree to receive our Hidden Object newsletter.";
    mail.body += PARAGRAPH;
    mail.body += "We respect your privacy, and will never share your information.  Read our Privacy Policy:\n";
    mail.body += privacyPage;
    return mail;
}

std::string newsletterMailLink(std::string_view listAddress, const NewsletterMail& mail)
{
    // The address keeps its "@"; percent-encoding leaves blanks as %20, never "+".
    return "mailto:" + std::string(listAddress) + "?" +
           runtime::buildQuery({{"subject", mail.subject}, {"body", mail.body}});
}

}  // namespace host
