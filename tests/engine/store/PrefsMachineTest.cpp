// The store on an unfriendly machine: a second writer on the folder, a killed writer, files that
// cannot be written, a journal on a small disk, a disk that fills up, an empty file.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "tests/engine/store/StoreTestFiles.h"
#include "tests/support/TempFolder.h"

using engine::Prefs;
using engine::StoreError;
using engine::StoreInUseError;
using storetest::FolderContents;
using storetest::ReadBytes;
using storetest::WriteBytes;

namespace {

// GoogleTest builds a new fixture object for each test, so tests share no folder. Side() appends
// to the whole file name, which is how SQLite names the files beside a database: the suffix "-wal"
// gives the journal and "-shm" the shared-memory file.
class PrefsMachineTest : public ::testing::Test {
protected:
    std::filesystem::path StoreFile() const { return folder.path() / Prefs::FileName; }
    std::filesystem::path Side(const char* suffix) const { return StoreFile().string() + suffix; }
    testsupport::TempFolder folder;
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST_F(PrefsMachineTest, ASecondWriterOnTheFolderIsRefusedAndTouchesNothing) {
    auto first = Prefs::Open(folder.path());
    first->SetInt("coins", 37);
    first->SetString("StageSaveData", "{\"stage\":3}");
    // Taken while the first writer still holds the store, so the comparison after the refusal also
    // covers whatever files lie beside the store at that moment.
    const auto before = FolderContents(folder.path());
    try {
        Prefs::Open(folder.path());
        ADD_FAILURE() << "a second writer opened the store";
    } catch (const StoreInUseError& e) {
        EXPECT_EQ(e.Folder(), folder.path());
        EXPECT_TRUE(Contains(e.what(), folder.path().string())) << e.what();
    }
    EXPECT_EQ(FolderContents(folder.path()), before);

    // A reader may look while the writer plays on; the writer keeps every write.
    EXPECT_EQ(Prefs::OpenReadOnly(folder.path())->GetInt("coins"), 37);
    // This write comes after a reader has come and gone, and the next reader must see 38 rather
    // than 37: reading neither blocks the writer nor freezes what later readers get.
    first->SetInt("coins", 38);
    EXPECT_EQ(Prefs::OpenReadOnly(folder.path())->GetInt("coins"), 38);
    // The writer has to be closed first, or the next Open would be refused just as the second
    // writer was.
    first.reset();
    auto next = Prefs::Open(folder.path());
    EXPECT_EQ(next->GetInt("coins"), 38);
    EXPECT_EQ(next->GetString("StageSaveData"), "{\"stage\":3}");
}

// The child holds the store open and the pipe tells the parent when its write is done. The parent
// first checks that the folder is taken, then kills the child and opens the folder itself without
// any wait or cleanup.
TEST_F(PrefsMachineTest, AKilledWritersFolderIsFreeAtOnceWithItsWritesKept) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto store = Prefs::Open(folder.path());
        store->SetInt("coins", 925);
        // _exit ends the child without running destructors or the test runner's exit code, which
        // belong to the parent.
        if (write(ready[1], "x", 1) != 1) _exit(1);
        for (;;) pause();  // until killed
    }
    char sign = 0;
    // Blocks until the child has stored 925. Killing it sooner could hit it before the write, and
    // the final check would then prove nothing.
    ASSERT_EQ(read(ready[0], &sign, 1), 1);
    close(ready[0]);
    close(ready[1]);
    EXPECT_THROW(Prefs::Open(folder.path()), StoreInUseError);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    // Once waitpid has reported the child's end, the kernel has closed its files, so the opening
    // below cannot race with a process that is still dying.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto next = Prefs::Open(folder.path());
    EXPECT_EQ(next->GetInt("coins"), 925);
    next->SetInt("coins", 926);
}

