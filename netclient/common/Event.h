#pragma once
// A list of handlers raised in subscription order. A raise runs over the list as it was when the raise began, so
// handlers may subscribe or unsubscribe (themselves or others) while it is raised. Raising with no handler does
// nothing. Main thread only.
//
// Event<Args...> is the usual kind, whose handlers return nothing. Multicast<R(Args...)> handlers return a value:
// a raise calls them all and gives the last one's result, or R{} when nobody handles it.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace netclient {

template <class Signature>
class Multicast;

template <class R, class... Args>
class Multicast<R(Args...)> {
public:
    using Handler = std::function<R(Args...)>;
    using Subscription = std::uint64_t;

    // Adds the handler at the end of the list; the result names it for Unsubscribe.
    Subscription Subscribe(Handler handler) {
        auto next = std::make_shared<List>(handlers_ ? *handlers_ : List{});
        const Subscription subscription = next_++;
        next->push_back({subscription, std::make_shared<const Handler>(std::move(handler))});
        handlers_ = std::move(next);
        return subscription;
    }
    // Removes the handler; unknown subscriptions are ignored.
    void Unsubscribe(Subscription subscription) {
        if (!handlers_) return;
        auto next = std::make_shared<List>(*handlers_);
        std::erase_if(*next, [subscription](const Entry& entry) { return entry.subscription == subscription; });
        handlers_ = std::move(next);
    }
    bool HasHandlers() const { return handlers_ && !handlers_->empty(); }

    R Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = handlers_;
        if constexpr (std::is_void_v<R>) {
            if (!snapshot) return;
            for (const Entry& entry : *snapshot) (*entry.handler)(args...);
        } else {
            R result{};
            if (!snapshot) return result;
            for (const Entry& entry : *snapshot) result = (*entry.handler)(args...);
            return result;
        }
    }

private:
    struct Entry {
        Subscription subscription;
        std::shared_ptr<const Handler> handler;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> handlers_;
    Subscription next_ = 1;
};

template <class... Args>
using Event = Multicast<void(Args...)>;

}  // namespace netclient
