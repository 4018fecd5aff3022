/*
 * Drives AnimatorSync from both ends: own, on entity 5, marks changed slots and packs them into a
 * bit stream, while copy, on entity 6 announced for kOther, unpacks a stream and calls its
 * animator. Values set on own wait until Sync or FullSend; sentStream() then takes the stream out
 * of the one message sent and empties the record, and receiveRoute feeds a stream in under entity
 * 6. Both ends register the same slots, because a stream holds slot indexes and raw values but no
 * types.
 */
#include <string>

#include "netclient/animator/AnimatorSync.h"
#include "netclient/messages/DecodeError.h"
#include "tests/netclient/entities/EntityFixture.h"

namespace netclient::testing {
namespace {

using transport::DeliveryMethod;

// Records what a copy's animator is told, as "kind id value".
class RecordingAnimator : public IAnimatorSync {
public:
    void SetFloat(int id, float value) override { calls.push_back("float " + std::to_string(id) + " " + text(value)); }
    void SetInt(int id, int value) override {
        calls.push_back("int " + std::to_string(id) + " " + std::to_string(value));
    }
    void SetBool(int id, bool value) override { calls.push_back("bool " + std::to_string(id) + " " + text(value)); }
    void SetTrigger(int id, bool value) override {
        calls.push_back("trigger " + std::to_string(id) + " " + text(value));
    }

    std::vector<std::string> calls;

private:
    // %g keeps the expected texts short: 2.5 is recorded as "2.5", where std::to_string would give
    // "2.500000".
    static std::string text(float value) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", value);
        return buffer;
    }
    static std::string text(bool value) { return value ? "true" : "false"; }
};

// Slots 0 float, 1 int, 2 bool, 3 trigger, 4 never registered.
class AnimatorStreams : public EntityFixture {
protected:
    AnimatorStreams() {
        own = std::make_unique<AnimatorSync>(ownEntity(5), std::uint8_t{5}, ownAnimator);
        // Must come before copy is built, which looks entity 6 up by id.
        announce(6, kOther);
        copy = std::make_unique<AnimatorSync>(manager().GetById(6), std::uint8_t{5}, copyAnimator);
        for (AnimatorSync* sync : {own.get(), copy.get()}) {
            // The type of the default fixes the slot's kind: 1.0f gives a float slot, 0 an int
            // slot, false a bool slot.
            sync->RegParameter(0, 1.0f);
            sync->RegParameter(1, 0);
            sync->RegParameter(2, false);
            sync->RegTrigger(3, false);
        }
    }
    // The stream of the one message sent, after checking its envelope.
    Bytes sentStream() {
        const SentMessage& sent = onlySent();
        EXPECT_EQ(sent.bytes.at(0), 3);
        EXPECT_EQ(sent.method, DeliveryMethod::UnreliableSequenced);
        EXPECT_EQ(sent.channel, 0);
        const auto route = BaseMessage::Deserialize<InternalMessages::MessRouteNetEntity>(dataOf(sent));
        EXPECT_EQ(route.NetId, 5);
        EXPECT_EQ(route.NewestId, 0);
        // The route is decoded by now, so the record can be emptied; the next check of what was
        // sent starts from zero.
        network->sent.clear();
        return route.Data.value_or(Bytes{});
    }

