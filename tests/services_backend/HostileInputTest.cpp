/*
 * Sends the back end requests it has to refuse and checks two things: the answer is "error", and
 * the snapshot of the database is the same as before. SetUp builds the stored world and a table of
 * endpoints with sample fields. Two tests derive their requests from that table by changing one
 * field at a time, while the others list broken requests by hand. A new endpoint is covered by the
 * derived tests once it is added to the table.
 */
#include <vector>

#include "BackendFixture.h"

namespace backend::testing {
namespace {

// The kind tells the derived tests what they may do with a field. Text is left out but not given
// bad numbers, Int gets both treatments, and Optional is skipped by both. A field written with
// just a name and a value is Text.
struct Field {
    std::string name;
    std::string value;
    enum Kind { Text, Int, Optional } kind = Text;
};

struct Endpoint {
    std::string path;
    std::vector<Field> fields;
};

// Takes a vector, unlike formBody, because the tests erase and change fields at run time.
std::string encode(const std::vector<Field>& fields) {
    engine::http::Form form;
    for (const Field& f : fields) form.add(f.name, f.value);
    return form.encoded();
}

// A world with a player, a published pack, a running event with one time and a voice line; every case below must
// be refused without touching it.
class HostileInput : public BackendFixture {
protected:
    std::string fileId;
    std::vector<Endpoint> endpoints;

