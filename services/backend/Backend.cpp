/*
 * Maps each endpoint path to a handler and runs the handlers one at a time over a single database
 * connection. Services builds the connection, the services on top of it and the route table once;
 * answer then finds the route, parses the form, takes the mutex and calls the handler. An unknown
 * path, an unreadable form and a handler that throws a standard exception all end in the same
 * refusal. Voice recordings and new chat lines bypass the routes but take the same mutex, as they
 * share the connection.
 */
#include "services/backend/Backend.h"

#include <exception>
#include <iostream>

#include "services/backend/ChatHistory.h"
#include "services/backend/Database.h"
#include "services/backend/FormFields.h"
#include "services/backend/Packs.h"
#include "services/backend/Players.h"
#include "services/backend/Rewards.h"
#include "services/backend/Schema.h"
#include "services/backend/Speedruns.h"
#include "services/backend/Voices.h"

namespace backend {

// Has to stay at one address for its whole life, because handlers in routes capture its this
// pointer; Backend's unique_ptr gives it that.
struct Backend::Services {
    using Handler = std::function<Reply(const FormFields&, std::string_view origin)>;

    // Members are built in this order and destroyed in reverse, so db has to come first: the
    // services below take it in their constructors, and packs, speedruns and rewards also take
    // services declared above them.
    Database db;
    Players players;
    Packs packs;
    Speedruns speedruns;
    Rewards rewards;
    ChatHistory chat;
    Voices voices;
    std::map<std::string, Handler, std::less<>> routes;

    explicit Services(const BackendOptions& options)
        : db(options.databasePath),
          players(db, options.clock),
          packs(db, players, options.clock),
          speedruns(db, players, packs, options.clock),
          rewards(db, players, speedruns, options.clock),
          chat(db),
          voices(db) {
        // Runs after the service constructors, so on a new database those cannot count on a table
        // being there.
        createSchema(db);
        // The lambdas passed to route capture nothing, which lets them convert to the plain
        // function pointer `call`; a handler that needs the origin has to be put into routes
        // directly, as /LoadTGAudioURL is.
        auto route = [this](const char* path, Reply (*call)(Services&, const FormFields&)) {
            routes[path] = [this, call](const FormFields& form, std::string_view) { return call(*this, form); };
        };
        std::int32_t newest = options.newestVersion;
        routes["/UpdateApkShek"] = [newest](const FormFields& form, std::string_view) {
            return form.has("PlayerID") ? Reply::text(std::to_string(newest)) : Reply::refused();
        };
        route("/Avtorization", [](Services& s, const FormFields& f) { return s.players.signIn(f); });
        route("/Registration", [](Services& s, const FormFields& f) { return s.players.registerAccount(f); });
        route("/AddSlotMap", [](Services& s, const FormFields& f) { return s.players.buySlot(f); });
        route("/LastTimeIventSpeedrunUpdate",
              [](Services& s, const FormFields& f) { return s.players.startCooldown(f); });
        route("/LastTimeIventSpeedrunReset", [](Services& s, const FormFields& f) { return s.players.endCooldown(f); });
        route("/MapsRecoveryID", [](Services& s, const FormFields& f) { return s.packs.recovery(f); });
        route("/UploadPackBD", [](Services& s, const FormFields& f) { return s.packs.beginPublish(f); });
        route("/UploadMap", [](Services& s, const FormFields& f) { return s.packs.uploadMap(f); });
        route("/UploadEnd", [](Services& s, const FormFields& f) { return s.packs.endPublish(f); });
        route("/DownloadMap", [](Services& s, const FormFields& f) { return s.packs.downloadMap(f); });
        route("/DownloadDialog", [](Services& s, const FormFields& f) { return s.packs.downloadDialog(f); });
        route("/DownloadListWorkshop", [](Services& s, const FormFields& f) { return s.packs.list(f); });
        route("/AddPlayCount", [](Services& s, const FormFields& f) { return s.packs.addPlayCount(f); });
        route("/MapGrade", [](Services& s, const FormFields& f) { return s.packs.grade(f); });
        route("/IventSpeedrunLoadData",
              [](Services& s, const FormFields& f) { return s.speedruns.currentEventData(f); });
        route("/LoadIventSpeedrun", [](Services& s, const FormFields& f) { return s.speedruns.currentBoard(f); });
        route("/LoadIventSpeedrunNagrada",
              [](Services& s, const FormFields& f) { return s.speedruns.finishedBoard(f); });
        route("/IventSpeedrunSendTime", [](Services& s, const FormFields& f) { return s.speedruns.recordTime(f); });
        // Without test controls the path does not enter the table, so a request for it is refused
        // like an unknown path.
        if (options.testControls)
            route("/TestIventSpeedrun", [](Services& s, const FormFields& f) { return s.speedruns.control(f); });
        route("/AddMoney", [](Services& s, const FormFields& f) { return s.rewards.addMoney(f); });
        route("/ShatDowenload", [](Services& s, const FormFields& f) { return s.chat.download(f); });
        route("/LoadTGAudioID", [](Services& s, const FormFields& f) { return s.voices.makeVoice(f); });
        routes["/LoadTGAudioURL"] = [this](const FormFields& form, std::string_view origin) {
            return voices.voiceAddress(form, origin);
        };
    }
};

Backend::Backend(BackendOptions options)
    : options_(std::move(options)), services_(std::make_unique<Services>(options_)) {}

// Defined here, where Services is complete, as the unique_ptr needs in order to delete it.
Backend::~Backend() = default;

Reply Backend::answer(std::string_view path, std::string_view body, std::string_view origin) {
    // The routes never change once made, and a large body is decoded before the lock, so other requests go on.
    auto route = services_->routes.find(path);
    if (route == services_->routes.end()) return Reply::refused();
    auto form = FormFields::parse(body);
    if (!form) return Reply::refused();
    // Held until the handler returns, so no other request's statements can slip into its
    // transaction on the shared connection.
    std::lock_guard lock(mutex_);
    try {
        return route->second(*form, origin);
    } catch (const std::exception& e) {
        // A failed statement rolled its transaction back; the client sees a refusal.
        std::cerr << "cellgate-backend: " << path << " failed: " << e.what() << '\n';
        return Reply::refused();
    }
}

std::optional<std::string> Backend::voiceRecording(std::string_view name) {
    std::lock_guard lock(mutex_);
    try {
        return services_->voices.recording(name);
    } catch (const std::exception& e) {
        std::cerr << "cellgate-backend: voice " << name << " failed: " << e.what() << '\n';
        return std::nullopt;
    }
}

// A database failure is not caught here and reaches the caller as an exception; false stands only
// for text that is not valid UTF-8.
bool Backend::appendChatLine(const std::string& sender, const std::string& text) {
    std::lock_guard lock(mutex_);
    return services_->chat.append(sender, text);
}

}  // namespace backend
