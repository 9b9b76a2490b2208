/*
 * Exercises the preference store against real files: what is written must come back with its kind
 * and bytes intact, and what cannot be read as a store must be refused unchanged. Most tests write
 * through one handle, close it or have its process killed, then look again through a new handle or
 * at the raw bytes. Since a folder admits one writer at a time, a writable handle has to be gone
 * before the next is opened, while readers may look alongside it. Helper functions build the
 * broken databases that the refusal tests feed in. The current store and the environment variables
 * belong to the whole process, so the tests that change them put them back.
 */
#include "engine/store/Prefs.h"
#include "engine/store/PrefsTransaction.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/engine/store/StoreTestFiles.h"
#include "tests/support/TempFolder.h"

using engine::Prefs;
using engine::StoreError;
using storetest::FolderContents;
using storetest::ReadBytes;
using storetest::WriteBytes;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    std::filesystem::path StoreFile() const { return folder.path() / Prefs::FileName; }
    testsupport::TempFolder folder;
};

}  // namespace

TEST_F(PrefsTest, OddKeysAndValuesRoundTripAcrossReopen) {
    // The entry with embedded NULs passes its lengths by hand, 10 for the key and 3 for the value,
    // because building a std::string from a bare literal stops at the first NUL. The quotes, SQL
    // fragments and ?1 or :name marks would do harm only if texts were pasted into a statement.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "value"},
        {"", "empty key"},
        {"empty value", ""},
        {"quote'single", "it's"},
        {"quote\"double", "say \"hi\""},
        {"'; DROP TABLE prefs; --", "'); DELETE FROM prefs; --"},
        {"percent%_and?1", "?1 ?2 :name @x $y"},
        {"back\\slash", "C:\\path\\"},
        {"line\nbreak\ttab", "multi\r\nline"},
        {"unicode \xC3\xA9\xE2\x98\x83 \xF0\x9F\x98\x80", "\xE6\x97\xA5\xE6\x9C\xAC"},
        {std::string("nul\0inside", 10), std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')},
        {"json", R"({"a":[1,2,{"b":"c"}]})"},
    };
    {
        auto store = Prefs::Open(folder.path());
        for (const auto& [key, value] : cases) store->SetString(key, value);
        // The two ends of the 64-bit range would not survive a detour through 32 bits, and the
        // upper one would be rounded by a double.
        store->SetInt("min", INT64_MIN);
        store->SetInt("max", INT64_MAX);
        store->SetInt("ticks", 638000000000000000);
    }
    auto store = Prefs::Open(folder.path());
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(store->HasKey(key));
        // The fallback "missing" is not among the stored values, so a lost key cannot pass for a
        // stored one, not even where the stored value is empty.
        EXPECT_EQ(store->GetString(key, "missing"), value);
    }
    EXPECT_EQ(store->GetInt("min"), INT64_MIN);
    EXPECT_EQ(store->GetInt("max"), INT64_MAX);
    EXPECT_EQ(store->GetInt("ticks"), 638000000000000000);
    // Thirteen texts and three integers make 16 entries; a smaller number would mean that two keys
    // had been merged.
    EXPECT_EQ(store->Entries().size(), cases.size() + 3);
    EXPECT_FALSE(store->HasKey("nul"));  // the key with a NUL is not cut short
}

TEST_F(PrefsTest, KeyHoldsOneKindAndGettersFallBack) {
    auto store = Prefs::Open(folder.path());
    // Reading an absent key returns the caller's fallback and must not create the key, which the
    // HasKey check confirms.
    EXPECT_EQ(store->GetInt("k", 7), 7);
    EXPECT_EQ(store->GetString("k", "none"), "none");
    EXPECT_FALSE(store->HasKey("k"));

    store->SetInt("k", 5);
    EXPECT_EQ(store->GetInt("k", 7), 5);
    EXPECT_EQ(store->GetString("k", "none"), "none");

    store->SetString("k", "12");
    EXPECT_EQ(store->GetInt("k", 7), 7);  // a text is never read as a number
    EXPECT_EQ(store->GetString("k"), "12");
    // Changing the kind replaces the entry. Two entries here would mean that the integer and the
    // text were kept side by side.
    ASSERT_EQ(store->Entries().size(), 1u);

    store->SetInt("k", 1);
    EXPECT_EQ(store->GetString("k", "none"), "none");
    EXPECT_EQ(store->GetInt("k"), 1);

    store->SetInt("other", 2);
    store->DeleteKey("k");
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_TRUE(store->HasKey("other"));
    // Deleting an absent key is allowed and does nothing.
    store->DeleteKey("never there");

    store->SetString("third", "x");
    store->DeleteAll();
    EXPECT_TRUE(store->Entries().empty());
}