    void SetUp() override {
        BackendFixture::SetUp();
        std::string ann = signUp("a", "Ann");
        now += 120;
        post("/AddMoney", {{"Money", "25"}, {"PlayerID", ann}});
        publish(ann, "Pack", {1});
        post("/IventSpeedrunLoadData", {{"PlayerID", ann}});
        post("/IventSpeedrunSendTime", {{"PlayerID", ann}, {"Name", "Ann"}, {"Time", "42"}});
        std::string voice = post("/LoadTGAudioID", {{"text", "hi"}, {"gender", "she"}, {"language", "EN"}});
        // The offset 10 is the length of the searched text, file_id and the quote, colon and quote
        // after it, so the 32 characters taken start at the id itself.
        fileId = voice.substr(voice.find("file_id\":\"") + 10, 32);
        // A shorter id means the reply was cut off or had another form, and the table below would
        // then carry a useless FileID.
        ASSERT_EQ(fileId.size(), 32u);
        now += 120;

        using K = Field::Kind;
        // The values refer to what was just set up: player 1, pack 1 in slot 0 with map 1,
        // published in November 2023. DownloadListWorkshop is listed twice, as it takes either a
        // page with an empty MapID or a MapID alone. In the paged form MapID is Text, because
        // there an empty value is valid and would not be refused as a bad number.
        endpoints = {
            {"/UpdateApkShek", {{"PlayerID", "device"}}},
            {"/Avtorization", {{"GoogleID", ""}, {"MobileID", "a"}}},
            {"/Registration", {{"GoogleID", ""}, {"MobileID", "new"}, {"Name", "Zed"}}},
            {"/MapsRecoveryID", {{"ID", "1", K::Int}}},
            {"/DownloadMap",
             {{"Year", "2023", K::Int},
              {"Month", "11"},
              {"PlayerID", "1", K::Int},
              {"SlotPack", "0", K::Int},
              {"MapID", "1", K::Int}}},
            {"/DownloadDialog",
             {{"Year", "2023", K::Int},
              {"Month", "11"},
              {"PlayerID", "1", K::Int},
              {"SlotPack", "0", K::Int},
              {"MapID", "1", K::Int},
              {"Language", "США", K::Optional}}},
            {"/UploadPackBD",
             {{"PlayerID", "1", K::Int},
              {"SlotPack", "0", K::Int},
              {"PlayerName", "Ann"},
              {"NamePack", "New"},
              {"JSON", R"({"slotSave":[{"mapID":1,"mapName":"a"}]})"}}},
            {"/UploadMap",
             {{"PlayerID", "1", K::Int},
              {"Pack", "0", K::Int},
              {"MapID", "1", K::Int},
              {"SaveMap", "m"},
              {"SaveDialog", "d"},
              {"Year", "2023"},
              {"Month", "11"}}},
            {"/UploadEnd", {{"PlayerID", "1", K::Int}, {"SlotPack", "0", K::Int}}},
            {"/AddSlotMap", {{"PlayerID", "1", K::Int}}},
            {"/DownloadListWorkshop", {{"LoadLimit", "0", K::Int}, {"LoadCount", "11", K::Int}, {"MapID", ""}}},
            {"/DownloadListWorkshop", {{"MapID", "1", K::Int}}},
            {"/AddPlayCount", {{"MapID", "1", K::Int}}},
            {"/IventSpeedrunLoadData", {{"PlayerID", "1", K::Int}}},
            {"/LoadIventSpeedrun", {{"PlayerID", "1", K::Int}}},
            {"/LoadIventSpeedrunNagrada", {{"PlayerID", "1", K::Int}, {"LastIventSpeed", "1", K::Int}}},
            {"/AddMoney", {{"Money", "25", K::Int}, {"PlayerID", "1", K::Int}}},
            {"/LastTimeIventSpeedrunUpdate", {{"PlayerID", "1", K::Int}}},
            {"/LastTimeIventSpeedrunReset", {{"PlayerID", "1", K::Int}}},
            {"/ShatDowenload", {{"PlayerID", "device"}}},
            {"/IventSpeedrunSendTime", {{"PlayerID", "1", K::Int}, {"Name", "Ann"}, {"Time", "12.5"}}},
            {"/MapGrade", {{"MapID", "1", K::Int}, {"AddGrade", "5"}}},
            {"/LoadTGAudioID", {{"text", "hello"}, {"gender", "she"}, {"language", "EN"}}},
            {"/LoadTGAudioURL",
             {{"BotID", "1", K::Int},
              {"FileID", fileId},
              {"PlayerID", "0", K::Int},
              {"MapSlot", "1", K::Int},
              {"MapSlotID", "0Map-1"}}},
        };
    }
};

// Drops each field that is not optional in turn, keeping the rest, then sends no fields at all.
// One snapshot at the end covers the whole run, so a change shows there without telling which
// request made it; the traces name only wrong answers.
TEST_F(HostileInput, AMissingFieldIsRefused) {
    std::string before = snapshot();
    for (const Endpoint& endpoint : endpoints) {
        for (std::size_t drop = 0; drop < endpoint.fields.size(); ++drop) {
            if (endpoint.fields[drop].kind == Field::Optional) continue;
            std::vector<Field> fields = endpoint.fields;
            // Erases from a copy, so the next round starts from the full list again.
            fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(drop));
            SCOPED_TRACE(endpoint.path + " without " + endpoint.fields[drop].name);
            EXPECT_EQ(postRaw(endpoint.path, encode(fields)), "error");
        }
        SCOPED_TRACE(endpoint.path + " empty");
        EXPECT_EQ(postRaw(endpoint.path, ""), "error");
    }
    EXPECT_EQ(snapshot(), before);
}

TEST_F(HostileInput, AnIntThatIsNoStrictDecimalIsRefused) {
    // These catch lenient number parsing: blanks, signs, hexadecimal, exponents, a digit outside
    // ASCII, and a valid number followed by other text. 2147483648 and -2147483649 lie one beyond
    // either end of a 32-bit int.
    const char* bad[] = {"",    "1.0", " 1",         "1 ",          "+1", "0x1",
                         "1e3", "one", "2147483648", "-2147483649", "١",  "1;DROP TABLE packs"};
    std::string before = snapshot();
    for (const Endpoint& endpoint : endpoints) {
        for (std::size_t i = 0; i < endpoint.fields.size(); ++i) {
            if (endpoint.fields[i].kind != Field::Int) continue;
            for (const char* value : bad) {
                std::vector<Field> fields = endpoint.fields;
                fields[i].value = value;
                SCOPED_TRACE(endpoint.path + " " + fields[i].name + "=" + value);
                EXPECT_EQ(postRaw(endpoint.path, encode(fields)), "error");
            }
        }
    }
    EXPECT_EQ(snapshot(), before);
}

// A form is refused as a whole, even when the fields the endpoint needs could be read from it.
// Paths have to match exactly.
TEST_F(HostileInput, BrokenFormsAndUnknownPathsAreRefused) {
    struct Case {
        std::string path;
        std::string body;
    };
    // The first group breaks the form's syntax: a repeated name, even with an equal value, a bad
    // or cut-off escape, a missing equals sign, an empty pair, an empty name. %32%35 is a proper
    // spelling of 25, so that case fails on %G1. Next come bytes that are not valid UTF-8: FF FE,
    // an overlong slash (C0 AF) and a surrogate (ED A0 80), then zero bytes and a registration
    // with both ids empty. The last group varies the path by case, a trailing slash, dots or a
    // query string.
    const Case cases[] = {
        {"/AddMoney", "Money=25&PlayerID=1&PlayerID=1"},
        {"/AddMoney", "Money=25&Money=25&PlayerID=1"},
        {"/AddMoney", "Money=%32%35&PlayerID=%G1"},
        {"/AddMoney", "Money=25&PlayerID=1%"},
        {"/AddMoney", "Money=25&PlayerID=%3"},
        {"/AddMoney", "Money=25&PlayerID"},
        {"/AddMoney", "Money=25&&PlayerID=1"},
        {"/AddMoney", "=25&PlayerID=1"},
        {"/Registration", "GoogleID=&MobileID=x&Name=%FF%FE"},
        {"/Registration", "GoogleID=&MobileID=x&Name=%C0%AF"},
        {"/Registration", "GoogleID=&MobileID=x&Name=%ED%A0%80"},
        {"/Registration", "GoogleID=&MobileID=%00&Name=Zed%00"},
        {"/Registration", "GoogleID=&MobileID=&Name=Zed"},
        {"/", "PlayerID=1"},
        {"/avtorization", "GoogleID=&MobileID=a"},
        {"/Avtorization/", "GoogleID=&MobileID=a"},
        {"/../Avtorization", "GoogleID=&MobileID=a"},
        {"/UploadEnd?PlayerID=1&SlotPack=0", ""},
        {"/voice/x.wav", "PlayerID=1"},
    };
    std::string before = snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + c.body);
        EXPECT_EQ(postRaw(c.path, c.body), "error");
    }
    EXPECT_EQ(snapshot(), before);
}

