/*
 * Checks that the unsaved-progress notice stays away while a file store is open, appears once
 * after a switch to the in-memory store, survives a scene load and removes itself after kSeconds.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "game/ui/UnsavedProgressNotice.h"
#include "support/TestWorld.h"

using game::UnsavedProgressNotice;

namespace {

// Climbs from each text to its topmost parent and keeps those whose root bears the notice's name.
// It searches afresh on each call because the notice destroys itself, which would leave stored
// pointers dangling.
std::vector<engine::Text*> NoticeTexts() {
    std::vector<engine::Text*> texts;
    for (engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
        const engine::Transform* root = &text->transform();
        while (root->parent())
            root = root->parent();
        if (root->gameObject().name() == UnsavedProgressNotice::kObjectName)
            texts.push_back(text);
    }
    return texts;
}

TEST(UnsavedProgressNoticeTest, TellsOnceThatProgressIsNotSavedAndGoesByItself) {
    testsupport::TestWorld tw;
    // The process id keeps test runs at the same time from sharing a file.
    const std::filesystem::path store =
        std::filesystem::temp_directory_path() / ("tt-notice-" + std::to_string(::getpid()) + ".sqlite3");
    ASSERT_TRUE(engine::PlayerPrefs::Open(store.string()));
    UnsavedProgressNotice::ShowOnceIfUnsaved();
    EXPECT_TRUE(NoticeTexts().empty()) << "nothing to tell while progress is saved";
    engine::PlayerPrefs::OpenInMemory();
    // SQLite may leave -wal and -shm files beside the database, so they are removed with it.
    for (const char* leftover : {"", "-wal", "-shm"})
        std::filesystem::remove(store.string() + leftover);
    UnsavedProgressNotice::ShowOnceIfUnsaved();
    UnsavedProgressNotice::ShowOnceIfUnsaved();
    ASSERT_EQ(NoticeTexts().size(), 1u);
    EXPECT_EQ(NoticeTexts()[0]->text(), "无法保存进度，关闭游戏后本次进度将丢失");
    tw.world.scenes().Register(0, "Next", [] {});
    tw.world.scenes().RequestLoad(0);
    tw.Frames(1);
    EXPECT_EQ(NoticeTexts().size(), 1u) << "the notice outlives a scene load";
    tw.Seconds(UnsavedProgressNotice::kSeconds);
    EXPECT_TRUE(NoticeTexts().empty());
}

}  // namespace
