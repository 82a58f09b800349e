/*
 * Checks when preferences reach the disk and what becomes of them when a commit fails or the file
 * is damaged. Writes gather in Preferences::Current() and are stored by the step that ends a
 * frame, so the tests write, step, and then read the SQLite file through a second connection.
 * Restarting with a callback lets a test spoil that file before the preferences are opened again.
 */
#include "Engine/Storage/Preferences.h"

#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;

struct Storing : testing::Test {
    Database Outside() const { return Database{app.data.Path() / "preferences.db"}; }
    std::vector<SqlRow> Stored() const { return Outside().Run("SELECT key, value FROM preferences ORDER BY key"); }

    TestApp app;
};

TEST_F(Storing, AFramesWritesAreStoredAtItsEndWithTheirTypes) {
    Preferences& preferences = Preferences::Current();
    preferences.SetInt("gone", 1);
    app.Step();
    preferences.DeleteAll();
    preferences.SetInt("count", -3);
    preferences.SetFloat("volume", 0.3F);
    preferences.SetString("x'); --", "12");
    // Still the row "gone" of the frame before: the deletion and the three new values wait for the
    // next step.
    EXPECT_EQ(Stored().size(), 1U);

    app.Step();
    EXPECT_THAT(Stored(), ElementsAre(SqlRow{"count", -3}, SqlRow{"volume", double{0.3F}}, SqlRow{"x'); --", "12"}));
    app.Restart();
    EXPECT_EQ(Preferences::Current().GetFloat("volume"), 0.3F);
    // The stored "12" is a string, so asking for a number gives the default 5 and not 12.
    EXPECT_EQ(Preferences::Current().GetInt("x'); --", 5), 5);
}

TEST_F(Storing, AFailedCommitStoresNothingIsLoggedOnceAndIsTriedAgain) {
    // RAISE(FAIL) leaves the transaction open with the rows written so far, so an empty table
    // afterwards shows that the whole commit was rolled back.
    Outside().Run("CREATE TRIGGER full BEFORE INSERT ON preferences WHEN new.key = 'b' BEGIN SELECT RAISE(FAIL, 'disk "
                  "full'); END");
    Preferences::Current().SetInt("a", 1);
    Preferences::Current().SetInt("b", 2);
    app.RunFrames(5);
    EXPECT_THAT(app.TakeProblems(), ElementsAre(testing::HasSubstr("disk full")));
    EXPECT_TRUE(Stored().empty());

    Outside().Run("DROP TRIGGER full");
    app.Step();
    EXPECT_EQ(Stored().size(), 2U);
}

TEST_F(Storing, ADamagedFileIsSetAsideAndNeverOverwritten) {
    for (const char* rubbish : {"the first heap of rubbish", "the second heap of rubbish"})
        app.Restart([&] { app.data.Write("preferences.db", rubbish); });
    Preferences::Current().SetInt("fresh", 1);
    app.Step();

    EXPECT_EQ(app.Logged("set aside"), 2);
    EXPECT_EQ(app.data.Read("preferences.db.damaged"), "the first heap of rubbish");
    EXPECT_EQ(app.data.Read("preferences.db.damaged-2"), "the second heap of rubbish");
    EXPECT_EQ(Stored().size(), 1U);
}

TEST_F(Storing, WhatADamagedFileStillHoldsIsKept) {
    constexpr int Count = 600; // Several pages of the table and of its index.
    for (int number = 0; number < Count; ++number)
        Preferences::Current().SetInt(fmt::format("key {0}", number), number);
    std::string damaged;
    app.Restart([&] {
        damaged = app.data.Read("preferences.db");
        // Flips bits in 300 bytes of the fourth page of 4096; XOR with a value other than zero
        // changes each of them.
        for (std::size_t byte = 3 * 4096 + 100; byte < 3 * 4096 + 400; ++byte)
            damaged[byte] = static_cast<char>(damaged[byte] ^ 0x33);
        app.data.Write("preferences.db", damaged);
    });
    app.Step();

    EXPECT_EQ(app.Logged("entries that could be read"), 1);
    EXPECT_EQ(app.data.Read("preferences.db.damaged"), damaged);
    // Rows on the damaged page, and those that only it leads to, are lost.
    EXPECT_GT(std::ssize(Stored()), Count / 2);
    for (const int number : {0, Count / 2, Count - 1})
        EXPECT_EQ(Preferences::Current().GetInt(fmt::format("key {0}", number), -1), number);
}

} // namespace
} // namespace Tests
