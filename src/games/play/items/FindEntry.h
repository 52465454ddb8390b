#pragma once
/// What a round needs of an entry of its find list, whether a single picture or an item found in pieces: its
/// state, its word for the panel, the picture a hint shows, and where it posts "item_clicked" and "item_taken".

#include <string>

#include "runtime/events/Object.h"

namespace games {

class HoItem;

class FindEntry {
public:
    virtual ~FindEntry() = default;

    /// The entry's symbol, or the group name of one in pieces; words and panel pictures come from it.
    virtual const std::string& entryName() const = 0;
    /// Chosen for this round.
    virtual bool active() const = 0;
    virtual void setActive(bool active) = 0;
    /// Not, or no longer, to be found (for one in pieces: every piece tapped).
    virtual bool taken() const = 0;
    virtual void setTaken(bool taken) = 0;
    /// Lets taps find it: it has become one of the live entries.
    virtual void makeLive() = 0;
    /// The word the panel shows.
    virtual std::string getPanelText() const = 0;
    /// What a hint shows: the entry itself, or its first piece not yet tapped; null when there is none.
    virtual HoItem* getItem() = 0;
    /// The object the entry posts its events on.
    virtual runtime::Object& poster() = 0;
    virtual void destroy() = 0;

    /// Its place in the panel; the round keeps it equal to its position in the find list.
    int index = 0;
};

}  // namespace games
