#pragma once

namespace Tandem {

// Base of every event on the bus. Events are plain objects with public fields; a listener
// sees one only for the duration of its call and must not keep a reference to it.
// Delivery is by the event's exact class (see EventManager).
class GameEvent {
public:
    GameEvent() = default;
    GameEvent(const GameEvent&) = default;
    GameEvent& operator=(const GameEvent&) = default;
    virtual ~GameEvent() = default;
};

}  // namespace Tandem
