/*
 * Calls the backend directly, without a server, to check voiced lines and chat history. A line of
 * text becomes a file id, the id becomes an address, and the name at the end of that address
 * fetches a WAV whose header is read field by field. Chat lines are added through appendChatLine()
 * and read back by a post.
 */
#include "BackendFixture.h"

namespace backend::testing {
namespace {

using VoicesAndChat = BackendFixture;

// Reads four bytes, lowest first: 40 1F 00 00 gives 0x1F40, which is 8000. The casts to uint8_t
// stop bytes of 0x80 and above from being sign-extended, and the top byte is widened before its
// shift to keep it out of an int's sign bit.
std::uint32_t le32(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint8_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 3])) << 24;
}

TEST_F(VoicesAndChat, AVoicedLineGetsAnAddressServingItsRecording) {
    std::string made = post("/LoadTGAudioID", {{"text", "Привет, мир"}, {"gender", "he"}, {"language", "RU"}});
    const std::string prefix = R"({"Data":{"Bot_id":2,"file_id":")";
    ASSERT_EQ(made.substr(0, prefix.size()), prefix) << made;
    std::string fileId = made.substr(prefix.size(), 32);
    EXPECT_EQ(made.substr(prefix.size() + 32), "\"}}");

    std::string address = post("/LoadTGAudioURL", {{"BotID", "2"}, {"FileID", fileId}});
    EXPECT_EQ(address, std::string(kOrigin) + "/voice/" + fileId + ".wav");
    // The extra map fields do not alter the address, but they are checked: a MapSlot of x is
    // refused below.
    EXPECT_EQ(post("/LoadTGAudioURL",
                   {{"BotID", "2"}, {"FileID", fileId}, {"PlayerID", "0"}, {"MapSlot", "3"}, {"MapSlotID", "0Map-3"}}),
              address);

    auto wav = backend->voiceRecording(fileId + ".wav");
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->substr(0, 4), "RIFF");
    EXPECT_EQ(wav->substr(8, 8), "WAVEfmt ");
    // In this 44-byte header the sample rate is at offset 24 and the length of the sample data at
    // 40, so that length must equal the file size less 44.
    EXPECT_EQ(le32(*wav, 24), 8000u);
    EXPECT_EQ(le32(*wav, 40), wav->size() - 44);
    EXPECT_GT(wav->size(), 44u + 8000u);  // at least half a second of 16-bit samples

    // The recording was made by voice 2, so asking for it under voice 1 is refused although the id
    // exists.
    EXPECT_EQ(post("/LoadTGAudioURL", {{"BotID", "1"}, {"FileID", fileId}}), "error");
    EXPECT_EQ(post("/LoadTGAudioURL",
                   {{"BotID", "2"}, {"FileID", fileId}, {"PlayerID", "0"}, {"MapSlot", "x"}, {"MapSlotID", "0Map-3"}}),
              "error");
    // The name has to be exactly the id followed by .wav; a missing ending or a path in front
    // finds nothing.
    EXPECT_FALSE(backend->voiceRecording(fileId));
    EXPECT_FALSE(backend->voiceRecording("../" + fileId + ".wav"));
}

TEST_F(VoicesAndChat, VoiceRequestsNameAKnownVoiceAndLanguage) {
    std::string before = snapshot();
    EXPECT_EQ(post("/LoadTGAudioID", {{"text", "hi"}, {"gender", "it"}, {"language", "EN"}}), "error");
    EXPECT_EQ(post("/LoadTGAudioID", {{"text", "hi"}, {"gender", "she"}, {"language", "DE"}}), "error");
    EXPECT_EQ(post("/LoadTGAudioID", {{"text", ""}, {"gender", "she"}, {"language", "EN"}}), "error");
    // Refused voice requests leave no trace in the stored data.
    EXPECT_EQ(snapshot(), before);
    EXPECT_NE(post("/LoadTGAudioID", {{"text", "hi"}, {"gender", "she"}, {"language", "EN"}}).find("\"Bot_id\":1,"),
              std::string::npos);
}

TEST_F(VoicesAndChat, TheChatHistoryGivesTheNewestLinesOldestFirst) {
    EXPECT_EQ(post("/ShatDowenload", {{"PlayerID", "device"}}), "[]");
    for (int i = 0; i < 105; ++i)
        ASSERT_TRUE(backend->appendChatLine('P' + std::to_string(i), "line " + std::to_string(i)));
    // A lone 0xFF byte is never valid UTF-8, so the line is refused; the history below still ends
    // with P104.
    EXPECT_FALSE(backend->appendChatLine("bad", std::string("\xff", 1)));
    std::string history = post("/ShatDowenload", {{"PlayerID", "device"}});
    // Of the 105 lines P0 to P104 the reply starts at P5, which leaves the newest 100.
    EXPECT_EQ(history.substr(0, 36), R"([{"SenderName":"P5","Text":"line 5"})");
    EXPECT_TRUE(history.ends_with(R"(,{"SenderName":"P104","Text":"line 104"}])")) << history;
    EXPECT_EQ(history.find("line 4\""), std::string::npos);
}

}  // namespace
}  // namespace backend::testing
