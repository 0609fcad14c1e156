/*
 * Tests the saved preferences against real files: what a launch reads back after clean exits,
 * damage, kills, missing rights and a full disk. A launch loads save.db, keeps the values in
 * memory, and writes them on Flush. When the save is unusable it is set aside under a new name and
 * save.backup.db is read instead. SetLevel and LevelOf mark and check a whole save, so a mix of
 * two saves shows up.
 */
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/SaveFormat.h"
#include "platform/desktop/SqliteStore.h"
#include "platform/offline/ManualClock.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <limits>
#include <thread>

namespace tarnvale {
namespace {

namespace fs = std::filesystem;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

/// One launch of the game, as far as its save goes.
struct Launched {
    explicit Launched(const fs::path& path) : folder(path), store(folder, clock) {}

    // The order matters: members are made from top to bottom, and the store is given the folder
    // and the clock.
    ManualClock clock;
    DataFolder folder;
    SqliteStore store;
};

/// Takes away the right to write in a folder. Root may write anywhere, so it acts as nobody meanwhile.
class Unwritable {
public:
    explicit Unwritable(fs::path folder) : path(std::move(folder)) {
        constexpr uid_t kNobody = 65534;
        // The rights are changed before the user is. Afterwards the process no longer owns the
        // files, so it could not change them, and it needs 0644 to read them.
        for (const auto& file : fs::directory_iterator(path))
            fs::permissions(file, fs::perms(0644));
        fs::permissions(path, fs::perms(0555));
        EXPECT_EQ(seteuid(user == 0 ? kNobody : user), 0);
    }
    ~Unwritable() {
        // The first user has to be back before the rights can be restored.
        EXPECT_EQ(seteuid(user), 0);
        fs::permissions(path, fs::perms(0755));
    }

private:
    fs::path path;
    uid_t user = geteuid();
};

class StoreTest : public testing::Test {
protected:
    static constexpr int kKeys = 400;

    /// Fills several pages, every value of them marked with `level`.
    static void SetLevel(Store& store, int level) {
        store.SetInt("level", level);
        for (int key = 0; key < kKeys; ++key)
            store.SetString(fmt::format("key{}", key), fmt::format("saved at level {}", level));
    }

    /// Fails unless every value is from one and the same save.
    static int LevelOf(const Store& store) {
        const int level = store.GetInt("level", -1);
        int matching = 0;
        for (int key = 0; key < kKeys; ++key)
            matching += store.GetString(fmt::format("key{}", key)) == fmt::format("saved at level {}", level);
        EXPECT_EQ(matching, kKeys);
        return level;
    }

    /// The save is then at `level`, and the backup at the level before the launch.
    void PlayTo(int level) {
        Launched game(temp.Path());
        SetLevel(game.store, level);
        game.store.Flush();
    }

    int LevelAtLaunch() { return LevelOf(Launched(temp.Path()).store); }

    std::multiset<std::string> DamagedFiles() const {
        std::multiset<std::string> contents;
        for (const auto& file : fs::directory_iterator(temp.Path()))
            if (const std::string name = file.path().filename(); name.starts_with("save.damaged-"))
                contents.insert(temp.Read(name));
        return contents;
    }

