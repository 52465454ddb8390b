#!/usr/bin/env python3
"""Writes the symbols and manifests of the rewarded video's six overlay modules: the opt-in with its three
screens, the success and the failure overlay, each in a landscape (1024 by 600) and a portrait (600 by 1024)
layout. The host binds the parts named achievementText, rewardText, finalRewardText and the btn_ buttons, and
moves the opt-in between its screens with sureButton, noThanksButton, noThanksButton2 and waitButton.

usage: art/ads/layout.py    (then art/ads/render for the pictures)
"""

from pathlib import Path
from xml.sax.saxutils import escape

CONTENT = Path(__file__).resolve().parent.parent.parent / "content" / "modules"
BUTTON_WIDTH = 220
BUTTON_HEIGHT = 56

# A skin's picture and its label's colours: up, and over or down.
SKINS = {
    "gold": ("optin_button_gold", 'color="0x3A1A06"', 'color="0x6B1A10"'),
    "wood": ("optin_button_wood", 'color="0xF3DCA0" shadow="0x1A0B03"', 'color="0xFFF4D0" shadow="0x1A0B03"'),
}


def button(name, skin, label):
    picture, up, pressed = SKINS[skin]
    label = escape(label)

    def state(tag, colour, drop):
        return (f'    <{tag}>\n      <place symbol="{picture}" y="{drop}"/>\n'
                f'      <text x="0" y="{14 + drop}" width="{BUTTON_WIDTH}" font="BelweC" size="21" {colour} '
                f'align="center">{label}</text>\n    </{tag}>\n')

    return (f'  <button name="{name}">\n' + state("up", up, 0) + state("over", pressed, 0) +
            state("down", pressed, 2) + f'    <hit><rect width="{BUTTON_WIDTH}" height="{BUTTON_HEIGHT}"/></hit>\n'
            '  </button>\n')


def text(x, y, width, size, colour, words, name=None, font="AldineRm", extra=""):
    named = f' name="{name}"' if name else ""
    return (f'    <text{named} x="{x}" y="{y}" width="{width}" font="{font}" size="{size}" color="{colour}" '
            f'align="center"{extra}>{escape(words)}</text>\n')


def ribbon_title(panel_x, panel_y, panel_width, words, name=None):
    band_x = panel_x + panel_width // 5
    band_width = panel_width * 3 // 5
    return text(band_x, panel_y + 20, band_width, 28, "0xFFF1C8", words, name, "BelweC", ' shadow="0x2A0A06"')


def place(symbol, x, y, name=None):
    named = f' name="{name}"' if name else ""
    return f'    <place symbol="{symbol}"{named} x="{x}" y="{y}"/>\n'


def dim(width, height):
    return f'    <rect x="0" y="0" width="{width}" height="{height}" color="0x000000" alpha="0.6"/>\n'


def sprite(name, body):
    return f'  <sprite name="{name}">\n{body}  </sprite>\n'


def write(module, width, height, root, comment, symbols):
    folder = CONTENT / module
    (folder / "symbols").mkdir(parents=True, exist_ok=True)
    (folder / "manifest.xml").write_text(
        f'<module width="{width}" height="{height}" frameRate="60" root="{root}"/>\n')
    (folder / "symbols" / f"{root}.xml").write_text(
        f"<!-- {comment} -->\n<symbols>\n" + "".join(symbols) + "</symbols>\n")


