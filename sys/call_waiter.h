#pragma once
// A file test on a server that takes its time can block for tens of seconds, and a window whose
// thread waits that long answers nothing: not a click, not the tray icon. While a walk that lets
// messages run is under way (a refresh, which holds the tree lock), its calls go to one worker
// thread, and the window's thread waits for each answer in slices of a few milliseconds, letting
// its messages run between them. Outside such a walk, for a call made while messages run inside
// a wait, and for a call that a call on the worker makes, a call runs where it is made, as it
// always did.
//
// One worker serves every call in turn, so the calls of a walk keep their order and a menu of
// many items costs no thread per call.
//
// A walk of many quick calls, each answered within a slice, would keep the messages waiting all
// the same: between its calls, and between the steps of its work on the window's thread, the
// messages run whenever a slice of work has passed since they last ran.

#include "core/errors.h"

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

namespace kv::sys {

// When the program is ending while a call still has no answer, the caller gives the call and its
// walk up with CallAbandoned; the worker is left blocked until the process ends, since a blocked
// system call cannot be interrupted and a process that waited for it would not end at once.

struct WhileWaiting {
    std::function<void()> letMessagesRun;
    std::function<bool()> programEnding;
};

class CallWaiter {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // The work between two runs of the messages: short enough that nobody feels a window that
    // answers this often as busy, long enough that running them costs the walk nothing much.
    static constexpr std::chrono::milliseconds kWorkSlice{30};

    CallWaiter();
    ~CallWaiter();
    CallWaiter(const CallWaiter&) = delete;
    CallWaiter& operator=(const CallWaiter&) = delete;

    class Session {
    public:
        explicit Session(CallWaiter& waiter) : waiter_(waiter) {}
        ~Session() {
            waiter_.hooks_.reset();
            waiter_.abandoned_ = false;
        }
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;

    private:
        CallWaiter& waiter_;
    };
    // Sends the calls to the worker, waiting with these hooks, for the life of the guard.
    [[nodiscard]] Session waitWith(WhileWaiting hooks);

    // For a step of a walk's work on the window's thread: while a session stands, runs the
    // messages when a slice of work has passed since they last ran, and gives the walk up with
    // CallAbandoned when the program ends. Every call through run() takes such a step first.
    void letMessagesRunNowAndThen();
    // What tells the time of the work; the steady clock unless a test gives its own.
    void measureWorkWith(Clock clock) { clock_ = std::move(clock); }

    // Asks `service` for `call(service, inputs...)` and gives the call's result, or its error;
    // CallAbandoned when the program ends first, and for every later call of the session.
    //
    // A call given up at the end of the program may still run on its worker after its caller is
    // gone, so the task owns whatever the call reads: the call holds no state (a member function, or a
    // lambda that captures nothing) and the inputs are copies of their own, never a pointer or a
    // view into the caller's texts. The one thing held by reference is the service, which lives
    // as long as the program.
    template <class Service, class Call, class... Inputs>
    std::invoke_result_t<const Call&, Service&, Inputs&...> run(Service& service, Call call, Inputs... inputs) {
        static_assert(std::is_member_function_pointer_v<Call> || std::is_empty_v<Call>,
                      "the call captures nothing: what it needs comes as its inputs");
        static_assert((OwnsItsValue<Inputs> && ...), "an input is a value of its own");
        using Result = std::invoke_result_t<const Call&, Service&, Inputs&...>;
        if (OnAWorker())
            return AwayFromThePiece([&]() -> Result { return std::invoke(call, service, inputs...); });
        if (!hooks_ || waiting_)
            return std::invoke(call, service, inputs...);
        letMessagesRunNowAndThen();
        const auto task = std::make_shared<CallTask<Service, Call, Inputs...>>(service, call, std::move(inputs)...);
        await(task);
        if (task->error)
            std::rethrow_exception(task->error);
        if constexpr (!std::is_void_v<Result>)
            return std::move(*task->value);
    }

