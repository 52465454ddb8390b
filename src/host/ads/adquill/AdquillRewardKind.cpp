/*
 * Turns a reward kind held as data into the matching one of the extension's separate functions for
 * each kind, so that callers need no switch of their own. The filter name passes through
 * unchanged, absent or not.
 */
#include "host/ads/adquill/AdquillRewardKind.h"

namespace host {

void showAdquillReward(Adquill& adquill, const AdquillRewardRow& row, const Adquill::Text& filterName)
{
    // The row only views its tag, while the call takes an owned string, hence the copy.
    const Adquill::Text tag = std::string(row.tag);
    switch (row.kind) {
    case AdquillRewardKind::Success:
        adquill.showSuccessAd(tag, filterName);
        break;
    case AdquillRewardKind::Helper:
        adquill.showHelperAd(tag, filterName);
        break;
    case AdquillRewardKind::Neutral:
        adquill.showNeutralAd(tag, filterName);
        break;
    }
}

Adquill::Text adquillNetworkName(Adquill& adquill, AdquillRewardKind kind, const Adquill::Text& filterName)
{
    switch (kind) {
    case AdquillRewardKind::Success:
        return adquill.getSuccessAdNetworkName(filterName);
    case AdquillRewardKind::Helper:
        return adquill.getHelperAdNetworkName(filterName);
    case AdquillRewardKind::Neutral:
        return adquill.getNeutralAdNetworkName(filterName);
    }
    // Reached only by a value outside the enum; a new kind needs its own case in all three
    // switches.
    return std::nullopt;
}

bool adquillProvidesGUI(Adquill& adquill, AdquillRewardKind kind, const Adquill::Text& filterName)
{
    switch (kind) {
    case AdquillRewardKind::Success:
        return adquill.doesSuccessAdProvideGUI(filterName);
    case AdquillRewardKind::Helper:
        return adquill.doesHelperAdProvideGUI(filterName);
    case AdquillRewardKind::Neutral:
        return adquill.doesNeutralAdProvideGUI(filterName);
    }
    return false;
}

}  // namespace host
