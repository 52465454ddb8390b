// The newsletter: the prepared mail and its link, the main-menu button, and the opt-in module with its two
// buttons found by name.

#include "host/services/retention/RetentionManager.h"
#include "host/services/gameservices/KitFixture.h"
#include "runtime/net/Url.h"

namespace host::testing {
namespace {

/// Records what is tracked.
class EventLog : public ITrackingManager {
public:
    void trackCustomEvent(std::string_view name) override { events.emplace_back(name); }
    // Keeps the name alone, in the same list as plain events, so a test sees one sequence in the
    // order of the calls.
    void trackCustomEventWithParams(std::string_view event, const bridge::Value&) override
    {
        events.emplace_back(event);
    }
    void endSession() override {}
    std::vector<std::string> events;
};

// The newsletter finds the parts of its opt-in by name, so bare sprites without pictures are
// enough to stand for them.
runtime::Ref<runtime::Sprite> named(const std::string& name)
{
    auto sprite = runtime::make<runtime::Sprite>();
    sprite->setName(name);
    return sprite;
}

/// An opt-in whose sign-up button is buried in its first child, whose no-thanks button stands at the top, and
/// which hides a second sign-up button inside another child, where it must not be found.
runtime::Ref<runtime::DisplayObject> optInArt()
{
    auto root = named("optIn");
    auto frame = named("frame");
    frame->addChild(named("panel"));
    frame->addChild(named("btn_signUp"));
    // The frame must be added before the other child: the sign-up button is looked for in the
    // first child, and swapping the two would bind the wrong one.
    root->addChild(frame);
    auto other = named("other");
    other->addChild(named("btn_signUp"));
    root->addChild(other);
    root->addChild(named("btn_noThanks"));
    return root;
}

// Runs a RetentionManager against a scripted module loader and a recorded link opener. The
// callbacks that start() hands over reach back into this fixture, so a manager must not outlive
// it.
class RetentionTest : public KitFixture {
protected:
    // Builds a manager from the given settings. A test changes orientation before calling this;
    // art may still change afterwards, as it is read when the load is answered.
    std::unique_ptr<RetentionManager> start(const std::vector<std::pair<std::string, std::string>>& values)
    {
        settings = settingsOf(values);
        hooks.loadModule = [this](const std::string& address, auto loaded, auto failed) {
            loads.push_back(address);
            // Even a delay of 0 is answered only when the test advances the delays, which leaves
            // room to check the state between the request and its answer.
            return delays.after(0, [this, loaded, failed] {
                // A null art plays the part of a module that cannot be loaded.
                if (art) {
                    loaded(art);
                } else {
                    failed("no such module");
                }
            });
        };
        return std::make_unique<RetentionManager>(RetentionPorts{settings, files, orientation, tracked,
                                                                 [this](const std::string& link) {
                                                                     links.push_back(link);
                                                                     return true;
                                                                 }},
                                                  parts());
    }
    // Follows names separated by slashes, one level of search per name, to tell apart two buttons
    // of the same name: "other/btn_signUp" first finds "other" and then searches within it. Each
    // name must exist, and each but the last must be a container.
    runtime::DisplayObject* buried(runtime::DisplayObject& root, std::string_view path)
    {
        runtime::DisplayObject* at = &root;
        for (const auto& part : splitText(path, '/')) {
            at = find(*dynamic_cast<runtime::Container*>(at), part);
        }
        return at;
    }

