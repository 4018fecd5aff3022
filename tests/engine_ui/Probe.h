/*
 * Records pointer events as text, so that a test can compare a whole gesture with a list of
 * strings. Probes share the log they are given, which keeps the order of events across objects.
 * The mask passed at construction decides which events a probe takes; the tests rely on the others
 * being free to reach an ancestor.
 */
#pragma once
// A pointer handler that writes every event it takes into a shared log as "<object>:<event>#<pointer id>".

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerHandler.h"

namespace uitest {

using Log = std::vector<std::string>;

class Probe : public engine::Behaviour, public engine::PointerHandler {
public:
    Probe(Log& log, unsigned events) : log_(log), events_(events) {}

    // Set to false before the press to make the first move begin a drag.
    bool useThreshold = true;

    unsigned pointerEvents() const override { return events_; }
    void onPointerEnter(engine::PointerEventData& e) override { note("enter", e); }
    void onPointerExit(engine::PointerEventData& e) override { note("exit", e); }
    void onPointerDown(engine::PointerEventData& e) override { note("down", e); }
    void onPointerUp(engine::PointerEventData& e) override { note("up", e); }
    void onPointerClick(engine::PointerEventData& e) override { note("click", e); }
    // Passes the setting on and logs nothing, so this call never shows in an expected log.
    void onInitializePotentialDrag(engine::PointerEventData& e) override { e.useDragThreshold = useThreshold; }
    void onBeginDrag(engine::PointerEventData& e) override { note("begin", e); }
    void onDrag(engine::PointerEventData& e) override { note("drag", e); }
    void onEndDrag(engine::PointerEventData& e) override { note("end", e); }
    void onScroll(engine::PointerEventData& e) override { note("scroll", e); }

private:
    void note(const char* what, const engine::PointerEventData& e) {
        log_.push_back(name() + ":" + what + "#" + std::to_string(e.pointerId));
    }

    // Held by reference, so the log must outlive the last event the probe receives.
    Log& log_;
    unsigned events_;
};

// Keeps the entries of one object.
inline Log entriesOf(const Log& log, const std::string& object) {
    Log out;
    // The colon is part of the comparison, so "pad" does not pick up entries of "pad2". The order
    // of the entries is kept.
    for (const std::string& e : log)
        if (e.compare(0, object.size() + 1, object + ":") == 0) out.push_back(e);
    return out;
}

}  // namespace uitest
