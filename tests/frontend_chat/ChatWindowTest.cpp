// The chat window on the reference servers: history download and unread counts, lines in and out, replies, and
// the link state across pause, resume and disable.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "engine/json/Record.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "frontend/backend/VLUtilitu.h"
#include "frontend/menu/Menu.h"
#include "frontend/workshop/MapWorkshopSlot.h"
#include "frontend/workshop/WorkshopLoad.h"
#include "netclient/bits/BitOrvane.h"

namespace chattest {
namespace {

using frontend::ShatControler;
using Line = ShatControler::PackData;

// The chat window's line as another game client sends it: its name and the text.
void sendLine(roomserver::testing::Player& player, const std::string& name, const std::string& text) {
    // The name is written before the text, and the order matters to whoever reads it back. The
    // name is only the sender's claim: the server puts the name bound at connection in its place.
    netclient::BitOrvane line;
    line.WriteValue(std::string_view(name));
    line.WriteValue(std::string_view(text));
    player.api().Send.SendMessageToServer(1, netclient::DataView(line.Data()), netclient::OrvaneDeliveryType::reliable,
                                          false, 0);
}

// A screen point over the label's link, found by trying its rectangle.
std::optional<engine::Vector2> linkPoint(const engine::Text& label) {
    // The grid has a step of 2, fine enough for a line of text, and the scan starts at the lowest
    // row. The first hit is returned, so the point lies at the link's edge rather than its middle.
    const engine::Rect area = label.getComponent<engine::RectTransform>()->screenRect();
    for (float y = area.yMin(); y < area.yMax(); y += 2)
        for (float x = area.xMin(); x < area.xMax(); x += 2)
            if (label.findLinkAt({x, y})) return engine::Vector2{x, y};
    return std::nullopt;
}

// The raw JSON is returned, so a test can compare the exact stored form, field order included.
std::string storedHistory() { return engine::prefs::Preferences::store().getString(ShatControler::kSaveKey); }

// Two lines are stored and three are downloaded. The first two match and one is extra, so one line
// is unread.
TEST_F(ChatFixture, TheDownloadAgainstTheStoredHistoryCountsUnreadLinesOnTheBadge) {
    storeHistory({{"Ann", "x"}, {"Cid", "y"}});
    serverHistory({{"Ann", "x"}, {"Cid", "y"}, {"Ann", "z"}});
    buildWindow();
    // No frame has been stepped since buildWindow, so this checks that the stored history is read
    // as the window wakes, apart from the download.
    ASSERT_EQ(window->LastSaveMessage->PackData.size(), 2u);
    // The link and the download finish independently, so both are awaited before anything is
    // counted.
    ASSERT_TRUE(stepUntil([&] { return connected() && window->poolMessage->PackData.size() == 3; }));
    ASSERT_TRUE(stepUntil([&] { return !loading(); }));
    EXPECT_EQ(window->UnreadMessages, 1);
    EXPECT_TRUE(badgeShown());
    EXPECT_EQ(badgeText(), "1");
    EXPECT_EQ(window->ScrollMapPack->totalCount(), 3);
    EXPECT_TRUE(window->ConnectIndicator->color == engine::Color::green());
}

TEST_F(ChatFixture, OnceOpenedBothHistoriesAreOneListAndTheHistoryIsStored) {
    serverHistory({{"Ann", "x"}});
    buildWindow();
    // Nothing was stored before, so the single downloaded line counts as unread.
    ASSERT_TRUE(stepUntil([&] { return window->poolMessage->PackData.size() == 1 && !loading(); }));
    EXPECT_EQ(window->UnreadMessages, 1);
    panel->setActive(true);
    window->loadChat();
    EXPECT_EQ(window->UnreadMessages, 0);
    EXPECT_FALSE(badgeShown());
    EXPECT_EQ(storedHistory(), R"({"PackData":[{"SenderName":"Ann","Text":"x"}]})");
    // This compares the two pointers, not their contents. Once they name one list, comparing the
    // histories finds no difference, which is why the later download leaves the count at 0.
    EXPECT_EQ(window->LastSaveMessage, window->poolMessage);

    // A later download in the same run finds nothing unread, new lines included.
    serverHistory({{"Cid", "new"}});
    panel->setActive(false);
    // Calling the connect handler directly starts another download without dropping the link. The
    // list goes from 1 line to 2, not 3, so a download replaces the list rather than adding to it.
    window->OnOrvaneConnect(std::nullopt);
    ASSERT_TRUE(stepUntil([&] { return window->poolMessage->PackData.size() == 2 && !loading(); }));
    EXPECT_EQ(window->UnreadMessages, 0);
    EXPECT_FALSE(badgeShown());
}

TEST_F(ChatFixture, LinesOfOthersArriveAndCountWhileClosedOwnLinesOnlyWhenRelayed) {
    buildWindow();
    // The first download must be over before live lines arrive, since its result replaces the list
    // and could wipe them.
    ASSERT_TRUE(stepUntil([&] { return connected() && !loading(); }));
    auto ann = otherPlayer(3, "Ann");
    // Ann claims another name here to show that the window receives the one she connected with.
    sendLine(*ann, "Mallory", "hello Bob");
    ASSERT_TRUE(stepBeside({ann.get()}, [&] { return window->poolMessage->PackData.size() == 1; }));
    EXPECT_EQ(window->poolMessage->PackData[0].SenderName, "Ann");  // the server's bound name
    EXPECT_EQ(window->poolMessage->PackData[0].Text, "hello Bob");
    EXPECT_EQ(window->UnreadMessages, 1);
    EXPECT_EQ(badgeText(), "1");

    // Bob's line is not added when sent, only when the server sends it back; Ann reads it too.
    window->inputField->setText("hi <b>Ann</b>");
    window->Send();
    // Nothing has been stepped since Send, so a second line here could only have been added
    // locally.
    EXPECT_EQ(window->poolMessage->PackData.size(), 1u);
    EXPECT_EQ(window->inputField->text(), "");
    ASSERT_TRUE(stepBeside({ann.get()}, [&] { return window->poolMessage->PackData.size() == 2; }));
    EXPECT_EQ(window->poolMessage->PackData[1].SenderName, "Bob");
    EXPECT_EQ(window->poolMessage->PackData[1].Text, "hi Ann");
    // Only Ann is pumped here, since Bob's side has already received the line.
    ASSERT_TRUE(ann->pumpUntil([&] { return !ann->lines.empty() && ann->lines.back().Text == "hi Ann"; }));

    // A line of tags only sends nothing.
    window->inputField->setText("<b></b>");
    window->Send();
    // The text is empty once its tags are gone, so Send stops before clearing the field and what
    // was typed stays.
    EXPECT_EQ(window->inputField->text(), "<b></b>");

    // The relayed lines are in the back end's history for the next download.
    EXPECT_EQ(backend.answer("/ShatDowenload", "PlayerID=x", "").body,
              R"([{"SenderName":"Ann","Text":"hello Bob"},{"SenderName":"Bob","Text":"hi Ann"}])");
}

TEST_F(ChatFixture, AReplyQuotesTheLineItAnswersInTheSentText) {
    serverHistory({{"Ann", "abcdefghijklmnopqrstuvwxyz"}});
    // The panel is open from the start, because the test needs real cells in the list.
    buildWindow(true);
    ASSERT_TRUE(stepUntil([&] { return window->poolMessage->PackData.size() == 1 && !loading(); }));
    window->loadChat();
    h.step();
    ASSERT_FALSE(cells().empty());
    cells()[0]->AnswerMesage();
    EXPECT_EQ(window->AnswerName, "Ann");
    // The line has 26 letters and the reply keeps the first 22.
    EXPECT_EQ(window->AnswerMessage, "abcdefghijklmnopqrstuv");
    EXPECT_TRUE(window->AnswerUI->activeSelf());
    EXPECT_EQ(window->AnswerText->text, "Ann");

    window->inputField->setText("yes");
    window->Send();
    // Sending also ends the reply, so the next line would go out without a quote.
    EXPECT_FALSE(window->AnswerUI->activeSelf());
    EXPECT_EQ(window->AnswerName, "");
    ASSERT_TRUE(stepUntil([&] { return window->poolMessage->PackData.size() == 2; }));
    // The quote keeps its tags although typed text loses them, so stripping is applied to what was
    // typed before the quote is put in front.
    EXPECT_EQ(window->poolMessage->PackData[1].Text,
              "<size=13>\r\n   \xE2\x95\x94\xE2\x95\x90\xE2\x95\x90 <color=#B48BD5>Ann</color>  "
              "<color=#D9D9D9>abcdefghijklmnopqrstuv...</color>\r\n\r\n</size>yes");
}

TEST_F(ChatFixture, ACellShowsAShareCodeAsTheLinkOfItsPack) {
    serverHistory({{"Ann", "my pack: Pub4x2yend"}, {"Cid", "Pub then end without digits"}});
    buildWindow(true);
    ASSERT_TRUE(stepUntil([&] { return window->poolMessage->PackData.size() == 2 && !loading(); }));
    window->loadChat();
    h.step();
    const std::vector<frontend::ChatMessage*> shown = cells();
    ASSERT_EQ(shown.size(), 2u);
    // The code "4x2y" holds the digits 4 and 2, so the cell links to pack 42 and shows its rich
    // label in place of the plain one.
    EXPECT_EQ(shown[0]->link, 42);
    EXPECT_TRUE(shown[0]->MessageRichText->gameObject().activeSelf());
    EXPECT_FALSE(shown[0]->MessageText->gameObject().activeSelf());
    EXPECT_NE(shown[0]->MessageRichText->text.find("<link=\"42\"><i><u>Pub4x2yend</u></i></link>"), std::string::npos);
    // The value -1 means no link. This line contains both "Pub" and "end", but no digits between
    // them.
    EXPECT_EQ(shown[1]->link, -1);
    EXPECT_TRUE(shown[1]->MessageText->gameObject().activeSelf());
    EXPECT_EQ(shown[1]->MessageText->text,
              "<size=17><color=#B48BD5>Cid</color></size>\r\n<size=15><color=#D9D9D9>Pub then end without "
              "digits</color></size>");
    // The row is as high as its text plus a fixed 17, so a longer message gets a taller row.
    EXPECT_FLOAT_EQ(shown[1]->Layout->preferredHeight, shown[1]->MessageText->preferredHeight() + 17);
}

TEST_F(ChatFixture, ALongPressShowsTheReplyButton) {
    serverHistory({{"Ann", "x"}});
    buildWindow(true);
    ASSERT_TRUE(stepUntil([&] { return window->poolMessage->PackData.size() == 1 && !loading(); }));
    window->loadChat();
    h.step();
    // The reference stays good only while the list keeps this cell; at() throws instead of reading
    // past an empty list.
    frontend::ChatMessage& cell = *cells().at(0);
    engine::PointerEventData press;
    cell.onPointerDown(press);
    h.runFor(0.3f);  // 15 physics steps: not yet full
    EXPECT_FALSE(cell.TargetMesage->activeSelf());
    EXPECT_GT(cell.TargetFillAmount->fillAmount(), 0.4f);
    // The press has now lasted 0.8 seconds in all, so the button must appear somewhere between 0.3
    // and 0.8 seconds.
    h.runFor(0.5f);
    EXPECT_TRUE(cell.TargetMesage->activeSelf());
    cell.onPointerUp(press);
    // Release resets the progress, so a later press starts again from zero.
    EXPECT_EQ(cell.Amount, 0);
    EXPECT_EQ(cell.TargetFillAmount->fillAmount(), 0);
}

TEST_F(ChatFixture, AReplyThatIsNoHistoryOrTheRefusalKeepsTheHistoryAndHidesTheLoader) {
    // Three kinds of bad reply, all sent with status 200: the refusal word, text that is not JSON,
    // and valid JSON whose PackData is a number instead of a list.
    for (const char* reply : {"error", "not json at all", "{\"PackData\":5}"}) {
        SCOPED_TRACE(reply);
        useScripted(true);
        scripted.script({{200, reply}});
        storeHistory({{"Ann", "x"}});
        buildWindow();
        // This line exists only in the window's memory, so finding it afterwards shows that the
        // bad reply did not overwrite the list.
        window->poolMessage->PackData = {{"Ann", "kept"}};
        window->OnOrvaneConnect(std::nullopt);
        // The loader appears within the call itself, before any frame, so the wait below cannot
        // pass too early.
        EXPECT_TRUE(loading());
        ASSERT_TRUE(stepUntil([&] { return !loading(); }));
        EXPECT_EQ(window->poolMessage->PackData.size(), 1u);
        EXPECT_EQ(window->poolMessage->PackData[0].Text, "kept");
        // Each round builds its own window, so the old one is disabled, which closes its link, and
        // then destroyed. `window` must not be used again until buildWindow sets it.
        window->gameObject().setActive(false);
        h.runtime().destroy(&window->gameObject());
        h.step();
    }
}

TEST_F(ChatFixture, MoreUnreadLinesThanLinesJumpToTheFirstLine) {
    // The stored history is longer than the downloaded one: unread 3 of 1 line.
    storeHistory({{"Ann", "a"}, {"Ann", "b"}, {"Ann", "c"}});
    serverHistory({{"Cid", "only"}});
    buildWindow(true);
    ASSERT_TRUE(stepUntil([&] { return window->poolMessage->PackData.size() == 1 && !loading(); }));
    // The only shared position differs and the stored list is two lines longer: 1 + 2 = 3 unread.
    EXPECT_EQ(window->UnreadMessages, 3);
    h.runFor(0.2f);
    ASSERT_FALSE(cells().empty());
    // Counting back 3 from 1 line would give index -2, so the jump has to stop at the first line.
    EXPECT_EQ(window->ScrollMapPack->cells().front().index, 0);
}

TEST_F(ChatFixture, APauseAndResumeInOneFrameLeaveTheWindowDisconnected) {
    buildWindow();
    ASSERT_TRUE(stepUntil([&] { return connected(); }));
    // No frame runs between the two calls, so the link still counts as connected when the resume
    // checks it.
    window->onApplicationPause(true);
    window->onApplicationPause(false);
    EXPECT_TRUE(h.logged(engine::LogKind::Log, "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0 \xD1\x81\xD0\xB2\xD0\xB5\xD1\x80"));
    // The resume saw the link still up and made no new connection; the pending disconnection comes next.
    ASSERT_TRUE(stepUntil([&] { return !connected(); }));
    // A further second gives a late reconnection time to show itself, so the check below is not
    // just a momentary state.
    h.runFor(1.0f);
    EXPECT_FALSE(connected());
    EXPECT_TRUE(window->ConnectIndicator->color == engine::Color::red());
}

TEST_F(ChatFixture, APauseThenAFrameThenAResumeConnectsAgain) {
    buildWindow();
    ASSERT_TRUE(stepUntil([&] { return connected(); }));
    window->onApplicationPause(true);
    // Waiting for the link to drop is what separates this test from the one before: the resume now
    // finds it down and makes a new one.
    ASSERT_TRUE(stepUntil([&] { return !connected(); }));
    window->onApplicationPause(false);
    EXPECT_TRUE(stepUntil([&] { return connected(); }));
}

TEST_F(ChatFixture, DisablingTheWindowStopsListeningAndDisconnects) {
    buildWindow();
    ASSERT_TRUE(stepUntil([&] { return connected() && !loading(); }));
    auto ann = otherPlayer(3, "Ann");
    window->gameObject().setActive(false);
    sendLine(*ann, "Ann", "nobody hears this");
    // Ann gets her own line back, which proves the server relayed it. The empty list at the end
    // therefore means the window was not listening, not that the line was still on its way.
    ASSERT_TRUE(ann->pumpUntil([&] { return !ann->lines.empty(); }));
    // The disabled window is no longer ticked: the host's pump reads the disconnection.
    for (int i = 0; i < 2000 && connected(); ++i) {
        // Socket traffic needs real time, not engine time. At 2 ms a round, the 2000 rounds limit
        // the wait to roughly four seconds if the link never drops.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ShatControler::MainConnection->EngineCalls.Tick(0.016f);
    }
    EXPECT_FALSE(connected());
    // The history was empty at the start as well, so even one line here would have come from Ann.
    EXPECT_TRUE(window->poolMessage->PackData.empty());
}

TEST_F(ChatFixture, AShareCodeInAnotherPlayersLineOpensThatPackInTheWorkshop) {
    const int pack = publish("Ann", "Towers", {"map one"});
    frontend::WorkshopLoad& workshop = buildWorkshop();
    buildWindow(true);
    ASSERT_TRUE(stepUntil([&] { return connected() && !loading(); }));
    auto ann = otherPlayer(3, "Ann");
    // The id is encoded by the menu's own function and read back by the chat, so this checks that
    // the two agree on the format without fixing the code's letters.
    sendLine(*ann, "Ann", "race me on Pub" + frontend::VLUtilitu::EncodeURL(pack) + "end!");
    ASSERT_TRUE(stepBeside({ann.get()}, [&] { return window->poolMessage->PackData.size() == 1; }));
    window->loadChat();
    h.step();
    frontend::ChatMessage& cell = *cells().at(0);
    EXPECT_EQ(cell.link, pack);
    // The tap has to land on the link itself, and where that is depends on the text layout, so the
    // point is searched for instead of being written down.
    const std::optional<engine::Vector2> onLink = linkPoint(*cell.MessageRichText);
    ASSERT_TRUE(onLink.has_value());

    engine::PointerEventData tap;
    tap.position = *onLink;
    // The click carries only a screen position; the cell works out from it which link was hit.
    cell.onPointerClick(tap);
    ASSERT_TRUE(settleLoading());
    const std::vector<frontend::MapWorkshopSlot*> opened = workshopCells();
    // Just one pack is listed, so the link opened that pack and not the whole workshop.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->Data.id, pack);
    EXPECT_EQ(opened[0]->Name->text, "Towers");
    // The page change takes some frames, so it has to finish before the open page is compared.
    ASSERT_TRUE(settlePages());
    EXPECT_EQ(frontend::Menu::_Menu->_LastOpenUI.get(), frontend::Menu::_Menu->Workshop.get());
    EXPECT_EQ(&workshop, frontend::WorkshopLoad::APIworkshopLoad.get());
}

}  // namespace
}  // namespace chattest