def opt_in(module, size, panel, logo, reel, captions, first, second):
    width, height = size
    px, py, pw = panel
    cx, cw, caption_y = captions
    reward_y = caption_y + 33
    offer_buttons = [button("offer_sure", "gold", "Watch for it"), button("offer_no", "wood", "No thanks")]
    frame = sprite("frame", dim(width, height) + place("reward_panel", px, py, "panel") +
                   ribbon_title(px, py, pw, "Good job!", "achievementText") + place("brand_logo", *logo, "brandLogo") +
                   place("filmReel", *reel, "filmReel"))
    offer = sprite("offerScreen",
                   text(cx, caption_y, cw, 24, "0x4A2410", "A reward is waiting for you", font="BelweC") +
                   text(cx, caption_y + 40, cw, 18, "0x5A3A1C",
                        "Watch one short video to its end, and the reward is yours.") +
                   place("offer_sure", *first, "sureButton") + place("offer_no", *second, "noThanksButton"))
    claim = sprite("claimScreen",
                   text(cx, caption_y, cw, 24, "0x4A2410", "Your reward", font="BelweC") +
                   text(cx, reward_y + 40, cw, 16, "0x8A5B22", "The video starts as soon as you tap.",
                        font="AldineIt") + place("claim_no", *second, "noThanksButton2"))
    decline = sprite("declineScreen",
                     text(cx, caption_y, cw, 24, "0x4A2410", "Are you sure?", font="BelweC") +
                     text(cx, caption_y + 40, cw, 18, "0x5A3A1C", "If you leave now, this reward is lost.") +
                     place("decline_wait", *first, "waitButton"))
    root = sprite("optIn",
                  place("frame", 0, 0, "frame") +
                  text(cx, reward_y, cw, 26, "0x7C110C", "Get a bonus!", "rewardText", "BelweC") +
                  place("offerScreen", 0, 0, "offerScreen") + place("claimScreen", 0, 0, "claimScreen") +
                  place("declineScreen", 0, 0, "declineScreen") +
                  place("claim_watch", *first, "btn_claimReward") + place("decline_leave", *second, "btn_cancel"))
    write(module, width, height, "optIn",
          "The rewarded video's opt-in: the offer, the claim and the decline screen over one panel with the hall's "
          "seal and a film reel. The host binds the title, the reward text and the btn_ buttons, and shows one "
          "screen's art at a time.",
          offer_buttons + [button("claim_no", "wood", "No thanks"), button("claim_watch", "gold", "Watch now"),
                           button("decline_wait", "gold", "Wait, I want it"),
                           button("decline_leave", "wood", "Leave it"), frame, offer, claim, decline, root])


def result(module, size, panel, title, emblem, emblem_at, texts, close, close_name, label, comment):
    width, height = size
    px, py, pw = panel
    frame = sprite("frame", dim(width, height) + place("reward_panel", px, py, "panel") +
                   ribbon_title(px, py, pw, title) + place(emblem, *emblem_at, "emblem") + "".join(texts))
    root = sprite("result", place("frame", 0, 0, "frame") + place("close", *close, close_name))
    write(module, width, height, "result", comment, [button("close", "gold", label), frame, root])


def main():
    opt_in("brandOptIn-l", (1024, 600), (192, 80, 640), (399, 162), (529, 169), (292, 440, 285), (282, 404),
           (522, 404))
    opt_in("brandOptIn-p", (600, 1024), (40, 220, 520), (187, 310), (317, 317), (120, 360, 436), (190, 570),
           (190, 640))
    success_comment = ("The reward earned: an open chest under a green ribbon, the confirmation the host writes into "
                       "finalRewardText, and the button that closes it.")
    result("rewardSuccess-l", (1024, 600), (232, 90, 560), "Well done!", "reward_chest", (422, 160),
           [text(292, 318, 440, 28, "0x7C110C", "Bonus Awarded!", "finalRewardText", "BelweC"),
            text(292, 360, 440, 17, "0x8A5B22", "Thank you for watching. Enjoy your reward!", font="AldineIt")],
           (402, 404), "btn_closeConfirmation", "Collect", success_comment)
    result("rewardSuccess-p", (600, 1024), (50, 220, 500), "Well done!", "reward_chest", (210, 310),
           [text(100, 478, 400, 28, "0x7C110C", "Bonus Awarded!", "finalRewardText", "BelweC"),
            text(100, 522, 400, 17, "0x8A5B22", "Thank you for watching. Enjoy your reward!", font="AldineIt")],
           (190, 600), "btn_closeConfirmation", "Collect", success_comment)
    failure_comment = ("The reward missed: a snuffed candle under a slate ribbon, what happened, and the button that "
                       "closes it.")
    failure_words = "The video stopped before its end, so no reward was earned this time. Try again a little later."
    result("rewardFailure-l", (1024, 600), (232, 90, 560), "No reward this time", "reward_snuffed", (442, 152),
           [text(302, 330, 420, 18, "0x5A3A1C", failure_words)], (402, 404), "btn_closeFailure", "Close",
           failure_comment)
    result("rewardFailure-p", (600, 1024), (50, 220, 500), "No reward this time", "reward_snuffed", (230, 300),
           [text(130, 490, 340, 18, "0x5A3A1C", failure_words)], (190, 600), "btn_closeFailure", "Close",
           failure_comment)


if __name__ == "__main__":
    main()
