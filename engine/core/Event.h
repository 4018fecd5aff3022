#pragma once
// Multicast event. Handlers run in subscription order; a raise runs over the handler list as it was when the
// raise began, so handlers may subscribe or unsubscribe (themselves or others) while it is raised. Raising
// with no handler does nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Handle = std::uint64_t;

    // Adds a handler; `owner` lets a whole group be removed at once. Returns a handle for unsubscribe.
    Handle subscribe(Handler handler, const void* owner = nullptr) {
        Handle handle = nextHandle_++;
        writable().push_back({handle, owner, std::make_shared<Handler>(std::move(handler))});
        return handle;
    }
    Handle operator+=(Handler handler) { return subscribe(std::move(handler)); }

    // Removes one handler; unknown handles are ignored.
    void unsubscribe(Handle handle) {
        removeIf([handle](const Entry& e) { return e.handle == handle; });
    }
    // Removes every handler that was added with this owner.
    void unsubscribeOwner(const void* owner) {
        removeIf([owner](const Entry& e) { return e.owner == owner; });
    }
    void clear() { handlers_.reset(); }

    bool empty() const { return !handlers_ || handlers_->empty(); }
    std::size_t size() const { return handlers_ ? handlers_->size() : 0; }

    void raise(Args... args) const {
        std::shared_ptr<const List> snapshot = handlers_;  // held for the raise, so changes copy the list
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) (*entry.handler)(args...);
    }
    void operator()(Args... args) const { raise(args...); }

private:
    struct Entry {
        Handle handle;
        const void* owner;
        std::shared_ptr<Handler> handler;
    };
    using List = std::vector<Entry>;

    // The list to change: copied first only while a raise holds it, so adding many handlers stays linear.
    List& writable() {
        if (!handlers_)
            handlers_ = std::make_shared<List>();
        else if (handlers_.use_count() > 1)
            handlers_ = std::make_shared<List>(*handlers_);
        return *handlers_;
    }

    template <class Pred>
    void removeIf(Pred pred) {
        if (handlers_) std::erase_if(writable(), pred);
    }

    std::shared_ptr<List> handlers_;
    Handle nextHandle_ = 1;
};

}  // namespace engine
