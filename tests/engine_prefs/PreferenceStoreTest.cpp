// The behaviour every preference store shares, run on the memory store and on the file store.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/testing/TempDirectory.h"

namespace {

using engine::testing::TempDirectory;
using namespace engine::prefs;

// Supplies the memory case of the typed suite. A maker needs just a make() that returns the store
// by its base pointer, so each test below runs unchanged on both kinds.
struct MemoryStore {
    std::unique_ptr<PreferenceStore> make() { return std::make_unique<MemoryPreferenceStore>(); }
};

struct FileStore {
    TempDirectory directory;
    std::unique_ptr<PreferenceStore> make() { return SqlitePreferenceStore::open(directory.path()); }
};

template <class Maker>
class PreferenceStoreTest : public testing::Test {
protected:
    void SetUp() override {
        store_ = maker_.make();
        // A fatal failure in SetUp keeps googletest from running the test body, which is why the
        // tests can dereference store_ without a check of their own.
        ASSERT_TRUE(store_);
    }
    // Must stay declared before store_: members are destroyed in reverse order, so the file store
    // closes before its maker's TempDirectory deletes the folder.
    Maker maker_;
    std::unique_ptr<PreferenceStore> store_;
};

using Stores = testing::Types<MemoryStore, FileStore>;
TYPED_TEST_SUITE(PreferenceStoreTest, Stores);

TYPED_TEST(PreferenceStoreTest, AbsentKeysGiveTheDefault) {
    auto& store = *this->store_;
    EXPECT_EQ(store.getInt("IDUpdateSettigs"), 0);
    EXPECT_EQ(store.getInt("IDUpdateSettigs", 5), 5);
    EXPECT_EQ(store.getFloat("MouseSens", 1.5f), 1.5f);
    EXPECT_EQ(store.getString("playerData"), "");
    EXPECT_EQ(store.getString("LanguageSustem", "English"), "English");
    // The key was read with a default just above, so this also shows that reading does not create
    // it.
    EXPECT_FALSE(store.hasKey("playerData"));
}

TYPED_TEST(PreferenceStoreTest, ValuesComeBackExactly) {
    auto& store = *this->store_;
    // The smallest 32-bit value is built by subtraction because 2147483648 does not fit an int
    // before the minus sign is applied.
    store.setInt("0Map-1ExitEndStart", -2147483647 - 1);
    store.setFloat("Fov", 0.1f);
    store.setFloat("Zero", -0.0f);
    store.setString("0Map-1Save", R"({"SaveDataWall":[],"SaveDataObject":[]})");
    // The explicit length of 3 keeps the embedded zero byte, where a plain C string would stop
    // after "a". The byte 0xFF is never valid in UTF-8, so values have to be kept as raw bytes.
    store.setString("\xD0\xA0\xD0\xBE\xD1\x81\xD1\x81\xD0\xB8\xD1\x8F", std::string("a\0\xFF", 3));
    store.setString("Empty", "");
    EXPECT_EQ(store.getInt("0Map-1ExitEndStart"), INT32_MIN);
    EXPECT_EQ(store.getFloat("Fov"), 0.1f);
    // -0.0f == 0.0f is true, so comparing values would miss a lost sign.
    EXPECT_TRUE(std::signbit(store.getFloat("Zero")));
    EXPECT_EQ(store.getString("0Map-1Save"), R"({"SaveDataWall":[],"SaveDataObject":[]})");
    EXPECT_EQ(store.getString("\xD0\xA0\xD0\xBE\xD1\x81\xD1\x81\xD0\xB8\xD1\x8F"), std::string("a\0\xFF", 3));
    EXPECT_TRUE(store.hasKey("Empty"));
    // A stored empty string counts as present, so the default "x" is not used.
    EXPECT_EQ(store.getString("Empty", "x"), "");
    EXPECT_TRUE(store.commit());
}

TYPED_TEST(PreferenceStoreTest, AKeyKeepsTheTypeItWasWrittenWith) {
    auto& store = *this->store_;
    store.setInt("Bloom", 1);
    // A read of another type acts as if the key were absent: the int 1 is not turned into 1.0f,
    // and the default 7.0f comes back.
    EXPECT_EQ(store.getFloat("Bloom", 7.0f), 7.0f);
    EXPECT_EQ(store.getString("Bloom", "d"), "d");
    // Writing with another type replaces the entry, type included. The text "1" is not parsed as a
    // number either, so getInt falls back to 9.
    store.setString("Bloom", "1");
    EXPECT_EQ(store.getInt("Bloom", 9), 9);
    EXPECT_EQ(store.getString("Bloom"), "1");
    store.setFloat("Bloom", 0.5f);
    EXPECT_EQ(store.getInt("Bloom", 9), 9);
    EXPECT_EQ(store.getFloat("Bloom"), 0.5f);
}

TYPED_TEST(PreferenceStoreTest, DeleteOneAndDeleteAll) {
    auto& store = *this->store_;
    store.setInt("a", 1);
    store.setString("b", "x");
    store.deleteKey("a");
    store.deleteKey("never-set");
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_EQ(store.getInt("a", 3), 3);
    EXPECT_TRUE(store.hasKey("b"));
    store.deleteAll();
    EXPECT_FALSE(store.hasKey("b"));
    store.setInt("a", 4);
    EXPECT_EQ(store.getInt("a"), 4);
}

}  // namespace
