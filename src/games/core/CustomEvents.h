#pragma once
/// The words that a game's own code posts, on its bus and on its other objects, and the payloads they carry. Words
/// are compared exactly, case included. A game event never travels up the display tree.
///
/// Payloads are typed: a post carries nothing (a plain `runtime::Event`) or one value in a `runtime::DataEvent`.
/// Listeners read it with `payloadOf`, which gives null when the post carried another kind or none.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/events/Event.h"
#include "runtime/events/Object.h"

namespace runtime {
class DisplayObject;
}  // namespace runtime

namespace games {

namespace CustomEvents {
/// A control was clicked (`ButtonClick`).
inline constexpr std::string_view BUTTON_CLICKED = "button_clicked";
/// An item, card or piece has been taken (`ObjectEvent`: the item).
inline constexpr std::string_view ITEM_TAKEN = "item_taken";
/// A level is done (`ObjectEvent`: the scene, or nothing).
inline constexpr std::string_view SCENE_FINISHED = "SCENE_FINISHED";
/// A level's ending effect has begun, posted where its "SCENE_FINISHED" will be once the effect is over
/// (`ObjectEvent`: the scene): the time to ready what follows.
inline constexpr std::string_view SCENE_ENDING = "scene_ending";
inline constexpr std::string_view CUTSCENE_FINISHED = "cutscene_finished";
/// The ticker's second (`ObjectEvent`: the ticker).
inline constexpr std::string_view TIME_TICK = "time_tick";
/// A countdown or time bar ran out.
inline constexpr std::string_view TIME_END = "time_end";
inline constexpr std::string_view MOVIE_ANIMATION_STOP = "movie_animation_stop";
/// A pulse has ended.
inline constexpr std::string_view TWEEN_COMPLETE = "tween_complete";
/// Switch to another controller (`NameEvent`: its name).
inline constexpr std::string_view CHANGE_CONTROLLER = "change_controller";
/// An item in play was tapped (`ObjectEvent`: the item, or the tapped piece of one in several pieces).
inline constexpr std::string_view ITEM_CLICKED = "item_clicked";
/// Cards have turned (`NameEvent`: "averse", "reverse" or "mixed").
inline constexpr std::string_view SCALE_TWEEN_COMPLETE = "scale_tween_complete";
inline constexpr std::string_view GAME_RESUMED = "game_resumed";
inline constexpr std::string_view GAME_PAUSING = "game_pausing";
inline constexpr std::string_view JSON_LOADED = "json_loaded";
inline constexpr std::string_view XML_LOADED = "xml_loaded";
inline constexpr std::string_view IMG_LOADED = "img_loaded";
inline constexpr std::string_view IMGS_LOADED = "imgs_loaded";
inline constexpr std::string_view INITED = "inited";
inline constexpr std::string_view GEM_MOVED = "gem_moved";
inline constexpr std::string_view DESTROY_GEMS = "destroy_gems";
/// A shop item was chosen (`ShopChoice`).
inline constexpr std::string_view SHOP_ITEM_CLICKED = "shop_item_clicked";
inline constexpr std::string_view NUMBER_VALUE_CHANGED = "number_value_changed";
inline constexpr std::string_view TAP_TO_CONTIUNE = "tap_to_contiune";
}  // namespace CustomEvents

/// What a click reports: the name that listeners switch on, and the control itself for those that read more of it
/// (a story map button's scene number, the pop-up a button sits in).
struct ButtonClick {
    std::string name;
    runtime::Weak<runtime::DisplayObject> control;
};

struct ShopChoice {
    std::uint32_t categoryId = 0;
    std::uint32_t graphId = 0;
};

using ButtonEvent = runtime::DataEvent<ButtonClick>;
/// An event about one object of the game, held weakly so that an event kept by a listener keeps nothing alive.
using ObjectEvent = runtime::DataEvent<runtime::Weak<runtime::Object>>;
using NameEvent = runtime::DataEvent<std::string>;
using ShopEvent = runtime::DataEvent<ShopChoice>;

/// The payload of `event` when it is a `T`, else null.
template <class T> const T* payloadOf(const runtime::Event& event)
{
    const auto* carrying = dynamic_cast<const runtime::DataEvent<T>*>(&event);
    return carrying ? &carrying->data : nullptr;
}

/// The object that an `ObjectEvent` names, while it lives.
inline runtime::Ref<runtime::Object> objectOf(const runtime::Event& event)
{
    const auto* object = payloadOf<runtime::Weak<runtime::Object>>(event);
    return object ? object->lock() : nullptr;
}

/// Posts `word` with `payload` on `target` (the bus, a screen, a scene).
template <class T> void postData(runtime::Object& target, std::string_view word, T payload)
{
    runtime::DataEvent<T> event{std::string(word), std::move(payload)};
    target.post(event);
}

/// Posts `word` on `target` with `object` as its payload.
inline void postObject(runtime::Object& target, std::string_view word, runtime::Object& object)
{
    postData(target, word, runtime::Weak<runtime::Object>(object.weak_from_this()));
}

}  // namespace games
