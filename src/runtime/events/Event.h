#pragma once
/// An event: a word, the object it was posted on, and where it is on its way. Payloads are subclasses.

#include <string>
#include <string_view>
#include <utility>

namespace runtime {

class Object;

class Event {
public:
    explicit Event(std::string type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }

    /// The object the event was posted on, and the one whose listeners are running now.
    Object* target() const { return target_; }
    Object* currentTarget() const { return currentTarget_; }

    /// Ends the bubbling after the current object's listeners; `stopImmediately` also skips the rest of those.
    void stopPropagation() { stopped_ = true; }
    void stopImmediately() { stopped_ = stoppedNow_ = true; }
    bool propagationStopped() const { return stopped_; }
    bool immediatelyStopped() const { return stoppedNow_; }

    /// Default actions (a key's, for example) that a listener may cancel.
    void preventDefault() { defaultPrevented_ = true; }
    bool defaultPrevented() const { return defaultPrevented_; }

    /// Set by the dispatching code only.
    void setTarget(Object* target) { target_ = target; }
    void setCurrentTarget(Object* current) { currentTarget_ = current; }

private:
    std::string type_;
    bool bubbles_;
    Object* target_ = nullptr;
    Object* currentTarget_ = nullptr;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool defaultPrevented_ = false;
};

/// An event carrying one typed value.
template <class T> class DataEvent : public Event {
public:
    DataEvent(std::string type, T value, bool bubbles = false) : Event(std::move(type), bubbles), data(std::move(value))
    {
    }
    T data;
};

/// Reports a listener whose event type does not match what was posted.
void reportWrongEventType(const Event& event, std::string_view expected);

}  // namespace runtime