    // Hands a whole piece of work to the worker at once (a walk over the tree, the loading of the
    // icons), so that a piece that makes many calls costs one hand-off and not one per call, and
    // waits for it as for a call. Unlike a call, the piece may read and write what the window's
    // thread holds: it does so only while none of its calls through this waiter is under way,
    // and the window's thread, when it gives the piece up at the end of the program, first waits
    // for such a moment; from then on the piece's next call raises CallAbandoned, and so must
    // every handler of the piece pass CallAbandoned on. Every call of the piece that may wait
    // goes through the waiter. Outside a session, and where a call would run where it is made,
    // the piece runs where it is given.
    template <class Piece> void runWhole(Piece&& piece) {
        if (OnAWorker() || !hooks_ || waiting_) {
            piece();
            return;
        }
        if (abandoned_)
            throw CallAbandoned();
        const auto task = std::make_shared<PieceTask>(std::function<void()>(std::ref(piece)));
        await(task);
        if (task->error)
            std::rethrow_exception(task->error);
    }

    // One call handed to the worker. It lives on the heap, shared with the worker: a call given up
    // at the end of the program may still return there later, and must then write its answer into
    // memory that is still its own, not into a stack that has moved on.
    struct Task {
        virtual ~Task() = default;
        virtual void invoke() = 0;
        std::exception_ptr error;
    };
    struct Worker;

private:
    template <class T> struct IsReferenceWrapper : std::false_type {};
    template <class T> struct IsReferenceWrapper<std::reference_wrapper<T>> : std::true_type {};
    template <class Input>
    static constexpr bool OwnsItsValue =
        !std::is_pointer_v<Input> && !std::is_same_v<Input, std::string_view> && !IsReferenceWrapper<Input>::value;

    template <class Service, class Call, class... Inputs> struct CallTask final : Task {
        using Result = std::invoke_result_t<const Call&, Service&, Inputs&...>;
        CallTask(Service& asked, Call what, Inputs... with) : service(asked), call(what), inputs(std::move(with)...) {}
        void invoke() override {
            try {
                const auto ask = [this](Inputs&... with) { return std::invoke(call, service, with...); };
                if constexpr (std::is_void_v<Result>)
                    std::apply(ask, inputs);
                else
                    value.emplace(std::apply(ask, inputs));
            } catch (...) {
                error = std::current_exception();
            }
        }
        Service& service;
        const Call call;
        std::tuple<Inputs...> inputs;
        std::optional<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>> value;
    };

    struct PieceTask final : Task {
        explicit PieceTask(std::function<void()> work) : piece(std::move(work)) {}
        void invoke() override;
        std::function<void()> piece;
    };

    // A call made by a piece runs while the piece lets the window's memory go; CallAbandoned when
    // the piece was given up meanwhile. Outside a piece, the call alone.
    template <class Ask> static auto AwayFromThePiece(Ask&& ask) -> decltype(ask()) {
        using Result = decltype(ask());
        if (!LetThePieceGo())
            return ask();
        std::optional<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>> value;
        std::exception_ptr error;
        try {
            if constexpr (std::is_void_v<Result>) {
                ask();
                value.emplace();
            } else {
                value.emplace(ask());
            }
        } catch (...) {
            error = std::current_exception();
        }
        if (!TakePieceBack())
            throw CallAbandoned();
        if (error)
            std::rethrow_exception(error);
        if constexpr (!std::is_void_v<Result>)
            return std::move(*value);
    }
    // On the worker within a piece: lets the piece's hold on the window's memory go, true; false
    // outside a piece.
    static bool LetThePieceGo();
    // Takes the hold back; false when the piece was given up meanwhile.
    static bool TakePieceBack();

    // Whether this thread is a worker of a waiter: a call that the worker's own call makes (an
    // icon read through the file system) runs straight through, and never looks at the waiter,
    // which the window's thread may be changing meanwhile.
    static bool OnAWorker();
    void await(const std::shared_ptr<Task>& task);
    // Runs the messages; true when the program is ending.
    bool letMessagesRun();

    std::optional<WhileWaiting> hooks_;
    // Set while the window's thread waits: the calls of the messages that run meanwhile run
    // straight through. The window's thread alone uses the hooks and these flags.
    bool waiting_ = false;
    bool abandoned_ = false;
    Clock clock_ = &std::chrono::steady_clock::now;
    std::chrono::steady_clock::time_point messagesRanAt_;
    std::shared_ptr<Worker> worker_;
    // Joined when the waiter goes, so that no thread of ours is still ending while the process
    // ends; left to itself only when its call was given up.
    std::thread thread_;
};

} // namespace kv::sys