// These forms are well made; what they ask for does not fit the stored world, which holds one
// player.
TEST_F(HostileInput, RequestsForOtherPlayersOrSlotsAreRefused) {
    std::string before = snapshot();
    EXPECT_EQ(post("/AddSlotMap", {{"PlayerID", "2"}}), "error");
    EXPECT_EQ(post("/UploadPackBD", {{"PlayerID", "2"},
                                     {"SlotPack", "0"},
                                     {"PlayerName", "x"},
                                     {"NamePack", "P"},
                                     {"JSON", R"({"slotSave":[{"mapID":1,"mapName":"a"}]})"}}),
              "error");
    EXPECT_EQ(post("/UploadEnd", {{"PlayerID", "1"}, {"SlotPack", "0"}}), "error");  // nothing staged
    // The pack was published in month 11, so month 12 names a version that does not exist. The
    // next request has the right month but slot 1, where nothing was published.
    EXPECT_EQ(
        post("/DownloadMap", {{"Year", "2023"}, {"Month", "12"}, {"PlayerID", "1"}, {"SlotPack", "0"}, {"MapID", "1"}}),
        "error");
    EXPECT_EQ(
        post("/DownloadMap", {{"Year", "2023"}, {"Month", "11"}, {"PlayerID", "1"}, {"SlotPack", "1"}, {"MapID", "1"}}),
        "error");
    EXPECT_EQ(post("/LoadIventSpeedrunNagrada", {{"PlayerID", "1"}, {"LastIventSpeed", "7"}}), "error");
    // An unknown player is an error, whereas a known player without packs gets an empty list.
    EXPECT_EQ(post("/MapsRecoveryID", {{"ID", "2"}}), "error");
    EXPECT_EQ(post("/LoadTGAudioURL", {{"BotID", "1"}, {"FileID", "../../etc/passwd"}}), "error");
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace backend::testing