    ALSettings settings;
    FileStorage files{"/nonexistent-storage"};
    std::string orientation = "landscape";
    EventLog tracked;
    // The loader hands out this very tree, so tests can click the buttons of the shown opt-in
    // through this reference.
    runtime::Ref<runtime::DisplayObject> art = optInArt();
    std::vector<std::string> loads;
    std::vector<std::string> links;
};

TEST_F(RetentionTest, TheMailNamesItsSourceAndItsLinkWritesBlanksAsPercentTwenty)
{
    // The source decides the separator in the subject: a dash for the menu, a colon for the
    // advert.
    const auto menu = newsletterMail(SignUpSource::FromMenu, "Ashgrove Manor", "https://site/privacypolicy.php");
    const auto advert = newsletterMail(SignUpSource::FromAd, "game", "https://site/privacypolicy.php");
    EXPECT_EQ(menu.subject, "Newsletter Sign Up From - Ashgrove Manor");
    EXPECT_EQ(advert.subject, "Newsletter Sign Up From : game");
    EXPECT_NE(menu.body.find("Read our Privacy Policy:\nhttps://site/privacypolicy.php"), std::string::npos);

    const auto link = newsletterMailLink("list@news.example", menu);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the link begins with this text.
    EXPECT_EQ(
        link.rfind("mailto:list@news.example?subject=Newsletter%20Sign%20Up%20From%20-%20Ashgrove%20Manor&body=", 0),
        0U)
        << link;
    // In a mailto link a plus stands for itself, so a blank written as one would show up as a plus
    // in the mail.
    EXPECT_EQ(link.find('+'), std::string::npos);
    EXPECT_EQ(link.find(' '), std::string::npos);
    // The 6 is the length of "&body=". Decoding what follows must give back the whole body, line
    // breaks included.
    const auto body = link.substr(link.find("&body=") + 6);
    EXPECT_EQ(runtime::percentDecode(body), menu.body);
}

TEST_F(RetentionTest, WithoutTheSettingThereIsNoButtonNoOptInAndNoLoad)
{
    auto newsletter = start({});
    newsletter->receiveGameState("main_menu");
    // Gives a load or a button time to turn up, so that their absence below is not just a matter
    // of looking too early.
    delays.advance(10);
    EXPECT_FALSE(onStage("emailButton"));
    EXPECT_FALSE(newsletter->showEmailSignUpAd());
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(logged("RetentionManager: received game state: main_menu"));
}

TEST_F(RetentionTest, TheMenuButtonOpensTheMailFromTheMenuAndShowsOnlyOnTheMainMenu)
{
    // One setting carries several options: semicolons part them, and a comma parts each name from
    // its value. Here the name goes into the subject and 80 becomes the button's y.
    auto newsletter = start({{"eml", "name,Fernhollow;yLocation,80"}});
    newsletter->receiveGameState("main_menu");
    auto* button = find(*stage, "emailButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->y(), 80);
    click(*button);
    EXPECT_EQ(tracked.events, (std::vector<std::string>{"EmailOpenedFromMenu"}));
    ASSERT_EQ(links.size(), 1U);
    EXPECT_NE(
        links[0].find("mailto:newsletter@glimmerhall.example?subject=Newsletter%20Sign%20Up%20From%20-%20Fernhollow"),
        std::string::npos);
    newsletter->receiveGameState("playing");
    EXPECT_FALSE(onStage("emailButton"));
}

TEST_F(RetentionTest, TheOptInComesUpOnceLoadedAndEachOfItsButtonsClosesIt)
{
    // Set before start(), which passes it to the manager; it shows in the "-p" ending of the
    // module's address.
    orientation = "portrait";
    auto newsletter = start({{"eml", "list,club@news.example"}});
    EXPECT_FALSE(newsletter->showEmailSignUpAd()) << "not loaded yet";
    delays.advance(0);
    EXPECT_EQ(loads, (std::vector<std::string>{"newsletterSignUp-p"}));
    ASSERT_TRUE(newsletter->showEmailSignUpAd());
    EXPECT_TRUE(newsletter->showEmailSignUpAd()) << "a second offer while it is up changes nothing";
    EXPECT_TRUE(onStage("newsletterOptIn"));

    click(*buried(*art, "other/btn_signUp"));
    EXPECT_TRUE(links.empty()) << "a button inside any child but the first is not bound";
    click(*buried(*art, "frame/btn_signUp"));
    EXPECT_EQ(tracked.events, (std::vector<std::string>{"EmailOpenedFromAd"}));
    ASSERT_EQ(links.size(), 1U);
    // The colon of the advert's subject is escaped as %3A between two %20. No name is set here, so
    // the subject ends in "game".
    EXPECT_EQ(links[0].rfind("mailto:club@news.example?subject=Newsletter%20Sign%20Up%20From%20%3A%20game", 0), 0U);
    EXPECT_FALSE(onStage("newsletterOptIn"));

    // The delays are not advanced again, so this second showing has to come from the module
    // already loaded.
    ASSERT_TRUE(newsletter->showEmailSignUpAd());
    click(*buried(*art, "btn_noThanks"));
    EXPECT_EQ(tracked.events.back(), "EmailCancelledFromAd");
    // Declining is tracked but opens no mail, so the count stays at the one link from the sign-up.
    EXPECT_EQ(links.size(), 1U);
    EXPECT_FALSE(onStage("newsletterOptIn"));
}

TEST_F(RetentionTest, AnOptInSwitchedOffOrThatFailsToLoadLetsTheAdvertGoAhead)
{
    auto off = start({{"eml", "showEmailAd,false"}});
    delays.advance(0);
    EXPECT_FALSE(off->showEmailSignUpAd());
    off->receiveGameState("main_menu");
    EXPECT_TRUE(onStage("emailButton")) << "the menu button stays";
    // The first manager goes before start() replaces the settings and the loader it was given, and
    // its button leaves with it.
    off = nullptr;

    // Makes the next load fail. It has to be cleared before the delays run, since the loader looks
    // at it then.
    art = nullptr;
    auto broken = start({{"eml", ""}});
    delays.advance(0);
    EXPECT_FALSE(broken->showEmailSignUpAd());
    EXPECT_TRUE(logged("RetentionManager: Error loading overlay"));
}

}  // namespace
}  // namespace host::testing