// Every change is a commit of its own, and still the journal stays a small multiple of the
// store: it is folded back into the file every few pages and cut back once folded.
TEST_F(PrefsMachineTest, TheJournalStaysSmallUnderManyCommits) {
    auto store = Prefs::Open(folder.path());
    uintmax_t largest = 0;
    for (int i = 0; i < 3000; ++i) {
        // Twelve keys are rewritten in turn with texts of 300 to 499 bytes, so the live data stays
        // near 6 KB while about 1.2 MB is written in all. A journal that was never folded back
        // would pass the limit long before the end.
        store->SetString("record" + std::to_string(i % 12), std::string(300 + i % 200, static_cast<char>('a' + i % 26)));
        store->SetInt("coins", i);
        // Measured after each round, because the size at the end alone would miss a peak that was
        // cut back later.
        largest = std::max(largest, std::filesystem::file_size(Side("-wal")));
    }
    EXPECT_LE(largest, 128u * 1024u);
    store.reset();
    auto reopened = Prefs::Open(folder.path());
    EXPECT_EQ(reopened->GetInt("coins"), 2999);
    // The last round is i = 2999: 2999 % 12 = 11 picks record11, 2999 % 200 = 199 gives 499 bytes,
    // and 2999 % 26 = 9 gives the letter 'j'.
    EXPECT_EQ(reopened->GetString("record11"), std::string(300 + 2999 % 200, static_cast<char>('a' + 2999 % 26)));
}

TEST_F(PrefsMachineTest, AReadOnlyStoreIsNamedLeavesNoSideFilesAndWorksOnceWritable) {
    {
        auto store = Prefs::Open(folder.path());
        store->SetInt("coins", 37);
    }
    // Permission bits do not stop root, so the refusal can only be seen as an ordinary user. A
    // failed ASSERT in here leaves the lambda, not the whole test.
    storetest::AsPlainUser(folder.path(), [&] {
        ASSERT_EQ(chmod(StoreFile().c_str(), 0444), 0);
        const auto before = FolderContents(folder.path());
        try {
            Prefs::Open(folder.path());
            ADD_FAILURE() << "opened a read-only store for writing";
        } catch (const StoreError& e) {
            EXPECT_TRUE(Contains(e.what(), "cannot write")) << e.what();
            EXPECT_TRUE(Contains(e.what(), "chmod u+w " + StoreFile().string())) << e.what();
        }
        EXPECT_EQ(FolderContents(folder.path()), before) << "nothing made beside it";
        // A reader still reads it.
        EXPECT_EQ(Prefs::OpenReadOnly(folder.path())->GetInt("coins"), 37);

        ASSERT_EQ(chmod(StoreFile().c_str(), 0644), 0);
        {
            auto store = Prefs::Open(folder.path());
            store->SetInt("coins", 38);
        }
        EXPECT_EQ(Prefs::Open(folder.path())->GetInt("coins"), 38);
    });
}

// Locks one thing at a time around a store that still has its journal, and expects the error to
// name that very thing. The store and the journal must keep their bytes through each refusal,
// since the journal may hold the only copy of the last commit.
TEST_F(PrefsMachineTest, WhatCannotBeWrittenBesideTheStoreIsNamed) {
    // A run killed with its journal in place.
    const int status = storetest::KilledAfter(folder.path(), [](Prefs& store) { store.SetInt("coins", 925); });
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(std::filesystem::exists(Side("-wal")));
    ASSERT_TRUE(std::filesystem::exists(Side("-shm")));

    storetest::AsPlainUser(folder.path(), [&] {
        struct Case {
            std::filesystem::path locked;
            mode_t mode;
            std::string named;
        };
        // Mode 0444 leaves a file readable but not writable; 0555 on the folder still lets it be
        // listed and entered, but nothing can be created or removed in it.
        const Case cases[] = {
            {Side("-shm"), 0444, "chmod u+w " + Side("-shm").string()},
            {Side("-wal"), 0444, "chmod u+w " + Side("-wal").string()},
            {folder.path(), 0555, "cannot write in its folder " + folder.path().string()},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.locked.string());
            struct stat was {};
            ASSERT_EQ(stat(c.locked.c_str(), &was), 0);
            ASSERT_EQ(chmod(c.locked.c_str(), c.mode), 0);
            const std::string store = ReadBytes(StoreFile());
            const std::string journal = ReadBytes(Side("-wal"));
            try {
                Prefs::Open(folder.path());
                ADD_FAILURE() << "opened a store with something it cannot write";
            } catch (const StoreError& e) {
                EXPECT_TRUE(Contains(e.what(), c.named)) << e.what();
            }
            EXPECT_EQ(ReadBytes(StoreFile()), store);
            EXPECT_EQ(ReadBytes(Side("-wal")), journal);
            // Puts the old mode back so that the next case has a single locked item and the last
            // Open has none. The mask drops the file type bits: 0100644 & 07777 is 0644.
            ASSERT_EQ(chmod(c.locked.c_str(), was.st_mode & 07777), 0);
        }
        // The three refused openings have cost nothing: the value the killed run committed is
        // still found.
        EXPECT_EQ(Prefs::Open(folder.path())->GetInt("coins"), 925);
    });
}