    // Declared before own and copy and so destroyed after them: the animators outlive the syncs
    // that were given them.
    RecordingAnimator ownAnimator;
    RecordingAnimator copyAnimator;
    std::unique_ptr<AnimatorSync> own;
    std::unique_ptr<AnimatorSync> copy;
};

// Slot 0 is 00 and the float 00 00 00 3F, slot 2 is 02 and a single 1 bit. The terminator 255
// follows without alignment, so it fills the other seven bits of that byte (FF) and one bit of the
// next (01). The last 00 is slack of the array.
TEST_F(AnimatorStreams, MarkedSlotsGoOutAsIndexAndValueBitsThenTheTerminator) {
    own->SetValue(0, 0.5f);
    own->SetValue(2, true);
    own->Sync();
    EXPECT_EQ(hexOf(sentStream()), "00 00 00 00 3F 02 FF 01 00 00");
    own->Sync();  // nothing marked any more
    EXPECT_TRUE(network->sent.empty());
}

TEST_F(AnimatorStreams, NumbersAreMarkedBeyondTheThresholdFlagsOnEveryChange) {
    struct Case {
        const char* name;
        void (*set)(AnimatorSync&);
        bool sent;
    };
    const Case cases[] = {
        {"float by 0.005", [](AnimatorSync& a) { a.SetValue(0, 1.005f); }, false},
        {"float by 0.02", [](AnimatorSync& a) { a.SetValue(0, 1.02f); }, true},
        {"int by 1", [](AnimatorSync& a) { a.SetValue(1, 1); }, true},
        {"bool unchanged", [](AnimatorSync& a) { a.SetValue(2, false); }, false},
        {"bool changed", [](AnimatorSync& a) { a.SetValue(2, true); }, true},
        {"trigger changed", [](AnimatorSync& a) { a.SetTrigger(3, true); }, true},
        {"outside the slots", [](AnimatorSync& a) { a.SetValue(5, true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets an entity of its own, 100 and up, so marks left by one case cannot reach
        // the next.
        AnimatorSync fresh(ownEntity(static_cast<std::int32_t>(100 + (&c - cases))), 5, ownAnimator);
        fresh.RegParameter(0, 1.0f);
        fresh.RegParameter(1, 0);
        fresh.RegParameter(2, false);
        fresh.RegTrigger(3, false);
        c.set(fresh);
        fresh.Sync();
        EXPECT_EQ(network->sent.size(), c.sent ? 1u : 0u);
        network->sent.clear();
    }
}

TEST_F(AnimatorStreams, ACopyHandsEveryValueToItsAnimator) {
    own->SetValue(0, 2.5f);
    own->SetValue(1, 16777217);  // held as a float: arrives as 16777216
    own->SetValue(2, true);
    own->SetTrigger(3, true);
    own->Sync();
    receiveRoute(InternalMessageCodes::routeNetEntityAnim, 6, sentStream());
    EXPECT_EQ(copyAnimator.calls,
              (std::vector<std::string>{"float 0 2.5", "int 1 16777216", "bool 2 true", "trigger 3 true"}));
    EXPECT_TRUE(ownAnimator.calls.empty());
}

TEST_F(AnimatorStreams, AFullSendCarriesEverySlotAndNothingForUnregisteredOnes) {
    own->RegParameter(5, 9.0f);  // the slot count itself: ignored
    // The single bits of slots 2 and 3 shift what follows: index 3 moves up one bit and reads 06,
    // index 4 two bits and reads 10, and 255 two bits, which spreads it over FC 03.
    own->FullSend();
    // 0 and float 1; 1 and int 0; 2 and bit 0; 3 and bit 0; 4 without a value; 255.
    EXPECT_EQ(hexOf(sentStream()), "00 00 00 80 3F 01 00 00 00 00 02 06 10 FC 03");
}

TEST_F(AnimatorStreams, TheLargestIntSurvivesItsFloatSlot) {
    // The float of 2147483647 is 2^31, beyond the int range: it is sent as the largest int.
    own->SetValue(1, 2147483647);
    // Index 1, the int, then 255 need six bytes; the four zeros after them are slack.
    own->Sync();
    const Bytes stream = sentStream();
    EXPECT_EQ(hexOf(stream), "01 FF FF FF 7F FF 00 00 00 00");
    receiveRoute(InternalMessageCodes::routeNetEntityAnim, 6, stream);
    EXPECT_EQ(copyAnimator.calls, std::vector<std::string>{"int 1 2147483647"});
}

TEST_F(AnimatorStreams, AnOwnEntityIgnoresIncomingStreams) {
    // A well-formed stream, slot 0 set to 0.5 and then the terminator, so ownership is what stops
    // it.
    own->Deserrialize(hex("00 00 00 00 3F FF"));
    EXPECT_TRUE(ownAnimator.calls.empty());
}

// The first two streams begin with a good value for slot 0, yet the animator hears nothing: values
// are handed over only after the stream has been read to its terminator. Five bytes without a 255
// fail at bit 40, where the next index should begin.
TEST_F(AnimatorStreams, ADamagedStreamAppliesNothing) {
    struct Case {
        const char* stream;
        const char* error;
    };
    const Case cases[] = {
        {"00 00 00 00 3F 05 FF", "animator stream names slot 5 of 5"},
        {"00 00 00 00 3F", "BitOrvane: cannot read 8 bits at bit 40 of 40"},
        {"", "BitOrvane: cannot read 8 bits at bit 0 of 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stream);
        log.entries.clear();
        receiveRoute(InternalMessageCodes::routeNetEntityAnim, 6, hex(c.stream));
        EXPECT_TRUE(copyAnimator.calls.empty());
        EXPECT_EQ(log.entries,
                  (std::vector<LogEntry>{{'E', "NetworkCore", std::string("incoming message dropped: ") + c.error}}));
    }
}

TEST_F(AnimatorStreams, AnEntityWithoutAnimatorIgnoresStreams) {
    // Destroying the sync also clears the entity's pointer to it; otherwise the next stream would
    // be sent to a dead object.
    copy.reset();
    EXPECT_EQ(manager().GetById(6)->animatorSync, nullptr);
    receiveRoute(InternalMessageCodes::routeNetEntityAnim, 6, hex("00 00 00 00 3F FF"));
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(copyAnimator.calls.empty());
}

}  // namespace
}  // namespace netclient::testing
