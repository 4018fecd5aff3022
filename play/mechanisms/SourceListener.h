#pragma once
// A mechanism's hold on the sources wired to its input socket 0: it joins each source's change event and leaves
// them all again, so a mechanism destroyed before its sources is never called afterwards.

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "level/signals/Output.h"

namespace play {

class SourceListener {
public:
    // Joins the change event of every live node in `node.output1` with `handler`, under `owner`.
    void listen(const level::Output& node, const void* owner, const std::function<void()>& handler);
    // Leaves every event joined under `owner`; safe to call twice.
    void stop(const void* owner);

    // True when some live source in `node.output1` is on.
    static bool anyOn(const level::Output& node);

private:
    std::vector<engine::Ref<level::Output>> sources_;
};

}  // namespace play
