#pragma once
// The platform's rewarded-video advert service as the game calls it: initialise with a game id, load a placement,
// show it; the outcomes come back through listeners on the main thread, from the frame loop. The desktop has no such
// service, so this stands in for it: initialisation and loads succeed on the next frame, and a shown placement puts
// up a labelled placeholder (placeholderText()) for showSeconds, then reports the video watched to its end. skip()
// ends it early as not watched. Tests script failures and the timings with configure().

#include <string>

namespace engine {

class RewardedAdverts {
public:
    enum class ShowCompletionState { Completed, Skipped, Unknown };
    enum class FailureKind { Initialization, Load, Show };

    // The service's callbacks: initialisation, a placement's load, and a shown placement's progress.
    struct Listener {
        virtual ~Listener() = default;
        virtual void OnInitializationComplete() = 0;
        virtual void OnInitializationFailed(FailureKind error, const std::string& message) = 0;
        virtual void OnAdLoaded(const std::string& placement) = 0;
        virtual void OnAdFailedToLoad(const std::string& placement, FailureKind error, const std::string& message) = 0;
        virtual void OnAdShowFailure(const std::string& placement, FailureKind error, const std::string& message) = 0;
        virtual void OnAdShowStart(const std::string& placement) = 0;
        virtual void OnAdShowClick(const std::string& placement) = 0;
        virtual void OnAdShowComplete(const std::string& placement, ShowCompletionState state) = 0;
    };

    struct Behaviour {
        bool initializationFails = false;
        int loadFailures = 0;      // so many loads fail before loads succeed again
        float showSeconds = 3.0f;  // how long a shown placement runs before it counts as watched
    };

    // How the stand-in behaves from now on; resets its state (nothing initialised, loaded or showing).
    static void configure(Behaviour behaviour);
    // Initialises once for the game id; the listener hears the outcome on the next frame.
    static void initialize(const std::string& gameId, bool testMode, Listener* listener);
    // Loads a placement (after initialisation; before it, the load fails).
    static void load(const std::string& placement, Listener* listener);
    // Shows a placement: it fails unless it is loaded; a video watched to its end must be loaded again.
    static void show(const std::string& placement, Listener* listener);
    // Ends the video being shown before its end: it is reported skipped.
    static void skip();
    // Drops every pending call to the listener (a listener that is destroyed calls it).
    static void forget(const Listener* listener);

    // The placeholder's label while a video is shown, "" otherwise.
    static std::string placeholderText();
    static bool isShowing();
    static bool isInitialized();
    static const std::string& gameId();
    static bool testMode();
};

}  // namespace engine