// The order goes by byte value, not by alphabet or time of writing: 'C' is 0x43 and 'a' is 0x61,
// so the capital comes first although it was written last.
TEST_F(PrefsTest, EntriesComeSortedByKey) {
    auto store = Prefs::Open(folder.path());
    store->SetString("b", "two");
    store->SetInt("a", 1);
    store->SetInt("C", 3);
    auto entries = store->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "C");
    EXPECT_EQ(entries[1].key, "a");
    // std::get throws if the entry holds the other kind, so this line checks the kind along with
    // the value.
    EXPECT_EQ(std::get<int64_t>(entries[1].value), 1);
    EXPECT_EQ(entries[2].key, "b");
    EXPECT_EQ(std::get<std::string>(entries[2].value), "two");
}

// The child process writes and is killed without closing the store. Each write made outside a
// transaction must already be durable by the time its call returns.
TEST_F(PrefsTest, KilledProcessLosesNothingWritten) {
    constexpr int kCount = 200;
    const int status = storetest::KilledAfter(folder.path(), [](Prefs& store) {
        for (int i = 0; i < kCount; ++i) {
            // The factor gives each key its own value, for example 199 * 1000003 = 199000597 for
            // int199, so values swapped between keys would show up.
            store.SetInt("int" + std::to_string(i), i * 1000003LL);
            store.SetString("text" + std::to_string(i), "value \"" + std::to_string(i) + "\"");
        }
        store.SetInt("int0", -1);  // an overwrite must survive too
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    // The reader goes first, so it has to cope with the files just as the killed process left
    // them, before a writer has had a chance to tidy up. Each handle is closed at the end of its
    // pass.
    for (bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only" : "read-write");
        auto store = readOnly ? Prefs::OpenReadOnly(folder.path()) : Prefs::Open(folder.path());
        EXPECT_EQ(store->GetInt("int0", 99), -1);
        for (int i = 1; i < kCount; ++i) {
            ASSERT_EQ(store->GetInt("int" + std::to_string(i), -99), i * 1000003LL) << i;
        }
        for (int i = 0; i < kCount; ++i) {
            ASSERT_EQ(store->GetString("text" + std::to_string(i)), "value \"" + std::to_string(i) + "\"") << i;
        }
    }
}

TEST_F(PrefsTest, ATransactionKeepsAllOrNoneOfItsWrites) {
    // Killed inside a transaction: none of its writes, nested ones included, survive.
    const int status = storetest::KilledAfter(folder.path(), [](Prefs& store) {
        store.SetInt("before", 1);
        // Left open on purpose: the process is killed before any commit, so everything from here
        // on has to vanish.
        store.BeginTransaction();
        store.SetInt("a", 1);
        {
            // The end of this inner scope must not commit on its own, and neither may the Flush
            // inside it; only the outermost transaction decides.
            engine::PrefsTransaction inner(store);
            store.SetString("b", "two");
            store.Flush();
        }
        store.SetInt("before", 2);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    {
        auto store = Prefs::Open(folder.path());
        // The value 1 was committed before the transaction began; the 2 written inside it is lost
        // with the rest.
        EXPECT_EQ(store->GetInt("before"), 1);
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));

        // Committed: every write is there, the delayed flush has run; an exception drops them.
        {
            // Leaving the scope normally commits. Flush is accepted inside but must not end the
            // transaction, as the InTransaction check right after it shows.
            engine::PrefsTransaction commit(*store);
            store->SetInt("a", 3);
            store->Flush();
            EXPECT_TRUE(store->InTransaction());
        }
        EXPECT_FALSE(store->InTransaction());
        try {
            engine::PrefsTransaction dropped(*store);
            store->SetInt("a", 4);
            // Leaving the scope by an exception drops the writes, so "a" stays at 3 and never
            // becomes 4 for later readers.
            throw std::runtime_error("failed half-way");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(store->GetInt("a"), 3);
        EXPECT_FALSE(store->InTransaction());
    }
    EXPECT_EQ(Prefs::OpenReadOnly(folder.path())->GetInt("a"), 3);
}

// A writable store answers reads from memory: after every kind of change, and after a
// transaction is dropped, each read agrees with what the file holds.
TEST_F(PrefsTest, ReadsAgreeWithTheFileAfterEveryChange) {
    auto store = Prefs::Open(folder.path());
    const char* const keys[] = {"coins", "name", "gone", "fresh"};
    auto expectAgreement = [&](const char* step) {
        SCOPED_TRACE(step);
        // A new reader is opened at each step, so it starts from the file and shares nothing with
        // the memory of the writable store.
        auto reader = Prefs::OpenReadOnly(folder.path());
        // Find also tells an absent key from a present one and an integer from a text, which a
        // getter with a fallback could hide. The entry count below catches leftovers under keys
        // outside this list.
        for (const char* key : keys) EXPECT_EQ(store->Find(key), reader->Find(key)) << key;
        EXPECT_EQ(store->Entries().size(), reader->Entries().size());
    };
    // The steps build on each other and must keep their order. Before the dropped transaction the
    // store holds coins = "five" and fresh = 1, and the rollback has to bring back exactly these
    // two, even though DeleteAll ran in between.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"writes", [&] { store->SetInt("coins", 5); store->SetString("name", "Ada"); store->SetInt("gone", 1); }},
        {"a key changes kind", [&] { store->SetString("coins", "five"); store->SetInt("name", 7); }},
        {"a delete", [&] { store->DeleteKey("gone"); store->DeleteKey("never there"); }},
        {"a committed transaction", [&] {
             engine::PrefsTransaction t(*store);
             store->SetInt("fresh", 1);
             store->DeleteKey("name");
         }},
        {"a dropped transaction", [&] {
             store->BeginTransaction();
             store->SetInt("coins", 99);
             store->SetInt("gone", 2);
             store->DeleteKey("fresh");
             store->DeleteAll();
             store->SetString("name", "Bob");
             store->RollbackTransaction();
         }},
        {"everything deleted", [&] { store->DeleteAll(); }},
    };
    for (const auto& [step, change] : steps) {
        change();
        expectAgreement(step);
    }
    // Writing must still work after everything was deleted, and the value must reach the file, not
    // just the memory.
    store->SetInt("coins", 3);
    store.reset();
    EXPECT_EQ(Prefs::Open(folder.path())->GetInt("coins"), 3);
}

TEST_F(PrefsTest, FlushEmptiesTheJournal) {
    auto store = Prefs::Open(folder.path());
    for (int i = 0; i < 50; ++i) store->SetInt("k" + std::to_string(i), i);
    const auto wal = folder.path() / (std::string(Prefs::FileName) + "-wal");
    ASSERT_TRUE(std::filesystem::exists(wal));
    // Shows that the commits really sit in the journal; otherwise the zero size after the flush
    // would prove nothing.
    EXPECT_GT(std::filesystem::file_size(wal), 0u);
    store->Flush();
    // The journal file stays in place with length zero while the store is open; its content has
    // moved into the main file.
    EXPECT_EQ(std::filesystem::file_size(wal), 0u);
    EXPECT_EQ(store->GetInt("k49"), 49);
}

namespace {

// A well-formed SQLite database that is not a preference store.
void MakeForeignDatabase(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER);"
                               "INSERT INTO scores VALUES ('ann', 3);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// A database whose prefs table has another layout.
void MakeWrongLayout(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (k TEXT, v BLOB);", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// The store's own columns, one of them of another type: its integers would read back as texts.
void MakeWrongColumnType(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The column names match the real layout, so a check that compared names alone would accept
    // this table.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, int_value TEXT, text_value TEXT);"
                           "INSERT INTO prefs VALUES ('GameVersion', '1', NULL);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// A real store with one of its pages overwritten by noise.
void MakeDamagedStore(const std::filesystem::path& file) {
    {
        auto store = Prefs::Open(file.parent_path());
        for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
        // Brings the pages into the main file, which is the one damaged below.
        store->Flush();
    }
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // Overwrites bytes 4104 to 8191, the second 4096-byte block except for its first eight bytes.
    // The file header and the file's length stay right, so the damage shows only when the content
    // is examined. The first noise byte is (4104 * 131) & 0xFF = 0x18.
    for (size_t i = 4096 + 8; i < 2 * 4096; ++i) bytes[i] = static_cast<char>((i * 131) & 0xFF);
    WriteBytes(file, bytes);
}

// A closed store of a few pages, like the game's after some play: a version, records as JSON
// texts, a few flags.
void MakeGameLikeStore(const std::filesystem::path& file) {
    auto store = Prefs::Open(file.parent_path());
    store->SetInt("GameVersion", 1);
    store->SetString("LifetimeKey", "12/30/2026 23:59:58");
    for (const char* key : {"CurrencySaveData", "StageSaveData", "ItemSaveData", "AltarSaveData", "MetaSaveData",
                            "RewardSaveData", "DungeonSaveData", "IdleRewardSaveData", "TutorialSaveState"}) {
        std::string json = "{\"record\":\"" + std::string(key) + "\",\"values\":[";
        // Gives 60 numbers: 0, 37, 74 and so on, wrapping at 1000, so i = 28 gives 36. The last
        // one, 183, is followed by the closing brackets instead of a comma.
        for (int i = 0; i < 60; ++i) json += std::to_string(i * 37 % 1000) + (i < 59 ? "," : "]}");
        store->SetString(key, json);
    }
    for (const char* key : {"AutoSummon", "Dungeons", "MusicMuted"}) store->SetInt(key, 1);
    store->Flush();
}

// SQLite files are a whole number of pages long, so losing even one byte leaves the last page
// incomplete while the rest of the file stays as it was.
void CutShort(const std::filesystem::path& file, size_t bytesCut) {
    MakeGameLikeStore(file);
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 8192u);
    bytes.resize(bytes.size() - bytesCut);
    WriteBytes(file, bytes);
}

// One letter of a key changed in the key index only: the table and its index no longer agree,
// so a write of that key would store it a second time.
void DamageKeyIndex(const std::filesystem::path& file) {
    MakeGameLikeStore(file);
    int64_t page = 0;
    int64_t pageSize = 0;
    {
        sqlite3* db = nullptr;
        // Read as an unchanging file, which leaves nothing beside it.
        const std::string uri = "file:" + file.string() + "?immutable=1";
        ASSERT_EQ(sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        // SQLite creates an index of this name by itself for the text primary key of the prefs
        // table. Its root page tells where in the file the second copy of each key is kept.
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_prefs_1'",
                                     -1, &stmt, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        page = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &stmt, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        pageSize = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
    std::string bytes = ReadBytes(file);
    // SQLite counts pages from 1, so with 4096-byte pages page 3 would begin at (3 - 1) * 4096 =
    // 8192.
    const size_t begin = static_cast<size_t>((page - 1) * pageSize);
    const size_t at = bytes.find("GameVersion", begin);
    ASSERT_NE(at, std::string::npos);
    // The search could run past the index page and hit the table's own copy of the key; changing
    // that one would be a different kind of damage.
    ASSERT_LT(at, begin + static_cast<size_t>(pageSize)) << "the key is on the index page";
    // The length is unchanged, and the new key still sorts after "Dungeons" and before
    // "IdleRewardSaveData". The index therefore looks well ordered by itself, and only a
    // comparison with the table reveals the mismatch.
    bytes[at + 4] = 'W';  // "GameWersion"
    WriteBytes(file, bytes);
}

}  // namespace

TEST_F(PrefsTest, RefusesDamagedFilesAndLeavesThemUntouched) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path&);
    };
    // The damage ranges from files that are no database at all to ones that SQLite can open but
    // whose layout or content is wrong. The header case gives its length as 16 so that the NUL
    // ending SQLite's file signature is included.
    const Case cases[] = {
        {"plain text", [](const std::filesystem::path& f) { WriteBytes(f, "this is not a database\n"); }},
        {"header then noise",
         [](const std::filesystem::path& f) { WriteBytes(f, std::string("SQLite format 3\0", 16) + std::string(8000, '\x5a')); }},
        {"foreign database", MakeForeignDatabase},
        {"wrong table layout", MakeWrongLayout},
        {"a column of another type", MakeWrongColumnType},
        {"damaged page", MakeDamagedStore},
        {"cut one byte short", [](const std::filesystem::path& f) { CutShort(f, 1); }},
        {"cut two bytes short", [](const std::filesystem::path& f) { CutShort(f, 2); }},
        {"damaged key index", DamageKeyIndex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a folder of its own, so files left by one case cannot affect the snapshot
        // of the next.
        testsupport::TempFolder own;
        const auto file = own.path() / Prefs::FileName;
        c.make(file);
        const auto before = FolderContents(own.path());
        // Guards the setup: at() throws if the helper made no file, and an empty file would be
        // started afresh rather than refused.
        ASSERT_FALSE(before.at(Prefs::FileName).empty());
        // Both ways of opening run on the same file, the writer first, so any repair or side file
        // it left would show in the comparison after the loop.
        for (bool readOnly : {false, true}) {
            try {
                readOnly ? Prefs::OpenReadOnly(own.path()) : Prefs::Open(own.path());
                ADD_FAILURE() << "opened a damaged store";
            } catch (const StoreError& e) {
                EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
            }
        }
        // Nothing made, changed or removed: no journal or shared-memory file is left behind.
        EXPECT_EQ(FolderContents(own.path()), before);
    }
}

// A killed run left commits in the journal, and the file itself was cut since: the refused
// opening folds none of the journal into the file.
TEST_F(PrefsTest, ADamagedStoreKeepsTheJournalAKilledRunLeft) {
    MakeGameLikeStore(StoreFile());
    const int status = storetest::KilledAfter(folder.path(), [](Prefs& store) { store.SetInt("coins", 925); });
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto wal = StoreFile().string() + "-wal";
    // There must be something in the journal to lose, or the comparison at the end would be empty
    // of meaning.
    ASSERT_GT(std::filesystem::file_size(wal), 0u);
    std::string bytes = ReadBytes(StoreFile());
    bytes.pop_back();
    WriteBytes(StoreFile(), bytes);
    // Read after the file was cut and just before the opening, so any difference later comes from
    // the refused opening. The commit of 925 may exist only in these bytes.
    const std::string journal = ReadBytes(wal);

    EXPECT_THROW(Prefs::Open(folder.path()), StoreError);
    EXPECT_EQ(ReadBytes(StoreFile()), bytes);
    EXPECT_EQ(ReadBytes(wal), journal);
}

TEST_F(PrefsTest, ReadOnlyNeverCreatesOrWrites) {
    const auto missing = folder.path() / "nothing-here";
    EXPECT_THROW(Prefs::OpenReadOnly(missing), StoreError);
    EXPECT_FALSE(std::filesystem::exists(missing));

    // The characters %, ? and # have a meaning in a file URI. If the path were put into one
    // unescaped, it would name another file or be cut off at the question mark.
    const auto odd = folder.path() / "odd name %3F?#";
    const auto file = odd / Prefs::FileName;
    {
        auto store = Prefs::Open(odd);
        store->SetInt("a", 1);
    }
    const std::string before = ReadBytes(file);
    auto store = Prefs::OpenReadOnly(odd);
    EXPECT_TRUE(store->IsReadOnly());
    EXPECT_EQ(store->GetInt("a"), 1);
    // Writing through a reader is a mistake of the caller, so it raises std::logic_error and not
    // StoreError, which reports trouble with the file.
    EXPECT_THROW(store->SetInt("a", 2), std::logic_error);
    EXPECT_THROW(store->SetString("b", "x"), std::logic_error);
    EXPECT_THROW(store->DeleteKey("a"), std::logic_error);
    EXPECT_THROW(store->DeleteAll(), std::logic_error);
    // Unlike the writing calls, Flush is accepted on a reader and has no effect on the file.
    store->Flush();
    EXPECT_EQ(store->GetInt("a"), 1);
    // Closed before the comparison, so that anything done on closing is covered too.
    store.reset();
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-shm"));
}

// Two levels are missing, "a" and "b", so creating just the last folder would not be enough.
TEST_F(PrefsTest, OpenCreatesMissingFolders) {
    const auto nested = folder.path() / "a" / "b";
    auto store = Prefs::Open(nested);
    store->SetInt("x", 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(nested / Prefs::FileName));
}

TEST_F(PrefsTest, CurrentStoreIsInstalledAndReplaced) {
    // SetCurrent hands back the store it replaces, and the caller then owns it. Whatever was
    // installed before is kept here so that the end of the test can reinstall it.
    auto previous = Prefs::SetCurrent(nullptr);
    EXPECT_FALSE(Prefs::HasCurrent());
    EXPECT_THROW(Prefs::Current(), std::logic_error);

    Prefs::SetCurrent(Prefs::Open(folder.path()));
    ASSERT_TRUE(Prefs::HasCurrent());
    Prefs::Current().SetString("k", "v");
    EXPECT_EQ(Prefs::Current().GetString("k"), "v");

    auto removed = Prefs::SetCurrent(std::move(previous));
    ASSERT_NE(removed, nullptr);
    // The removed store is still open and usable; it is closed when the pointer goes out of scope,
    // before the fixture's folder is destroyed.
    EXPECT_EQ(removed->GetString("k"), "v");
}

namespace {

// Sets or clears one environment variable for the length of a scope.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, so the name must outlive the object, as a string
    // literal does. The old value is copied, because the text getenv returns may change with the
    // next setenv.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value removes the variable, while "" sets it to an empty text. The two are
        // different cases for the code under test.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    // Empty when the variable was not set at all, so the destructor can unset it again instead of
    // leaving it behind as an empty text.
    std::optional<std::string> old_;
};

}  // namespace

TEST(PrefsDefaultFolder, FollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // XDG_DATA_HOME counts only if it is an absolute path. Unset, empty and relative values all
    // lead to .local/share under HOME.
    const Case cases[] = {
        {"/data/xdg", "/home/ann", "/data/xdg/soulmarch"},
        {nullptr, "/home/ann", "/home/ann/.local/share/soulmarch"},
        {"", "/home/ann", "/home/ann/.local/share/soulmarch"},
        {"relative/dir", "/home/ann", "/home/ann/.local/share/soulmarch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        // Both variables are restored at the end of each pass, in reverse order, so no case sees
        // the settings of another.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Prefs::DefaultFolder("soulmarch"), std::filesystem::path(c.expected));
    }
}

TEST_F(PrefsTest, AStoreHeldEmptyDropsLaterWritesAndIsEmptyWhenReopened) {
    {
        auto store = Prefs::Open(folder.path());
        store->SetString("CurrencySaveData", "{}");
        store->SetInt("MusicMuted", 1);
        // From here on this handle accepts writes, deletes and flushes without an error but stores
        // nothing, so a save made on the way out cannot bring the erased data back.
        store->DeleteAllAndHoldEmpty();
        EXPECT_TRUE(store->Entries().empty());
        // What a quit-time save would write.
        store->SetString("CurrencySaveData", "{\"coins\":5}");
        store->SetInt("LifetimeKey", 42);
        store->DeleteKey("MusicMuted");
        store->Flush();
        EXPECT_TRUE(store->Entries().empty());
        EXPECT_TRUE(store->IsHeldEmpty());
    }
    auto store = Prefs::Open(folder.path());
    EXPECT_TRUE(store->Entries().empty());
    // Holding empty belongs to the one handle and is not recorded in the file: after reopening,
    // writes are kept again.
    EXPECT_FALSE(store->IsHeldEmpty());
    store->SetInt("k", 1);
    EXPECT_EQ(store->GetInt("k"), 1);
}