// Covers two moments at which space runs out: during a write on an open store, and during the
// opening itself. Both must name the full disk as the cause, and what was stored earlier must stay
// readable.
TEST_F(PrefsMachineTest, AFullDiskIsToldAsSuch) {
    const auto disk = folder.path() / "disk";
    std::filesystem::create_directory(disk);
    const bool ran = storetest::OnSmallDisk(disk, 256, [&] {
        const auto data = disk / "progress";
        const auto file = data / Prefs::FileName;
        {
            // Writes until the disk has no room for the next one.
            auto store = Prefs::Open(data);
            store->SetInt("GameVersion", 1);
            storetest::FillDisk(disk, 48 * 1024);
            std::string failure;
            try {
                // The loop is bounded at 1000 records of 2000 bytes, about 2 MB. If no write
                // fails, the failure text stays empty and the checks below report it.
                for (int i = 0; i < 1000; ++i) store->SetString("record" + std::to_string(i), std::string(2000, 'r'));
            } catch (const StoreError& e) {
                failure = e.what();
            }
            EXPECT_TRUE(Contains(failure, "the disk is full")) << failure;
            EXPECT_TRUE(Contains(failure, file.string())) << failure;
            // The failed write must leave the open store usable for reads.
            EXPECT_EQ(store->GetInt("GameVersion"), 1);
        }
        // A start on the full disk: told, and the store left as it was.
        std::filesystem::remove(disk / "filler");
        { Prefs::Open(data)->Flush(); }
        // Read after the store was flushed and closed, so these bytes are the settled file that
        // the refused opening has to leave alone.
        const std::string before = ReadBytes(file);
        storetest::FillDisk(disk, 0);
        std::string failure;
        try {
            Prefs::Open(data);
        } catch (const StoreError& e) {
            failure = e.what();
        }
        EXPECT_TRUE(Contains(failure, "the disk is full")) << failure;
        EXPECT_EQ(ReadBytes(file), before);
        std::filesystem::remove(disk / "filler");
        EXPECT_EQ(Prefs::Open(data)->GetInt("GameVersion"), 1);
    });
    // A machine that refuses the mount is no failure of the store, so the test is marked as
    // skipped instead of passing without having checked anything.
    if (!ran) GTEST_SKIP() << "this machine lets no test mount a small file system";
}

// Tells three starts apart: no file yet, a file with content, and a file of zero bytes. Only the
// last one counts as started afresh.
TEST_F(PrefsMachineTest, AnEmptyFileIsStartedAfreshAndSaysSo) {
    {
        auto store = Prefs::Open(folder.path());
        EXPECT_FALSE(store->StartedAfresh()) << "a first run is no fresh start of a file";
        store->SetInt("coins", 1);
    }
    EXPECT_FALSE(Prefs::Open(folder.path())->StartedAfresh());
    WriteBytes(StoreFile(), "");
    // A reader refuses the empty file instead of setting up a store in it, so the writer below
    // still finds it empty.
    EXPECT_THROW(Prefs::OpenReadOnly(folder.path()), StoreError);
    {
        auto store = Prefs::Open(folder.path());
        EXPECT_TRUE(store->StartedAfresh());
        EXPECT_TRUE(store->Entries().empty());
        store->SetInt("coins", 2);
    }
    auto store = Prefs::Open(folder.path());
    // The flag speaks of one opening only: the store was set up again by the opening before, so
    // this one finds an ordinary file.
    EXPECT_FALSE(store->StartedAfresh());
    EXPECT_EQ(store->GetInt("coins"), 2);
}