    TempFolder temp;
};

TEST_F(StoreTest, KeepsWhatWasFlushedAndNothingElse) {
    // The length is given because the text holds a zero byte, where a plain C string would end.
    // The last byte is not valid UTF-8.
    const std::string text("\xC3\xA9 ' \"\n\0\xFF", 9);
    const fs::path path = temp / "not/made/yet";
    {
        Launched game(path);
        game.store.SetInt("int", std::numeric_limits<int>::min());
        game.store.SetFloat("float", 0.1f);
        game.store.SetFloat("whole", 2);
        game.store.SetString("text", text);
        game.store.SetString("digits", "007");
        game.store.SetString("empty", "");
        game.store.SetInt("deleted", 1);
        game.store.Flush();
        game.store.DeleteKey("deleted");
        game.store.Flush();
        // Set after the last flush, so it must be missing below: ending a launch does not save.
        game.store.SetInt("unflushed", 1);
    }
    const MemoryStore::Values expected{{"int", std::int64_t{std::numeric_limits<int>::min()}},
                                       {"float", double{0.1f}},
                                       {"whole", 2.0},
                                       {"text", text},
                                       {"digits", "007"},
                                       {"empty", ""}};
    EXPECT_EQ(Launched(path).store.All(), expected);
}

TEST_F(StoreTest, AnUnusableValueIsReportedOnceAndReadsAsItsDefault) {
    sqlite3* database = nullptr;
    sqlite3_open((temp / "save.db").c_str(), &database);
    // 4294967301 is 2^32 + 5 and would turn into 5 if it were cut to 32 bits. 1e300 is too large
    // for a float, and SQLite reads -9e999 as minus infinity.
    ASSERT_EQ(sqlite3_exec(database,
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES"
                           "('sound', 5), ('text', '5'), ('number', 5), ('hugeInt', 4294967301),"
                           "('hugeFloat', 1e300), ('infinite', -9e999), ('null', NULL), ('blob', x'05')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);

    CaptureStderr();
    const Launched game(temp.Path());
    for (int time = 0; time < 2; ++time) {
        for (const char* key : {"text", "hugeInt", "null", "blob", "missing"})
            EXPECT_EQ(game.store.GetInt(key, 7), 7) << key;
        for (const char* key : {"hugeFloat", "infinite"})
            EXPECT_EQ(game.store.GetFloat(key, 7), 7) << key;
        EXPECT_EQ(game.store.GetString("number", "seven"), "seven");
        EXPECT_EQ(game.store.GetInt("sound"), 5);
    }
    const std::string log = GetCapturedStderr();
    // Seven keys are unusable: text, hugeInt, null, blob, hugeFloat, infinite and number. The
    // second round adds no line, and a missing key is not reported.
    EXPECT_EQ(std::ranges::count(log, '\n'), 7) << log;
    EXPECT_TRUE(DamagedFiles().empty());
}

TEST_F(StoreTest, ANonFiniteNumberDoesNotReplaceASoundOne) {
    MemoryStore store;
    store.SetFloat("speed", 2);
    store.SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("speed", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("speed"), 2);
}

TEST_F(StoreTest, ADamagedSaveIsKeptAndTheBackupTakesOver) {
    PlayTo(1);
    PlayTo(2);
    const std::string good = temp.Read("save.db");
    // A foreign text, an empty file, three cuts down to a single missing byte, and a save of the
    // right length with 4096 bytes overwritten from byte 8192 on.
    const std::multiset<std::string> damages{
        "This is not a database, though it is long enough to be taken for the start of one.",
        "",
        good.substr(0, 50),
        good.substr(0, 8192),
        good.substr(0, good.size() - 1),
        std::string(good).replace(8192, 4096, 4096, 'x'),
    };
    for (const std::string& damaged : damages) {
        temp.Write("save.db", damaged);
        // The save was at 2, so 1 shows that the backup was read. It has to survive each round to
        // serve the next.
        EXPECT_EQ(LevelAtLaunch(), 1) << damaged.size() << " bytes";
    }
    // All were set aside in the same second of the clock.
    EXPECT_EQ(DamagedFiles(), damages);

    fs::remove(temp / "save.db");
    EXPECT_EQ(LevelAtLaunch(), 1);
}

TEST_F(StoreTest, WithBothFilesDamagedTheGameStartsAfreshAndKeepsThem) {
    temp.Write("save.db", "a ruined save");
    temp.Write("save.backup.db", "a ruined backup");
    EXPECT_TRUE(Launched(temp.Path()).store.All().empty());
    PlayTo(3);
    EXPECT_EQ(LevelAtLaunch(), 3);
    EXPECT_EQ(DamagedFiles(), (std::multiset<std::string>{"a ruined save", "a ruined backup"}));
}

TEST_F(StoreTest, AKillDuringAFlushLeavesTheOldSaveOrTheNew) {
    PlayTo(0);
    for (int round = 0; round < 200; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const FileDescriptor reports(ends[0]);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Launched game(temp.Path());
            // A level is reported after its flush and before the next one begins. If 7 is the last
            // report, the kill came before 8 was in place or just after, so the save holds 7 or 8.
            for (int level = game.store.GetInt("level"); write(ends[1], &level, sizeof level) > 0;) {
                SetLevel(game.store, ++level);
                game.store.Flush();
            }
            // Ends the child here, or it would go on running the parent's tests. _exit also skips
            // the destructors and exit handlers copied from the parent.
            _exit(1);
        }
        // With this end left open in the parent, the loop below would wait for ever for the end of
        // the pipe.
        close(ends[1]);
        int flushed = -1;
        EXPECT_GT(read(reports.Get(), &flushed, sizeof flushed), 0);
        // The delay grows from 0 to 7363 microseconds over the 200 rounds, so that the kills land
        // at different points of the child's work.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 37));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Reads on to the last report. At the end of the pipe read returns 0 and leaves flushed as
        // it was.
        while (read(reports.Get(), &flushed, sizeof flushed) > 0) {
        }

        const int level = LevelAtLaunch();
        ASSERT_TRUE(level == flushed || level == flushed + 1) << level << " after flushing " << flushed;
    }
    EXPECT_TRUE(DamagedFiles().empty());
}

TEST_F(StoreTest, AnUnwritableFolderStillLoadsAndTheFlushIsTriedAgain) {
    PlayTo(1);
    CaptureStderr();
    std::optional<Unwritable> unwritable(temp.Path());
    Launched game(temp.Path());
    EXPECT_EQ(LevelOf(game.store), 1);
    SetLevel(game.store, 2);
    game.store.Flush();
    unwritable.reset();
    EXPECT_NE(GetCapturedStderr().find("save.db: Permission denied"), std::string::npos);
    EXPECT_EQ(SaveFormat::Read(temp / "save.db").at("level"), MemoryStore::Value(1));

    // Nothing was set since the failed flush, so that one must have left the values still due to
    // be saved.
    game.store.Flush();
    EXPECT_EQ(SaveFormat::Read(temp / "save.db"), game.store.All());
}

TEST_F(StoreTest, ADamagedSaveThatCouldNotBeRenamedIsStillNotOverwritten) {
    temp.Write("save.db", "a ruined save");
    std::optional<Unwritable> unwritable(temp.Path());
    Launched game(temp.Path());
    unwritable.reset();
    SetLevel(game.store, 1);
    // The rename that failed at launch is made up for here, before the new save takes the name.
    game.store.Flush();
    EXPECT_EQ(DamagedFiles(), std::multiset<std::string>{"a ruined save"});
    EXPECT_EQ(SaveFormat::Read(temp / "save.db"), game.store.All());
}

TEST_F(StoreTest, AFullDiskLeavesEveryFileWhole) {
    PlayTo(1);
    Launched game(temp.Path());
    const std::string save = temp.Read("save.db");
    temp.Write("lines", "first\n");
    SetLevel(game.store, 2);

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // A limit of 5000 bytes per file stands in for the full disk. The hard limit is kept, so the
    // soft one can be raised again without special rights.
    const rlimit full{5000, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    game.store.Flush();
    // 6 + 6000 bytes would pass the limit, and whatever part was written has to be taken back out.
    const std::error_code appending = game.folder.Append("lines", std::string(6000, 'x'));
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_TRUE(temp.Read("save.db") == save);
    EXPECT_TRUE(appending);
    EXPECT_EQ(temp.Read("lines"), "first\n");
    game.store.Flush();
    EXPECT_EQ(SaveFormat::Read(temp / "save.db"), game.store.All());
}

TEST_F(StoreTest, WorksInMemoryWhereNoFolderCanBeMade) {
    // A folder cannot be made beneath a plain file, so the flush has nowhere to write and the
    // values live in memory alone.
    Launched game(temp.Write("file", "") / "data");
    SetLevel(game.store, 1);
    game.store.Flush();
    EXPECT_EQ(LevelOf(game.store), 1);
}

} // namespace
} // namespace tarnvale
