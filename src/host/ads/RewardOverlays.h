#pragma once
/// The art of the built-in rewarded flow: the opt-in, with its screens, and the success and failure results,
/// each loaded at start in the app's orientation. It writes the offer's texts into the art's named fields and
/// binds the art's buttons to the player's answers; when each overlay goes up is the manager's to say.

#include <functional>
#include <memory>
#include <string>

#include "host/ads/AdParts.h"
#include "host/ads/OptInScreens.h"
#include "host/ads/RewardOverlay.h"

namespace runtime {
class TextField;
}

namespace host {

class RewardOverlays {
public:
    /// What the art's buttons do.
    struct Answers {
        std::function<void()> claim;
        std::function<void()> cancel;
        std::function<void()> closeFailure;
        std::function<void()> closeConfirmation;
    };

    /// The texts of the current offer, as the art shows them.
    struct Texts {
        std::string title;
        std::string offer;
        std::string confirmation;
    };

    RewardOverlays(const AdParts& parts, Answers answers, const Texts& texts);
    ~RewardOverlays();
    RewardOverlays(const RewardOverlays&) = delete;
    RewardOverlays& operator=(const RewardOverlays&) = delete;

    RewardOverlay& optIn() { return optIn_; }
    RewardOverlay& success() { return success_; }
    RewardOverlay& failure() { return failure_; }
    const RewardOverlay& optIn() const { return optIn_; }
    const RewardOverlay& success() const { return success_; }
    const RewardOverlay& failure() const { return failure_; }
    /// The opt-in's screens once its art is in.
    OptInScreens* screens() const { return screens_.get(); }
    /// Whether any of the three is up.
    bool anyOnStage() const { return optIn_.onStage() || success_.onStage() || failure_.onStage(); }

    /// Writes the texts into the fields found so far, and into those the art brings later.
    void setTexts(const Texts& texts);
    /// Sizes one of the three to the stage, when the settings ask for it.
    void size(RewardOverlay& overlay) const;

private:
    void load(RewardOverlay& overlay, const std::string& address, const std::string& completeLine);
    void bindParts(runtime::DisplayObject& root);

    ServiceLog log_;
    Answers answers_;
    Texts texts_;
    RewardOverlay failure_;
    RewardOverlay success_;
    RewardOverlay optIn_;
    std::unique_ptr<OptInScreens> screens_;
    runtime::Weak<runtime::TextField> titleTextField_;
    runtime::Weak<runtime::TextField> rewardTextField_;
    runtime::Weak<runtime::TextField> finalRewardText_;
};

}  // namespace host
