#pragma once

#include <QObject>

#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

// The edge between the toolkit and the program's handlers. Our code may throw: a table misused,
// the wait window's thread not answering, a picker failing while it prepares. The toolkit's own
// frames are built without exception support: an exception unwound through them skips their
// cleanups and may leave a guard of theirs set. So every handler that can throw runs guarded: a
// failure ends that action only, and is handed to the reporter the application set (the message
// dialog, once the action has unwound); the windows stay with what was entered.
namespace ActionGuard {

using Reporter = std::function<void(const char *what)>;
void setReporter(Reporter reporter);
// Tells a failure through the reporter; only logs it while there is none.
void report(const char *what);

namespace Detail {

template <typename F, typename Tuple, typename Indices> struct TakesLeading;
template <typename F, typename Tuple, std::size_t... I>
struct TakesLeading<F, Tuple, std::index_sequence<I...>>
    : std::is_invocable<F &, std::tuple_element_t<I, Tuple>...> {};

template <typename F, typename Tuple, std::size_t... I>
void callWith(F &f, Tuple &arguments, std::index_sequence<I...>)
{
    f(std::get<I>(arguments)...);
}

// Calls f with as many of the leading arguments as it takes, as the toolkit calls a slot.
template <std::size_t N, typename F, typename Tuple> void callWithLeading(F &f, Tuple &arguments)
{
    if constexpr (TakesLeading<F, Tuple, std::make_index_sequence<N>>::value)
        callWith(f, arguments, std::make_index_sequence<N>{});
    else if constexpr (N > 0)
        callWithLeading<N - 1>(f, arguments);
    else
        static_assert(N > 0, "the handler takes none of the signal's arguments");
}

} // namespace Detail

// The handler, run guarded. It takes the signal's leading arguments, or none.
template <typename Handler> auto guarded(Handler handler)
{
    return [handler = std::move(handler)](auto &&...arguments) mutable {
        try {
            auto all = std::forward_as_tuple(std::forward<decltype(arguments)>(arguments)...);
            Detail::callWithLeading<sizeof...(arguments)>(handler, all);
        } catch (const std::exception &error) {
            report(error.what());
        } catch (...) {
            report("an exception of an unknown type");
        }
    };
}

} // namespace ActionGuard

// QObject::connect with the handler guarded: a function object, or a member function of the
// receiver.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection guardedConnect(const Sender *sender, Signal signal, const QObject *context,
                                       Handler handler)
{
    return QObject::connect(sender, signal, context, ActionGuard::guarded(std::move(handler)));
}

template <typename Sender, typename Signal, typename Receiver, typename Class, typename Result,
          typename... Parameters>
QMetaObject::Connection guardedConnect(const Sender *sender, Signal signal, Receiver *receiver,
                                       Result (Class::*slot)(Parameters...))
{
    static_assert(std::is_base_of_v<Class, Receiver>, "the slot is not the receiver's");
    Class *object = receiver;
    return guardedConnect(sender, signal, receiver, [object, slot](Parameters... arguments) {
        (object->*slot)(std::forward<Parameters>(arguments)...);
    });
}
